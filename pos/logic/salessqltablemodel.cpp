#include "pos/logic/salessqltablemodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"
#include "pos/logic/payment.h"

#include <QColor>
#include <QSettings>

namespace {

using namespace SalesListColumn;

// The columns of SalesListColumn, in its order.
const char SALES[] = "SELECT ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, "
                     "STATUS, SENT_DATE, DUE_DATE, CUSTOMER_ID, SHIP_TO_CUSTOMER_ADDR, SHIP_NAME, SHIP_ADDRESS, "
                     "SHIP_CONTACT, SHIP_VIA, NOTES, TOTAL_DISCOUNT, PAYMENT_TYPE, REFERENCE_NUMBER, STORE_ID, "
                     "TERMINAL_ID FROM tblSalesTransactions WHERE 1 = 1";

QColor statusColour(int status)
{
    switch (status) {
    case 0:
        return QColor(Qt::red);
    case 1:
        return QColor(97, 173, 226);
    case 2:
        return QColor(Qt::green);
    default:
        return QColor();
    }
}

// Beyond this many stored customer names containing the typed text, the
// search reads the sales in their order and keeps those of the names.
const int kListedNames = 1000;

// The sales of the customers whose stored name contains the text. The names
// are read first through their grams, then the sales of those names through
// the index on CUSTOMER: a LIKE alone reads every sale. The LIKE stays beside
// the names, so the sales found are exactly those it finds.
QString customerCondition(const QSqlDatabase& db, const QString& text, QVariantList* values)
{
    const QString pattern = likeContainsPattern(text);
    QVariantList found;
    QString condition;
    if (SaleCustomerGrams::namesContaining(db, text, kListedNames, &found) && found.size() <= kListedNames) {
        if (found.isEmpty())
            return QStringLiteral(" AND 1 = 0");
        condition = QStringLiteral(" AND CUSTOMER IN (") + placeholderList(found.size()) + QLatin1Char(')');
        *values << found;
    }
    *values << pattern;
    return condition + QStringLiteral(" AND CUSTOMER LIKE ?");
}

// The conditions of the search, each preceded by " AND ", with '?' placeholders.
QString conditions(const QSqlDatabase& db, const SalesSearch& search, QVariantList* values)
{
    QString text;
    if (search.saleType == 1 || search.saleType == 2) {
        text += QStringLiteral(" AND INVOICE_MODE = ?");
        *values << (search.saleType == 2 ? 1 : 0);
    }
    if (search.status >= 1 && search.status <= 3) {
        text += QStringLiteral(" AND STATUS = ?");
        *values << search.status - 1;
    }
    if (!search.number.isEmpty()) {
        bool whole = false;
        const qlonglong number = search.number.trimmed().toLongLong(&whole);
        text += whole ? QStringLiteral(" AND ID = ?") : QStringLiteral(" AND 1 = 0");
        if (whole)
            *values << number;
    }
    // A range on the column itself, not date(column), so that an index serves it.
    if (search.byDate) {
        text += QStringLiteral(" AND TIME_STAMP >= ? AND TIME_STAMP < ?");
        *values << QDateTime(search.date, QTime(0, 0)) << QDateTime(search.date.addDays(1), QTime(0, 0));
    }
    if (!search.customer.isEmpty())
        text += customerCondition(db, search.customer, values);
    if (search.byDueDate) {
        text += QStringLiteral(" AND DUE_DATE = ?");
        *values << search.dueDate;
    }
    return text;
}

} // namespace

SalesSqlTableModel::SalesSqlTableModel(QObject* parent, QSqlDatabase db)
    : PagedQueryModel(parent)
    , db(db)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
    , dateFormat(AppContext::instance()->dateFormat())
    , dateTimeFormat(dateFormat + QLatin1Char(' ') + AppContext::instance()->timeFormat())
{
    setIndexedColumns({Id, Customer, TimeStamp});
}

bool SalesSqlTableModel::search(const SalesSearch& search)
{
    QVariantList values;
    const QString where = conditions(db, search, &values);
    return setQuery({QLatin1String(SALES) + where, QStringLiteral("ID"), values}, db);
}

QVariant SalesSqlTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DecorationRole || !index.isValid() || index.row() >= rowCount())
        return PagedQueryModel::data(index, role);
    const int status = storedValue(index.row(), Status).toInt();
    if (index.column() == Status) {
        const QColor colour = statusColour(status);
        return colour.isValid() ? QVariant(colour) : QVariant();
    }
    if (index.column() == DueDate) {
        const QDate due = storedValue(index.row(), DueDate).toDate();
        // A missing due date counts as passed.
        if (status != 2 && (!due.isValid() || due < QDate::currentDate()))
            return QColor(Qt::red);
    }
    return QVariant();
}

QVariant SalesSqlTableModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case TimeStamp:
        return value.toDateTime().toString(dateTimeFormat);
    case GrandTotal:
    case Paid:
    case AmountDue:
    case TotalTax:
    case TotalDiscount:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case InvoiceMode:
        return value.toInt() != 0 ? tr("INVOICE") : tr("RECEIPT");
    case Status: {
        const QStringList statuses{tr("NOT PAID"), tr("PARTIALLY PAID"), tr("PAID")};
        return statuses.value(value.toInt(), tr("OPEN"));
    }
    case SentDate:
    case DueDate:
        return value.toDate().toString(dateFormat);
    case ShipToCustomerAddress:
        return value.toInt() == 1 ? tr("YES") : tr("NO");
    case Customer:
        // What a sale without a customer stores, shown in the interface's language.
        return value.toString() == QLatin1String("NOT SELECTED") ? tr("NOT SELECTED") : value;
    case PaymentType:
        return PaymentTypes::shown(value.toString());
    default:
        return value;
    }
}
