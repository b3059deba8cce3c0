#include "purchasing/logic/stockreceiving.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"

#include <QUuid>

namespace {

const char ITEM_LOCK[] = "SELECT PRODUCT_ID, UNIT_PRICE FROM tblPODetails WHERE ID = :id FOR UPDATE";
const char ITEM_RECEIVE[] =
    "UPDATE tblPODetails SET RECEIVED_QUANTITY = RECEIVED_QUANTITY + :n, DISCOUNT = :d,  REORDER_LEVEL = :rl, "
    "REORDER_QUANTITY = :roq,  STOCK_CODE = :sc, BATCH_NUMBER = :b, EXPIRY_DATE = :e, STORAGE_LOCATION = :sl, STOCK_ID = "
    ":sid, SALE_PRICE = :s  WHERE ID = :id";
const char BATCH_INSERT[] =
    "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
    "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) VALUES ( "
    ":product_id, :vendor_id, :bar_code, :batch, :expiry_date , :storage_location, :purchase_price, :sale_price, "
    ":quantity, 0, 1, :discount, :rl, :rq)";

// A duplicate of a unique key.
const char DUPLICATE_KEY[] = "1062";

QVariant dateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant(QVariant::String);
}

} // namespace

StockReceiving::StockReceiving(const QSqlDatabase& db)
    : m_db(db)
{
}

StockReceiving::Result StockReceiving::receive(const StockReceipt& receipt, QString* code, int* totalReceived) const
{
    if (receipt.quantity == 0)
        return InvalidQuantity;
    Result result = Failed;
    QString received;
    int total = 0;
    const bool toExisting = !receipt.existingCode.isEmpty();
    const bool generated = !toExisting && receipt.newCode.isEmpty();
    auto unit = [&] {
        result = Failed;
        int productId = 0;
        double unitPrice = 0;
        if (!recordOnItem(receipt, &productId, &unitPrice, &total, &result))
            return false;
        if (toExisting) {
            received = receipt.existingCode;
            return addToBatch(received, receipt.quantity, &result);
        }
        int id = 0;
        // The row holds a code of its own until the generated one is set: a batch
        // left with a shared temporary code by another program never blocks it.
        const QString placed = generated ? QUuid::createUuid().toString(QUuid::WithoutBraces) : receipt.newCode;
        if (!insertBatch(receipt, productId, unitPrice, placed, &id, &result))
            return false;
        received = placed;
        return !generated || generateCode(id, &received);
    };

    const bool done = generated ? runWithGeneratedCode(m_db, unit) : runInTransaction(m_db, unit);
    if (!done)
        return result == Received ? Failed : result;
    *code = received;
    *totalReceived = total;
    return Received;
}

// Adds the delivery to the item's stored running total and keeps the stock
// details on the item; the item's product and unit price come back.
bool StockReceiving::recordOnItem(const StockReceipt& receipt, int* productId, double* unitPrice, int* totalReceived,
                                  Result* result) const
{
    SqlCall lock(m_db, QLatin1String(ITEM_LOCK));
    if (!lock.bind(QStringLiteral(":id"), receipt.itemId).exec())
        return false;
    if (!lock.next()) {
        *result = ItemGone;
        return false;
    }
    *productId = lock.value(0).toInt();
    *unitPrice = lock.value(1).toDouble();

    SqlCall item(m_db, QLatin1String(ITEM_RECEIVE));
    item.bind(QStringLiteral(":n"), receipt.quantity)
        .bind(QStringLiteral(":d"), receipt.discount)
        .bind(QStringLiteral(":rl"), receipt.reorderLevel)
        .bind(QStringLiteral(":roq"), receipt.reorderQuantity)
        .bind(QStringLiteral(":sc"), boundText(receipt.newCode))
        .bind(QStringLiteral(":b"), boundText(receipt.batchNumber))
        .bind(QStringLiteral(":e"), dateOrNull(receipt.expiryDate))
        .bind(QStringLiteral(":sl"), boundText(receipt.storageLocation))
        .bind(QStringLiteral(":sid"), receipt.existingCode.isEmpty() ? QStringLiteral("-1") : receipt.existingCode)
        .bind(QStringLiteral(":s"), receipt.salePrice)
        .bind(QStringLiteral(":id"), receipt.itemId);
    if (!item.exec() || !item.matched())
        return false;

    SqlCall total(m_db, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = :id"));
    if (!total.bind(QStringLiteral(":id"), receipt.itemId).exec() || !total.next())
        return false;
    *totalReceived = total.value(0).toInt();
    return true;
}

bool StockReceiving::addToBatch(const QString& code, int quantity, Result* result) const
{
    SqlCall batch(m_db, QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY + :n WHERE BAR_CODE = :code"));
    batch.bind(QStringLiteral(":n"), quantity).bind(QStringLiteral(":code"), code);
    if (!batch.exec())
        return false;
    if (!batch.matched()) {
        *result = BatchGone;
        return false;
    }
    *result = Received;
    return true;
}

// A new batch takes the item's unit price as its purchase price.
bool StockReceiving::insertBatch(const StockReceipt& receipt, int productId, double purchasePrice, const QString& code,
                                 int* id, Result* result) const
{
    SqlCall insert(m_db, QLatin1String(BATCH_INSERT));
    insert.bind(QStringLiteral(":product_id"), productId)
        .bind(QStringLiteral(":vendor_id"), receipt.vendorId)
        .bind(QStringLiteral(":bar_code"), code)
        .bind(QStringLiteral(":batch"), boundText(receipt.batchNumber))
        .bind(QStringLiteral(":expiry_date"), dateOrNull(receipt.expiryDate))
        .bind(QStringLiteral(":storage_location"), boundText(receipt.storageLocation))
        .bind(QStringLiteral(":purchase_price"), purchasePrice)
        .bind(QStringLiteral(":sale_price"), receipt.salePrice)
        .bind(QStringLiteral(":quantity"), receipt.quantity)
        .bind(QStringLiteral(":discount"), receipt.discount)
        .bind(QStringLiteral(":rl"), receipt.reorderLevel)
        .bind(QStringLiteral(":rq"), receipt.reorderQuantity);
    if (!insert.exec()) {
        // A generated code's placeholder that another till holds is no typed code taken.
        if (!receipt.newCode.isEmpty() && insert.error().nativeErrorCode() == QLatin1String(DUPLICATE_KEY))
            *result = CodeTaken;
        return false;
    }
    *id = int(insert.insertId());
    *result = Received;
    return true;
}

// The smallest number from the new row's id that no batch holds as its code.
bool StockReceiving::generateCode(int id, QString* code) const
{
    SqlCall lookup(m_db, QStringLiteral("SELECT ID FROM tblInventory WHERE BAR_CODE = :code"));
    bool ok = false;
    const QString free = QString::number(firstFreeNumber(lookup, id, &ok));
    if (!ok)
        return false;
    SqlCall setCode(m_db, QStringLiteral("UPDATE tblInventory SET BAR_CODE = :code WHERE ID = :id"));
    setCode.bind(QStringLiteral(":code"), free).bind(QStringLiteral(":id"), id);
    if (!setCode.exec() || !setCode.matched())
        return false;
    *code = free;
    return true;
}
