/*
 * Writes tblProducts rows. It checks text lengths against column widths, binds the editable fields
 * into insert and update statements, and deletes a product only after counting the stock batches
 * and purchase-order lines that refer to it. An add with a generated code first inserts the row
 * under the placeholder code to get its ID. It then derives the code from that ID and sets it, all
 * in one unit that runWithGeneratedCode runs.
 */
#include "inventory/logic/productwriter.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "foundation/logic/textlimits.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QVariant>

namespace {

// The look-up that codeFound and firstFreeNumber run, both to test a single code and to search for
// a free number.
const char PRODUCT_LOOKUP[] = "SELECT ID FROM tblProducts WHERE PRODUCT_CODE = :code";

// Binds the columns that insert and update share: texts go through boundText, and the two flags
// are stored as 1 or 0. Each caller binds the code itself, because add inserts the placeholder
// instead of fields.code.
void bindFields(SqlCall& query, const ProductFields& fields)
{
    query.bind(QStringLiteral(":category_id"), fields.categoryId);
    query.bind(QStringLiteral(":name"), boundText(fields.name));
    query.bind(QStringLiteral(":items"), fields.itemsPerUnit);
    query.bind(QStringLiteral(":description"), boundText(fields.description));
    query.bind(QStringLiteral(":image_file"), boundText(fields.imageFile));
    query.bind(QStringLiteral(":tax_rate"), fields.taxRate);
    query.bind(QStringLiteral(":unit_name"), boundText(fields.unitName));
    query.bind(QStringLiteral(":sub_unit_name"), boundText(fields.subUnitName));
    query.bind(QStringLiteral(":print_unit_name"), fields.printUnitName ? 1 : 0);
    query.bind(QStringLiteral(":service_item"), fields.serviceItem ? 1 : 0);
}

} // namespace

ProductWriter::ProductWriter(const QSqlDatabase& db)
    : m_db(db)
{
}

QString ProductWriter::overlongField(const ProductFields& fields, int* limit)
{
    // Texts are checked in this order and the first that does not fit is reported. Unit and
    // sub-unit names share the UnitName width. The labels are only marked for translation here, so
    // the caller can translate them in the AddEditProductDialog context.
    return firstOverlong({
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Product Code"), fields.code, ColumnWidth::ProductCode},
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Name"), fields.name, ColumnWidth::ProductName},
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Description"), fields.description, ColumnWidth::ProductDescription},
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Picture file"), fields.imageFile, ColumnWidth::ImageFile},
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Unit Name"), fields.unitName, ColumnWidth::UnitName},
        {QT_TRANSLATE_NOOP("AddEditProductDialog", "Sub Unit Name"), fields.subUnitName, ColumnWidth::UnitName},
    }, limit);
}

bool ProductWriter::codeInUse(const QString& code) const
{
    SqlCall lookup(m_db, QString::fromLatin1(PRODUCT_LOOKUP));
    bool ok = false;
    // The look-up's success flag is not passed on.
    return codeFound(lookup, code, &ok);
}

