#pragma once

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The columns of tblCustomers, in its order.
namespace CustomerColumn {
enum Column : int { Id, Name, Address, Email, Contact, Count };
} // namespace CustomerColumn

// One row of tblCustomers as the customers dialog and its import file carry it.
struct CustomerRecord
{
    QString id;
    QString name;
    QString address;
    QString email;
    QString contact;
};

// The customer list's statements and rules, free of widgets.
namespace CustomerStore {

// The stored widths of NAME, ADDRESS, EMAIL and CONTACT_NUMBER.
enum Limits {
    NameLength = ColumnWidth::CustomerName,
    AddressLength = ColumnWidth::CustomerAddress,
    EmailLength = ColumnWidth::CustomerEmail,
    ContactLength = ColumnWidth::CustomerContact
};

// The customer list's statement, in CustomerColumn's columns: the customers
// whose name, address, e-mail or contact contains the filter as typed (every
// customer for an empty filter).
PagedStatement listStatement(const QString& filter);

// Empty when every text fits its column, otherwise what does not fit.
QString tooLong(const CustomerRecord& customer);

// The writes of the list and its import; each gives the server's reason for a
// failure in *reason (empty when an update or delete found no row).
bool add(const QSqlDatabase& db, const CustomerRecord& customer, QString* reason);
bool update(const QSqlDatabase& db, int id, const CustomerRecord& customer, QString* reason);
bool remove(const QSqlDatabase& db, int id, QString* reason);

} // namespace CustomerStore

// The writes of a customer import, one line at a time. A line with a whole
// number as ID updates that customer when it exists; any other line adds a new
// customer (the file's ID is not used for it).
class CustomerImport
{
public:
    enum class Outcome { Updated, Added, Invalid, Failed };

    explicit CustomerImport(const QSqlDatabase& db);

    // The line's five fields, trimmed and stored; *problem says why a line was
    // refused (wrong field count, a text too long, a failed statement).
    Outcome importLine(const QStringList& fields, QString* problem);

    // Imports every line of a file after its header; onLine hears each line's
    // number and whether it is text with the right field count before it is
    // stored. Returns the numbers of the lines that could not be imported.
    QList<int> importFile(QIODevice* file, QChar delimiter, const std::function<void(int line, bool valid)>& onLine);

    // "Import/Update operation completed.", with the failed lines by number when there were any.
    static QString completionText(const QList<int>& failedLines);

private:
    bool exists(int id);

    QSqlDatabase m_db;
};
