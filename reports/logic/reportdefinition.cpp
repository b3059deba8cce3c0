/*
 * Builds the report definitions: title, columns with their cell formats, bound statement, summary
 * kind and filter, for sales groupings, expense groupings, stock lists and stock value. Sales
 * columns come from two tables of summed columns, filtered by sub-items mode. summedColumns builds
 * the SELECT list and the report's column list in one pass, so both keep the same order. Groups
 * are keyed by an MD5 digest of the group value's collation weight, which the kept day totals also
 * use.
 */
#include "reports/logic/reportdefinition.h"

#include "foundation/logic/appcontext.h"

#include <QCoreApplication>

// The first column whose title matches exactly wins; an unknown title gives Plain.
CellFormat ReportDefinition::formatOf(const QString& columnTitle) const
{
    for (const ReportColumn& column : columns) {
        if (column.title == columnTitle)
            return column.format;
    }
    return CellFormat::Plain;
}

namespace {

// The names the canned reports' statements give their columns, as lupdate
// finds them.
const char* const COLUMN_HEADINGS[] = {
    QT_TRANSLATE_NOOP("ReportViewer", "DATE"),
    QT_TRANSLATE_NOOP("ReportViewer", "USER"),
    QT_TRANSLATE_NOOP("ReportViewer", "CUSTOMER"),
    QT_TRANSLATE_NOOP("ReportViewer", "PRODUCT"),
    QT_TRANSLATE_NOOP("ReportViewer", "CATEGORY"),
    QT_TRANSLATE_NOOP("ReportViewer", "SALES"),
    QT_TRANSLATE_NOOP("ReportViewer", "ITEMS SOLD"),
    QT_TRANSLATE_NOOP("ReportViewer", "SUB ITEMS SOLD"),
    QT_TRANSLATE_NOOP("ReportViewer", "DISCOUNT"),
    QT_TRANSLATE_NOOP("ReportViewer", "PURCHASE COST"),
    QT_TRANSLATE_NOOP("ReportViewer", "RETURNS"),
    QT_TRANSLATE_NOOP("ReportViewer", "ITEMS RETURNED"),
    QT_TRANSLATE_NOOP("ReportViewer", "SUB ITEMS RETURNED"),
    QT_TRANSLATE_NOOP("ReportViewer", "AMOUNT"),
    QT_TRANSLATE_NOOP("ReportViewer", "DESCRIPTION"),
    QT_TRANSLATE_NOOP("ReportViewer", "TOTAL EXPENSES"),
    QT_TRANSLATE_NOOP("ReportViewer", "STOCK CODE"),
    QT_TRANSLATE_NOOP("ReportViewer", "QUANTITY"),
    QT_TRANSLATE_NOOP("ReportViewer", "VENDOR"),
    QT_TRANSLATE_NOOP("ReportViewer", "BATCH"),
    QT_TRANSLATE_NOOP("ReportViewer", "LOCATION"),
    QT_TRANSLATE_NOOP("ReportViewer", "SALE VALUE"),
    QT_TRANSLATE_NOOP("ReportViewer", "STOCK VALUE"),
    QT_TRANSLATE_NOOP("ReportViewer", "CODE"),
    QT_TRANSLATE_NOOP("ReportViewer", "PURCHASE PRICE"),
    QT_TRANSLATE_NOOP("ReportViewer", "EXPIRY"),
    QT_TRANSLATE_NOOP("ReportViewer", "UNIT"),
    QT_TRANSLATE_NOOP("ReportViewer", "PRODUCT ID"),
};

} // namespace

// Matches the exact, case-sensitive name; a name not in the list comes back unchanged and
// untranslated.
QString columnHeading(const QString& name)
{
    for (const char* heading : COLUMN_HEADINGS) {
        if (name == QLatin1String(heading))
            return QCoreApplication::translate("ReportViewer", heading);
    }
    return name;
}

QVector<SalesGrouping> salesGroupings()
{
    return {salesByDate, salesByUser, salesByCustomer, salesByProduct, salesByCategory};
}

