/*
 * Records a delivery against a purchase-order item and puts its units into stock as one database
 * unit. receive() first runs check() on the receipt alone. It then runs a unit that locks and
 * updates the item row (recordOnItem) and then either adds units to an existing batch or inserts a
 * new one (receiveIntoBatch). A new batch without a typed code goes through runWithGeneratedCode;
 * every other receipt goes through runInTransaction. Each step reports its own fault through a
 * shared Result, which receive() returns when the unit fails.
 */
#include "purchasing/logic/stockreceiving.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/stockbatches.h"
#include "purchasing/logic/purchaseorderstore.h"

#include <QCoreApplication>

namespace {

// FOR UPDATE holds the item row until the transaction ends, so a second receipt of the same item
// waits here instead of reading a running total that is about to change.
const char ITEM_LOCK[] = "SELECT PRODUCT_ID, UNIT_PRICE FROM tblPODetails WHERE ID = :id FOR UPDATE";
// The received quantity is added on the server, not written from the form: a stored 5 plus a
// delivery of 3 stores 8, whatever another till added meanwhile.
const char ITEM_RECEIVE[] =
    "UPDATE tblPODetails SET RECEIVED_QUANTITY = RECEIVED_QUANTITY + :n, DISCOUNT = :d,  REORDER_LEVEL = :rl, "
    "REORDER_QUANTITY = :roq,  STOCK_CODE = :sc, BATCH_NUMBER = :b, EXPIRY_DATE = :e, STORAGE_LOCATION = :sl, STOCK_ID = "
    ":sid, SALE_PRICE = :s  WHERE ID = :id";

// A duplicate of a unique key.
const char DUPLICATE_KEY[] = "1062";

} // namespace

StockReceiving::StockReceiving(const QSqlDatabase& db)
    : m_db(db)
{
}

StockReceiving::Result StockReceiving::receive(const StockReceipt& receipt, QString* code, int* totalReceived) const
{
    // A refused receipt returns before any statement runs, so nothing is written for it.
    const Result fault = check(receipt);
    if (fault != Received)
        return fault;
    Result result = Failed;
    QString received;
    int total = 0;
    const bool toExisting = !receipt.existingCode.isEmpty();
    // Only a new batch without a typed code gets a generated code.
    const bool generated = !toExisting && receipt.newCode.isEmpty();
    const QString what = QCoreApplication::translate("StockReceiving", "the receipt of %1 units of order item %2")
                             .arg(receipt.quantity)
                             .arg(receipt.itemId);
    auto unit = [&] {
        // Each run of the unit starts from Failed, so a fault code left by an earlier run never
        // outlives it.
        result = Failed;
        int productId = 0;
        double unitPrice = 0;
        if (!recordOnItem(receipt, &productId, &unitPrice, &total, &result))
            return false;
        return receiveIntoBatch(receipt, productId, unitPrice, generated, &received, &result);
    };

    QSqlError error;
    const ShortWait wait(m_db);
    const QString rows = QStringLiteral("receipt %1").arg(receipt.itemId);
    // Both runners take the same unit; what and rows describe the receipt to them.
    const bool done = generated ? runWithGeneratedCode(m_db, unit, &error, what, rows)
                                : runInTransaction(m_db, unit, &error, what, rows);
    // This is checked before done: when the user chose not to repeat a receipt already reported as
    // saved, that answer wins over any other result.
    if (isNotRepeated(error))
        return NotRepeated;
    // On failure *code and *totalReceived stay untouched. A unit that failed while result still
    // says Received, such as a commit failing after every step succeeded, is reported as Failed
    // rather than as a success.
    if (!done)
        return isOutcomeUnknown(error) ? OutcomeUnknown : result == Received ? Failed : result;
    *code = received;
    *totalReceived = total;
    return Received;
}

bool StockReceiving::receiveIntoBatch(const StockReceipt& receipt, int productId, double unitPrice, bool generated,
                                      QString* received, Result* result) const
{
    // Units for an existing batch go through addToBatch: nothing is inserted, and the code
    // reported is the one named.
    if (!receipt.existingCode.isEmpty()) {
        *received = receipt.existingCode;
        return addToBatch(*received, receipt.quantity, result);
    }
    StockBatches batches(m_db);
    int id = 0;
    if (!insertBatch(batches, receipt, productId, unitPrice, &id, result))
        return false;
    if (!generated) {
        *received = receipt.newCode;
        return true;
    }
    // The generated code is set only after the insert; setGeneratedCode is given the new batch's
    // id and fills *received with the code.
    return batches.setGeneratedCode(id, id, received);
}

