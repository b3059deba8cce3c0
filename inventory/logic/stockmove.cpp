/*
 * Moves units from one stock batch into another inside a single database transaction. Each move's
 * unit first calls lockSource, which row-locks the source with FOR UPDATE, checks its quantity and
 * records m_sourceId and m_productId for the later steps. StockBatches then raises the destination
 * (an existing batch, or a new copy of the source) and lowers the source. toExisting and toNew
 * hand that unit to runInTransaction, or to runWithGeneratedCode when toNew must pick a code, and
 * ended turns the outcome and its error into a Result. readBatch reads one batch without a lock.
 */
#include "inventory/logic/stockmove.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/stockbatches.h"

#include <QCoreApplication>

StockMove::StockMove(const QSqlDatabase& db)
    : m_db(db)
{
}

StockMove::Result StockMove::lockSource(const QString& sourceCode, int quantity)
{
    SqlCall source(m_db, QStringLiteral("SELECT ID, PRODUCT_ID, QUANTITY FROM tblInventory WHERE BAR_CODE = :code "
                                        "FOR UPDATE"));
    source.bind(QStringLiteral(":code"), sourceCode);
    if (!source.exec())
        return Failed;
    if (!source.next())
        return SourceMissing;
    m_sourceId = source.value(QStringLiteral("ID")).toInt();
    m_productId = source.value(QStringLiteral("PRODUCT_ID")).toInt();
    // Moved here only means the source can give the units, so callers set result back to Failed
    // before going on. With 3 units stored and 5 asked, the result is NotEnough.
    return source.value(QStringLiteral("QUANTITY")).toInt() < quantity ? NotEnough : Moved;
}

StockMove::Result StockMove::ended(bool moved, Result result, const QSqlError& error)
{
    // A successful run wins over any error. Otherwise a not-repeated answer comes before an
    // unknown outcome, and only then the result the unit left, such as NotEnough or
    // DestinationRefused.
    if (moved)
        return Moved;
    if (isNotRepeated(error))
        return NotRepeated;
    return isOutcomeUnknown(error) ? OutcomeUnknown : result;
}

StockMove::Result StockMove::toExisting(const QString& sourceCode, const QString& destinationCode, int quantity)
{
    if (quantity <= 0)
        return InvalidQuantity;
    Result result = Failed;
    QSqlError error;
    const ShortWait wait(m_db);
    const QString what = QCoreApplication::translate("StockMove", "the move of %1 units from stock %2 to stock %3")
                             .arg(quantity)
                             .arg(sourceCode, destinationCode);
    const bool moved = runInTransaction(m_db, [&] {
        result = lockSource(sourceCode, quantity);
        if (result != Moved)
            return false;
        // Reset so that a later step that fails without setting result is not reported as Moved.
        result = Failed;
        StockBatches batches(m_db);
        // The destination is raised before the source is lowered, both inside the same unit.
        // addUnits gets the source's product and ID, and a destination it cannot use comes back as
        // NoBatch.
        const StockBatches::Change raised = batches.addUnits(destinationCode, quantity, m_productId, m_sourceId);
        if (raised != StockBatches::Changed) {
            result = raised == StockBatches::NoBatch ? DestinationRefused : Failed;
            return false;
        }
        return batches.takeUnits(sourceCode, quantity) == StockBatches::Changed;
    }, &error, what, QStringLiteral("move %1 %2").arg(sourceCode, destinationCode));
    return ended(moved, result, error);
}

StockMove::Result StockMove::toNew(const QString& sourceCode, const QString& code, const QString& location,
                                   int quantity, QString* newCode)
{
    if (quantity <= 0)
        return InvalidQuantity;
    // Checked before any database access; QString::size counts UTF-16 code units.
    if (code.size() > ColumnWidth::StockCode || location.size() > ColumnWidth::StorageLocation)
        return TextTooLong;
    Result result = Failed;
    QString chosen = code;
    const QString what = QCoreApplication::translate("StockMove", "the move of %1 units from stock %2 into a new batch")
                             .arg(quantity)
                             .arg(sourceCode);
    auto unit = [&] {
        result = lockSource(sourceCode, quantity);
        if (result != Moved)
            return false;
        result = Failed;
        StockBatches batches(m_db);
        bool ok = false;
        // An empty code is generated: with a largest ID of 41, firstFreeCode searches from 42 and
        // sets ok.
        if (code.isEmpty()) {
            SqlCall largest(m_db, QStringLiteral("SELECT MAX(ID) FROM tblInventory"));
            if (!largest.exec() || !largest.next())
                return false;
            chosen = QString::number(batches.firstFreeCode(largest.value(0).toLongLong() + 1, &ok));
        } else if (batches.codeTaken(code, &ok) || !ok) {
            result = ok ? CodeTaken : Failed;
            return false;
        }
        return ok && batches.insertCopy(m_sourceId, chosen, location, quantity)
            && batches.takeUnits(sourceCode, quantity) == StockBatches::Changed;
    };

    QSqlError error;
    const ShortWait wait(m_db);
    // Each such move makes a batch of its own: what matters is where it takes from.
    const QString rows = QStringLiteral("move %1 new").arg(sourceCode);
    // Only a generated code goes through runWithGeneratedCode; a typed code runs as a plain
    // transaction.
    const bool moved = code.isEmpty() ? runWithGeneratedCode(m_db, unit, &error, what, rows)
                                      : runInTransaction(m_db, unit, &error, what, rows);
    // On failure *newCode is left untouched; it is written only after the move is stored.
    if (!moved)
        return ended(moved, result, error);
    *newCode = chosen;
    return Moved;
}

// Reads without a lock and outside a transaction; *batch is left unchanged when no row is found or
// the statement fails.
bool StockMove::readBatch(const QString& code, Batch* batch)
{
    SqlCall read(m_db, QStringLiteral("SELECT PRODUCT_ID, STORAGE_LOCATION, QUANTITY FROM tblInventory WHERE "
                                      "BAR_CODE = :code"));
    read.bind(QStringLiteral(":code"), code);
    if (!read.exec() || !read.next())
        return false;
    batch->productId = read.value(QStringLiteral("PRODUCT_ID")).toInt();
    batch->location = read.value(QStringLiteral("STORAGE_LOCATION")).toString();
    batch->quantity = read.value(QStringLiteral("QUANTITY")).toInt();
    return true;
}