namespace {

// A summed column of the sale groupings; the sub-items ones only in sub-items mode.
struct SummedColumn
{
    const char* title;
    const char* expression;
    CellFormat format;
    // Skipped unless sub-items mode is on.
    bool subItems;
};

// The order here is the order of the report's columns: with sub-items off, "SUB ITEMS SOLD" is
// dropped and four summed columns remain.
const QVector<SummedColumn> SALES_SUMS = {
    {"SALES", "SUM(SUB_TOTAL+SUB_TAX)", CellFormat::Money, false},
    {"ITEMS SOLD", "SUM(si.QUANTITY)", CellFormat::Count, false},
    {"SUB ITEMS SOLD", "SUM(si.SUB_ITEMS)", CellFormat::Count, true},
    {"DISCOUNT", "SUM(DISCOUNT)", CellFormat::Money, false},
    {"PURCHASE COST", "SUM(PURCHASE_SUB_TOTAL)", CellFormat::Money, false},
};

// The same sums as sales under returns titles; the statement's returns flag decides which lines
// they add up.
const QVector<SummedColumn> RETURNS_SUMS = {
    {"RETURNS", "SUM(SUB_TOTAL+SUB_TAX)", CellFormat::Money, false},
    {"ITEMS RETURNED", "SUM(si.QUANTITY)", CellFormat::Count, false},
    {"SUB ITEMS RETURNED", "SUM(si.SUB_ITEMS)", CellFormat::Count, true},
};

} // namespace

namespace {

// The group's column as the grouping shows it, then ", ".
QString groupSelect(const SalesGrouping& grouping)
{
    const QString column = QLatin1String(grouping.column);
    // A date grouping goes through the application's date format expression, which takes the
    // column name; any other grouping is aliased with "as".
    return grouping.dateColumn
        ? AppContext::instance()->sqlDateFormatExpression(QLatin1String(grouping.expression), column)
            + QStringLiteral(" , ")
        : QLatin1String(grouping.expression) + QStringLiteral(" as ") + column + QStringLiteral(", ");
}

// The summed columns in their order, each "expression AS 'title'"; their titles
// and formats added to columns, if given.
QStringList summedColumns(const QVector<SummedColumn>& summed, bool subItems, QVector<ReportColumn>* columns = nullptr)
{
    QStringList sums;
    for (const SummedColumn& sum : summed) {
        if (sum.subItems && !subItems)
            continue;
        // Appended in the same pass as the SELECT text, so each title lines up with its
        // expression.
        if (columns)
            columns->append({QLatin1String(sum.title), sum.format});
        // Titles are quoted because some hold spaces, such as 'ITEMS SOLD'.
        sums << QStringLiteral("%1 AS '%2'").arg(QLatin1String(sum.expression), QLatin1String(sum.title));
    }
    return sums;
}

// The group's collation key. The columns' collations pad with spaces: a
// trailing one makes no other group. The key's digest is short: the whole key,
// a long binary string, moved the grouping's temporary table to disk (a year
// took four times as long).
QString groupKey(const SalesGrouping& grouping)
{
    return groupKeyExpression(grouping) + QStringLiteral(" AS '%1'").arg(QLatin1String(kGroupKeyColumn));
}

} // namespace

QString groupKeyExpression(const SalesGrouping& grouping)
{
    // For a groupBy of "u.NAME" this gives MD5(WEIGHT_STRING(TRIM(TRAILING ' ' FROM u.NAME))).
    // "Ann" and "Ann " share one key, as do any values that the column's collation weighs equal.
    return QStringLiteral("MD5(WEIGHT_STRING(TRIM(TRAILING ' ' FROM %1)))").arg(QLatin1String(grouping.groupBy));
}

ReportDefinition salesGroupingReport(const SalesGrouping& grouping, const QString& title, const QDate& start,
                                     const QDate& end, bool returns, bool subItems, bool part)
{
    ReportDefinition report;
    report.title = title;
    report.groupingTitle = QCoreApplication::translate("ReportViewer", grouping.groupingTitle);
    report.source = ReportSource::Sales;
    report.summary = ReportSummary::Financial;
    // The group column always comes first and gets the Date format only for date groupings.
    report.columns = {{QLatin1String(grouping.column), grouping.dateColumn ? CellFormat::Date : CellFormat::Plain}};
    QStringList sums = summedColumns(returns ? RETURNS_SUMS : SALES_SUMS, subItems, &report.columns);
    // The key goes into the statement but not into report.columns, so the shown columns stay the
    // group and the sums.
    if (part)
        sums << groupKey(grouping);
    report.statement = salesLinesStatement(groupSelect(grouping) + sums.join(QStringLiteral(", ")),
                                           QLatin1String(grouping.groupBy), start, end, returns, grouping.dateColumn);
    return report;
}

