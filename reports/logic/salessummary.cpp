/*
 * Turns the raw reads of a financial report into sums and display texts. financialPass walks each
 * part's rows once. Sold rows go to a GroupAdder for the grouped table and are added into a
 * SalesSummary, while returned rows only add to the returned-item count. texts and expensesText
 * then format those sums for the viewer, and takeExpenses must run before expensesText for the
 * expenses to appear. The remaining free functions format single values that were read elsewhere.
 */
#include "reports/logic/salessummary.h"

#include "foundation/logic/money.h"
#include "reports/logic/reportdefinition.h"
#include "reports/logic/reportstatements.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

void SalesSummary::takeExpenses(QSqlQuery rows)
{
    const QVariant total = firstValueOf(rows);
    // Without a row the value is invalid, expensesRead stays false, and expensesText shows "0".
    expensesRead = total.isValid();
    expenses = total.toDouble();
}

FinancialPass financialPass(QVector<QSqlQuery> parts, GroupOrder order)
{
    FinancialPass pass;
    SalesSummary& sums = pass.summary;
    GroupAdder sold;
    // Sums over parts of a period in another order than the server's may differ in their last binary digit.
    const auto add = [](double* sum, const QVariant& part) { *sum = withoutNoise(*sum + part.toDouble()); };
    for (QSqlQuery& rows : parts) {
        const QSqlRecord record = rows.record();
        sold.startPart(record);
        // Columns are found by name in each part, so parts may order them differently. A missing
        // name gives -1, and value(-1) yields an invalid QVariant, which adds 0.
        const auto column = [&record](const char* name) { return record.indexOf(QLatin1String(name)); };
        const int amount = column("SALES");
        const int items = column("ITEMS SOLD");
        const int discount = column("DISCOUNT");
        const int cost = column("PURCHASE COST");
        const int tax = column(kSalesTaxColumn);
        const int returned = column("RETURNED");
        while (rows.next()) {
            // A returned row adds only its item count and skips both the grouped table and every
            // amount.
            if (rows.value(returned).toInt() == 1) {
                sums.itemsReturned += rows.value(items).toLongLong();
                continue;
            }
            // sold.add uses the positional layout set by startPart, not the names looked up here.
            sold.add(rows);
            add(&sums.totalSales, rows.value(amount));
            add(&sums.discount, rows.value(discount));
            add(&sums.purchaseCost, rows.value(cost));
            add(&sums.salesTax, rows.value(tax));
            sums.itemsSold += rows.value(items).toLongLong();
        }
    }
    pass.sold = sold.take(order);
    return pass;
}

SummaryTexts SalesSummary::texts(const QLocale& locale, int decimalPlaces, int finalAmountPrecision) const
{
    // Net sales is computed from the rounded figures so that it matches the two figures shown. For
    // example, a total of 10.456 at precision 2 gives 10.46 and a cost of 3.333 gives 3.33, so net
    // sales is 7.13.
    const double netSales = roundHalfAway(totalSales, finalAmountPrecision) - roundHalfAway(purchaseCost, decimalPlaces);
    return {fixedText(totalSales, finalAmountPrecision, locale),
            fixedText(purchaseCost, decimalPlaces, locale),
            fixedText(discount, decimalPlaces, locale),
            fixedText(salesTax, decimalPlaces, locale),
            locale.toString(itemsSold),
            locale.toString(itemsReturned),
            fixedText(netSales, decimalPlaces, locale)};
}

QString SalesSummary::expensesText(const QLocale& locale, int decimalPlaces) const
{
    return expensesRead ? expenseTotalText(expenses, locale, decimalPlaces) : QStringLiteral("0");
}

SummaryTexts summaryWithDefaults(SummaryTexts texts)
{
    // Only empty texts are replaced; any text with content, including "0", is kept.
    auto orDefault = [](QString* text, const char* fallback) {
        if (text->isEmpty())
            *text = QLatin1String(fallback);
    };
    orDefault(&texts.totalSales, "0.0");
    orDefault(&texts.purchaseCost, "0.00");
    orDefault(&texts.discount, "0.00");
    orDefault(&texts.salesTax, "0.00");
    // itemsReturned has no default and may stay empty.
    orDefault(&texts.itemsSold, "0");
    orDefault(&texts.netSales, "0.00");
    return texts;
}

StockTotals stockTotals(const QVariant& count, const QVariant& value, const QLocale& locale, int decimalPlaces)
{
    return {locale.toString(count.toLongLong()), locale.toString(value.toDouble(), 'f', decimalPlaces)};
}

QString expenseTotalText(const QVariant& total, const QLocale& locale, int decimalPlaces)
{
    return locale.toString(total.toDouble(), 'f', decimalPlaces);
}

QVariant firstValueOf(QSqlQuery rows)
{
    // Only the first row is read; any rows after it are ignored.
    return rows.next() ? rows.value(0) : QVariant();
}
