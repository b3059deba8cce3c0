/*
 * Formats the purchase-order list. displayValue turns status codes into translated texts, the
 * last-modified time into the app's date and time format and amounts into fixed notation. data
 * answers the decoration role with marker colours. Both status columns share helpers that map a
 * code to its text or colour and leave codes they do not know alone. overdue reads the row's own
 * stored status and delivery date.
 */
#include "purchasing/logic/purchasemodel.h"

#include "foundation/logic/appcontext.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "purchasing/logic/purchaseorderstatus.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>

namespace {

using namespace PurchaseOrderListColumn;

const QColor kLightBlue(97, 173, 226);

// last is the highest known code; a value that is not a number, or lies outside 0..last, is shown
// as stored.
QVariant statusText(const QVariant& value, const char* (*text)(int), int last)
{
    bool ok = false;
    const int status = value.toInt(&ok);
    if (!ok || status < 0 || status > last)
        return value;
    // The text is translated in the AddEditPurchaseOrder context.
    return QCoreApplication::translate("AddEditPurchaseOrder", text(status));
}

QVariant statusColour(const QVariant& value, const QList<QColor>& colours)
{
    bool ok = false;
    const int status = value.toInt(&ok);
    // The status indexes the colour list: with the three payment colours, code 2 is green and code
    // 3 gets no marker.
    if (!ok || status < 0 || status >= colours.size())
        return QVariant();
    return colours.at(status);
}

} // namespace

PurchaseModel::PurchaseModel(QObject* parent)
    : PagedQueryModel(parent)
    , decimals(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
    setIndexedColumns({PurchaseOrderListColumn::Id});
}

QVariant PurchaseModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DecorationRole)
        return PagedQueryModel::data(index, role);
    // Rows beyond rowCount get no marker.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    return marker(index.row(), index.column());
}

QVariant PurchaseModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case Status:
        return statusText(value, purchaseOrderStatusText, PoClosed);
    case PaymentStatus:
        return statusText(value, purchasePaymentStatusText, PoPaid);
    case LastModified: {
        const AppContext* context = AppContext::instance();
        // Date and time formats are joined by one space.
        return value.toDateTime().toString(context->dateFormat() + QLatin1Char(' ') + context->timeFormat());
    }
    case SubTotal:
    case SalesTax:
    case Total:
    case PaidAmount:
        return locale.toString(value.toDouble(), 'f', decimals);
    default:
        return value;
    }
}

QVariant PurchaseModel::marker(int row, int column) const
{
    switch (column) {
    case Status:
        // Five colours for the order status codes 0 to 4, in that order.
        return statusColour(storedValue(row, column),
                            {QColor(Qt::red), QColor(Qt::blue), kLightBlue, QColor(Qt::green), QColor(Qt::black)});
    case DeliveryDate:
        return overdue(row) ? QVariant(QColor(Qt::red)) : QVariant();
    case PaymentStatus:
        return statusColour(storedValue(row, column), {QColor(Qt::red), kLightBlue, QColor(Qt::green)});
    default:
        return QVariant();
    }
}

// Judged on the row's own status (whatever cell was painted before), for
// orders still awaiting goods; an order without a delivery date is overdue.
bool PurchaseModel::overdue(int row) const
{
    const int status = storedValue(row, Status).toInt();
    if (status != PoSent && status != PoPartiallyReceived)
        return false;
    // The delivery date is read back as text in the app's date format, the form in which the list
    // statement has the server return it.
    const QDate due = QDate::fromString(storedValue(row, DeliveryDate).toString(),
                                        AppContext::instance()->dateFormat());
    // An empty or unreadable date counts as overdue; a date of today does not, only a date before
    // today.
    return !due.isValid() || QDate::currentDate() > due;
}
