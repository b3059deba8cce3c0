#include "reports/logic/salessummary.h"

#include "foundation/logic/sqlcall.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>

namespace {

// Runs one of the period's sum statements; false when it failed. A statement
// that returns no row leaves its sums at zero.
bool readSums(SqlCall* call, const BoundStatement& statement)
{
    if (!execBound(call, statement))
        return false;
    call->next();
    return true;
}

} // namespace

bool SalesSummary::read(const QSqlDatabase& sales, const QDate& start, const QDate& end)
{
    const BoundStatement soldSums = salesSumsStatement(start, end);
    SqlCall sold(sales, soldSums.text);
    if (!readSums(&sold, soldSums))
        return false;
    totalSales = sold.value(0).toDouble();
    discount = sold.value(1).toDouble();
    purchaseCost = sold.value(2).toDouble();
    salesTax = sold.value(3).toDouble();
    itemsSold = sold.value(4).toLongLong();

    const BoundStatement returnSums = returnSumsStatement(start, end);
    SqlCall returned(sales, returnSums.text);
    if (!readSums(&returned, returnSums))
        return false;
    itemsReturned = returned.value(1).toLongLong();
    return true;
}

SummaryTexts SalesSummary::texts(const QLocale& locale, int decimalPlaces, int finalAmountPrecision) const
{
    return {locale.toString(totalSales, 'f', finalAmountPrecision), locale.toString(purchaseCost, 'f', decimalPlaces),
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
