#include "pos/logic/saleentry.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcSale, "tillvane.sale")

namespace {

const char STOCK_READ[] =
    "SELECT i.ID, p.NAME, p.ITEMS_PER_UNIT, i.EXPIRY_DATE,  i.SALE_PRICE, i.PURCHASE_PRICE, i.QUANTITY, i.SUB_ITEMS, "
    "p.IMAGE_FILE, p.TAX_RATE, i.DISCOUNT,  p.ITEMS_PER_UNIT, p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, "
    "p.SERVICE_ITEM, i.REORDER_LEVEL, i.REORDER_QUANTITY, c.NAME as CATEGORY FROM tblInventory as i, tblProducts as p, "
    "tblProductCategories as c WHERE p.ID = i.PRODUCT_ID AND c.ID = p.CATEGORY_ID AND i.BAR_CODE = :bar_code";

const char PRODUCT_PRICE_READ[] = "SELECT p.NAME, i.SALE_PRICE, p.TAX_RATE FROM tblProducts as p, tblInventory as i "
                                  "WHERE BAR_CODE = :bar_code AND i.PRODUCT_ID = p.ID";

const char LINE_INSERT[] =
    "INSERT INTO tblSalesInvoice ( TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE,  "
    "SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, BAR_CODE, ITEMS_PER_UNIT,  UNIT_NAME, SUB_UNIT_NAME, "
    "PRINT_UNIT_NAME, CATEGORY, TAX_RATE, RETURNED) VALUES ( :trans_id, :index, :name, :quantity, :purchase_price, "
    ":sale_price,  :sub_items, :discount, :sub_total, :purchase_sub_total, :sub_tax, :bc, :ipu, :un, :sun, :pun, :c, "
    ":tr, :returned )";

// Widths of tblSalesInvoice's PRODUCT_NAME and BAR_CODE, narrower than the
// product's name and the batch's code: a line stores what fits.
const int LINE_NAME_LENGTH = 50;
const int LINE_CODE_LENGTH = 45;

const char LINE_DELETE[] = "DELETE FROM tblSalesInvoice WHERE ID = :id";

const char LINE_READ[] = "SELECT ID, ITEM_INDEX, BAR_CODE, QUANTITY, SUB_ITEMS, ITEMS_PER_UNIT, DISCOUNT, SUB_TOTAL, "
                        "SUB_TAX, RETURNED FROM tblSalesInvoice WHERE ID = :id AND TRANSACTION_ID = :sale FOR UPDATE";

const char SALE_INSERT[] = "INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, GRAND_TOTAL, PAID, AMOUNT_DUE, "
                           "TOTAL_TAX, INVOICE_MODE, STATUS) VALUES( :u, :ts, :gt, :p, :r, :t, :i, :s)";

const char STOCK_LOCK[] = "SELECT QUANTITY, SUB_ITEMS FROM tblInventory WHERE ID = :id FOR UPDATE";

const char STOCK_WRITE[] = " UPDATE tblInventory SET QUANTITY = :quantity , SUB_ITEMS = :sub_items WHERE ID = :id";

} // namespace

SaleEntry::SaleEntry(const QSqlDatabase& inventory, const QSqlDatabase& sales)
    : m_inventory(inventory)
    , m_sales(sales)
{
}

SaleEntry::Lookup SaleEntry::selectByCode(SqlCall* call, const QString& stockCode)
{
    if (!call->bind(QStringLiteral(":bar_code"), stockCode).exec())
        return Lookup::Failed;
    return call->next() ? Lookup::Found : Lookup::NotFound;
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
    if (!call.exec())
        return QString();
    return QString::number(call.insertId());
}

SaleEntry::Lookup SaleEntry::readStock(const QString& stockCode, StockRecord* stock)
{
    SqlCall call(m_inventory, QLatin1String(STOCK_READ), lcSale());
    call.query().setForwardOnly(true);
    const Lookup found = selectByCode(&call, stockCode);
    if (found != Lookup::Found)
        return found;

    const QSqlRecord record = call.query().record();
    stock->id = record.value(QStringLiteral("ID")).toInt();
    stock->name = record.value(QStringLiteral("NAME")).toString();
    // A product always holds at least one sub-unit per unit; a stored 0 counts as 1.
    stock->itemsPerUnit = qMax(1, record.value(QStringLiteral("ITEMS_PER_UNIT")).toInt());
    stock->salePrice = record.value(QStringLiteral("SALE_PRICE")).toDouble();
    stock->purchasePrice = record.value(QStringLiteral("PURCHASE_PRICE")).toString().toDouble();
    stock->quantity = record.value(QStringLiteral("QUANTITY")).toInt();
    stock->subItems = record.value(QStringLiteral("SUB_ITEMS")).toInt();
    stock->taxRate = record.value(QStringLiteral("TAX_RATE")).toDouble();
    stock->discount = record.value(QStringLiteral("DISCOUNT")).toDouble();
    stock->unitName = record.value(QStringLiteral("UNIT_NAME")).toString();
    stock->subUnitName = record.value(QStringLiteral("SUB_UNIT_NAME")).toString();
    stock->printUnitName = record.value(QStringLiteral("PRINT_UNIT_NAME")).toInt();
    stock->serviceItem = record.value(QStringLiteral("SERVICE_ITEM")).toBool();
    stock->category = record.value(QStringLiteral("CATEGORY")).toString();
    return Lookup::Found;
}

