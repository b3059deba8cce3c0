#pragma once

#include <QLocale>
#include <QSqlRelationalTableModel>

// The columns of tblInventory, in its order.
namespace BatchColumn {
enum Column : int {
    Id,
    ProductId,
    VendorId,
    StockCode,
    BatchNumber,
    ExpiryDate,
    StorageLocation,
    PurchasePrice,
    SalePrice,
    Quantity,
    SubItems,
    ShowOnPos,
    Discount,
    ReorderLevel,
    ReorderQuantity,
    Count
};
} // namespace BatchColumn

// The stock batches (tblInventory) in its columns, with the vendor's name in
// the VendorId column; a filter chooses the batches.
class StockModel : public QSqlRelationalTableModel
{
public:
    StockModel(QObject* parent, QSqlDatabase db);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QLocale locale;
    int priceDecimals;
};
