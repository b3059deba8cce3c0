#include "reports/logic/salessummary.h"

#include "foundation/logic/money.h"
#include "foundation/logic/sqlcall.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>

namespace {

// The columns of financialSummaryStatement, in its order.
enum SummaryColumn { Sales, Discount, PurchaseCost, SalesTax, ItemsSold, Returns, ItemsReturned, Expenses };

} // namespace

bool SalesSummary::read(const QSqlDatabase& sales, const QSqlDatabase& inventory, const QDate& start,
                        const QDate& end)
{
    *this = SalesSummary();
    QVariantList values;
    // Prepared and run in one round trip: the report waits for nothing else before its viewer.
    DirectCall call(sales, positionalText(financialSummaryStatement(start, end, quotedDatabaseName(inventory)), &values));
    for (const QVariant& value : values)
        call.bind(value);
    if (!call.exec())
        return false;
    if (!call.next())
        return true;
    totalSales = call.value(Sales).toDouble();
    discount = call.value(Discount).toDouble();
    purchaseCost = call.value(PurchaseCost).toDouble();
    salesTax = call.value(SalesTax).toDouble();
    itemsSold = call.value(ItemsSold).toLongLong();
    itemsReturned = call.value(ItemsReturned).toLongLong();
    expenses = call.value(Expenses).toDouble();
    expensesRead = true;
    return true;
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
