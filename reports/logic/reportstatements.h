#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

class Money;
class QSqlDatabase;
class QSqlQueryModel;
class SqlCall;

// The report viewer's and the canned reports' statements, free of widgets.
// Periods are whole days, both ends included; dates and ids are bound values.

// A statement with the values of its named placeholders.
struct BoundStatement
{
    QString text;
    QVariantMap values;
};

// One way to show a period's expenses: the caption of its choice (translated
// in the viewer's context), its columns ("{date}" stands for DATED as DATE in
// the user's date format) with their titles in order and the one that holds
// money, and what follows the period: its grouping and order, or nothing for
// each expense on its own.
struct ExpenseGrouping
{
    const char* caption;
    const char* select;
    const char* titles; // separated by '|'
    const char* moneyTitle;
    const char* tail;
};

// "SELECT " + select over the period's sale lines, returned ones or the others,
// grouped by groupBy, the largest amount (net plus tax) first or, inGroupOrder,
// in the order of groupBy (a date's). A sold line
// counts once its sale's payment was saved, to be paid later too: not while the
// sale is open on a till or parked. Returned lines count whatever their sale.
BoundStatement salesLinesStatement(const QString& select, const QString& groupBy, const QDate& start,
                                   const QDate& end, bool returns, bool inGroupOrder = false);
BoundStatement expenseGroupingStatement(const ExpenseGrouping& grouping, const QDate& start, const QDate& end);
// One row: the period's sales (net plus tax), discount, purchase cost, tax and
// items sold, of the lines salesLinesStatement counts as sold; then its
// returns (net plus tax) and items returned. Sums over no line are NULL.
BoundStatement periodSumsStatement(const QDate& start, const QDate& end);
// One row: the sum of the period's expenses (NULL without any).
BoundStatement expenseTotalStatement(const QDate& start, const QDate& end);
// "SELECT " + select over the period's lines that salesLinesStatement counts,
// sold and returned ones alike, grouped by groupBy and by RETURNED, which the
// statement adds as its last column (0 sold, 1 returned); unordered unless
// inGroupOrder (by groupBy). One pass over the period gives a financial
// report's grouping and its head.
BoundStatement salesAndReturnsStatement(const QString& select, const QString& groupBy, const QDate& start,
                                        const QDate& end, bool inGroupOrder = false);

// A stock statement (ending inside its WHERE clause, with tblInventory as i and
// tblProducts as p) narrowed to one vendor or, for the value report, one category.
BoundStatement stockFilterStatement(const QString& reportQuery, bool valueReport, const QVariant& id);
// One row each: the units and the purchase value of the stock, of one category
// when categoryId is valid.
BoundStatement stockCountStatement(const QVariant& categoryId = QVariant());
BoundStatement stockValueSumStatement(const QVariant& categoryId = QVariant());

// The stock lists of the reports page; each ends inside its WHERE clause.
// The level and the limit are written into the text: the viewer appends its
// filters to it, so it carries no bound values.
QString lowStockStatement(int level);
QString expiringStockStatement(const QDate& limit);
QString outOfStockStatement();
// The stock count and value: SALE VALUE what the till charges for one unit,
// with the product's tax; STOCK VALUE units times purchase price.
QString stockValueStatement(const Money& money);

// A typed whole number (a low-stock level, a number of days), blanks around
// it allowed; false for anything else, which leaves *number unchanged.
bool parseWholeNumber(const QString& text, int* number);

// The statement's text with each named placeholder turned into '?', and the
// values in the order of the '?', for a call that binds by position.
QByteArray positionalText(const BoundStatement& statement, QVariantList* values);

// Binds the statement's values to the call and runs it.
bool execBound(SqlCall* call, const BoundStatement& statement);
// The first column of the statement's first row; invalid when it failed or
// returned no row.
QVariant firstValue(const BoundStatement& statement, const QSqlDatabase& db);
