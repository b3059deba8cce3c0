/*
 * Builds and runs the tblVendors statements through SqlCall. bindFields binds every text through
 * boundText, and add and update share that binding. remove counts stock batches before it tries to
 * delete.
 */
#include "purchasing/logic/vendorstore.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "foundation/logic/textlimits.h"


namespace {

const char INSERT[] =
    "INSERT INTO tblVendors (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES(:n, :a, :e, :c) ";
const char UPDATE[] =
    "UPDATE tblVendors SET NAME = :n, ADDRESS = :a, EMAIL = :e, CONTACT_NUMBER = :c WHERE ID = :id";

// A foreign key refused the change.
const char FOREIGN_KEY_REFUSAL[] = "1451";

void bindFields(SqlCall& call, const VendorFields& fields)
{
    call.bind(QStringLiteral(":n"), boundText(fields.name))
        .bind(QStringLiteral(":a"), boundText(fields.address))
        .bind(QStringLiteral(":e"), boundText(fields.email))
        .bind(QStringLiteral(":c"), boundText(fields.contactNumber));
}

} // namespace

VendorStore::VendorStore(const QSqlDatabase& db)
    : m_db(db)
{
}

QString VendorStore::overlongField(const VendorFields& fields, int* limit)
{
    // The fields are tried in this order and the first one too long is named; the name is
    // untranslated and marked for the ManageVendors context.
    return firstOverlong({
        {QT_TRANSLATE_NOOP("ManageVendors", "Name"), fields.name, ColumnWidth::VendorName},
        {QT_TRANSLATE_NOOP("ManageVendors", "Address"), fields.address, ColumnWidth::VendorAddress},
        {QT_TRANSLATE_NOOP("ManageVendors", "Email"), fields.email, ColumnWidth::VendorEmail},
        {QT_TRANSLATE_NOOP("ManageVendors", "Contact"), fields.contactNumber, ColumnWidth::VendorContact},
    }, limit);
}

int VendorStore::noneVendorId() const
{
    // With several vendors named NONE, ORDER BY ID makes the lowest id the one returned.
    SqlCall call(m_db, QStringLiteral("SELECT ID FROM tblVendors WHERE NAME = 'NONE' ORDER BY ID"));
    return call.exec() && call.next() ? call.value(0).toInt() : 0;
}

bool VendorStore::add(const VendorFields& fields) const
{
    SqlCall call(m_db, QLatin1String(INSERT));
    bindFields(call, fields);
    return call.exec();
}

bool VendorStore::update(int id, const VendorFields& fields) const
{
    SqlCall call(m_db, QLatin1String(UPDATE));
    bindFields(call, fields);
    call.bind(QStringLiteral(":id"), id);
    // An id deleted meanwhile matches no row, so the update fails.
    return call.exec() && call.matched();
}

VendorStore::Removal VendorStore::remove(int id) const
{
    // Stock batches that name the vendor refuse the removal before any delete is tried.
    SqlCall count(m_db, QStringLiteral("SELECT COUNT(*) FROM tblInventory WHERE VENDOR_ID = :id"));
    count.bind(QStringLiteral(":id"), id);
    if (!count.exec() || !count.next())
        return Removal::Failed;
    if (count.value(0).toInt() != 0)
        return Removal::StockExists;

    SqlCall call(m_db, QStringLiteral("DELETE FROM tblVendors WHERE ID = :id"));
    call.bind(QStringLiteral(":id"), id);
    // A delete that ran but matched no row means the vendor was already gone, and this is reported
    // as Failed.
    if (call.exec())
        return call.matched() ? Removal::Removed : Removal::Failed;
    // Any error other than the foreign-key refusal code is a plain failure.
    return call.error().nativeErrorCode() == QLatin1String(FOREIGN_KEY_REFUSAL) ? Removal::Referenced
                                                                               : Removal::Failed;
}

bool VendorStore::exists(int id, bool* ok) const
{
    // *ok is false when the count could not be run or read, and the result is then false too.
    SqlCall call(m_db, QStringLiteral("SELECT COUNT(*) FROM tblVendors WHERE ID = :id"));
    call.bind(QStringLiteral(":id"), id);
    *ok = call.exec() && call.next();
    return *ok && call.value(0).toInt() > 0;
}

PagedStatement VendorStore::listStatement(const QString& filter)
{
    const SqlConditions found = containedInAny({"NAME", "ADDRESS", "EMAIL", "CONTACT_NUMBER"}, filter);
    // WHERE 1 = 1 gives the filter's conditions a clause to follow even when the filter adds none;
    // the filter's values travel with the statement.
    return {QStringLiteral("SELECT ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblVendors WHERE 1 = 1") + found.text,
            QStringLiteral("ID"), found.values};
}
