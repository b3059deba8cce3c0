#include "reports/logic/salessummary.h"

#include "foundation/logic/money.h"
#include "foundation/logic/sqlcall.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>

bool SalesSummary::read(const QSqlDatabase& sales, const QDate& start, const QDate& end)
{
    const BoundStatement sums = periodSumsStatement(start, end);
    SqlCall call(sales, sums.text);
    if (!execBound(&call, sums))
        return false;
    // A statement that returns no row leaves the sums at zero.
    call.next();
    totalSales = call.value(QStringLiteral("TOTAL SALES")).toDouble();
    discount = call.value(QStringLiteral("TOTAL DISCOUNT")).toDouble();
    purchaseCost = call.value(QStringLiteral("TOTAL PURCHASE COST")).toDouble();
    salesTax = call.value(QStringLiteral("TOTAL SALES TAX")).toDouble();
    itemsSold = call.value(QStringLiteral("ITEMS SOLD")).toLongLong();
    itemsReturned = call.value(QStringLiteral("ITEMS RETURNED")).toLongLong();
    return true;
}

SummaryTexts SalesSummary::texts(const QLocale& locale, int decimalPlaces, int finalAmountPrecision) const
{
    return {fixedText(totalSales, finalAmountPrecision, locale), locale.toString(purchaseCost, 'f', decimalPlaces),
            locale.toString(discount, 'f', decimalPlaces),          locale.toString(salesTax, 'f', decimalPlaces),
            locale.toString(itemsSold),                              locale.toString(itemsReturned)};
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
    return texts;
}

QString netSalesText(const SummaryTexts& texts, const QLocale& locale, int decimalPlaces)
{
    const double net = locale.toDouble(texts.totalSales) - locale.toDouble(texts.purchaseCost);
    return locale.toString(net, 'f', decimalPlaces);
}

QString expenseTotalText(const QSqlDatabase& inventory, const QDate& start, const QDate& end, const QLocale& locale,
                         int decimalPlaces)
{
    const QVariant total = firstValue(expenseTotalStatement(start, end), inventory);
    if (!total.isValid())
        return QStringLiteral("0");
    return locale.toString(total.toDouble(), 'f', decimalPlaces);
}
