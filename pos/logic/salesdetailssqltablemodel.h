#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// The columns of tblSalesInvoice, in its order.
namespace SaleLineColumn {
enum Column : int {
    Id,
    TransactionId,
    ItemIndex,
    ProductName,
    Quantity,
    PurchasePrice,
    SalePrice,
    SubItems,
    Discount,
    SubTotal,
    PurchaseSubTotal,
    SubTax,
    StockCode,
    ItemsPerUnit,
    UnitName,
    SubUnitName,
    PrintUnitName,
    Category,
    TaxRate,
    Returned,
    Count
};
} // namespace SaleLineColumn

// The lines (tblSalesInvoice rows) of one sale, for the sales list's details
// tab. Money shows in the locale with "decimal_places" digits.
class SalesDetailsSqlTableModel : public QSqlQueryModel
{
    // Its words in its own context, where the catalogues hold them (it has no meta-object).
    Q_DECLARE_TR_FUNCTIONS(SalesDetailsSqlTableModel)

public:
    SalesDetailsSqlTableModel(QObject* parent, QSqlDatabase db);

    // Lists the lines of the sale; no rows for an id that has none.
    bool showSale(qlonglong transactionId);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QSqlDatabase db;
    int decimalPlaces;
    QLocale locale;
};
