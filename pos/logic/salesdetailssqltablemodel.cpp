/*
 * Shows the stored lines of one sale as a read-only query model. showSale runs a select bound to
 * the transaction id and hands the executed query to the model. data then rewrites only the
 * display text of some columns, using the locale and the "decimal_places" setting, which are read
 * once at construction.
 */
#include "pos/logic/salesdetailssqltablemodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"
#include "pos/logic/saleentry.h"

#include <QSettings>

SalesDetailsSqlTableModel::SalesDetailsSqlTableModel(QObject* parent, QSqlDatabase db)
    : QSqlQueryModel(parent)
    , db(db)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

bool SalesDetailsSqlTableModel::showSale(qlonglong transactionId)
{
    // The columns of SaleLineColumn, in its order.
    SqlCall lines(db,
        QStringLiteral("SELECT ID, TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE, "
                       "SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, BAR_CODE, ITEMS_PER_UNIT, "
                       "UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, CATEGORY, TAX_RATE, RETURNED FROM tblSalesInvoice "
                       "WHERE TRANSACTION_ID = :id ORDER BY ID"),
        lcSale());
    const bool ok = lines.bind(QStringLiteral(":id"), transactionId).exec();
    // The query is handed over even when exec failed, so only the return value tells the caller
    // that the read failed.
    setQuery(lines.query());
    return ok;
}

QVariant SalesDetailsSqlTableModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    // Only display text is reformatted; every other role gets the value as stored.
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case SaleLineColumn::Quantity:
        // A whole number with the locale's grouping, e.g. 1500 as "1,500" in an English locale.
        return locale.toString(value.toInt());
    case SaleLineColumn::PurchasePrice:
    case SaleLineColumn::SalePrice:
    case SaleLineColumn::Discount:
    case SaleLineColumn::SubTotal:
    case SaleLineColumn::PurchaseSubTotal:
    case SaleLineColumn::SubTax:
        // Money columns get exactly decimalPlaces digits, e.g. 12.5 with two places shows as
        // "12.50".
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case SaleLineColumn::PrintUnitName:
    case SaleLineColumn::Returned:
        // A stored 1 reads "YES"; any other value, null included (toInt gives 0), reads "NO".
        return value.toInt() == 1 ? tr("YES") : tr("NO");
    default:
        return value;
    }
}
