#pragma once

#include "reports/logic/reportstatements.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVector>

// How a column's cells show: money in the locale's fixed notation with
// "decimal_places" digits, counts as locale integers with group separators,
// dates in the user's date format (sorted as dates), anything else as stored.
enum class CellFormat { Plain, Money, Count, Date };

struct ReportColumn
{
    QString title; // the statement's name for the column, which heads it in the table and the printout
    CellFormat format = CellFormat::Plain;
};

enum class ReportSource { Sales, Inventory };

// The figures a report shows and prints above its table: a financial report's
// period and sums, an expense report's total, or the stock's count and value.
enum class ReportSummary { None, Financial, Expenses, StockValue };

// What the viewer offers to narrow a stock report's rows by (appended to its
// statement, which then ends inside its WHERE clause).
enum class ReportFilter { None, Vendor, Category };

// What a report is: its statement and the database it runs on, its title, the
// grouping it shows, its columns, its summary and its filter. The viewer shows
// any definition it is handed; nothing about a report lives in the viewer or
// the process.
struct ReportDefinition
{
    QString title;
    QString groupingTitle; // printed above a financial report's table, e.g. "RESULTS GROUPED BY CATEGORY"
    BoundStatement statement;
    ReportSource source = ReportSource::Inventory;
    QVector<ReportColumn> columns; // a column of the statement not listed here shows as stored
    ReportSummary summary = ReportSummary::None;
    ReportFilter filter = ReportFilter::None;

    CellFormat formatOf(const QString& columnTitle) const;
};

// The heading a report's column shows and prints for the statement's name of
// it: the canned reports' names translated, any other name as it is.
QString columnHeading(const QString& name);

// One way to group a period's sale lines: its first column (its title and the
// expression it shows, a date column in the user's date format) and what the
// lines are grouped by. Caption and grouping title are translated in the
// viewer's context.
struct SalesGrouping
{
    const char* caption;
    const char* groupingTitle;
    const char* column;
    const char* expression;
    const char* groupBy;
    bool dateColumn = false;
};

inline constexpr SalesGrouping salesByDate{QT_TRANSLATE_NOOP("ReportViewer", "Date"),
                                           QT_TRANSLATE_NOOP("ReportViewer", "RESULTS GROUPED BY DATE"), "DATE",
                                           "TIME_STAMP", "date(TIME_STAMP)", true};
inline constexpr SalesGrouping salesByUser{QT_TRANSLATE_NOOP("ReportViewer", "User"),
                                           QT_TRANSLATE_NOOP("ReportViewer", "RESULTS GROUPED BY USER"), "USER",
                                           "USER_ID", "USER_ID"};
inline constexpr SalesGrouping salesByCustomer{QT_TRANSLATE_NOOP("ReportViewer", "Customer"),
                                               QT_TRANSLATE_NOOP("ReportViewer", "RESULTS GROUPED BY CUSTOMER"),
                                               "CUSTOMER", "CUSTOMER", "CUSTOMER"};
inline constexpr SalesGrouping salesByProduct{QT_TRANSLATE_NOOP("ReportViewer", "Product"),
                                              QT_TRANSLATE_NOOP("ReportViewer", "RESULTS GROUPED BY PRODUCT"),
                                              "PRODUCT", "si.PRODUCT_NAME", "si.PRODUCT_NAME"};
inline constexpr SalesGrouping salesByCategory{QT_TRANSLATE_NOOP("ReportViewer", "Category"),
                                               QT_TRANSLATE_NOOP("ReportViewer", "RESULTS GROUPED BY CATEGORY"),
                                               "CATEGORY", "si.CATEGORY", "si.CATEGORY"};

// How a grouping's groups read in parts of its period are added up
// (addedGroups): largest amount first, or as read, each where it first came,
// for a grouping whose statements give its own order (by date).
enum class GroupOrder { LargestFirst, AsRead };
inline GroupOrder groupOrderOf(const SalesGrouping& grouping)
{
    return grouping.dateColumn ? GroupOrder::AsRead : GroupOrder::LargestFirst;
}

// The groupings the viewer offers, in its order; it shows salesByCategory first.
QVector<SalesGrouping> salesGroupings();

