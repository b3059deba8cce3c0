#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QSqlDatabase>

// What the sales list's search fields hold.
struct SalesSearch
{
    int saleType = 0; // 0 any, 1 receipts, 2 invoices
    int status = 0;   // 0 any, 1 to 3 the payment statuses 0 to 2
    QString number;   // the sale number as typed
    bool byDate = false;
    QDate date;
    QString customer; // part of the customer's name
    bool byDueDate = false;
    QDate dueDate;
};

// The columns of the sales list's statement, in their order.
namespace SalesListColumn {
enum Column : int {
    Id,
    UserId,
    Customer,
    TimeStamp,
    GrandTotal,
    Paid,
    AmountDue,
    TotalTax,
    InvoiceMode,
    Status,
    SentDate,
    DueDate,
    CustomerId,
    ShipToCustomerAddress,
    ShipName,
    ShipAddress,
    ShipContact,
    ShipVia,
    Notes,
    TotalDiscount,
    PaymentType,
    ReferenceNumber,
    StoreId,
    TerminalId,
    Count
};
} // namespace SalesListColumn

// The sales list's model: every tblSalesTransactions row the search asks for,
// read a page at a time in the order of the sale number, so that a history of
// any size opens with the rows on screen only. Money shows in the locale with
// "decimal_places" digits, dates in the application's formats; the payment
// status and an overdue due date carry a colour swatch.
class SalesSqlTableModel : public PagedQueryModel
{
    // Its words in its own context, where the catalogues hold them (it has no meta-object).
    Q_DECLARE_TR_FUNCTIONS(SalesSqlTableModel)

public:
    SalesSqlTableModel(QObject* parent, QSqlDatabase db);

    // Lists the sales the search asks for. A typed value is bound, never SQL:
    // a sale number that is no whole number finds no rows.
    bool search(const SalesSearch& search);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

protected:
    QVariant displayValue(const QVariant& value, int column) const override;

private:
    QSqlDatabase db;
    int decimalPlaces;
    QLocale locale;
    QString dateFormat;
    QString dateTimeFormat;
};
