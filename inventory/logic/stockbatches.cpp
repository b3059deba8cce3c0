/*
 * Writes tblInventory rows from one table, COLUMNS, which drives the insert, update, upsert and
 * copy statements, so column names and bound values stay in one order. Statements used again and
 * again are prepared once and kept in SqlCall slots. Multi-row upserts and code look-ups are kept
 * per row count, with at most four kept at a time. A generated code is found by scanning for a
 * free number from a start value through the shared code look-up, then set on the row. Each failed
 * statement stores its error for error().
 */
#include "inventory/logic/stockbatches.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "inventory/logic/generatedcodes.h"

#include <QHash>
#include <QStringList>
#include <QUuid>

#include <iterator>

namespace {

// The columns a batch is written with, each with the field it takes and what
// a copy of another batch writes there (null: the source batch's own value),
// so that no value can stand under another column.
struct WrittenColumn
{
    // The column's name as written into statement text.
    const char* name;
    // Reads this column's value from a batch; bindBatch calls these in table order.
    QVariant (*value)(const StockFields&);
    // The SQL expression a copy selects here: a named parameter or a literal, or null to take the
    // source row's own value.
    const char* copied;
};
// bindBatch binds positionally in this order, and insertText, copyText, rewrite and upsertCall
// list the names in the same order. A column added here is therefore written by every statement,
// and the batch gains one more bound value (now 14).
const WrittenColumn COLUMNS[] = {
    {"PRODUCT_ID", [](const StockFields& s) { return QVariant(s.productId); }, nullptr},
    {"VENDOR_ID", [](const StockFields& s) { return QVariant(s.vendorId); }, nullptr},
    {"BAR_CODE", [](const StockFields& s) { return QVariant(s.code); }, ":code"},
    {"BATCH_NUMBER", [](const StockFields& s) { return QVariant(boundText(s.batchNumber)); }, nullptr},
    // A null QDate binds as SQL NULL.
    {"EXPIRY_DATE",
     [](const StockFields& s) { return s.expiryDate.isValid() ? QVariant(s.expiryDate) : QVariant(QVariant::Date); },
     nullptr},
    {"STORAGE_LOCATION", [](const StockFields& s) { return QVariant(boundText(s.storageLocation)); }, ":location"},
    {"PURCHASE_PRICE", [](const StockFields& s) { return QVariant(s.purchasePrice); }, nullptr},
    {"SALE_PRICE", [](const StockFields& s) { return QVariant(s.salePrice); }, nullptr},
    {"QUANTITY", [](const StockFields& s) { return QVariant(s.quantity); }, ":quantity"},
    {"SUB_ITEMS", [](const StockFields& s) { return QVariant(s.subItems); }, "0"},
    {"SHOW_ON_POS", [](const StockFields& s) { return QVariant(s.showOnPos ? 1 : 0); }, nullptr},
    {"DISCOUNT", [](const StockFields& s) { return QVariant(s.discount); }, nullptr},
    {"REORDER_LEVEL", [](const StockFields& s) { return QVariant(s.reorderLevel); }, nullptr},
    {"REORDER_QUANTITY", [](const StockFields& s) { return QVariant(s.reorderQuantity); }, nullptr},
};

// Column names in table order, PRODUCT_ID first and REORDER_QUANTITY last, for building statement
// text.
QStringList columns()
{
    QStringList names;
    for (const WrittenColumn& column : COLUMNS)
        names << QLatin1String(column.name);
    return names;
}

// Binds one batch's 14 values from *position on and leaves *position just past them, so several
// batches, or a trailing ID, can follow in the same statement.
void bindBatch(SqlCall& call, int* position, const StockFields& s)
{
    for (const WrittenColumn& column : COLUMNS)
        call.bind((*position)++, column.value(s));
}

// With withId the batches' IDs come first.
QString insertText(int rows, bool withId = false)
{
    // placeholderRows builds rows groups of values, each 14 wide, or 15 when the ID leads.
    return QStringLiteral("INSERT INTO tblInventory (") + (withId ? QStringLiteral("ID, ") : QString())
        + columns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
        + placeholderRows(rows, int(std::size(COLUMNS)) + (withId ? 1 : 0));
}

// The columns of a copy of the batch :source, with :code, :location and :quantity its own.
QString copyText()
{
    // Each column selects its copied expression, or its own name when that is null, so the source
    // row supplies the value. SUB_ITEMS gets 0, and code, location and quantity get parameters.
    QStringList copied;
    for (const WrittenColumn& column : COLUMNS)
        copied << QLatin1String(column.copied ? column.copied : column.name);
    return QStringLiteral("INSERT INTO tblInventory (") + columns().join(QStringLiteral(", "))
        + QStringLiteral(") SELECT ") + copied.join(QStringLiteral(", "))
        + QStringLiteral(" FROM tblInventory WHERE ID = :source");
}

} // namespace

