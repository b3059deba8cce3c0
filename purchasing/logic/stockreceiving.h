#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class StockBatches;

// One delivery of a purchase-order item, as the receiving form holds it.
struct StockReceipt
{
    int itemId = 0;
    int vendorId = 0;       // the vendor a new batch is written with
    int quantity = 0;       // units delivered now
    QString existingCode;   // the batch that takes the units; empty for a new batch
    QString newCode;        // a new batch's typed code; empty to generate one
    QString batchNumber;
    QDate expiryDate;       // a null date is stored as NULL
    QString storageLocation;
    double salePrice = 0;   // without tax
    double discount = 0;    // percent
    int reorderLevel = 0;
    int reorderQuantity = 0;
};

// Receives delivered goods into stock, free of widgets. The item's received
// quantity and the stock change are written in one transaction, both from the
// stored figures, so that goods are never recorded as received without being in
// stock, a retry never counts them twice, and a sale or a receipt on another till
// meanwhile is kept. A generated code is chosen as the stock editors choose one
// (runWithGeneratedCode). A delivery whose outcome could not be learnt is
// looked up before the next unit on the database runs, and the user is told
// what became of it.
class StockReceiving
{
public:
    enum Result {
        Received,
        InvalidQuantity, // 0 units
        NegativeQuantity, // a delivery is never negative
        TextTooLong,     // a text is longer than its column
        ItemGone,        // the order item was deleted meanwhile
        ItemNotSaved,    // the server refused the item's received quantity and stock details
        BatchGone,       // the existing batch was deleted meanwhile
        CodeTaken,       // the typed new code is held by a batch
        Failed,
        OutcomeUnknown,  // the server did not tell in time whether it was stored (unknownOutcomeText)
        NotRepeated,     // told that a receipt of the item was saved, the user chose not to receive again
    };

    explicit StockReceiving(const QSqlDatabase& db);

    // The receipt's own faults, found before anything is read: Received when
    // it may be received. On TextTooLong *field names the field (in the
    // AddEditPOItemDialog context, for tr()) and *limit its column's width.
    static Result check(const StockReceipt& receipt, QString* field = nullptr, int* limit = nullptr);

    // On Received, *code is the batch's code and *totalReceived the item's
    // running total. On any other result nothing was written; a receipt that
    // check() refuses is refused the same way.
    Result receive(const StockReceipt& receipt, QString* code, int* totalReceived) const;

private:
    bool recordOnItem(const StockReceipt& receipt, int* productId, double* unitPrice, int* totalReceived,
                      Result* result) const;
    // The delivery's units into its batch, an existing one or a new one; *received is the batch's code.
    bool receiveIntoBatch(const StockReceipt& receipt, int productId, double unitPrice, bool generated,
                          QString* received, Result* result) const;
    bool addToBatch(const QString& code, int quantity, Result* result) const;
    bool insertBatch(StockBatches& batches, const StockReceipt& receipt, int productId, double purchasePrice, int* id,
                     Result* result) const;

    QSqlDatabase m_db;
};
