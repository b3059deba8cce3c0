#include "reports/logic/salessummary.h"

#include "foundation/logic/sqlcall.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>

namespace {

const char SALES_SUMS[] =
    "SELECT SUM(SUB_TOTAL+SUB_TAX) AS 'TOTAL SALES', SUM(DISCOUNT) AS 'TOTAL DISCOUNT',  SUM(PURCHASE_SUB_TOTAL) AS "
    "'TOTAL PURCHASE COST', SUM(SUB_TAX) AS 'TOTAL SALES TAX' , SUM(QUANTITY) AS 'ITEMS SOLD' FROM tblSalesInvoice as "
    "si, tblSalesTransactions as st WHERE RETURNED = 0 AND date(st.TIME_STAMP) BETWEEN date(:start) AND date(:end) "
    "AND si.TRANSACTION_ID = st.ID";

const char RETURN_SUMS[] =
    "SELECT SUM(SUB_TOTAL+SUB_TAX) AS 'TOTAL RETURNS',  SUM(QUANTITY) AS 'ITEMS RETURNED' FROM tblSalesInvoice as si, "
    "tblSalesTransactions as st WHERE RETURNED = 1 AND date(st.TIME_STAMP) BETWEEN date(:start) AND date(:end) AND "
    "si.TRANSACTION_ID = st.ID";

// Runs one of the period's sum statements; false when it failed. A statement
// that fails or returns no row leaves its sums at zero.
bool readSums(SqlCall* call, const QDate& start, const QDate& end)
{
    call->bind(QStringLiteral(":start"), start.toString(QStringLiteral("yyyy-MM-dd")));
    call->bind(QStringLiteral(":end"), end.toString(QStringLiteral("yyyy-MM-dd")));
    if (!call->exec())
        return false;
    call->next();
    return true;
}

} // namespace

bool SalesSummary::read(const QSqlDatabase& sales, const QDate& start, const QDate& end)
{
    SqlCall sold(sales, QLatin1String(SALES_SUMS));
    if (!readSums(&sold, start, end))
        return false;
    totalSales = sold.value(0).toDouble();
    discount = sold.value(1).toDouble();
    purchaseCost = sold.value(2).toDouble();
    salesTax = sold.value(3).toDouble();
    itemsSold = sold.value(4).toLongLong();

    SqlCall returned(sales, QLatin1String(RETURN_SUMS));
    if (!readSums(&returned, start, end))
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
