/*
 * Validates and writes rows of tblInventory. checkCount and overlongField are the checks; fits
 * combines them so add and addWithGeneratedCode store nothing that fails them, while update
 * reports which check refused. addWithGeneratedCode inserts under a temporary code and then
 * renames the row inside runWithGeneratedCode. update reads the row's counts under a lock and
 * rewrites the row only when they still equal the loaded ones, and remove deletes IDs one by one.
 */
#include "inventory/logic/stockwriter.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/textlimits.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"

#include <QCoreApplication>
#include <QVariant>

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
    // The rows are compared again in C++, so a row that the database's collation matched in
    // another letter case is not counted.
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

StockWriter::CountFault StockWriter::checkCount(const StockFields& fields)
{
    if (fields.quantity < 0)
        return NegativeQuantity;
    // With both counts negative, NegativeQuantity is reported.
    return fields.subItems < 0 ? NegativeSubItems : CountsFit;
}

QString StockWriter::overlongField(const StockFields& fields, int* limit)
{
    // Texts are checked in this order, so the code is reported before the batch number and the
    // location.
    return firstOverlong({
        {QT_TRANSLATE_NOOP("CAddNewItemsBatch", "Stock Code/Barcode"), fields.code, ColumnWidth::StockCode},
        {QT_TRANSLATE_NOOP("CAddNewItemsBatch", "Batch Number"), fields.batchNumber, ColumnWidth::BatchNumber},
        {QT_TRANSLATE_NOOP("CAddNewItemsBatch", "Storage Location"), fields.storageLocation,
         ColumnWidth::StorageLocation},
    }, limit);
}

namespace {

bool fits(const StockFields& fields)
{
    int limit = 0;
    return StockWriter::checkCount(fields) == StockWriter::CountsFit
        && StockWriter::overlongField(fields, &limit).isEmpty();
}

} // namespace

bool StockWriter::add(const StockFields& fields)
{
    int id = 0;
    return fits(fields) && StockBatches(m_db).insert(fields, &id);
}

bool StockWriter::addWithGeneratedCode(const StockFields& fields, const QString& preferredCode, NumberStart start,
                                       QString* code)
{
    // The check runs with preferredCode as the code, since fields.code is not what gets stored.
    StockFields named = fields;
    named.code = preferredCode;
    if (!fits(named))
        return false;
    QString generated;
    auto unit = [&] {
        StockBatches batches(m_db);
        int id = 0;
        // The row is inserted first so that its ID exists; largestOtherId then leaves that ID out
        // of the search.
        if (!batches.insertUnderTemporaryCode(fields, &id))
            return false;
        bool ok = false;
        // When codeTaken fails, ok stays false and the unit gives up instead of storing the
        // preferred code.
        if (!batches.codeTaken(preferredCode, &ok)) {
            generated = preferredCode;
            return ok && batches.setCode(id, preferredCode);
        }
        qint64 number = 0;
        if (start == FromPreferredCode)
            number = preferredCode.toLongLong();
        else if (!largestOtherId(id, &number))
            return false;
        return batches.setGeneratedCode(id, number, &generated);
    };
    const ShortWait wait(m_db);
    if (!runWithGeneratedCode(m_db, unit))
        return false;
    *code = generated;
    return true;
}

StockWriter::UpdateResult StockWriter::update(const StockFields& fields, int id, const StockCount& loaded,
                                              StockCount* stored)
{
    if (checkCount(fields) != CountsFit)
        return CountRefused;
    int limit = 0;
    if (!overlongField(fields, &limit).isEmpty())
        return TextTooLong;
    UpdateResult result = UpdateFailed;
    const auto unit = [&] {
        // Set again inside the unit so every run of it starts from UpdateFailed.
        result = UpdateFailed;
        SqlCall lock(m_db, QStringLiteral("SELECT QUANTITY, SUB_ITEMS FROM tblInventory WHERE ID = :id FOR UPDATE"));
        if (!lock.bind(QStringLiteral(":id"), id).exec())
            return false;
        if (!lock.next()) {
            result = StockGone;
            return false;
        }
        *stored = {lock.value(QStringLiteral("QUANTITY")).toInt(), lock.value(QStringLiteral("SUB_ITEMS")).toInt()};
        if (!(*stored == loaded)) {
            result = StockChanged;
            return false;
        }
        if (!StockBatches(m_db).rewrite(id, fields))
            return false;
        result = Updated;
        return true;
    };
    const QString what = QCoreApplication::translate("StockWriter", "the change of stock %1").arg(fields.code);
    QSqlError error;
    const ShortWait wait(m_db);
    if (runInTransaction(m_db, unit, &error, what))
        return Updated;
    // Checked only after the transaction failed; an unknown outcome wins over the unit's own
    // result.
    if (isOutcomeUnknown(error))
        return OutcomeUnknown;
    return result == Updated ? UpdateFailed : result; // the commit failed
}

int StockWriter::remove(const QVariantList& ids)
{
    // One prepared statement is bound again for each ID. An ID whose statement fails or deletes no
    // row adds one to failed.
    SqlCall remove(m_db, QStringLiteral("DELETE FROM tblInventory WHERE ID = :id"));
    int failed = 0;
    for (const QVariant& id : ids) {
        if (!remove.bind(QStringLiteral(":id"), id).exec() || !remove.matched())
            ++failed;
    }
    return failed;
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
