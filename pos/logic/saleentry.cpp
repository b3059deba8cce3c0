#include "pos/logic/saleentry.h"

#include <QSqlQuery>
#include <QSqlRecord>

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

const char LINE_DELETE[] = "DELETE FROM tblSalesInvoice WHERE ID = :id";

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

bool SaleEntry::fail(const QSqlError& error, const QString& statement)
{
    m_lastError = error;
    m_lastStatement = statement;
    return false;
}

SaleEntry::Lookup SaleEntry::selectByCode(QSqlQuery* query, const char* statement, const QString& stockCode)
{
    query->setForwardOnly(true);
    query->prepare(QLatin1String(statement));
    query->bindValue(QStringLiteral(":bar_code"), stockCode);
    if (!query->exec()) {
        fail(query->lastError(), QLatin1String(statement));
        return Lookup::Failed;
    }
    return query->next() ? Lookup::Found : Lookup::NotFound;
}

QString SaleEntry::createSale(const QString& userName, bool invoiceMode, const QDateTime& timeStamp)
{
    QSqlQuery query(m_sales);
    query.prepare(QLatin1String(SALE_INSERT));
    query.bindValue(QStringLiteral(":u"), userName);
    query.bindValue(QStringLiteral(":ts"), timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    query.bindValue(QStringLiteral(":gt"), 0.0);
    query.bindValue(QStringLiteral(":p"), 0.0);
    query.bindValue(QStringLiteral(":r"), 0.0);
    query.bindValue(QStringLiteral(":t"), 0.0);
    query.bindValue(QStringLiteral(":i"), invoiceMode ? 1 : 0);
    query.bindValue(QStringLiteral(":s"), -1);
    if (!query.exec()) {
        fail(query.lastError(), QLatin1String(SALE_INSERT));
        return QString();
    }
    return query.lastInsertId().toString();
}

SaleEntry::Lookup SaleEntry::readStock(const QString& stockCode, StockRecord* stock)
{
    QSqlQuery query(m_inventory);
    const Lookup found = selectByCode(&query, STOCK_READ, stockCode);
    if (found != Lookup::Found)
        return found;

    const QSqlRecord record = query.record();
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
    QSqlQuery query(m_inventory);
    const Lookup found = selectByCode(&query, PRODUCT_PRICE_READ, stockCode);
    if (found != Lookup::Found)
        return found;
    product->name = query.value(0).toString();
    product->salePrice = query.value(1).toDouble();
    product->taxRate = query.value(2).toDouble();
    return Lookup::Found;
}

QVariant SaleEntry::insertLine(const QString& transactionId, int itemIndex, const QString& stockCode,
                               const StockRecord& stock, const LineRequest& request, const LineAmounts& amounts)
{
    QSqlQuery query(m_sales);
    query.prepare(QLatin1String(LINE_INSERT));
    query.bindValue(QStringLiteral(":trans_id"), transactionId);
    query.bindValue(QStringLiteral(":index"), itemIndex);
    query.bindValue(QStringLiteral(":name"), stock.name);
    query.bindValue(QStringLiteral(":quantity"), request.quantity);
    query.bindValue(QStringLiteral(":purchase_price"), stock.purchasePrice);
    query.bindValue(QStringLiteral(":sale_price"), amounts.salePrice);
    query.bindValue(QStringLiteral(":sub_items"), request.subQuantity);
    query.bindValue(QStringLiteral(":discount"), amounts.discount);
    query.bindValue(QStringLiteral(":sub_total"), amounts.subTotal);
    query.bindValue(QStringLiteral(":purchase_sub_total"), amounts.purchaseSubTotal);
    query.bindValue(QStringLiteral(":sub_tax"), amounts.tax);
    query.bindValue(QStringLiteral(":bc"), stockCode);
    query.bindValue(QStringLiteral(":ipu"), stock.itemsPerUnit);
    query.bindValue(QStringLiteral(":un"), stock.unitName);
    query.bindValue(QStringLiteral(":sun"), stock.subUnitName);
    query.bindValue(QStringLiteral(":pun"), stock.printUnitName);
    query.bindValue(QStringLiteral(":c"), stock.category);
    query.bindValue(QStringLiteral(":tr"), amounts.taxRate);
    query.bindValue(QStringLiteral(":returned"), request.isReturn ? 1 : 0);
    if (!query.exec()) {
        fail(query.lastError(), QLatin1String(LINE_INSERT));
        return QVariant();
    }
    return query.lastInsertId();
}

bool SaleEntry::removeLine(const QVariant& lineId)
{
    QSqlQuery query(m_sales);
    query.prepare(QLatin1String(LINE_DELETE));
    query.bindValue(QStringLiteral(":id"), lineId);
    if (!query.exec())
        return fail(query.lastError(), QLatin1String(LINE_DELETE));
    return true;
}

bool SaleEntry::changeStock(int stockId, int itemsPerUnit, int subUnitChange)
{
    if (!m_inventory.transaction())
        return fail(m_inventory.lastError(), QStringLiteral("START TRANSACTION"));

    QSqlQuery query(m_inventory);
    query.setForwardOnly(true);
    query.prepare(QLatin1String(STOCK_LOCK));
    query.bindValue(QStringLiteral(":id"), stockId);
    if (!query.exec() || !query.next()) {
        fail(query.lastError(), QLatin1String(STOCK_LOCK));
        m_inventory.rollback();
        return false;
    }
    const int stored = SaleCalculator::subUnits(query.value(0).toInt(), query.value(1).toInt(), itemsPerUnit);
    const StockUnits units = SaleCalculator::split(stored + subUnitChange, itemsPerUnit);

    query.prepare(QLatin1String(STOCK_WRITE));
    query.bindValue(QStringLiteral(":quantity"), units.quantity);
    query.bindValue(QStringLiteral(":sub_items"), units.subItems);
    query.bindValue(QStringLiteral(":id"), stockId);
    if (!query.exec()) {
        fail(query.lastError(), QLatin1String(STOCK_WRITE));
        m_inventory.rollback();
        return false;
    }
    if (!m_inventory.commit()) {
        fail(m_inventory.lastError(), QStringLiteral("COMMIT"));
        m_inventory.rollback();
        return false;
    }
    return true;
}
