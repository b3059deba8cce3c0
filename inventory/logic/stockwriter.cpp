#include "inventory/logic/stockwriter.h"

#include "foundation/logic/sqlcall.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const char STOCK_LOOKUP[] = "SELECT ID FROM tblInventory WHERE BAR_CODE = :code";

void bindFields(QSqlQuery& query, const StockFields& fields)
{
    query.bindValue(QStringLiteral(":product_id"), fields.productId);
    query.bindValue(QStringLiteral(":vendor_id"), fields.vendorId);
    query.bindValue(QStringLiteral(":batch"), boundText(fields.batchNumber));
    // A null QDate binds as SQL NULL.
    query.bindValue(QStringLiteral(":expiry_date"),
                    fields.expiryDate.isValid() ? QVariant(fields.expiryDate) : QVariant(QVariant::Date));
    query.bindValue(QStringLiteral(":storage_location"), boundText(fields.storageLocation));
    query.bindValue(QStringLiteral(":purchase_price"), fields.purchasePrice);
    query.bindValue(QStringLiteral(":sale_price"), fields.salePrice);
    query.bindValue(QStringLiteral(":quantity"), fields.quantity);
    query.bindValue(QStringLiteral(":sub_items"), fields.subItems);
    query.bindValue(QStringLiteral(":show"), fields.showOnPos ? 1 : 0);
    query.bindValue(QStringLiteral(":discount"), fields.discount);
    query.bindValue(QStringLiteral(":rol"), fields.reorderLevel);
    query.bindValue(QStringLiteral(":roq"), fields.reorderQuantity);
}

} // namespace

StockWriter::StockWriter(const QSqlDatabase& db)
    : m_db(db)
{
}

bool StockWriter::codeHeld(const QString& code) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE BAR_CODE = :code"));
    query.bindValue(QStringLiteral(":code"), code);
    if (!execLogged(query))
        return false;
    while (query.next()) {
        if (query.value(0).toString() == code)
            return true;
    }
    return false;
}

int StockWriter::vendorId(const QString& name) const
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT ID FROM tblVendors WHERE NAME = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    return execLogged(query) && query.next() ? query.value(0).toInt() : 0;
}

bool StockWriter::add(const StockFields& fields)
{
    int id = 0;
    return insert(fields, fields.code, &id);
}

bool StockWriter::addWithGeneratedCode(const StockFields& fields, const QString& preferredCode, NumberStart start,
                                       QString* code)
{
    CodeTransaction transaction(m_db, QStringLiteral("stock_code"));
    int id = 0;
    if (!transaction.begun() || !insert(fields, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &id))
        return false;

    QSqlQuery lookup(m_db);
    lookup.prepare(QString::fromLatin1(STOCK_LOOKUP));
    bool ok = false;
    QString generated = preferredCode;
    if (codeFound(lookup, preferredCode, &ok)) {
        qint64 number = 0;
        if (start == FromPreferredCode)
            number = preferredCode.toLongLong();
        else if (!largestOtherId(id, &number))
            return false;
        generated = QString::number(firstFreeNumber(lookup, number, &ok));
    }
    if (!ok)
        return false;

    QSqlQuery setCode(m_db);
    setCode.prepare(QStringLiteral("UPDATE tblInventory SET BAR_CODE = :code WHERE ID = :id"));
    setCode.bindValue(QStringLiteral(":code"), generated);
    setCode.bindValue(QStringLiteral(":id"), id);
    if (!execLogged(setCode) || setCode.numRowsAffected() != 1 || !transaction.commit())
        return false;
    *code = generated;
    return true;
}

bool StockWriter::update(const StockFields& fields, int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "UPDATE tblInventory SET PRODUCT_ID = :product_id, VENDOR_ID = :vendor_id, BAR_CODE = :bar_code, "
        "BATCH_NUMBER = :batch, EXPIRY_DATE = :expiry_date, STORAGE_LOCATION = :storage_location , "
        "PURCHASE_PRICE = :purchase_price, SALE_PRICE = :sale_price, QUANTITY = :quantity, SUB_ITEMS = :sub_items , "
        "SHOW_ON_POS = :show , DISCOUNT = :discount,   REORDER_LEVEL = :rol, REORDER_QUANTITY = :roq WHERE ID = :id"));
    bindFields(query, fields);
    query.bindValue(QStringLiteral(":bar_code"), fields.code);
    query.bindValue(QStringLiteral(":id"), id);
    return execLogged(query);
}

int StockWriter::remove(const QVariantList& ids)
{
    SqlCall remove(m_db, QStringLiteral("DELETE FROM tblInventory WHERE ID = :id"));
    int failed = 0;
    for (const QVariant& id : ids) {
        if (!remove.bind(QStringLiteral(":id"), id).exec() || !remove.matched())
            ++failed;
    }
    return failed;
}

bool StockWriter::insert(const StockFields& fields, const QString& code, int* id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "VALUES ( :product_id, :vendor_id, :bar_code, :batch, :expiry_date , :storage_location, :purchase_price, "
        ":sale_price, :quantity, :sub_items, :show, :discount, :rol, :roq)"));
    bindFields(query, fields);
    query.bindValue(QStringLiteral(":bar_code"), code);
    if (!execLogged(query))
        return false;
    *id = query.lastInsertId().toInt();
    return true;
}

bool StockWriter::largestOtherId(int id, qint64* largest)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT MAX(ID) FROM tblInventory WHERE ID <> :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!execLogged(query))
        return false;
    *largest = query.next() ? query.value(0).toLongLong() : 0; // NULL reads as 0
    return true;
}