BoundStatement financialPassStatement(const SalesGrouping& grouping, const QDate& start, const QDate& end,
                                      bool subItems)
{
    // Always the sales sums, then the key and the sales tax under kGroupKeyColumn and
    // kSalesTaxColumn, the same names keptDaysStatement gives its columns; no column list is built
    // here.
    const QStringList sums = summedColumns(SALES_SUMS, subItems)
        << groupKey(grouping) << QStringLiteral("SUM(SUB_TAX) AS '%1'").arg(QLatin1String(kSalesTaxColumn));
    return salesAndReturnsStatement(groupSelect(grouping) + sums.join(QStringLiteral(", ")),
                                    QLatin1String(grouping.groupBy), start, end, grouping.dateColumn);
}

QVector<ExpenseGrouping> expenseGroupings()
{
    return {expensesOneByOne, expensesByCategory, expensesByDate};
}

ReportDefinition expenseGroupingReport(const ExpenseGrouping& grouping, const QString& title, const QDate& start,
                                       const QDate& end)
{
    ReportDefinition report;
    report.title = title;
    report.summary = ReportSummary::Expenses;
    report.statement = expenseGroupingStatement(grouping, start, end);
    // Titles are split on '|': the grouping's money title gets Money, "DATE" gets Date, and every
    // other title gets Plain.
    for (const QString& column : QString::fromLatin1(grouping.titles).split(QLatin1Char('|'))) {
        CellFormat format = CellFormat::Plain;
        if (column == QLatin1String(grouping.moneyTitle))
            format = CellFormat::Money;
        else if (column == QLatin1String("DATE"))
            format = CellFormat::Date;
        report.columns.append({column, format});
    }
    return report;
}

ReportDefinition stockListReport(const QString& title, const QString& statement)
{
    ReportDefinition report;
    report.title = title;
    // A stock list binds no values.
    report.statement = {statement, {}};
    // Only these two columns are given formats; any other column of the statement falls back to
    // Plain through formatOf.
    report.columns = {{QStringLiteral("QUANTITY"), CellFormat::Count}, {QStringLiteral("EXPIRY"), CellFormat::Date}};
    report.filter = ReportFilter::Vendor;
    return report;
}

QVector<StockList> stockLists()
{
    // Each entry's lambda takes the number entered, the text typed and today's date, and ignores
    // the ones it does not need.
    return {
        {QT_TRANSLATE_NOOP("ReportsManagement", "Products Low in Stock"), "radioLowStock", StockList::StockLevel,
         [](int level, const QString&, const QDate&) {
             return stockListReport(QCoreApplication::translate("ReportsManagement", "STOCK LEVEL LESS THAN (%1)").arg(level), lowStockStatement(level));
         }},
        {QT_TRANSLATE_NOOP("ReportsManagement", "Stock Expiring in Specific Number of Days"), "radioSixMonths", StockList::Days,
         [](int days, const QString& typed, const QDate& today) {
             // The title shows the text as typed, while the cutoff date uses the parsed number of
             // days.
             return stockListReport(QCoreApplication::translate("ReportsManagement", "EXPIRING ITEMS IN (%1) DAYS").arg(typed),
                                    expiringStockStatement(today.addDays(days)));
         },
         true},
        {QT_TRANSLATE_NOOP("ReportsManagement", "Stock Expiring in Next Six Months"), "radioStockExpiringInNextSixMonths", StockList::NoNumber,
         [](int, const QString&, const QDate& today) {
             // QDate::addMonths clamps to the month's last day, so 31 August gives the last day of
             // February.
             return stockListReport(QCoreApplication::translate("ReportsManagement", "EXPIRING ITEMS IN SIX MONTHS"),
                                    expiringStockStatement(today.addMonths(6)));
         }},
        {QT_TRANSLATE_NOOP("ReportsManagement", "Out of Stock Products"), "radioOutofStock", StockList::NoNumber,
         [](int, const QString&, const QDate&) {
             return stockListReport(QCoreApplication::translate("ReportsManagement", "OUT OF STOCK ITEMS"), outOfStockStatement());
         }},
    };
}

ReportDefinition stockCountAndValueReport(const QString& title, const Money& money)
{
    ReportDefinition report;
    report.title = title;
    report.statement = {stockValueStatement(money), {}};
    report.summary = ReportSummary::StockValue;
    report.filter = ReportFilter::Category;
    // The column list fixes the order and the cell formats of the stock value report's six
    // columns.
    report.columns = {{QStringLiteral("STOCK CODE")},
                      {QStringLiteral("PRODUCT")},
                      {QStringLiteral("QUANTITY"), CellFormat::Count},
                      {QStringLiteral("PURCHASE COST"), CellFormat::Money},
                      {QStringLiteral("SALE VALUE"), CellFormat::Money},
                      {QStringLiteral("STOCK VALUE"), CellFormat::Money}};
    return report;
}
