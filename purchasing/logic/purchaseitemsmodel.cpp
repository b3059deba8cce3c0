/*
 * Lists one purchase order's items and formats them for display. select runs the item statement
 * for an order id. data renders quantities as whole numbers in the locale, and prices and line
 * totals in fixed notation with the configured decimal places. Every other role passes the stored
 * value through, which is what the item editor reads.
 */
#include "purchasing/logic/purchaseitemsmodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"

#include <QSettings>

PurchaseItemsModel::PurchaseItemsModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

void PurchaseItemsModel::select(const QSqlDatabase& db, int orderId)
{
    // The columns of PurchaseItemColumn, in its order.
    const QString statement =
        QStringLiteral("SELECT po.ID, PORDER_ID, p.PRODUCT_CODE, p.NAME, QUANTITY, RECEIVED_QUANTITY, UNIT_PRICE, "
                       "LINE_TOTAL, SALE_PRICE, BATCH_NUMBER, ")
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("EXPIRY_DATE"), tr("EXPIRY DATE"))
        + QStringLiteral(" ,  STORAGE_LOCATION, p.UNIT_NAME, p.PRINT_UNIT_NAME, STOCK_ID, po.DISCOUNT, po.REORDER_LEVEL, "
                         "po.REORDER_QUANTITY, po.STOCK_CODE FROM tblPODetails as po, tblProducts as p WHERE PRODUCT_ID = "
                         "p.ID AND PORDER_ID = :id ORDER BY po.ID");
    SqlCall call(db, statement);
    // Ordered by the item id, so the rows keep a fixed order between selects.
    call.bind(QStringLiteral(":id"), orderId).exec();
    setQuery(std::move(call.query()));
}

QVariant PurchaseItemsModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    // Only the display role is reformatted; the edit role keeps the stored numbers.
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case PurchaseItemColumn::Quantity:
    case PurchaseItemColumn::ReceivedQuantity:
        // For example, 1500 shows as "1,500" in an English locale.
        return locale.toString(value.toInt());
    case PurchaseItemColumn::UnitPrice:
    case PurchaseItemColumn::LineTotal:
    case PurchaseItemColumn::SalePrice:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    default:
        return value;
    }
}
