/*
 * Computes a sale line's money and stock limits from a batch and the cashier's request, rounding
 * through the Money member to the configured places. lineAmounts builds on unitPrice and
 * grossAmount, so the price, discount, net and tax of a line all come from one unit price. limit
 * checks quantities against maxSubUnits and figures against maxAmount. The tax switch is applied
 * in effectiveTaxRate, which every tax amount passes through.
 */
#include "pos/logic/salecalculator.h"

#include "foundation/logic/numberrules.h"

#include <QLocale>

#include <cmath>
#include <limits>

SaleCalculator::SaleCalculator(int decimalPlaces, int roundingMode, bool taxEnabled)
    : m_money(decimalPlaces, roundingMode)
    , m_taxEnabled(taxEnabled)
{
}

double SaleCalculator::effectiveTaxRate(double taxRate) const
{
    return m_taxEnabled ? taxRate : 0.0;
}

double SaleCalculator::priceWithTax(double salePrice, double taxRate) const
{
    return m_money.withTax(salePrice, effectiveTaxRate(taxRate));
}

double SaleCalculator::unitPrice(const StockRecord& stock, const LineRequest& request) const
{
    const double rate = effectiveTaxRate(stock.taxRate);
    // Both sides are compared after rounding. If priceWithTax gives 11.50 for a stock price of
    // 10.00, a typed 11.5 matches, so the line charges 10.00 rather than a price derived back from
    // 11.50.
    const bool typedOwnPrice = request.customPrice
        && toPlaces(request.priceWithTax) == priceWithTax(stock.salePrice, stock.taxRate);
    return request.customPrice && !typedOwnPrice ? m_money.withoutTax(request.priceWithTax, rate)
                                                 : toPlaces(stock.salePrice);
}

double SaleCalculator::grossAmount(const StockRecord& stock, const LineRequest& request) const
{
    const double price = unitPrice(stock, request);
    // Sub items are charged at their share of the unit price. For example, 2 units and 3 sub items
    // at price 12 with 6 per unit give 3 * 2 + 2 * 12 = 30. The result is not rounded here.
    return request.subQuantity * (price / stock.itemsPerUnit) + request.quantity * price;
}

LineAmounts SaleCalculator::lineAmounts(const StockRecord& stock, const LineRequest& request) const
{
    LineAmounts amounts;
    amounts.taxRate = effectiveTaxRate(stock.taxRate);
    amounts.salePrice = unitPrice(stock, request);
    const double gross = grossAmount(stock, request);

    double discount;
    // An amount discount wins over any percentage. Otherwise the typed percentage applies, or the
    // batch's own discount when none was typed.
    if (request.amountDiscount > 0.0) {
        discount = request.amountDiscount;
    } else {
        const double percent = request.percentDiscount > 0.0 ? request.percentDiscount : stock.discount;
        discount = Money::percentOf(gross, percent);
    }

    // The sign is applied after the discount, and tax is taken from the signed net, so a return's
    // net, tax and purchase value come out negative.
    const double sign = request.isReturn ? -1.0 : 1.0;
    const double net = sign * (gross - discount);
    const double tax = m_money.tax(net, amounts.taxRate);
    const double purchaseValue = sign
        * (request.subQuantity * (stock.purchasePrice / stock.itemsPerUnit) + request.quantity * stock.purchasePrice);

    amounts.discount = toPlaces(discount);
    amounts.subTotal = toPlaces(net);
    amounts.tax = toPlaces(tax);
    amounts.purchaseSubTotal = toPlaces(purchaseValue);
    // The total is built from the stored figures, so that the running totals
    // always equal the sum of the stored lines.
    amounts.lineTotal = amounts.subTotal + amounts.tax;
    return amounts;
}

SaleCalculator::Limit SaleCalculator::limit(const StockRecord& stock, const LineRequest& request) const
{
    // Counting in 64 bits means a large typed quantity times the items per unit cannot wrap before
    // the comparison.
    const qint64 requested = subUnits(request.quantity, request.subQuantity, stock.itemsPerUnit);
    if (requested == 0)
        return Limit::NoQuantity;
    if (requested > maxSubUnits(stock, request.isReturn))
        return Limit::TooManyUnits;
    // As stored: a price just below a limit may round up to it.
    const double price = toPlaces(request.customPrice ? request.priceWithTax : stock.salePrice);
    // Negated, so that NaN fails too.
    if (!(qAbs(price) < maxAmount() && qAbs(toPlaces(grossAmount(stock, request))) < maxAmount()))
        return Limit::AmountTooLarge;
    // Because this check follows the amount check, a price at or above maxAmount reports
    // AmountTooLarge.
    if (request.customPrice && !(qAbs(price) < maxTypedPrice()))
        return Limit::PriceTooLarge;
    return Limit::Fits;
}

SaleCalculator::StoredField SaleCalculator::brokenStoredNumber(const StockRecord& stock) const
{
    const int digits = m_money.decimalPlaces();
    const QLocale c = QLocale::c();
    // The checks run in a fixed order: sale price, then discount, then the tax rate, which is
    // checked only while tax is enabled.
    if (!NumberRules::broken(NumberRules::Kind::Price, stock.salePrice, digits, c).isEmpty())
        return StoredField::SalePrice;
    if (!NumberRules::broken(NumberRules::Kind::Discount, stock.discount, digits, c).isEmpty())
        return StoredField::Discount;
    if (m_taxEnabled && !NumberRules::broken(NumberRules::Kind::TaxRate, stock.taxRate, digits, c).isEmpty())
        return StoredField::TaxRate;
    return StoredField::None;
}

double SaleCalculator::maxTypedPrice() const
{
    // At 2 places maxAmount is 10^13, so a typed price stays below 10^9.
    return maxAmount() / 10000;
}

int SaleCalculator::maxUnits(const StockRecord& stock, bool isReturn)
{
    // Only whole units are counted: 100 allowed sub-units at 6 per unit give 16. qMax keeps the
    // divisor at 1 or more.
    return static_cast<int>(maxSubUnits(stock, isReturn) / qMax(1, stock.itemsPerUnit));
}

qint64 SaleCalculator::maxSubUnits(const StockRecord& stock, bool isReturn)
{
    const qint64 held = subUnits(stock.quantity, stock.subItems, stock.itemsPerUnit);
    const qint64 most = std::numeric_limits<int>::max();
    const qint64 least = std::numeric_limits<int>::min();
    // A batch whose stock in sub-units passes an int takes no line: its stored change would not fit.
    if (held > most || held < least)
        return 0;
    // A return adds to the stock, so its room runs up to the int maximum. A sale removes stock, so
    // its room runs down to the int minimum. Both are capped at kMostSubItems.
    return qBound<qint64>(0, isReturn ? most - held : held - least, kMostSubItems);
}

double SaleCalculator::maxAmount() const
{
    // At 2 places this is 10^13. From 15 places on, the exponent stays at 0, giving 1.
    return std::pow(10.0, qMax(0, 15 - m_money.decimalPlaces()));
}

qint64 SaleCalculator::subUnits(qint64 quantity, qint64 subItems, int itemsPerUnit)
{
    // For example, 3 units and 2 sub items at 6 per unit give 20.
    return quantity * itemsPerUnit + subItems;
}

StockUnits SaleCalculator::split(int subUnits, int itemsPerUnit)
{
    // Integer division truncates toward zero, so -20 at 6 per unit splits into -3 and -2.
    return {subUnits / itemsPerUnit, subUnits % itemsPerUnit};
}