SaleEntry::Lookup SaleEntry::lookupProduct(const QString& stockCode, ProductPrice* product)
{
    SqlCall call(m_inventory, QLatin1String(PRODUCT_PRICE_READ), lcSale());
    call.query().setForwardOnly(true);
    const Lookup found = selectByCode(&call, stockCode);
    if (found != Lookup::Found)
        return found;
    product->name = call.value(0).toString();
    product->salePrice = call.value(1).toDouble();
    product->taxRate = call.value(2).toDouble();
    return Lookup::Found;
}

QVariant SaleEntry::insertLine(const QString& transactionId, int itemIndex, const QString& stockCode,
                               const StockRecord& stock, const LineRequest& request, const LineAmounts& amounts)
{
    SqlCall call(m_sales, QLatin1String(LINE_INSERT), lcSale());
    call.bind(QStringLiteral(":trans_id"), transactionId)
        .bind(QStringLiteral(":index"), itemIndex)
        .bind(QStringLiteral(":name"), stock.name.left(LINE_NAME_LENGTH))
        .bind(QStringLiteral(":quantity"), request.quantity)
        .bind(QStringLiteral(":purchase_price"), stock.purchasePrice)
        .bind(QStringLiteral(":sale_price"), amounts.salePrice)
        .bind(QStringLiteral(":sub_items"), request.subQuantity)
        .bind(QStringLiteral(":discount"), amounts.discount)
        .bind(QStringLiteral(":sub_total"), amounts.subTotal)
        .bind(QStringLiteral(":purchase_sub_total"), amounts.purchaseSubTotal)
        .bind(QStringLiteral(":sub_tax"), amounts.tax)
        .bind(QStringLiteral(":bc"), stockCode.left(LINE_CODE_LENGTH))
        .bind(QStringLiteral(":ipu"), stock.itemsPerUnit)
        .bind(QStringLiteral(":un"), stock.unitName)
        .bind(QStringLiteral(":sun"), stock.subUnitName)
        .bind(QStringLiteral(":pun"), stock.printUnitName)
        .bind(QStringLiteral(":c"), stock.category)
        .bind(QStringLiteral(":tr"), amounts.taxRate)
        .bind(QStringLiteral(":returned"), request.isReturn ? 1 : 0);
    if (!call.exec())
        return QVariant();
    return call.query().lastInsertId();
}

bool SaleEntry::removeLine(const QVariant& lineId)
{
    SqlCall call(m_sales, QLatin1String(LINE_DELETE), lcSale());
    return call.bind(QStringLiteral(":id"), lineId).exec() && call.matched();
}

SaleEntry::Lookup SaleEntry::readLine(const QVariant& lineId, const QString& transactionId, StoredLine* line)
{
    SqlCall call(m_sales, QLatin1String(LINE_READ), lcSale());
    call.query().setForwardOnly(true);
    if (!call.bind(QStringLiteral(":id"), lineId).bind(QStringLiteral(":sale"), transactionId).exec())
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
    return Lookup::Found;
}

bool SaleEntry::changeStock(int stockId, int itemsPerUnit, int subUnitChange)
{
    return runInTransaction(m_inventory, [&] {
        SqlCall lock(m_inventory, QLatin1String(STOCK_LOCK), lcSale());
        lock.query().setForwardOnly(true);
        if (!lock.bind(QStringLiteral(":id"), stockId).exec() || !lock.next())
            return false;
        const int stored = SaleCalculator::subUnits(lock.value(0).toInt(), lock.value(1).toInt(), itemsPerUnit);
        const StockUnits units = SaleCalculator::split(stored + subUnitChange, itemsPerUnit);
        lock.finish();

        SqlCall write(m_inventory, QLatin1String(STOCK_WRITE), lcSale());
        return write.bind(QStringLiteral(":quantity"), units.quantity)
                   .bind(QStringLiteral(":sub_items"), units.subItems)
                   .bind(QStringLiteral(":id"), stockId)
                   .exec()
            && write.matched();
    });
}