StockReceiving::Result StockReceiving::check(const StockReceipt& receipt, QString* field, int* limit)
{
    // Zero is tested before the sign, so 0 gives InvalidQuantity and -2 gives NegativeQuantity.
    if (receipt.quantity == 0)
        return InvalidQuantity;
    if (receipt.quantity < 0)
        return NegativeQuantity;
    // Only the batch number and storage location are filled in, so of the item's text fields only
    // those two can be found too long here.
    PurchaseItemFields texts;
    texts.batchNumber = receipt.batchNumber;
    texts.storageLocation = receipt.storageLocation;
    int width = 0;
    QString overlong = PurchaseOrderStore::overlongField(texts, &width);
    // The new code is measured only when the other texts fit, so the first fault found is the one
    // reported. A new code one character over ColumnWidth::StockCode gives TextTooLong with that
    // width.
    if (overlong.isEmpty() && receipt.newCode.size() > ColumnWidth::StockCode) {
        // The name stays untranslated here; the caller translates it in the AddEditPOItemDialog
        // context.
        overlong = QLatin1String(QT_TRANSLATE_NOOP("AddEditPOItemDialog", "New stock code"));
        width = ColumnWidth::StockCode;
    }
    if (overlong.isEmpty())
        return Received;
    if (field)
        *field = overlong;
    if (limit)
        *limit = width;
    return TextTooLong;
}

// Adds the delivery to the item's stored running total and keeps the stock
// details on the item; the item's product and unit price come back.
bool StockReceiving::recordOnItem(const StockReceipt& receipt, int* productId, double* unitPrice, int* totalReceived,
                                  Result* result) const
{
    SqlCall lock(m_db, QLatin1String(ITEM_LOCK));
    if (!lock.bind(QStringLiteral(":id"), receipt.itemId).exec())
        return false;
    // No row means the item was deleted after the form read it.
    if (!lock.next()) {
        *result = ItemGone;
        return false;
    }
    *productId = lock.value(QStringLiteral("PRODUCT_ID")).toInt();
    *unitPrice = lock.value(QStringLiteral("UNIT_PRICE")).toDouble();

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
    // matched() turns an UPDATE that touched no row into a failure as well.
    if (!item.exec() || !item.matched()) {
        *result = ItemNotSaved;
        return false;
    }

    // The total is read back after the update, so the caller sees the stored sum, including
    // receipts from other tills.
    SqlCall total(m_db, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = :id"));
    if (!total.bind(QStringLiteral(":id"), receipt.itemId).exec() || !total.next())
        return false;
    *totalReceived = total.value(0).toInt();
    return true;
}

bool StockReceiving::addToBatch(const QString& code, int quantity, Result* result) const
{
    const StockBatches::Change added = StockBatches(m_db).addUnits(code, quantity);
    *result = added == StockBatches::Changed ? Received : added == StockBatches::NoBatch ? BatchGone : Failed;
    return added == StockBatches::Changed;
}

// A new batch takes the item's unit price as its purchase price; a generated
// code's batch holds a code of its own until the generated one is set, so a
// batch left with a shared temporary code by another program never blocks it.
bool StockReceiving::insertBatch(StockBatches& batches, const StockReceipt& receipt, int productId,
                                 double purchasePrice, int* id, Result* result) const
{
    StockFields batch;
    batch.productId = productId;
    batch.vendorId = receipt.vendorId;
    batch.code = receipt.newCode;
    batch.batchNumber = receipt.batchNumber;
    batch.expiryDate = receipt.expiryDate;
    batch.storageLocation = receipt.storageLocation;
    batch.purchasePrice = purchasePrice;
    batch.salePrice = receipt.salePrice;
    batch.quantity = receipt.quantity;
    batch.discount = receipt.discount;
    batch.reorderLevel = receipt.reorderLevel;
    batch.reorderQuantity = receipt.reorderQuantity;
    // An empty new code means a generated one is wanted, so the batch first goes in under a
    // temporary code.
    const bool inserted = receipt.newCode.isEmpty() ? batches.insertUnderTemporaryCode(batch, id)
                                                    : batches.insert(batch, id);
    if (!inserted) {
        // A generated code's temporary code that another till holds is no typed code taken.
        if (!receipt.newCode.isEmpty() && batches.error().nativeErrorCode() == QLatin1String(DUPLICATE_KEY))
            *result = CodeTaken;
        return false;
    }
    *result = Received;
    return true;
}
