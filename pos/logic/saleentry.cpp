/*
 * Runs the database statements of sale entry: opening a sale row, reading a stock batch by bar
 * code, storing a line with its stock change, and reading and deleting lines. Statement texts
 * carry {inventory} and {sales} placeholders, which qualified() replaces with the quoted database
 * names so that they run on the one connection m_db. The line insert and its stock change go out
 * as a single script through runInOneTrip, fed by numbered @unit_value_N variables. The delete,
 * line read and stock change statements are kept in m_calls.
 */
#include "pos/logic/saleentry.h"

#include "foundation/logic/keptdays.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcSale, "tillvane.sale")

namespace {

// {inventory} and {sales} stand for the two databases' quoted names.
const char STOCK_READ[] =
    "SELECT i.ID, p.NAME, p.ITEMS_PER_UNIT, i.SALE_PRICE, i.PURCHASE_PRICE, i.QUANTITY, i.SUB_ITEMS, p.TAX_RATE, "
    "i.DISCOUNT, p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, c.NAME as CATEGORY "
    "FROM {inventory}.tblInventory as i, {inventory}.tblProducts as p, {inventory}.tblProductCategories as c "
    "WHERE p.ID = i.PRODUCT_ID AND c.ID = p.CATEGORY_ID AND i.BAR_CODE = ?";

// The columns of STOCK_READ.
enum StockColumn {
    // The order must match the SELECT list of STOCK_READ, since readStock reads each value by
    // position.
    StockId,
    StockName,
    StockItemsPerUnit,
    StockSalePrice,
    StockPurchasePrice,
    StockQuantity,
    StockSubItems,
    StockTaxRate,
    StockDiscount,
    StockUnitName,
    StockSubUnitName,
    StockPrintUnitName,
    StockServiceItem,
    StockCategory
};

// Unqualified table names: lookupProduct runs this on the inventory connection, not on m_db.
const char PRODUCT_PRICE_READ[] = "SELECT p.NAME, i.SALE_PRICE, p.TAX_RATE FROM tblProducts as p, tblInventory as i "
                                  "WHERE BAR_CODE = :bar_code AND i.PRODUCT_ID = p.ID";

// The columns a line insert writes, in the order lineValues() gives them.
const char* const LINE_COLUMNS[] = {"TRANSACTION_ID", "ITEM_INDEX",     "PRODUCT_NAME",  "QUANTITY",
                                    "PURCHASE_PRICE", "SALE_PRICE",     "SUB_ITEMS",     "DISCOUNT",
                                    "SUB_TOTAL",      "PURCHASE_SUB_TOTAL", "SUB_TAX",   "BAR_CODE",
                                    "ITEMS_PER_UNIT", "UNIT_NAME",      "SUB_UNIT_NAME", "PRINT_UNIT_NAME",
                                    "CATEGORY",       "TAX_RATE",       "RETURNED"};
// 19 columns; storedField's static_assert ties this count to LineColumnCount, and lineUnit numbers
// the stock change's variables after these columns.
const int LINE_COLUMN_COUNT = sizeof LINE_COLUMNS / sizeof LINE_COLUMNS[0];

const char LINE_DELETE[] = "DELETE FROM {sales}.tblSalesInvoice WHERE ID = :id";

// FOR UPDATE locks the matched row until the surrounding transaction ends; on its own the lock
// lasts only for the statement.
const char LINE_READ[] =
    "SELECT ID, ITEM_INDEX, BAR_CODE, QUANTITY, SUB_ITEMS, ITEMS_PER_UNIT, DISCOUNT, SUB_TOTAL, SUB_TAX, RETURNED "
    "FROM {sales}.tblSalesInvoice WHERE ID = :id AND TRANSACTION_ID = :sale FOR UPDATE";

// The columns of LINE_READ.
enum LineColumn {
    // The order must match the SELECT list of LINE_READ, since readLine reads by position.
    LineId,
    LineItemIndex,
    LineStockCode,
    LineQuantity,
    LineSubItems,
    LineItemsPerUnit,
    LineDiscount,
    LineSubTotal,
    LineTax,
    LineReturned
};

// Unqualified: createSale runs this on the sales connection itself. The zero totals and status -1
// are bound there.
const char SALE_INSERT[] = "INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, GRAND_TOTAL, PAID, AMOUNT_DUE, "
                           "TOTAL_TAX, INVOICE_MODE, STATUS) VALUES( :u, :ts, :gt, :p, :r, :t, :i, :s)";

// The server computes the new stock from the stored row under its lock.
// MariaDB runs the assignments of a single-table UPDATE from left to right,
// each seeing those before it: SUB_ITEMS first holds the whole stock in
// sub-units, which then splits into units and sub-units as
// SaleCalculator::split does (DIV and MOD truncate as C++ does).
const char STOCK_CHANGE[] =
    "UPDATE {inventory}.tblInventory SET SUB_ITEMS = QUANTITY * :ipu_all + SUB_ITEMS + :change, QUANTITY = SUB_ITEMS DIV "
    ":ipu_units, SUB_ITEMS = MOD(SUB_ITEMS, :ipu_rest) WHERE ID = :id";

// The line's statements as the body of one unit: the line's values come
// first, then the stock change in sub-units, the sub-units per unit and the
// batch's id. The line's id is selected as soon as the line is stored, so that
// a failure after it is known to be the stock's, and is the unit's result, so
// that a lost answer still gives it.
QString lineUnit(bool changesStock)
{
    // Column N gets the variable @unit_value_N, numbered in the order of LINE_COLUMNS, which is
    // the order lineValues returns and storeLine passes the values in.
    QStringList columns;
    QStringList values;
    for (const char* column : LINE_COLUMNS) {
        columns << QLatin1String(column);
        values << QStringLiteral("@unit_value_%1").arg(values.size());
    }
    // The kept-day mark is given @unit_value_0, the variable holding the sale's TRANSACTION_ID,
    // and it runs after the line's id is selected.
    QString unit = QStringLiteral("INSERT INTO {sales}.tblSalesInvoice (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", "))
        + QStringLiteral("); SET @unit_result = LAST_INSERT_ID(); SELECT @unit_result; ")
        + keptDayMark(QStringLiteral("@unit_value_0"), QStringLiteral("{sales}")) + QStringLiteral("; ");
    // A service item's script stops after the insert: no stock row is touched.
    if (changesStock) {
        // The change maps to @unit_value_19, all three :ipu_ placeholders to the one variable
        // @unit_value_20, and :id to @unit_value_21. A ROW_COUNT() of 0 after the update raises an
        // error, so that the unit fails when the batch's row matched nothing.
        unit += QString(QLatin1String(STOCK_CHANGE))
                    .replace(QLatin1String(":change"), QStringLiteral("@unit_value_%1").arg(LINE_COLUMN_COUNT))
                    .replace(QRegularExpression(QStringLiteral(":ipu_\\w+")),
                             QStringLiteral("@unit_value_%1").arg(LINE_COLUMN_COUNT + 1))
                    .replace(QLatin1String(":id"), QStringLiteral("@unit_value_%1").arg(LINE_COLUMN_COUNT + 2))
            + QStringLiteral("; IF ROW_COUNT() = 0 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                             "'The stock batch is gone'; END IF;");
    }
    return unit;
}

QVariantList lineValues(const QString& transactionId, int itemIndex, const QString& stockCode, const StockRecord& stock,
                        const LineRequest& request, const LineAmounts& amounts)
{
    // One value per entry of LINE_COLUMNS, in the same order; a new column needs an entry at the
    // same position in both, and LineColumnCount must follow.
    return {transactionId,       itemIndex,
            stock.name, request.quantity,
            stock.purchasePrice, amounts.salePrice,
            request.subQuantity, amounts.discount,
            amounts.subTotal,    amounts.purchaseSubTotal,
            amounts.tax,         stockCode,
            stock.itemsPerUnit,  stock.unitName,
            stock.subUnitName,   stock.printUnitName,
            stock.category,      amounts.taxRate,
            request.isReturn ? 1 : 0};
}

// The line in the cashier's words, should its outcome be learnt only later.
QString lineWords(const QString& transactionId, const QString& stockCode, const StockRecord& stock,
                  const LineRequest& request)
{
    // For example 2 units read "2", and 2 units with 3 sub-units read "2 and 3 sub items".
    const QString units = request.subQuantity == 0
        ? QString::number(request.quantity)
        : QCoreApplication::translate("SaleEntry", "%1 and %2 sub items").arg(request.quantity).arg(request.subQuantity);
    // QT_TRANSLATE_NOOP only marks both texts for translation; translate looks up the chosen one
    // at run time, index 1 for a return.
    static const char* const words[] = {QT_TRANSLATE_NOOP("SaleEntry", "the line of %1 x %2 (stock %3) on sale %4"),
                                        QT_TRANSLATE_NOOP("SaleEntry",
                                                          "the returned line of %1 x %2 (stock %3) on sale %4")};
    return QCoreApplication::translate("SaleEntry", words[request.isReturn ? 1 : 0])
        .arg(units, stock.name, stockCode, transactionId);
}

} // namespace

// m_db falls back to the inventory connection when the sales connection is not valid, so every
// statement of the entry then runs there.
SaleEntry::SaleEntry(const QSqlDatabase& inventory, const QSqlDatabase& sales)
    : m_inventory(inventory)
    , m_sales(sales)
    , m_db(sales.isValid() ? sales : inventory)
{
}

SaleEntry::~SaleEntry() = default;

SqlCall& SaleEntry::prepared(Statement statement)
{
    // Dropping happens here, on the next request after a failed run, rather than in run() itself.
    if (m_stale) {
        for (std::unique_ptr<SqlCall>& call : m_calls)
            call.reset();
        m_stale = false;
    }
    std::unique_ptr<SqlCall>& call = m_calls[statement];
    if (!call) {
        // texts is indexed by Statement, so its order must follow the enum: LineDelete, LineRead,
        // StockChange.
        static const char* const texts[StatementCount] = {LINE_DELETE, LINE_READ, STOCK_CHANGE};
        call.reset(new SqlCall(m_db, qualified(QLatin1String(texts[statement])), lcSale()));
        // Forward-only: each result is read once, from first row onward.
        call->query().setForwardOnly(true);
    }
    return *call;
}

bool SaleEntry::run(SqlCall& call)
{
    if (call.exec())
        return true;
    // The next call to prepared() rebuilds every statement, not just this one.
    m_stale = true;
    return false;
}

QString SaleEntry::createSale(const QString& userName, bool invoiceMode, const QDateTime& timeStamp)
{
    SqlCall call(m_sales, QLatin1String(SALE_INSERT), lcSale());
    call.bind(QStringLiteral(":u"), userName)
        .bind(QStringLiteral(":ts"), timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        .bind(QStringLiteral(":gt"), 0.0)
        .bind(QStringLiteral(":p"), 0.0)
        .bind(QStringLiteral(":r"), 0.0)
        .bind(QStringLiteral(":t"), 0.0)
        .bind(QStringLiteral(":i"), invoiceMode ? 1 : 0)
        .bind(QStringLiteral(":s"), -1);
    // A unit of its own, so that a conflict with another cluster node runs it
    // again; the scan that opens the sale waits for it as for its line.
    QString id;
    // The insert is prepared once outside the unit and may run more than once inside it.
    const ShortWait wait(m_sales);
    const bool stored = runInTransaction(
        m_sales,
        [&] {
            // A failed insert ends the attempt. id is only set when the insert runs, and a later
            // attempt overwrites it.
            if (!call.exec())
                return false;
            id = QString::number(call.insertId());
            return true;
        },
        nullptr, QCoreApplication::translate("SaleEntry", "the opening of a new sale"));
    // An empty id tells the caller the sale was not opened.
    return stored ? id : QString();
}

QString SaleEntry::qualified(QString statement) const
{
    // Every occurrence of each placeholder is replaced, with the names of the connections this
    // entry was built with.
    return statement.replace(QLatin1String("{inventory}"), quotedDatabaseName(m_inventory))
        .replace(QLatin1String("{sales}"), quotedDatabaseName(m_sales));
}

int SaleEntry::storedField(const QSqlRecord& stored, int column)
{
    // The cached index is kept only if the record still names that column there; otherwise it is
    // found by name and stored for the next line. The cache starts at index 0 for every column.
    static_assert(LINE_COLUMN_COUNT == LineColumnCount, "one field per inserted column");
    // The layout is the same for every line: a name looked up once is checked, not searched for.
    const QLatin1String name(LINE_COLUMNS[column]);
    int& field = m_storedFields[column];
    if (stored.fieldName(field) != name)
        field = stored.indexOf(name);
    return field;
}

SaleEntry::Lookup SaleEntry::readStock(const QString& stockCode, StockRecord* stock)
{
    // The read a scan waits for, in one round trip.
    static const QString text = QLatin1String(STOCK_READ);
    const ShortWait wait(m_db);
    DirectCall call(m_db, qualified(text).toUtf8(), lcSale());
    // STOCK_READ has one positional placeholder, the bar code.
    call.bind(stockCode);
    if (!call.exec())
        return Lookup::Failed;
    // No row means no batch carries this bar code, which is not a failure.
    if (!call.next())
        return Lookup::NotFound;
    stock->id = call.value(StockId).toInt();
    stock->name = call.value(StockName).toString();
    // A product always holds at least one sub-unit per unit; a stored 0 counts as 1.
    stock->itemsPerUnit = qMax(1, call.value(StockItemsPerUnit).toInt());
    stock->salePrice = call.value(StockSalePrice).toDouble();
    stock->purchasePrice = call.value(StockPurchasePrice).toString().toDouble();
    stock->quantity = call.value(StockQuantity).toInt();
    stock->subItems = call.value(StockSubItems).toInt();
    stock->taxRate = call.value(StockTaxRate).toDouble();
    stock->discount = call.value(StockDiscount).toDouble();
    stock->unitName = call.value(StockUnitName).toString();
    stock->subUnitName = call.value(StockSubUnitName).toString();
    stock->printUnitName = call.value(StockPrintUnitName).toInt();
    stock->serviceItem = call.value(StockServiceItem).toBool();
    stock->category = call.value(StockCategory).toString();
    return Lookup::Found;
}

SaleEntry::Lookup SaleEntry::lookupProduct(const QString& stockCode, ProductPrice* product)
{
    // Prepared anew on every call; this read is not among the kept statements.
    SqlCall call(m_inventory, QLatin1String(PRODUCT_PRICE_READ), lcSale());
    call.query().setForwardOnly(true);
    if (!call.bind(QStringLiteral(":bar_code"), stockCode).exec())
        return Lookup::Failed;
    if (!call.next())
        return Lookup::NotFound;
    // Positions follow PRODUCT_PRICE_READ: name, sale price, tax rate.
    product->name = call.value(0).toString();
    product->salePrice = call.value(1).toDouble();
    product->taxRate = call.value(2).toDouble();
    return Lookup::Found;
}

QVariant SaleEntry::storeLine(const QString& transactionId, int itemIndex, const QString& stockCode,
                              const StockRecord& stock, const LineRequest& request, const LineAmounts& amounts,
                              int subUnitChange, QSqlRecord* stored, StoreFailure* failure)
{
    const QVariantList values = lineValues(transactionId, itemIndex, stockCode, stock, request, amounts);
    const bool changesStock = !stock.serviceItem;
    // Both scripts are built once, with and without the stock change; the bool changesStock picks
    // index 0 or 1.
    static const QString units[2] = {lineUnit(false), lineUnit(true)};
    QVariantList selected;
    QSqlError error;
    const ShortWait wait(m_db);
    // The three values appended after the line's are the change, the sub-units per unit and the
    // batch id, read by the script as @unit_value_19, 20 and 21.
    const bool written = runInOneTrip(m_db, qualified(units[changesStock]),
                                      values + QVariantList{subUnitChange, stock.itemsPerUnit, stock.id}, &selected,
                                      &error, lineWords(transactionId, stockCode, stock, request));
    if (!written) {
        // The checks run in order: an unknown outcome first, then a deadlock. Otherwise an empty
        // selection means the insert never gave its id, so no line was stored, while a selected id
        // means the stock update failed after it.
        if (failure)
            *failure = isOutcomeUnknown(error) ? StoreFailure::OutcomeUnknown
                : isDeadlock(error)            ? StoreFailure::Conflict
                : selected.isEmpty()           ? StoreFailure::LineNotStored
                                               : StoreFailure::StockNotChanged;
        return QVariant();
    }
    // The first selected value is the line's id; QList::value gives an invalid QVariant when
    // nothing was selected.
    const QVariant id = selected.value(0);
    if (stored) {
        // ID is not among LINE_COLUMNS, so it is set by name; each inserted value goes to the
        // field storedField finds for its column.
        stored->setValue(QStringLiteral("ID"), id);
        for (int column = 0; column < values.size(); ++column)
            stored->setValue(storedField(*stored, column), values.at(column));
    }
    return id;
}

bool SaleEntry::removeLine(const QVariant& lineId)
{
    // Rarely run: prepared each time.
    SqlCall mark(m_db, qualified(keptDayMark(QStringLiteral("(SELECT TRANSACTION_ID FROM {sales}.tblSalesInvoice WHERE ID = :id)"),
                                             QStringLiteral("{sales}"))),
                 lcSale());
    SqlCall& call = prepared(LineDelete);
    // The mark must succeed before the delete runs; a delete that ran but whose matched() reports
    // false also returns false.
    return run(mark.bind(QStringLiteral(":id"), lineId)) && run(call.bind(QStringLiteral(":id"), lineId))
        && call.matched();
}

SaleEntry::Lookup SaleEntry::readLine(const QVariant& lineId, const QString& transactionId, StoredLine* line)
{
    SqlCall& call = prepared(LineRead);
    if (!run(call.bind(QStringLiteral(":id"), lineId).bind(QStringLiteral(":sale"), transactionId)))
        return Lookup::Failed;
    if (!call.next())
        return Lookup::NotFound;
    // Positions follow LINE_READ's SELECT list.
    line->id = call.value(LineId).toLongLong();
    line->itemIndex = call.value(LineItemIndex).toInt();
    line->stockCode = call.value(LineStockCode).toString();
    line->quantity = call.value(LineQuantity).toInt();
    line->subItems = call.value(LineSubItems).toInt();
    // As in readStock, a stored 0 sub-units per unit counts as 1.
    line->itemsPerUnit = qMax(1, call.value(LineItemsPerUnit).toInt());
    line->discount = call.value(LineDiscount).toDouble();
    line->subTotal = call.value(LineSubTotal).toDouble();
    line->tax = call.value(LineTax).toDouble();
    line->returned = call.value(LineReturned).toBool();
    call.finish();
    return Lookup::Found;
}

bool SaleEntry::writeStockChange(int stockId, int itemsPerUnit, int subUnitChange)
{
    SqlCall& call = prepared(StockChange);
    // The same value goes to all three :ipu_ placeholders. With 12 per unit, a stored 5 units and
    // 3 sub-units and a sale of 14 sub-units (change -14): SUB_ITEMS = 5*12+3-14 = 49, QUANTITY =
    // 49 DIV 12 = 4, SUB_ITEMS = MOD(49, 12) = 1, leaving 4 units and 1 sub-unit.
    return run(call.bind(QStringLiteral(":ipu_all"), itemsPerUnit)
                   .bind(QStringLiteral(":change"), subUnitChange)
                   .bind(QStringLiteral(":ipu_units"), itemsPerUnit)
                   .bind(QStringLiteral(":ipu_rest"), itemsPerUnit)
                   .bind(QStringLiteral(":id"), stockId))
        && call.matched();
}

bool SaleEntry::changeStock(int stockId, int itemsPerUnit, int subUnitChange)
{
    // Passes no error output or description to runInTransaction, unlike createSale.
    return runInTransaction(m_db, [&] { return writeStockChange(stockId, itemsPerUnit, subUnitChange); });
}
