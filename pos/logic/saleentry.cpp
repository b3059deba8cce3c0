#include "pos/logic/saleentry.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QSqlDriver>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcSale, "tillvane.sale")

namespace {

// {inventory} and {sales} stand for the two databases' quoted names.
const char STOCK_READ[] =
    "SELECT i.ID, p.NAME, p.ITEMS_PER_UNIT, i.EXPIRY_DATE,  i.SALE_PRICE, i.PURCHASE_PRICE, i.QUANTITY, i.SUB_ITEMS, "
    "p.IMAGE_FILE, p.TAX_RATE, i.DISCOUNT,  p.ITEMS_PER_UNIT, p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, "
    "p.SERVICE_ITEM, i.REORDER_LEVEL, i.REORDER_QUANTITY, c.NAME as CATEGORY FROM {inventory}.tblInventory as i, "
    "{inventory}.tblProducts as p, {inventory}.tblProductCategories as c WHERE p.ID = i.PRODUCT_ID AND c.ID = p.CATEGORY_ID AND "
    "i.BAR_CODE = :bar_code";

const char PRODUCT_PRICE_READ[] = "SELECT p.NAME, i.SALE_PRICE, p.TAX_RATE FROM tblProducts as p, tblInventory as i "
                                  "WHERE BAR_CODE = :bar_code AND i.PRODUCT_ID = p.ID";

// The columns a line insert writes, in the order lineValues() gives them.
const char* const LINE_COLUMNS[] = {"TRANSACTION_ID", "ITEM_INDEX",     "PRODUCT_NAME",  "QUANTITY",
                                    "PURCHASE_PRICE", "SALE_PRICE",     "SUB_ITEMS",     "DISCOUNT",
                                    "SUB_TOTAL",      "PURCHASE_SUB_TOTAL", "SUB_TAX",   "BAR_CODE",
                                    "ITEMS_PER_UNIT", "UNIT_NAME",      "SUB_UNIT_NAME", "PRINT_UNIT_NAME",
                                    "CATEGORY",       "TAX_RATE",       "RETURNED"};

const char LINE_DELETE[] = "DELETE FROM {sales}.tblSalesInvoice WHERE ID = :id";

const char LINE_READ[] =
    "SELECT ID, ITEM_INDEX, BAR_CODE, QUANTITY, SUB_ITEMS, ITEMS_PER_UNIT, DISCOUNT, SUB_TOTAL, SUB_TAX, RETURNED "
    "FROM {sales}.tblSalesInvoice WHERE ID = :id AND TRANSACTION_ID = :sale FOR UPDATE";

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

QString lineInsert()
{
    QStringList columns;
    QStringList placeholders;
    for (const char* column : LINE_COLUMNS) {
        columns << QLatin1String(column);
        placeholders << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO {sales}.tblSalesInvoice (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + placeholders.join(QStringLiteral(", ")) + QStringLiteral(")");
}

QVariantList lineValues(const QString& transactionId, int itemIndex, const QString& stockCode, const StockRecord& stock,
                        const LineRequest& request, const LineAmounts& amounts)
{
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

QString quotedName(const QSqlDatabase& db)
{
    return db.driver()->escapeIdentifier(db.databaseName(), QSqlDriver::TableName);
}

} // namespace

SaleEntry::SaleEntry(const QSqlDatabase& inventory, const QSqlDatabase& sales)
    : m_inventory(inventory)
    , m_sales(sales)
    , m_db(sales.isValid() ? sales : inventory)
{
}

SaleEntry::~SaleEntry() = default;

SqlCall& SaleEntry::prepared(Statement statement)
{
    if (m_stale) {
        for (std::unique_ptr<SqlCall>& call : m_calls)
            call.reset();
        m_stale = false;
    }
    std::unique_ptr<SqlCall>& call = m_calls[statement];
    if (!call) {
        static const char* const texts[StatementCount] = {STOCK_READ, nullptr, LINE_DELETE, LINE_READ, STOCK_CHANGE};
        const QString text = statement == LineInsert ? lineInsert() : QLatin1String(texts[statement]);
        const QString qualified = QString(text)
                                      .replace(QLatin1String("{inventory}"), quotedName(m_inventory))
                                      .replace(QLatin1String("{sales}"), quotedName(m_sales));
        call.reset(new SqlCall(m_db, qualified, lcSale()));
        call->query().setForwardOnly(true);
    }
    return *call;
}

bool SaleEntry::run(SqlCall& call)
{
    if (call.exec())
        return true;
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
    // A unit of its own, so that a conflict with another cluster node runs it again.
    QString id;
    const bool stored = runInTransaction(m_sales, [&] {
        if (!call.exec())
            return false;
        id = QString::number(call.insertId());
        return true;
    });
    return stored ? id : QString();
}

int SaleEntry::storedField(const QSqlRecord& stored, int column)
{
    static_assert(sizeof LINE_COLUMNS / sizeof LINE_COLUMNS[0] == LineColumnCount, "one field per inserted column");
    // The layout is the same for every line: a name looked up once is checked, not searched for.
    const QLatin1String name(LINE_COLUMNS[column]);
    int& field = m_storedFields[column];
    if (stored.fieldName(field) != name)
        field = stored.indexOf(name);
    return field;
}

SaleEntry::Lookup SaleEntry::readStock(const QString& stockCode, StockRecord* stock)
{
    // A connection dropped while the till was idle reconnects on the next
    // prepare: the read runs once more on the new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SqlCall& call = prepared(StockRead);
        if (!run(call.bind(QStringLiteral(":bar_code"), stockCode))) {
            if (isConnectionLost(call.error()))
                continue;
            return Lookup::Failed;
        }
        if (!call.next())
            return Lookup::NotFound;
        // Columns as STOCK_READ names them.
        stock->id = call.value(0).toInt();
        stock->name = call.value(1).toString();
        // A product always holds at least one sub-unit per unit; a stored 0 counts as 1.
        stock->itemsPerUnit = qMax(1, call.value(2).toInt());
        stock->salePrice = call.value(4).toDouble();
        stock->purchasePrice = call.value(5).toString().toDouble();
        stock->quantity = call.value(6).toInt();
        stock->subItems = call.value(7).toInt();
        stock->taxRate = call.value(9).toDouble();
        stock->discount = call.value(10).toDouble();
        stock->unitName = call.value(12).toString();
        stock->subUnitName = call.value(13).toString();
        stock->printUnitName = call.value(14).toInt();
        stock->serviceItem = call.value(15).toBool();
        stock->category = call.value(18).toString();
        call.finish();
        return Lookup::Found;
    }
    return Lookup::Failed;
}

SaleEntry::Lookup SaleEntry::lookupProduct(const QString& stockCode, ProductPrice* product)
{
    SqlCall call(m_inventory, QLatin1String(PRODUCT_PRICE_READ), lcSale());
    call.query().setForwardOnly(true);
    if (!call.bind(QStringLiteral(":bar_code"), stockCode).exec())
        return Lookup::Failed;
    if (!call.next())
        return Lookup::NotFound;
    product->name = call.value(0).toString();
    product->salePrice = call.value(1).toDouble();
    product->taxRate = call.value(2).toDouble();
    return Lookup::Found;
}

QVariant SaleEntry::insertLine(const QString& transactionId, int itemIndex, const QString& stockCode,
                               const StockRecord& stock, const LineRequest& request, const LineAmounts& amounts,
                               QSqlRecord* stored)
{
    SqlCall& call = prepared(LineInsert);
    const QVariantList values = lineValues(transactionId, itemIndex, stockCode, stock, request, amounts);
    for (int column = 0; column < values.size(); ++column)
        call.query().bindValue(column, values.at(column));
    if (!run(call))
        return QVariant();
    const QVariant id = call.query().lastInsertId();
    if (stored) {
        stored->setValue(QStringLiteral("ID"), id);
        for (int column = 0; column < values.size(); ++column)
            stored->setValue(storedField(*stored, column), values.at(column));
    }
    return id;
}

bool SaleEntry::removeLine(const QVariant& lineId)
{
    SqlCall& call = prepared(LineDelete);
    return run(call.bind(QStringLiteral(":id"), lineId)) && call.matched();
}

SaleEntry::Lookup SaleEntry::readLine(const QVariant& lineId, const QString& transactionId, StoredLine* line)
{
    SqlCall& call = prepared(LineRead);
    if (!run(call.bind(QStringLiteral(":id"), lineId).bind(QStringLiteral(":sale"), transactionId)))
        return Lookup::Failed;
    if (!call.next())
        return Lookup::NotFound;
    line->id = call.value(0).toLongLong();
    line->itemIndex = call.value(1).toInt();
    line->stockCode = call.value(2).toString();
    line->quantity = call.value(3).toInt();
    line->subItems = call.value(4).toInt();
    line->itemsPerUnit = qMax(1, call.value(5).toInt());
    line->discount = call.value(6).toDouble();
    line->subTotal = call.value(7).toDouble();
    line->tax = call.value(8).toDouble();
    line->returned = call.value(9).toBool();
    call.finish();
    return Lookup::Found;
}

bool SaleEntry::writeStockChange(int stockId, int itemsPerUnit, int subUnitChange)
{
    SqlCall& call = prepared(StockChange);
    return run(call.bind(QStringLiteral(":ipu_all"), itemsPerUnit)
                   .bind(QStringLiteral(":change"), subUnitChange)
                   .bind(QStringLiteral(":ipu_units"), itemsPerUnit)
                   .bind(QStringLiteral(":ipu_rest"), itemsPerUnit)
                   .bind(QStringLiteral(":id"), stockId))
        && call.matched();
}

bool SaleEntry::changeStock(int stockId, int itemsPerUnit, int subUnitChange)
{
    return runInTransaction(m_db, [&] { return writeStockChange(stockId, itemsPerUnit, subUnitChange); });
}
