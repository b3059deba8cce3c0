#include "purchasing/logic/purchaseorderlist.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "foundation/logic/transaction.h"

#include <QCoreApplication>

namespace {

// Without a vendor name the orders lead the join, so that a page is read in
// the order of their number instead of sorting every order first; a vendor's
// name finds its few orders faster from the vendors. The columns are those of
// PurchaseOrderListColumn, in its order.
QString listStatement(bool vendorsFirst)
{
    const AppContext* context = AppContext::instance();
    return QStringLiteral("SELECT po.ID, v.NAME as VENDOR, po.STATUS, ")
        + context->sqlDateFormatExpression(QStringLiteral("po.SENT_DATE"),
                                           QCoreApplication::translate("PurchaseManagement", "Sent Date"))
        + QStringLiteral(", ")
        + context->sqlDateFormatExpression(QStringLiteral("po.DELIVERY_DATE"),
                                           QCoreApplication::translate("PurchaseManagement", "Delivery Date"))
        + QStringLiteral(", po.LAST_MODIFIED  , po.SUB_TOTAL, po.SALES_TAX, po.TOTAL, po.NOTES, po.DISABLE_TAX, "
                         "po.SHIP_TO_COMPANY_ADDRESS, po.SHIPPING_NAME,  po.SHIPPING_ADDRESS, po.SHIPPING_CONTACT, "
                         "po.SHIP_VIA, po.PAYMENT_STATUS, po.PAID_AMOUNT FROM tblPOrders as po ")
        + (vendorsFirst ? QStringLiteral(", ") : QStringLiteral("STRAIGHT_JOIN "))
        + QStringLiteral("tblVendors as v WHERE po.VENDOR_ID = v.ID");
}

SqlConditions searchConditions(const PurchaseOrderSearch& search)
{
    SqlConditions conditions;
    const auto add = [&conditions](const char* condition, const QVariant& value) {
        conditions.text += QLatin1String(" AND ") + QLatin1String(condition);
        conditions.values << value;
    };
    if (!search.vendorName.isEmpty())
        add("v.NAME LIKE ?", likeContainsPattern(search.vendorName));
    if (search.status >= 0)
        add("po.STATUS = ?", search.status);
    if (search.paymentStatus >= 0)
        add("po.PAYMENT_STATUS = ?", search.paymentStatus);
    if (search.byDeliveryDate)
        add("DATE(po.DELIVERY_DATE) = ?", search.deliveryDate);
    if (search.bySentDate)
        add("DATE(po.SENT_DATE) = ?", search.sentDate);
    return conditions;
}

} // namespace

PagedStatement purchaseOrderListQuery(const PurchaseOrderSearch& search)
{
    const SqlConditions conditions = searchConditions(search);
    return {listStatement(!search.vendorName.isEmpty()) + conditions.text, QStringLiteral("po.ID"), conditions.values};
}

bool deletePurchaseOrder(const QSqlDatabase& db, int orderId)
{
    // The items' foreign key refuses an order that still has items: they go first.
    const ShortWait wait(db);
    return runInTransaction(db, [&db, orderId] {
        SqlCall items(db, QStringLiteral("DELETE FROM tblPODetails WHERE PORDER_ID = :id"));
        SqlCall order(db, QStringLiteral("DELETE FROM tblPOrders WHERE ID = :id"));
        return items.bind(QStringLiteral(":id"), orderId).exec() && order.bind(QStringLiteral(":id"), orderId).exec()
            && order.matched();
    });
}
