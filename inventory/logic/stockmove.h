#pragma once

#include <QSqlDatabase>
#include <QString>

// Moves whole units of one stock batch (the source) into another batch of the
// same product or into a new batch that copies the source. Both batches change
// from their stored figures in one transaction that locks the source first, so
// a sale on another till meanwhile is kept and the source never goes below 0.
// A move whose outcome could not be learnt is looked up before the next unit
// on the database runs, and the user is told what became of it.
class StockMove
{
public:
    enum Result {
        Moved,
        InvalidQuantity,       // zero or less
        NotEnough,             // the source holds fewer units
        SourceMissing,         // no batch has the source code
        DestinationRefused,    // no batch of the source's product (other than the source) has the code
        CodeTaken,             // a batch already has the typed new code
        TextTooLong,           // the new code or location is longer than its column
        Failed,                // a statement failed; nothing was changed
        OutcomeUnknown,        // the server did not tell in time whether the move was stored (unknownOutcomeText)
        NotRepeated,           // told that the same move was saved, the user chose not to move again
    };

    explicit StockMove(const QSqlDatabase& db);

    Result toExisting(const QString& sourceCode, const QString& destinationCode, int quantity);

    // An empty code is generated: the largest stock ID plus one, or the next
    // number no batch uses. On success *newCode holds the code. A code or
    // location longer than its column is refused before anything is read.
    Result toNew(const QString& sourceCode, const QString& code, const QString& location, int quantity,
                 QString* newCode);

    struct Batch
    {
        int productId = 0;
        QString location;
        int quantity = 0;
    };
    // The batch with the code as stored; false when there is none or it cannot be read.
    bool readBatch(const QString& code, Batch* batch);

private:
    // Locks the source and checks it holds the quantity; sets m_sourceId and m_productId.
    Result lockSource(const QString& sourceCode, int quantity);
    // The move's result once its unit ran.
    static Result ended(bool moved, Result result, const QSqlError& error);

    QSqlDatabase m_db;
    int m_sourceId = 0;
    int m_productId = 0;
};
