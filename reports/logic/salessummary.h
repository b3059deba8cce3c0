#pragma once

#include "reports/logic/reportveiwermodel.h"

#include <QDate>
#include <QString>
#include <QVector>


class QLocale;
class QSqlDatabase;
class QSqlQuery;
class QVariant;

// The figures at the head of a financial report, as the report shows them.
struct SummaryTexts
{
    QString totalSales;
    QString purchaseCost;
    QString discount;
    QString salesTax;
    QString itemsSold;
    QString itemsReturned;
    QString netSales; // total sales less the purchase cost of the sold items, as both show
};

// The sums of a period's sale lines, sales and returns apart, and of its
// expenses. Sold lines count once their sale's payment was saved (not a sale
// still open on a till, nor a parked one); returned lines count whatever their
// sale. A period without lines or expenses sums to 0.
struct SalesSummary
{
    double totalSales = 0;   // net amount plus tax
    double discount = 0;
    double purchaseCost = 0;
    double salesTax = 0;
    qlonglong itemsSold = 0;
    qlonglong itemsReturned = 0;
    double expenses = 0;
    bool expensesRead = false;

    // The period's expenses from the row of expenseTotalStatement, read
    // elsewhere (AsideRead); 0 when there are none, not read when it failed.
    void takeExpenses(QSqlQuery rows);

    // Total sales with finalAmountPrecision digits, the other amounts with
    // decimalPlaces digits, the counts as integers; all in the locale. Net
    // sales is the shown total sales less the shown purchase cost (returns are
    // not subtracted), each rounded by the money module, never read back from
    // its text.
    SummaryTexts texts(const QLocale& locale, int decimalPlaces, int finalAmountPrecision) const;
    // The expenses as expenseTotalText shows them: "0" when they were not read.
    QString expensesText(const QLocale& locale, int decimalPlaces) const;
};

// A financial report's opening read (financialPassStatement over the period's
// parts, read elsewhere: PeriodRead): the groups of sold lines added up as
// addedGroups adds them, and the period's sums of sold and returned lines,
// added up through the money module. The expenses are read apart.
struct FinancialPass
{
    AddedGroups sold;
    SalesSummary summary;
};
FinancialPass financialPass(QVector<QSqlQuery> parts, GroupOrder order = GroupOrder::LargestFirst);

// The summary as the viewer keeps it: empty amounts become "0.0" (total sales)
// or "0.00", an empty count of items sold "0".
SummaryTexts summaryWithDefaults(SummaryTexts texts);

// The stock report's totals as read (stockCountStatement, stockValueSumStatement):
// the count of items, and their purchase value with decimalPlaces digits; "0"
// each when there is none.
struct StockTotals
{
    QString count;
    QString value;
};
StockTotals stockTotals(const QVariant& count, const QVariant& value, const QLocale& locale, int decimalPlaces);

// The expense total of a period as read (expenseTotalStatement), as the reports
// show it, with decimalPlaces digits ("0" when there is none).
QString expenseTotalText(const QVariant& total, const QLocale& locale, int decimalPlaces);

// The first column of the first row read, invalid without a row.
QVariant firstValueOf(QSqlQuery rows);
