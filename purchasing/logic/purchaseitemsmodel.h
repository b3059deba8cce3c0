#pragma once

#include <QLocale>
#include <QSqlQueryModel>

// The columns of the items' statement, in their order; the item editor reads
// an item from a row of them.
namespace PurchaseItemColumn {
enum Column : int {
    Id,
    OrderId,
    ProductCode,
    Name,
    Quantity,
    ReceivedQuantity,
    UnitPrice,
    LineTotal,
    SalePrice,
    BatchNumber,
    ExpiryDate,
    StorageLocation,
    UnitName,
    PrintUnitName,
    StockId,
    Discount,
    ReorderLevel,
    ReorderQuantity,
    StockCode,
    Count
};
} // namespace PurchaseItemColumn

// The items of one purchase order, as the order editor lists them: quantities
// shown as whole numbers and prices and line totals with the configured
// decimal places; other roles keep the stored values.
class PurchaseItemsModel : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit PurchaseItemsModel(QObject* parent);

    // Lists the items of the order (none for 0).
    void select(const QSqlDatabase& db, int orderId);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int decimalPlaces;
    QLocale locale;
};
