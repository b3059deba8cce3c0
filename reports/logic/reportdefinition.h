#pragma once

#include "reports/logic/reportstatements.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVector>

// How a column's cells show: money in the locale's fixed notation with
// "decimal_places" digits, counts as locale integers with group separators,
// anything else as stored.
enum class CellFormat { Plain, Money, Count };

struct ReportColumn
{
    QString title; // the statement's name for the column, which heads it in the table and the printout
    CellFormat format = CellFormat::Plain;
};

enum class ReportSource { Sales, Inventory };

// What a report is: its statement and the database it runs on, its title, the
// grouping it shows and its columns. The viewer shows any definition it is
// handed; nothing about a report lives in the viewer or the process.
struct ReportDefinition
{
    QString title;
    QString groupingTitle; // printed above a financial report's table, e.g. "RESULTS GROUPED BY CATEGORY"
    BoundStatement statement;
    ReportSource source = ReportSource::Inventory;
    QVector<ReportColumn> columns; // a column of the statement not listed here shows as stored

    CellFormat formatOf(const QString& columnTitle) const;
};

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

// The groupings the viewer offers, in its order; it shows salesByCategory first.
QVector<SalesGrouping> salesGroupings();

// The grouping's sales of the period (group, SALES, ITEMS SOLD, [SUB ITEMS SOLD,]
// DISCOUNT, PURCHASE COST) or its returns (group, RETURNS, ITEMS RETURNED[, SUB
// ITEMS RETURNED]), largest amount first. Lines of every sale status count.
ReportDefinition salesGroupingReport(const SalesGrouping& grouping, const QString& title, const QDate& start,
                                     const QDate& end, bool returns, bool subItems);

// A period's expenses one by one (CATEGORY, AMOUNT, DESCRIPTION, DATE) or summed
// by category or date (the group, TOTAL EXPENSES).
ReportDefinition expenseGroupingReport(ExpenseGrouping grouping, const QString& title, const QDate& start,
                                       const QDate& end);

// A stock list (lowStockStatement and its kind): its QUANTITY counted, the rest as stored.
ReportDefinition stockListReport(const QString& title, const QString& statement);
// The stock count and value (stockValueStatement).
ReportDefinition stockCountAndValueReport(const QString& title, const Money& money);