StockBatches::StockBatches(const QSqlDatabase& db)
    : m_db(db)
{
}

StockBatches::~StockBatches() = default;

// Prepares the statement only when the slot is empty; later calls return the same SqlCall and
// ignore the statement text passed.
SqlCall& StockBatches::call(std::unique_ptr<SqlCall>& slot, const QString& statement)
{
    if (!slot)
        slot = std::make_unique<SqlCall>(m_db, statement);
    return *slot;
}

// The error is kept only on failure, so error() still holds the last failure after later
// statements succeed.
bool StockBatches::run(SqlCall& call)
{
    if (call.exec())
        return true;
    m_error = call.error();
    return false;
}

bool StockBatches::insert(const StockFields& batch, int* id)
{
    // Prepared once for a single row and reused by every insert.
    SqlCall& insert = call(m_insert, insertText(1));
    int position = 0;
    bindBatch(insert, &position, batch);
    if (!run(insert))
        return false;
    *id = int(insert.insertId());
    return true;
}

bool StockBatches::insertUnderTemporaryCode(StockFields batch, int* id)
{
    // A random UUID as text without braces gives the row a code no other batch holds until setCode
    // replaces it.
    batch.code = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return insert(batch, id);
}

bool StockBatches::rewrite(int id, const StockFields& batch)
{
    // Joining with " = ?, " and appending " = ? WHERE ID = ?" yields "PRODUCT_ID = ?, VENDOR_ID =
    // ?, … REORDER_QUANTITY = ? WHERE ID = ?"; this statement is prepared afresh on each call.
    SqlCall update(m_db, QStringLiteral("UPDATE tblInventory SET ") + columns().join(QStringLiteral(" = ?, "))
                              + QStringLiteral(" = ? WHERE ID = ?"));
    int position = 0;
    bindBatch(update, &position, batch);
    // The ID takes the position after the 14 column values, position 14.
    update.bind(position, id);
    return run(update) && update.matched();
}

SqlCall& StockBatches::upsertCall(int rows, bool withSubItems)
{
    // The whole cache is dropped when the sub-items choice flips, because the update list depends
    // on it, or once four row counts are held, which bounds the prepared statements kept.
    if (withSubItems != m_upsertsWithSubItems || m_upserts.size() >= 4) // cut groups come in many sizes
        m_upserts.clear();
    m_upsertsWithSubItems = withSubItems;
    // A new row count creates an empty slot, which call() below prepares and fills.
    std::unique_ptr<SqlCall>& slot = m_upserts[rows];
    if (slot)
        return *slot;
    QStringList assignments;
    for (const QString& column : columns()) {
        // Without withSubItems, SUB_ITEMS is left out of the update list, so an existing batch
        // keeps its sub-units while a newly inserted row still takes the bound value.
        if (withSubItems || column != QLatin1String("SUB_ITEMS"))
            assignments << column + QStringLiteral(" = VALUES(") + column + QLatin1Char(')');
    }
    // The ID leads each row, so a row whose ID or unique code already exists is updated in place
    // through ON DUPLICATE KEY UPDATE.
    return call(slot, insertText(rows, true) + QStringLiteral(" ON DUPLICATE KEY UPDATE ")
                          + assignments.join(QStringLiteral(", ")));
}

bool StockBatches::upsert(const std::vector<const StockFields*>& batches, bool withSubItems, bool lookUp)
{
    // Codes are case-folded on both sides, so a batch passed as "ab1" finds the stored "AB1".
    QHash<QString, int> stored; // IDs by code, as the server compares codes
    if (lookUp && !storedIds(batches, &stored))
        return false;
    SqlCall& upsert = upsertCall(int(batches.size()), withSubItems);
    int position = 0;
    for (const StockFields* batch : batches) {
        // Without lookUp, stored is empty, so every row binds a null ID.
        const int id = stored.value(batch->code.toCaseFolded());
        upsert.bind(position++, id ? QVariant(id) : QVariant(QVariant::Int)); // null: a new ID
        bindBatch(upsert, &position, *batch);
    }
    return run(upsert);
}