ProductWriter::AddResult ProductWriter::add(const ProductFields& fields, bool generateCode, QString* code, int* id)
{
    int limit = 0;
    // Lengths are checked before any statement runs, so TextTooLong writes nothing; the width
    // found in limit is not returned.
    if (!overlongField(fields, &limit).isEmpty())
        return TextTooLong;
    if (!generateCode) {
        // A typed code is inserted as it stands; a code already taken is refused by the unique
        // index, which gives InsertFailed.
        if (!insert(fields, fields.code, id))
            return InsertFailed;
        *code = fields.code;
        return Added;
    }

    // result records how far the last run of the unit got, so a failed unit reports InsertFailed
    // before the row exists and CodeNotSet after.
    AddResult result = InsertFailed;
    int newId = 0;
    // Each run of the unit resets result and clears a committed leftover placeholder before
    // inserting, so the placeholder code is free for the insert.
    auto unit = [&] {
        result = InsertFailed;
        removeLeftOverPlaceholder();
        // Inserting under the placeholder gives the row its auto-increment ID, which is the start
        // of the number search.
        if (!insert(fields, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &newId))
            return false;
        result = CodeNotSet;
        SqlCall lookup(m_db, QString::fromLatin1(PRODUCT_LOOKUP));
        bool ok = false;
        // The smallest number not below the new ID that no product uses: with new ID 42 and codes
        // 42 and 43 taken, the code is "44".
        const QString generated = QString::number(firstFreeNumber(lookup, newId, &ok));
        if (!ok)
            return false;
        *code = generated;
        SqlCall setCode(m_db, QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = :code WHERE ID = :id"));
        setCode.bind(QStringLiteral(":code"), generated);
        setCode.bind(QStringLiteral(":id"), newId);
        // Exactly one row must change; any other count fails the unit.
        return setCode.exec() && setCode.rowsAffected() == 1;
    };
    // Declared before runWithGeneratedCode, so it lives for every statement the unit runs.
    const ShortWait wait(m_db);
    if (!runWithGeneratedCode(m_db, unit))
        return result;
    *id = newId;
    return Added;
}

ProductWriter::UpdateResult ProductWriter::update(const ProductFields& fields, int id)
{
    int limit = 0;
    if (!overlongField(fields, &limit).isEmpty())
        return UpdateTextTooLong;
    // Rewrites every editable column, the code included; the unique index refuses a code another
    // product holds.
    SqlCall query(m_db, QStringLiteral(
        "UPDATE tblProducts SET CATEGORY_ID = :category_id, PRODUCT_CODE = :code, NAME = :name, "
        "ITEMS_PER_UNIT = :items, DESCRIPTION= :description, IMAGE_FILE= :image_file, TAX_RATE = :tax_rate, "
        "UNIT_NAME = :unit_name, SUB_UNIT_NAME = :sub_unit_name, PRINT_UNIT_NAME = :print_unit_name,  "
        "SERVICE_ITEM = :service_item WHERE ID = :id"));
    bindFields(query, fields);
    query.bind(QStringLiteral(":code"), fields.code);
    query.bind(QStringLiteral(":id"), id);
    if (!query.exec())
        return UpdateFailed;
    // A statement that ran but matched no row means the ID no longer exists.
    return query.matched() ? Updated : ProductGone;
}

ProductWriter::RemoveResult ProductWriter::remove(qint64 id)
{
    // -1 when the count failed.
    auto count = [&](const char* statement) {
        SqlCall call(m_db, QString::fromLatin1(statement));
        return call.bind(QStringLiteral(":id"), id).exec() && call.next() ? call.value(0).toInt() : -1;
    };
    // Stock is counted before orders, so a product with both reports HasStock, and a failed count
    // stops the removal before the delete.
    const int stock = count("SELECT COUNT(*) FROM tblInventory WHERE PRODUCT_ID = :id");
    if (stock > 0)
        return HasStock;
    if (stock < 0)
        return RemoveFailed;
    const int orders = count("SELECT COUNT(*) FROM tblPODetails WHERE PRODUCT_ID = :id");
    if (orders > 0)
        return HasOrders;
    if (orders < 0)
        return RemoveFailed;
    SqlCall remove(m_db, QStringLiteral("DELETE FROM tblProducts WHERE ID = :id"));
    // A delete that matches no row, for example one another till removed, reports RemoveFailed.
    return remove.bind(QStringLiteral(":id"), id).exec() && remove.matched() ? Removed : RemoveFailed;
}

// Inserts under the given code rather than fields.code, so add can pass the placeholder; *id
// receives the new auto-increment ID as an int.
bool ProductWriter::insert(const ProductFields& fields, const QString& code, int* id)
{
    SqlCall query(m_db, QStringLiteral(
        "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, "
        "TAX_RATE,  UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (:category_id, "
        ":product_code, :name, :items, :description, :image_file, :tax_rate,  :unit_name, :sub_unit_name, "
        ":print_unit_name, :service_item)"));
    bindFields(query, fields);
    query.bind(QStringLiteral(":product_code"), code);
    if (!query.exec())
        return false;
    *id = int(query.insertId());
    return true;
}

// A placeholder row that another till committed can only be left over from an add
// that was cut short outside a transaction; rows of adds in progress are not
// visible here.
void ProductWriter::removeLeftOverPlaceholder()
{
    SqlCall lookup(m_db, QString::fromLatin1(PRODUCT_LOOKUP));
    bool ok = false;
    if (!codeFound(lookup, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &ok))
        return;
    SqlCall remove(m_db, QStringLiteral("DELETE FROM tblProducts WHERE ID = :id"));
    // The ID is read from the look-up row that codeFound matched for the placeholder.
    remove.bind(QStringLiteral(":id"), lookup.value(0));
    remove.exec();
}
