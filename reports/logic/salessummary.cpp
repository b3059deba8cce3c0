#include "reports/logic/salessummary.h"

#include "foundation/logic/money.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>
#include <QSqlQuery>

namespace {

// The columns of financialSummaryStatement, in its order.
enum SummaryColumn { Sales, Discount, PurchaseCost, SalesTax, ItemsSold, Returns, ItemsReturned, Expenses };

} // namespace

void SalesSummary::take(const QVector<QSqlQuery>& parts)
{
    *this = SalesSummary();
    // Sums over parts of a period in another order than the server's may differ in their last binary digit.
    const auto add = [](double* sum, const QVariant& part) { *sum = withoutNoise(*sum + part.toDouble()); };
    for (QSqlQuery rows : parts) {
        if (!rows.next())
            continue;
        add(&totalSales, rows.value(Sales));
        add(&discount, rows.value(Discount));
        add(&purchaseCost, rows.value(PurchaseCost));
        add(&salesTax, rows.value(SalesTax));
        itemsSold += rows.value(ItemsSold).toLongLong();
        itemsReturned += rows.value(ItemsReturned).toLongLong();
        add(&expenses, rows.value(Expenses));
        expensesRead = true;
    }
}

SummaryTexts SalesSummary::texts(const QLocale& locale, int decimalPlaces, int finalAmountPrecision) const
{
    const double netSales = roundHalfAway(totalSales, finalAmountPrecision) - roundHalfAway(purchaseCost, decimalPlaces);
    return {fixedText(totalSales, finalAmountPrecision, locale),
            fixedText(purchaseCost, decimalPlaces, locale),
            fixedText(discount, decimalPlaces, locale),
            fixedText(salesTax, decimalPlaces, locale),
            locale.toString(itemsSold),
            locale.toString(itemsReturned),
            fixedText(netSales, decimalPlaces, locale)};
}

namespace {

// An expense total as the viewer shows it: "0" when none was read.
QString expenseText(const QVariant& total, const QLocale& locale, int decimalPlaces)
{
    return total.isValid() ? locale.toString(total.toDouble(), 'f', decimalPlaces) : QStringLiteral("0");
}

} // namespace

QString SalesSummary::expensesText(const QLocale& locale, int decimalPlaces) const
{
    return expenseText(expensesRead ? QVariant(expenses) : QVariant(), locale, decimalPlaces);
}

SummaryTexts summaryWithDefaults(SummaryTexts texts)
{
    auto orDefault = [](QString* text, const char* fallback) {
        if (text->isEmpty())
            *text = QLatin1String(fallback);
    };
    orDefault(&texts.totalSales, "0.0");
    orDefault(&texts.purchaseCost, "0.00");
    orDefault(&texts.discount, "0.00");
    orDefault(&texts.salesTax, "0.00");
    orDefault(&texts.itemsSold, "0");
    orDefault(&texts.netSales, "0.00");
    return texts;
}

StockTotals stockTotals(const QSqlDatabase& inventory, const QVariant& categoryId, const QLocale& locale,
                        int decimalPlaces)
{
    return {locale.toString(firstValue(stockCountStatement(categoryId), inventory).toLongLong()),
            locale.toString(firstValue(stockValueSumStatement(categoryId), inventory).toDouble(), 'f',
                            decimalPlaces)};
}

QString expenseTotalText(const QSqlDatabase& inventory, const QDate& start, const QDate& end, const QLocale& locale,
                         int decimalPlaces)
{
    return expenseText(firstValue(expenseTotalStatement(start, end), inventory), locale, decimalPlaces);
}