bool StockBatches::storedIds(const std::vector<const StockFields*>& batches, QHash<QString, int>* ids)
{
    const int rows = int(batches.size());
    // At most four look-up sizes are kept; reaching that drops them all.
    if (m_idLookups.size() >= 4) // cut groups come in many sizes
        m_idLookups.clear();
    std::unique_ptr<SqlCall>& slot = m_idLookups[rows];
    // FOR UPDATE locks the found rows until the caller's transaction ends, so their IDs still hold
    // when the upsert runs.
    SqlCall& lookup = call(slot, QStringLiteral("SELECT ID, BAR_CODE FROM tblInventory WHERE BAR_CODE IN (")
                                     + placeholderList(rows) + QStringLiteral(") FOR UPDATE"));
    for (int i = 0; i < rows; ++i)
        lookup.bind(i, batches[size_t(i)]->code);
    if (!run(lookup))
        return false;
    // Stored codes that differ only in case share one key, and the last one read wins.
    while (lookup.next())
        ids->insert(lookup.value(1).toString().toCaseFolded(), lookup.value(0).toInt());
    // Releases the result set so the kept look-up can run again.
    lookup.finish();
    return true;
}

bool StockBatches::insertCopy(int sourceId, const QString& code, const QString& location, int quantity)
{
    SqlCall& copy = call(m_copy, copyText());
    copy.bind(QStringLiteral(":code"), code)
        .bind(QStringLiteral(":location"), boundText(location))
        .bind(QStringLiteral(":quantity"), quantity)
        .bind(QStringLiteral(":source"), sourceId);
    // Exactly one row must be inserted; zero means no batch had sourceId.
    return run(copy) && copy.rowsAffected() == 1;
}

// Shared by addUnits and takeUnits: a statement that fails gives Failed, and a run that matched no
// row gives NoBatch.
StockBatches::Change StockBatches::changeUnits(SqlCall& call)
{
    if (!run(call))
        return Failed;
    return call.matched() ? Changed : NoBatch;
}

StockBatches::Change StockBatches::addUnits(const QString& code, int units, int productId, int exceptId)
{
    // With productId 0 the product test is always true; exceptId 0 skips only a batch whose ID is
    // 0. For example, addUnits("123", 5) adds 5 to the batch coded 123.
    SqlCall& add = call(m_add, QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY + :n WHERE BAR_CODE = :code "
                                              "AND (:product = 0 OR PRODUCT_ID = :product) AND ID <> :except"));
    add.bind(QStringLiteral(":n"), units)
        .bind(QStringLiteral(":code"), code)
        .bind(QStringLiteral(":product"), productId)
        .bind(QStringLiteral(":except"), exceptId);
    return changeUnits(add);
}

StockBatches::Change StockBatches::takeUnits(const QString& code, int units)
{
    // The QUANTITY >= :n test keeps a short batch from matching: taking 5 from a batch holding 3
    // leaves it at 3 and returns NoBatch.
    SqlCall& take = call(m_take, QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY - :n WHERE BAR_CODE = :code "
                                                "AND QUANTITY >= :n"));
    take.bind(QStringLiteral(":n"), units).bind(QStringLiteral(":code"), code);
    return changeUnits(take);
}

SqlCall& StockBatches::lookup()
{
    // One prepared look-up is shared by codeTaken and firstFreeCode, which is why each finishes it
    // after use.
    return call(m_lookup, QStringLiteral("SELECT ID FROM tblInventory WHERE BAR_CODE = :code"));
}

bool StockBatches::codeTaken(const QString& code, bool* ok)
{
    SqlCall& lookup = this->lookup();
    const bool found = codeFound(lookup, code, ok);
    // Finished after success too, so the shared statement can run again.
    finishLookup(*ok);
    return found;
}

qint64 StockBatches::firstFreeCode(qint64 start, bool* ok)
{
    // For example, with start 100 and codes 100 and 101 held, the result is 102.
    const qint64 number = firstFreeNumber(lookup(), start, ok);
    finishLookup(*ok);
    return number;
}

// m_lookup must already exist; both callers create it through lookup() before calling this.
void StockBatches::finishLookup(bool ok)
{
    if (!ok)
        m_error = m_lookup->error();
    m_lookup->finish();
}

bool StockBatches::setCode(int id, const QString& code)
{
    SqlCall& set = call(m_setCode, QStringLiteral("UPDATE tblInventory SET BAR_CODE = :code WHERE ID = :id"));
    set.bind(QStringLiteral(":code"), code).bind(QStringLiteral(":id"), id);
    // False when the statement fails or no batch has the ID; the unique code index would refuse a
    // code another batch holds.
    return run(set) && set.matched();
}

bool StockBatches::setGeneratedCode(int id, qint64 start, QString* code)
{
    bool ok = false;
    const QString free = QString::number(firstFreeCode(start, &ok));
    // *code is left unchanged when either the search or the update fails.
    if (!ok || !setCode(id, free))
        return false;
    *code = free;
    return true;
}
