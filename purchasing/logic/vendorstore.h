#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QSqlDatabase>
#include <QString>

class QTextStream;

// One row of tblVendors as the vendors dialog and the vendor import write it.
struct VendorFields
{
    QString name;
    QString address;
    QString email;
    QString contactNumber;
};

// The vendor table's statements, free of widgets. Every value is bound and
// every write checked, an UPDATE or DELETE that matched no row included.
class VendorStore
{
public:
    enum class Removal { Removed, StockExists, Referenced, Failed };

    explicit VendorStore(const QSqlDatabase& db);

    // The first field whose text is longer than its column, with the limit in
    // *limit; an empty text when every field fits.
    static QString overlongField(const VendorFields& fields, int* limit);

    // The id of the vendor named "NONE", 0 when there is none or the look-up failed.
    int noneVendorId() const;

    bool add(const VendorFields& fields) const;
    bool update(int id, const VendorFields& fields) const;
    // Removes a vendor that no stock batch names; a purchase order naming it
    // makes the database refuse (Referenced).
    Removal remove(int id) const;

    // Whether a vendor with this id exists; false also when the look-up failed (*ok false).
    bool exists(int id, bool* ok) const;

    // The vendor list's statement (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER):
    // the vendors whose name, address, e-mail or contact number contains the
    // filter as typed; every vendor for an empty filter.
    static PagedStatement listStatement(const QString& filter);

private:
    QSqlDatabase m_db;
};
