#include "inventory/logic/stockwriter.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QVariant>

namespace {

const char STOCK_LOOKUP[] = "SELECT ID FROM tblInventory WHERE BAR_CODE = :code";

void bindFields(SqlCall& query, const StockFields& fields)
{
    query.bind(QStringLiteral(":product_id"), fields.productId);
    query.bind(QStringLiteral(":vendor_id"), fields.vendorId);
    query.bind(QStringLiteral(":batch"), boundText(fields.batchNumber));
    // A null QDate binds as SQL NULL.
    query.bind(QStringLiteral(":expiry_date"),
                    fields.expiryDate.isValid() ? QVariant(fields.expiryDate) : QVariant(QVariant::Date));
    query.bind(QStringLiteral(":storage_location"), boundText(fields.storageLocation));
    query.bind(QStringLiteral(":purchase_price"), fields.purchasePrice);
    query.bind(QStringLiteral(":sale_price"), fields.salePrice);
    query.bind(QStringLiteral(":quantity"), fields.quantity);
    query.bind(QStringLiteral(":sub_items"), fields.subItems);
    query.bind(QStringLiteral(":show"), fields.showOnPos ? 1 : 0);
    query.bind(QStringLiteral(":discount"), fields.discount);
    query.bind(QStringLiteral(":rol"), fields.reorderLevel);
    query.bind(QStringLiteral(":roq"), fields.reorderQuantity);
}

} // namespace

StockWriter::StockWriter(const QSqlDatabase& db)
    : m_db(db)
{
}

bool StockWriter::codeHeld(const QString& code) const
{
    SqlCall query(m_db, QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE BAR_CODE = :code"));
    query.bind(QStringLiteral(":code"), code);
    if (!query.exec())
        return false;
    while (query.next()) {
        if (query.value(0).toString() == code)
            return true;
    }
    return false;
}

int StockWriter::vendorId(const QString& name) const
{
    SqlCall query(m_db, QStringLiteral("SELECT ID FROM tblVendors WHERE NAME = :name"));
    query.bind(QStringLiteral(":name"), name);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

bool StockWriter::add(const StockFields& fields)
{
    int id = 0;
    return insert(fields, fields.code, &id);
}

bool StockWriter::addWithGeneratedCode(const StockFields& fields, const QString& preferredCode, NumberStart start,
                                       QString* code)
{
    QString generated;
    auto unit = [&] {
        int id = 0;
        if (!insert(fields, QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), &id))
            return false;
        SqlCall lookup(m_db, QString::fromLatin1(STOCK_LOOKUP));
        bool ok = false;
        generated = preferredCode;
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
        SqlCall setCode(m_db, QStringLiteral("UPDATE tblInventory SET BAR_CODE = :code WHERE ID = :id"));
        setCode.bind(QStringLiteral(":code"), generated);
        setCode.bind(QStringLiteral(":id"), id);
        return setCode.exec() && setCode.rowsAffected() == 1;
    };
    if (!runWithGeneratedCode(m_db, unit))
        return false;
    *code = generated;
    return true;
}

StockWriter::UpdateResult StockWriter::update(const StockFields& fields, int id, const StockCount& loaded,
                                              StockCount* stored)
{
    UpdateResult result = UpdateFailed;
    const auto unit = [&] {
        result = UpdateFailed;
        SqlCall lock(m_db, QStringLiteral("SELECT QUANTITY, SUB_ITEMS FROM tblInventory WHERE ID = :id FOR UPDATE"));
        if (!lock.bind(QStringLiteral(":id"), id).exec())
            return false;
        if (!lock.next()) {
            result = StockGone;
            return false;
        }
        *stored = {lock.value(0).toInt(), lock.value(1).toInt()};
        if (!(*stored == loaded)) {
            result = StockChanged;
            return false;
        }
        SqlCall query(m_db, QStringLiteral(
            "UPDATE tblInventory SET PRODUCT_ID = :product_id, VENDOR_ID = :vendor_id, BAR_CODE = :bar_code, "
            "BATCH_NUMBER = :batch, EXPIRY_DATE = :expiry_date, STORAGE_LOCATION = :storage_location , "
            "PURCHASE_PRICE = :purchase_price, SALE_PRICE = :sale_price, QUANTITY = :quantity, SUB_ITEMS = :sub_items , "
            "SHOW_ON_POS = :show , DISCOUNT = :discount,   REORDER_LEVEL = :rol, REORDER_QUANTITY = :roq WHERE ID = :id"));
        bindFields(query, fields);
        query.bind(QStringLiteral(":bar_code"), fields.code);
        query.bind(QStringLiteral(":id"), id);
        if (!query.exec() || !query.matched())
            return false;
        result = Updated;
        return true;
    };
    if (!runInTransaction(m_db, unit) && result == Updated)
        result = UpdateFailed; // the commit failed
    return result;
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
    SqlCall query(m_db, QStringLiteral(
        "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "VALUES ( :product_id, :vendor_id, :bar_code, :batch, :expiry_date , :storage_location, :purchase_price, "
        ":sale_price, :quantity, :sub_items, :show, :discount, :rol, :roq)"));
    bindFields(query, fields);
    query.bind(QStringLiteral(":bar_code"), code);
    if (!query.exec())
        return false;
    *id = int(query.insertId());
    return true;
}

bool StockWriter::largestOtherId(int id, qint64* largest)
{
    SqlCall query(m_db, QStringLiteral("SELECT MAX(ID) FROM tblInventory WHERE ID <> :id"));
    query.bind(QStringLiteral(":id"), id);
    if (!query.exec())
        return false;
    *largest = query.next() ? query.value(0).toLongLong() : 0; // NULL reads as 0
    return true;
}
