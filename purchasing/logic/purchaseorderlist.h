#pragma once

#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/sqlvalues.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

// What the purchase-order list's search fields hold; a negative status is "NONE".
struct PurchaseOrderSearch
{
    QString vendorName;
    int status = -1;
    int paymentStatus = -1;
    bool byDeliveryDate = false;
    QDate deliveryDate;
    bool bySentDate = false;
    QDate sentDate;
};

// The list: every order with its vendor's name, the dates as the server
// formats them for display, the order number first, narrowed by the search's
// conditions (every value bound; the vendor name matches as typed, LIKE's
// wildcards escaped) and paged by the order number. A default search lists
// every order.
PagedStatement purchaseOrderListQuery(const PurchaseOrderSearch& search);

// The columns of the list's statement, in their order; the order editor reads
// its order from a row of them.
namespace PurchaseOrderListColumn {
enum Column : int {
    Id,
    Vendor,
    Status,
    SentDate,
    DeliveryDate,
    LastModified,
    SubTotal,
    SalesTax,
    Total,
    Notes,
    TaxMode,
    ShipToCompanyAddress,
    ShippingName,
    ShippingAddress,
    ShippingContact,
    ShipVia,
    PaymentStatus,
    PaidAmount,
    Count
};
} // namespace PurchaseOrderListColumn

// Deletes an order with its items in one transaction: on failure (logged) the
// order stays whole. An order that no longer exists is a failure too.
bool deletePurchaseOrder(const QSqlDatabase& db, int orderId);
