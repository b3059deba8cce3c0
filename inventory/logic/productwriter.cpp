#include "inventory/logic/productwriter.h"

#include "foundation/logic/sqlcall.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char PRODUCT_LOOKUP[] = "SELECT ID FROM tblProducts WHERE PRODUCT_CODE = :code";

void bindFields(QSqlQuery& query, const ProductFields& fields)
{
    query.bindValue(QStringLiteral(":category_id"), fields.categoryId);
    query.bindValue(QStringLiteral(":name"), boundText(fields.name));
    query.bindValue(QStringLiteral(":items"), fields.itemsPerUnit);
    query.bindValue(QStringLiteral(":description"), boundText(fields.description));
    query.bindValue(QStringLiteral(":image_file"), boundText(fields.imageFile));
    query.bindValue(QStringLiteral(":tax_rate"), fields.taxRate);
    query.bindValue(QStringLiteral(":unit_name"), boundText(fields.unitName));
    query.bindValue(QStringLiteral(":sub_unit_name"), boundText(fields.subUnitName));
    query.bindValue(QStringLiteral(":print_unit_name"), fields.printUnitName ? 1 : 0);
    query.bindValue(QStringLiteral(":service_item"), fields.serviceItem ? 1 : 0);
}

} // namespace

ProductWriter::ProductWriter(const QSqlDatabase& db)
    : m_db(db)
{
}

bool ProductWriter::codeInUse(const QString& code) const
{
    QSqlQuery lookup(m_db);
    lookup.prepare(QString::fromLatin1(PRODUCT_LOOKUP));
    bool ok = false;
    return codeFound(lookup, code, &ok);
}

ProductWriter::AddResult ProductWriter::add(const ProductFields& fields, bool generateCode, QString* code, int* id)
{
    if (!generateCode) {
        if (!insert(fields, fields.code, id))
            return InsertFailed;
        *code = fields.code;
        return Added;
    }

    CodeTransaction transaction(m_db, QStringLiteral("product_code"));
    if (!transaction.begun())
        return InsertFailed;
    removeLeftOverPlaceholder();
    int newId = 0;
    if (!insert(fields, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &newId))
        return InsertFailed;

    QSqlQuery lookup(m_db);
    lookup.prepare(QString::fromLatin1(PRODUCT_LOOKUP));
    bool ok = false;
    const QString generated = QString::number(firstFreeNumber(lookup, newId, &ok));
    if (!ok)
        return CodeNotSet;

    QSqlQuery setCode(m_db);
    setCode.prepare(QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = :code WHERE ID = :id"));
    setCode.bindValue(QStringLiteral(":code"), generated);
    setCode.bindValue(QStringLiteral(":id"), newId);
    if (!execLogged(setCode) || setCode.numRowsAffected() != 1 || !transaction.commit())
        return CodeNotSet;
    *code = generated;
    *id = newId;
    return Added;
}

bool ProductWriter::update(const ProductFields& fields, int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE tblProducts SET CATEGORY_ID = :category_id, PRODUCT_CODE = :code, NAME = :name, "
        "ITEMS_PER_UNIT = :items, DESCRIPTION= :description, IMAGE_FILE= :image_file, TAX_RATE = :tax_rate, "
        "UNIT_NAME = :unit_name, SUB_UNIT_NAME = :sub_unit_name, PRINT_UNIT_NAME = :print_unit_name,  "
        "SERVICE_ITEM = :service_item WHERE ID = :id"));
    bindFields(query, fields);
    query.bindValue(QStringLiteral(":code"), fields.code);
    query.bindValue(QStringLiteral(":id"), id);
    return execLogged(query);
}

ProductWriter::RemoveResult ProductWriter::remove(qint64 id)
{
    // -1 when the count failed.
    auto count = [&](const char* statement) {
        SqlCall call(m_db, QString::fromLatin1(statement));
        return call.bind(QStringLiteral(":id"), id).exec() && call.next() ? call.value(0).toInt() : -1;
    };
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
    return remove.bind(QStringLiteral(":id"), id).exec() && remove.matched() ? Removed : RemoveFailed;
}

bool ProductWriter::insert(const ProductFields& fields, const QString& code, int* id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, "
        "TAX_RATE,  UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (:category_id, "
        ":product_code, :name, :items, :description, :image_file, :tax_rate,  :unit_name, :sub_unit_name, "
        ":print_unit_name, :service_item)"));
    bindFields(query, fields);
    query.bindValue(QStringLiteral(":product_code"), code);
    if (!execLogged(query))
        return false;
    *id = query.lastInsertId().toInt();
    return true;
}

// A placeholder row that another till committed can only be left over from an add
// that was cut short outside a transaction; rows of adds in progress are not
// visible here.
void ProductWriter::removeLeftOverPlaceholder()
{
    QSqlQuery lookup(m_db);
    lookup.prepare(QString::fromLatin1(PRODUCT_LOOKUP));
    bool ok = false;
    if (!codeFound(lookup, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &ok))
        return;
    QSqlQuery remove(m_db);
    remove.prepare(QStringLiteral("DELETE FROM tblProducts WHERE ID = :id"));
    remove.bindValue(QStringLiteral(":id"), lookup.value(0));
    execLogged(remove);
}
