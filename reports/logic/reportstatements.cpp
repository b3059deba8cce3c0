#include "reports/logic/reportstatements.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/money.h"
#include "foundation/logic/sqlcall.h"

#include <QRegularExpression>
#include <QSqlQueryModel>

namespace {

// Periods are ranges on the bare column, so that its index can serve them.
const char EXPENSE_PERIOD[] = " FROM tblExpenses as e, tblExpenseCategories as c WHERE DATED >= :start AND "
                              "DATED < :end + INTERVAL 1 DAY AND e.CATEGORY_ID = c.ID";

// A line of a sale, not returned, counts as sold once the sale's payment was
// saved, to be paid later too: not while the sale is still open on a till
// (STATUS -1, its payment never saved), nor while it is parked unpaid, which
// keeps its status box's value and only tblPendingPayments tells apart.
// Returned lines count as they are, whatever their sale.
const char SOLD_LINE[] = "RETURNED = 0 AND st.STATUS <> -1 AND NOT EXISTS (SELECT 1 FROM tblPendingPayments AS pp "
                         "WHERE pp.TRANSACTION_ID = st.ID)";

// The sums test each line five times for a sale kept unpaid: through a join
// with the pending sales, read once, rather than a look-up for each test (a
// year's sums took a quarter less time). At most one row joins each sale.
const char PENDING_JOIN[] = "LEFT JOIN (SELECT DISTINCT TRANSACTION_ID FROM tblPendingPayments) AS pp ON "
                            "pp.TRANSACTION_ID = st.ID ";
const char SOLD_JOINED_LINE[] = "RETURNED = 0 AND st.STATUS <> -1 AND pp.TRANSACTION_ID IS NULL";

// Returned lines and sold ones in one pass over the period; %1 is SOLD_JOINED_LINE.
const char PERIOD_SUMS[] = "SELECT SUM(IF(%1, SUB_TOTAL+SUB_TAX, NULL)) AS 'TOTAL SALES', "
                           "SUM(IF(%1, DISCOUNT, NULL)) AS 'TOTAL DISCOUNT', "
                           "SUM(IF(%1, PURCHASE_SUB_TOTAL, NULL)) AS 'TOTAL PURCHASE COST', "
                           "SUM(IF(%1, SUB_TAX, NULL)) AS 'TOTAL SALES TAX', "
                           "SUM(IF(%1, QUANTITY, NULL)) AS 'ITEMS SOLD', "
                           "SUM(IF(RETURNED = 1, SUB_TOTAL+SUB_TAX, NULL)) AS 'TOTAL RETURNS', "
                           "SUM(IF(RETURNED = 1, QUANTITY, NULL)) AS 'ITEMS RETURNED'";
const char EXPENSE_SUM[] = "SELECT SUM(AMOUNT) FROM tblExpenses WHERE DATED >= :start AND DATED < :end + INTERVAL 1 DAY";

const char STOCK_LIST_HEAD[] = "SELECT i.BAR_CODE as 'STOCK CODE', p.NAME as PRODUCT, i.QUANTITY as QUANTITY, ";
const char STOCK_LIST_FROM[] = " FROM tblInventory as i, tblProducts as p , tblVendors as v  WHERE i.PRODUCT_ID = p.ID "
                               "AND i.VENDOR_ID = v.ID AND ";

// The fewest days of a period whose sales statements read it along the
// sales' times and statuses rather than the time index: so long a period holds
// so much of a history that reading the whole table beats looking each sale up
// through the time index.
const qint64 kLongPeriodDays = 93;

QString sqlDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QVariantMap periodValues(const QDate& start, const QDate& end)
{
    return {{QStringLiteral(":start"), sqlDate(start)}, {QStringLiteral(":end"), sqlDate(end)}};
}

// The period's sale lines: FROM, what joins them, and the start of WHERE, to
// be continued with AND.
QString salesPeriodSource(const QDate& start, const QDate& end, const char* joined = "")
{
    const bool longPeriod = start.daysTo(end) + 1 >= kLongPeriodDays;
    return QStringLiteral(" FROM tblSalesTransactions AS st %1 JOIN tblSalesInvoice AS si ON si.TRANSACTION_ID = st.ID "
                          "%2WHERE st.TIME_STAMP >= :start AND st.TIME_STAMP < :end + INTERVAL 1 DAY ")
        .arg(longPeriod ? QStringLiteral("IGNORE INDEX (TIME_STAMP)") : QString(), QLatin1String(joined));
}

QString dateColumn(const QString& column, const QString& alias)
{
    return AppContext::instance()->sqlDateFormatExpression(column, alias);
}

// The stock list columns with the expiry date formatted for display, sixth.
// A batch's expiry in the user's date format, as the stock lists show it.
QString formattedExpiry()
{
    return dateColumn(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY"));
}

QString stockListWithFormattedExpiry(const QString& condition)
{
    return QLatin1String(STOCK_LIST_HEAD) + QStringLiteral("v.NAME as VENDOR,  i.BATCH_NUMBER as BATCH, ")
        + formattedExpiry()
        + QStringLiteral(", i.STORAGE_LOCATION as LOCATION ") + QLatin1String(STOCK_LIST_FROM) + condition;
}

} // namespace

BoundStatement salesLinesStatement(const QString& select, const QString& groupBy, const QDate& start,
                                   const QDate& end, bool returns, bool inGroupOrder)
{
    BoundStatement statement;
    statement.text = QStringLiteral("SELECT ") + select + salesPeriodSource(start, end) + QStringLiteral("AND ")
        + (returns ? QStringLiteral("RETURNED = 1") : QLatin1String(SOLD_LINE)) + QStringLiteral(" GROUP BY ") + groupBy
        + QStringLiteral(" ORDER BY ") + (inGroupOrder ? groupBy : QStringLiteral("SUM(SUB_TOTAL+SUB_TAX) DESC"));
    statement.values = periodValues(start, end);
    return statement;
}

BoundStatement salesAndReturnsStatement(const QString& select, const QString& groupBy, const QDate& start,
                                        const QDate& end, bool inGroupOrder)
{
    // A returned line counts whatever its sale, a sold one as in SOLD_LINE.
    return {QStringLiteral("SELECT %1, RETURNED AS 'RETURNED'").arg(select) + salesPeriodSource(start, end, PENDING_JOIN)
                + QStringLiteral("AND (RETURNED = 1 OR (%1)) GROUP BY %2, RETURNED")
                      .arg(QLatin1String(SOLD_JOINED_LINE), groupBy)
                + (inGroupOrder ? QStringLiteral(" ORDER BY %1").arg(groupBy) : QString()),
            periodValues(start, end)};
}

BoundStatement expenseGroupingStatement(const ExpenseGrouping& grouping, const QDate& start, const QDate& end)
{
    const QString select = QString::fromLatin1(grouping.select)
                               .replace(QLatin1String("{date}"), dateColumn(QStringLiteral("DATED"), QStringLiteral("DATE")));
    return {QStringLiteral("SELECT ") + select + QLatin1String(EXPENSE_PERIOD) + QLatin1String(grouping.tail),
            periodValues(start, end)};
}

BoundStatement periodSumsStatement(const QDate& start, const QDate& end)
{
    return {QString::fromLatin1(PERIOD_SUMS).arg(QLatin1String(SOLD_JOINED_LINE)) + salesPeriodSource(start, end, PENDING_JOIN),
            periodValues(start, end)};
}

BoundStatement expenseTotalStatement(const QDate& start, const QDate& end)
{
    return {QLatin1String(EXPENSE_SUM), periodValues(start, end)};
}

BoundStatement stockFilterStatement(const QString& reportQuery, bool valueReport, const QVariant& id)
{
    const QString column = valueReport ? QStringLiteral("p.CATEGORY_ID") : QStringLiteral("i.VENDOR_ID");
    // In the batches' own order: without it the server's plan decides, and an index on a filtered column changes it.
    return {reportQuery + QStringLiteral(" AND %1 = :filter_id ORDER BY i.ID").arg(column),
            {{QStringLiteral(":filter_id"), id}}};
}

namespace {

BoundStatement stockSum(const char* sum, const QVariant& categoryId)
{
    if (!categoryId.isValid())
        return {QStringLiteral("SELECT SUM(%1) FROM tblInventory").arg(QLatin1String(sum)), {}};
    return {QStringLiteral("SELECT SUM(%1) FROM tblInventory as i, tblProducts as p, tblProductCategories as c WHERE "
                           "i.PRODUCT_ID = p.ID AND p.CATEGORY_ID = c.ID AND c.ID = :category_id")
                .arg(QLatin1String(sum)),
            {{QStringLiteral(":category_id"), categoryId}}};
}

} // namespace

BoundStatement stockCountStatement(const QVariant& categoryId)
{
    return stockSum("QUANTITY", categoryId);
}

BoundStatement stockValueSumStatement(const QVariant& categoryId)
{
    return stockSum("PURCHASE_PRICE * QUANTITY", categoryId);
}

QString lowStockStatement(int level)
{
    return stockListWithFormattedExpiry(QStringLiteral("i.QUANTITY < %1").arg(level));
}

QString expiringStockStatement(const QDate& limit)
{
    return QLatin1String(STOCK_LIST_HEAD)
        + formattedExpiry()
        + QStringLiteral(", v.NAME as VENDOR,  i.BATCH_NUMBER as BATCH,  i.STORAGE_LOCATION as LOCATION ")
        + QLatin1String(STOCK_LIST_FROM) + QStringLiteral("i.EXPIRY_DATE < '%1'").arg(sqlDate(limit));
}

QString outOfStockStatement()
{
    return stockListWithFormattedExpiry(QStringLiteral("i.QUANTITY <= 0"));
}

QString stockValueStatement(const Money& money)
{
    // The sale value is what the till charges for one unit.
    return QStringLiteral("SELECT i.BAR_CODE as 'STOCK CODE', p.NAME as PRODUCT, i.QUANTITY as QUANTITY, "
                          "i.PURCHASE_PRICE as 'PURCHASE COST', %1 as "
                          "'SALE VALUE', i.QUANTITY * i.PURCHASE_PRICE AS 'STOCK VALUE'   FROM tblInventory as i, "
                          "tblProducts as p , tblProductCategories as c  WHERE i.PRODUCT_ID = p.ID AND p.CATEGORY_ID = "
                          "c.ID")
        .arg(money.sqlWithTax(QStringLiteral("i.SALE_PRICE"), QStringLiteral("p.TAX_RATE")));
}

bool parseWholeNumber(const QString& text, int* number)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (ok)
        *number = value;
    return ok;
}

QByteArray positionalText(const BoundStatement& statement, QVariantList* values)
{
    static const QRegularExpression placeholder(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    QString text = statement.text;
    values->clear();
    QRegularExpressionMatch match = placeholder.match(text);
    while (match.hasMatch()) {
        *values << statement.values.value(match.captured());
        text.replace(match.capturedStart(), match.capturedLength(), QLatin1Char('?'));
        match = placeholder.match(text, match.capturedStart() + 1);
    }
    return text.toUtf8();
}

bool execBound(SqlCall* call, const BoundStatement& statement)
{
    for (auto value = statement.values.cbegin(); value != statement.values.cend(); ++value)
        call->bind(value.key(), value.value());
    return call->exec();
}

QVariant firstValue(const BoundStatement& statement, const QSqlDatabase& db)
{
    SqlCall call(db, statement.text);
    if (!execBound(&call, statement) || !call.next())
        return QVariant();
    return call.value(0);
}
