/*
 * Runs the product and stock-batch reads against the connection given at construction, each a
 * SqlCall with bound values. A failed statement or a missing row gives an empty result rather than
 * an error; only productByCode reports a failure apart, through its return value.
 */
#include "inventory/logic/inventoryrecords.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"

InventoryRecords::InventoryRecords(const QSqlDatabase& db)
    : m_db(db)
{
}

bool InventoryRecords::productByCode(const QString& code, QSqlRecord* product) const
{
    SqlCall query(m_db, QStringLiteral(
        "SELECT p.ID AS PRODUCT_ID, p.NAME, p.ITEMS_PER_UNIT, p.DESCRIPTION, p.CATEGORY_ID, c.NAME as C_NAME, "
        "p.TAX_RATE, p.UNIT_NAME, p.SUB_UNIT_NAME, p.SERVICE_ITEM, p.IMAGE_FILE FROM tblProducts as p, "
        "tblProductCategories as c "
        "WHERE p.PRODUCT_CODE = :product_code AND p.CATEGORY_ID = c.ID"));
    if (!query.bind(QStringLiteral(":product_code"), code).exec())
        return false;
    // next() is not checked: with no matching product the record has the statement's fields and no
    // values, and the call still returns true, so only a failed exec gives false.
    query.next();
    *product = query.query().record();
    return true;
}

QSqlRecord InventoryRecords::productById(int id) const
{
    SqlCall query(m_db, QStringLiteral(
        "Select p.ID, c.NAME AS CATEGORY, PRODUCT_CODE, p.NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE, "
        "UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM FROM tblProducts as p, tblProductCategories as c "
        "WHERE p.CATEGORY_ID = c.ID AND p.ID = :id"));
    // A failed statement and a missing ID both return a QSqlRecord with no fields.
    if (!query.bind(QStringLiteral(":id"), id).exec() || !query.next())
        return QSqlRecord();
    return query.query().record();
}

QString InventoryRecords::productCode(int id) const
{
    SqlCall query(m_db, QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = :id"));
    return query.bind(QStringLiteral(":id"), id).exec() && query.next() ? query.value(0).toString() : QString();
}

QStringList InventoryRecords::stockCodesOf(const QString& productCode) const
{
    SqlCall query(m_db, QStringLiteral("SELECT i.BAR_CODE FROM tblInventory as i, tblProducts as p WHERE "
                                       "i.PRODUCT_ID = p.ID AND p.PRODUCT_CODE = :code ORDER BY i.ID"));
    QStringList codes;
    // A failed statement gives the empty list, the same as a product with no batches.
    if (!query.bind(QStringLiteral(":code"), productCode).exec())
        return codes;
    while (query.next())
        codes << query.value(0).toString();
    return codes;
}

QSqlRecord InventoryRecords::stockByCode(const QString& stockCode) const
{
    // The expiry column comes from the application context's date expression, so the server
    // returns it already formatted under the name EXPIRY_DATE.
    SqlCall query(m_db, QStringLiteral("SELECT i.ID, i.PRODUCT_ID, i.VENDOR_ID, i.BAR_CODE, i.BATCH_NUMBER, "
                                       "p.NAME as P_NAME, v.NAME as V_NAME, ")
            + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY_DATE"))
            + QStringLiteral(" , i.STORAGE_LOCATION, i.QUANTITY, i.SUB_ITEMS, i.PURCHASE_PRICE, i.SALE_PRICE, "
                             "p.PRODUCT_CODE, i.SHOW_ON_POS, i.DISCOUNT, i.REORDER_LEVEL, i.REORDER_QUANTITY, "
                             "p.IMAGE_FILE FROM tblInventory as i, tblProducts as p , tblVendors as v WHERE  "
                             "i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID AND i.BAR_CODE = :code"));
    // Because the three tables are inner-joined, a batch whose product or vendor row is missing is
    // reported as not found.
    if (!query.bind(QStringLiteral(":code"), stockCode).exec() || !query.next())
        return QSqlRecord();
    return query.query().record();
}
