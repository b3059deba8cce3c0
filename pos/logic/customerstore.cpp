/*
 * Checks, writes and bulk-imports rows of tblCustomers. CustomerStore builds the filtered list
 * query and runs single inserts, updates and deletes, each reported through changesRow.
 * CustomerImport reads a delimited file line by line and checks each line for five fields within
 * the length limits. It then updates the row whose numeric id exists or else adds one, and returns
 * the numbers of lines that were rejected or failed. completionText turns those numbers into the
 * closing message.
 */
#include "pos/logic/customerstore.h"

#include "foundation/logic/delimitedreader.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const int kFieldCount = 5;

QString translate(const char* text)
{
    return QCoreApplication::translate("ManageCustomers", text);
}

// Trims each of the five fields; importLine calls it only after checking the count.
CustomerRecord recordOf(const QStringList& fields)
{
    return {fields.at(0).trimmed(), fields.at(1).trimmed(), fields.at(2).trimmed(), fields.at(3).trimmed(),
            fields.at(4).trimmed()};
}

void bindTexts(SqlCall& call, const CustomerRecord& customer)
{
    call.bind(QStringLiteral(":n"), customer.name);
    call.bind(QStringLiteral(":a"), customer.address);
    call.bind(QStringLiteral(":e"), customer.email);
    call.bind(QStringLiteral(":c"), customer.contact);
}

// Runs a write that must change a row; the server's text of a failure in *reason.
bool changesRow(SqlCall& call, QString* reason)
{
    if (call.exec()) {
        reason->clear();
        // A false result with an empty reason means the statement ran but matched() reported no
        // row.
        return call.matched();
    }
    *reason = call.error().databaseText();
    return false;
}

} // namespace

namespace CustomerStore {

PagedStatement listStatement(const QString& filter)
{
    const SqlConditions found = containedInAny({"NAME", "ADDRESS", "EMAIL", "CONTACT_NUMBER"}, filter);
    // The fixed true condition lets the generated filter conditions be appended as they are.
    return {QStringLiteral("SELECT ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblCustomers WHERE 1 = 1") + found.text,
            QStringLiteral("ID"), found.values};
}

QString tooLong(const CustomerRecord& customer)
{
    // The entries hold references into customer, valid for this call. The names are marked for
    // translation and translated only when reported.
    const struct
    {
        const QString& text;
        int limit;
        const char* what;
    } fields[] = {
        {customer.name, NameLength, QT_TRANSLATE_NOOP("ManageCustomers", "The name")},
        {customer.address, AddressLength, QT_TRANSLATE_NOOP("ManageCustomers", "The address")},
        {customer.email, EmailLength, QT_TRANSLATE_NOOP("ManageCustomers", "The e-mail")},
        {customer.contact, ContactLength, QT_TRANSLATE_NOOP("ManageCustomers", "The contact number")},
    };
    // Reports the first field over its limit, in the order name, address, e-mail, contact number;
    // the id is not checked. When every field fits, the result is an empty string.
    for (const auto& field : fields) {
        if (field.text.size() > field.limit)
            return translate("%1 can hold at most %2 characters.").arg(translate(field.what)).arg(field.limit);
    }
    return QString();
}

bool add(const QSqlDatabase& db, const CustomerRecord& customer, QString* reason)
{
    // No ID column is written, so an imported id that is not numeric, or not in the table, does
    // not carry over.
    SqlCall call(db, QStringLiteral("INSERT INTO tblCustomers (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) "
                                    "VALUES(:n, :a, :e, :c)"));
    bindTexts(call, customer);
    return changesRow(call, reason);
}

bool update(const QSqlDatabase& db, int id, const CustomerRecord& customer, QString* reason)
{
    SqlCall call(db, QStringLiteral("UPDATE tblCustomers SET NAME = :n, ADDRESS = :a, EMAIL = :e, "
                                    "CONTACT_NUMBER = :c WHERE ID = :id"));
    bindTexts(call, customer);
    call.bind(QStringLiteral(":id"), id);
    return changesRow(call, reason);
}

bool remove(const QSqlDatabase& db, int id, QString* reason)
{
    SqlCall call(db, QStringLiteral("DELETE FROM tblCustomers WHERE ID = :id"));
    call.bind(QStringLiteral(":id"), id);
    return changesRow(call, reason);
}

} // namespace CustomerStore

CustomerImport::CustomerImport(const QSqlDatabase& db) : m_db(db) {}

bool CustomerImport::exists(int id)
{
    SqlCall call(m_db, QStringLiteral("SELECT COUNT(*) FROM tblCustomers WHERE ID = :id"));
    call.bind(QStringLiteral(":id"), id);
    // A failed query also reads as absent, so importLine then adds a row.
    return call.exec() && call.next() && call.value(0).toInt() > 0;
}

CustomerImport::Outcome CustomerImport::importLine(const QStringList& fields, QString* problem)
{
    if (fields.size() != kFieldCount) {
        *problem = translate("The line has %1 fields instead of %2.").arg(fields.size()).arg(kFieldCount);
        return Outcome::Invalid;
    }
    const CustomerRecord customer = recordOf(fields);
    *problem = CustomerStore::tooLong(customer);
    if (!problem->isEmpty())
        return Outcome::Invalid;

    bool numeric = false;
    const int id = customer.id.toInt(&numeric);
    // For example, id "17" with row 17 present updates that row, while "abc" or an unused "999"
    // adds a new one.
    if (numeric && exists(id))
        return CustomerStore::update(m_db, id, customer, problem) ? Outcome::Updated : Outcome::Failed;
    return CustomerStore::add(m_db, customer, problem) ? Outcome::Added : Outcome::Failed;
}

QList<int> CustomerImport::importFile(QIODevice* file, QChar delimiter,
                                      const std::function<void(int line, bool valid)>& onLine)
{
    DelimitedReader reader(file, delimiter);
    QList<int> failed;
    while (!reader.atEnd()) {
        const QStringList fields = reader.next();
        // onLine hears each line before it is imported; valid means five fields of text.
        onLine(reader.lineNumber(), fields.size() == kFieldCount && reader.lineIsText());
        // Preset for lines that are not text; importLine overwrites it otherwise.
        QString problem = QStringLiteral("The line is not UTF-8 text, or holds a NUL character.");
        const Outcome outcome = reader.lineIsText() ? importLine(fields, &problem) : Outcome::Invalid;
        if (outcome == Outcome::Invalid || outcome == Outcome::Failed) {
            failed << reader.lineNumber();
            qDebug().noquote() << "Customer import line" << reader.lineNumber() << ":" << problem;
        }
    }
    return failed;
}

QString CustomerImport::completionText(const QList<int>& failedLines)
{
    const QString done = translate("Import/Update operation completed.");
    if (failedLines.isEmpty())
        return done;
    QStringList numbers;
    for (int line : failedLines)
        numbers << QString::number(line);
    return done + QLatin1Char(' ')
        + QCoreApplication::translate("ManageCustomers", "%n line(s) could not be imported.", nullptr,
                                      failedLines.size())
        + QLatin1Char(' ')
        + QCoreApplication::translate("ManageCustomers", "Lines after the header: %1.")
              .arg(numbers.join(QStringLiteral(", ")));
}