// The grouping's sales of the period (group, SALES, ITEMS SOLD, [SUB ITEMS SOLD,]
// DISCOUNT, PURCHASE COST) or its returns (group, RETURNS, ITEMS RETURNED[, SUB
// ITEMS RETURNED]), largest amount first; a grouping by date in date order. Sales count as in salesLinesStatement.
// A part of a longer period (PeriodRead) also gives its group's collation key
// last, as GROUP KEY (kGroupKeyColumn), so that the parts' groups are added up
// as the server groups them (by case, accents or trailing spaces alike).
ReportDefinition salesGroupingReport(const SalesGrouping& grouping, const QString& title, const QDate& start,
                                     const QDate& end, bool returns, bool subItems, bool part = false);
inline constexpr char kGroupKeyColumn[] = "GROUP KEY";
// The SQL of a group's collation key (GROUP KEY), NULL for a group without a name.
QString groupKeyExpression(const SalesGrouping& grouping);

// A financial report's opening read in one pass over the period's lines: the
// sold columns of salesGroupingReport (its part's, with the group key), then
// SALES TAX (kSalesTaxColumn) and RETURNED (salesAndReturnsStatement), a
// grouping by date in date order. Rows of
// returned lines (RETURNED 1) hold their returns and items returned in the
// columns SALES and ITEMS SOLD. financialPass adds the rows up.
BoundStatement financialPassStatement(const SalesGrouping& grouping, const QDate& start, const QDate& end,
                                      bool subItems);
inline constexpr char kSalesTaxColumn[] = "SALES TAX";

// By category, then in the order they were entered: without an order the
// server's plan decides, and a range on the date index changes it.
inline constexpr ExpenseGrouping expensesOneByOne{QT_TRANSLATE_NOOP("ReportViewer", "Individual expenses"),
                                                  "c.NAME AS 'CATEGORY', AMOUNT, DESCRIPTION, {date} ",
                                                  "CATEGORY|AMOUNT|DESCRIPTION|DATE", "AMOUNT",
                                                  " ORDER BY c.NAME, e.ID"};
inline constexpr ExpenseGrouping expensesByCategory{QT_TRANSLATE_NOOP("ReportViewer", "Category"),
                                                    "c.NAME AS 'CATEGORY', SUM(AMOUNT) AS 'TOTAL EXPENSES'  ",
                                                    "CATEGORY|TOTAL EXPENSES", "TOTAL EXPENSES",
                                                    " GROUP BY CATEGORY_ID  ORDER BY AMOUNT DESC "};
inline constexpr ExpenseGrouping expensesByDate{QT_TRANSLATE_NOOP("ReportViewer", "Date"),
                                                "{date}, SUM(AMOUNT) AS 'TOTAL EXPENSES'  ", "DATE|TOTAL EXPENSES",
                                                "TOTAL EXPENSES", " GROUP BY date(DATED)  ORDER BY date(DATED) "};

// The expense groupings the viewer offers, in its order; it shows the first.
QVector<ExpenseGrouping> expenseGroupings();

// A period's expenses in the grouping, its money column in money format, its DATE a date.
ReportDefinition expenseGroupingReport(const ExpenseGrouping& grouping, const QString& title, const QDate& start,
                                       const QDate& end);

// A stock list (lowStockStatement and its kind): its QUANTITY counted, its
// EXPIRY a date, the rest as stored, filtered by vendor.
ReportDefinition stockListReport(const QString& title, const QString& statement);

// One stock list of the reports page: the caption of its choice (translated in
// the page's context), the whole number it asks for first, and its report for
// the number as typed (today the day it is asked on).
struct StockList
{
    enum Ask {
        NoNumber,
        StockLevel, // a whole number is required
        Days,       // a whole number, or nothing for the stock already expired
    };
    const char* caption;
    const char* objectName; // the radio button's on the reports page
    Ask ask;
    ReportDefinition (*report)(int number, const QString& typed, const QDate& today);
    bool chosenAtFirst = false; // the page's choice when it opens
};

// The stock lists the reports page offers, in its order.
QVector<StockList> stockLists();
// The stock count and value (stockValueStatement), with its totals, filtered by category.
ReportDefinition stockCountAndValueReport(const QString& title, const Money& money);
