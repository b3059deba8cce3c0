/*
 * Runs the purchase-order screens' product and stock look-ups with the codes bound to the
 * statements. product and batch fill the caller's struct and return Found, which tells a failed
 * statement apart from a code with no row. stockUnits and imageFile fold failure into 0 or an
 * empty text. The two select methods hand the executed query to a QSqlQueryModel.
 */
#include "purchasing/logic/purchaseitemlookup.h"

#include "foundation/logic/sqlcall.h"

#include <QSqlQueryModel>

PurchaseItemLookup::PurchaseItemLookup(const QSqlDatabase& db)
    : m_db(db)
{
}

PurchaseItemLookup::Found PurchaseItemLookup::product(const QString& code, ProductFacts* facts) const
{
    SqlCall call(m_db, QStringLiteral("SELECT ID, NAME, TAX_RATE, UNIT_NAME FROM tblProducts WHERE PRODUCT_CODE = :code"));
    // Failed is returned before No, and facts are written only on Yes.
    if (!call.bind(QStringLiteral(":code"), code).exec())
        return Failed;
    // Only the first row is read when the code matches several.
    if (!call.next())
        return No;
    facts->id = call.value(QStringLiteral("ID")).toInt();
    facts->name = call.value(QStringLiteral("NAME")).toString();
    facts->taxRate = call.value(QStringLiteral("TAX_RATE")).toDouble();
    facts->unitName = call.value(QStringLiteral("UNIT_NAME")).toString();
    return Yes;
}

int PurchaseItemLookup::stockUnits(const QString& productCode) const
{
    SqlCall call(m_db, QStringLiteral("SELECT SUM(QUANTITY) FROM tblInventory as i, tblProducts as p WHERE "
                                      "i.PRODUCT_ID = p.ID AND PRODUCT_CODE = :code"));
    // With no matching batch, SUM yields NULL, which toInt turns into 0; a failed statement also
    // gives 0.
    return call.bind(QStringLiteral(":code"), productCode).exec() && call.next() ? call.value(0).toInt() : 0;
}

PurchaseItemLookup::Found PurchaseItemLookup::batch(const QString& stockCode, BatchFacts* facts) const
{
    SqlCall call(m_db, QStringLiteral("SELECT EXPIRY_DATE, BATCH_NUMBER, SALE_PRICE, STORAGE_LOCATION, QUANTITY, "
                                      "DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY FROM tblInventory WHERE BAR_CODE = :code"));
    if (!call.bind(QStringLiteral(":code"), stockCode).exec())
        return Failed;
    if (!call.next())
        return No;
    // A NULL expiry gives a null QDate.
    facts->expiryDate = call.value(QStringLiteral("EXPIRY_DATE")).toDate();
    facts->batchNumber = call.value(QStringLiteral("BATCH_NUMBER")).toString();
    facts->salePrice = call.value(QStringLiteral("SALE_PRICE")).toDouble();
    facts->storageLocation = call.value(QStringLiteral("STORAGE_LOCATION")).toString();
    facts->quantity = call.value(QStringLiteral("QUANTITY")).toInt();
    facts->discount = call.value(QStringLiteral("DISCOUNT")).toDouble();
    facts->reorderLevel = call.value(QStringLiteral("REORDER_LEVEL")).toInt();
    facts->reorderQuantity = call.value(QStringLiteral("REORDER_QUANTITY")).toInt();
    return Yes;
}

void PurchaseItemLookup::selectBatches(QSqlQueryModel* model, const QString& productCode) const
{
    SqlCall call(m_db, QStringLiteral("SELECT i.BAR_CODE, i.PURCHASE_PRICE FROM tblInventory as i, tblProducts as p "
                                      "WHERE i.PRODUCT_ID = p.ID AND p.PRODUCT_CODE = :code"));
    call.bind(QStringLiteral(":code"), productCode).exec();
    // The model receives the query after it has run, moved out of the call.
    model->setQuery(std::move(call.query()));
}

void PurchaseItemLookup::selectProductNames(QSqlQueryModel* model) const
{
    // The label is built by the server, for example "Milk [CODE:M1]" for product M1 named Milk.
    SqlCall call(m_db, QStringLiteral("SELECT PRODUCT_CODE, CONCAT(NAME , ' [CODE:' , PRODUCT_CODE , ']') FROM tblProducts "));
    call.exec();
    model->setQuery(std::move(call.query()));
}

QString PurchaseItemLookup::imageFile(const QString& productCode) const
{
    SqlCall call(m_db, QStringLiteral("SELECT IMAGE_FILE FROM tblProducts WHERE PRODUCT_CODE = :code"));
    return call.bind(QStringLiteral(":code"), productCode).exec() && call.next() ? call.value(0).toString() : QString();
}
