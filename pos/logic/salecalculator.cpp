#include "pos/logic/salecalculator.h"

#include "foundation/logic/rounding.h"

SaleCalculator::SaleCalculator(int decimalPlaces, int roundingMode, bool taxEnabled)
    : m_decimalPlaces(decimalPlaces)
    , m_roundingMode(roundingMode)
    , m_taxEnabled(taxEnabled)
{
}

int SaleCalculator::roundingModeFromSetting(const QString& setting)
{
    if (setting == QLatin1String("round_down"))
        return RoundDown;
    if (setting == QLatin1String("round_up"))
        return RoundUp;
    return RoundHalfAway;
}

double SaleCalculator::toPlaces(double value) const
{
    return QString::number(value, 'f', qMax(0, m_decimalPlaces)).toDouble();
}

double SaleCalculator::applyRounding(double value) const
{
    switch (m_roundingMode) {
    case RoundUp:
        return roundUp(value, m_decimalPlaces);
    case RoundDown:
        return roundDown(value, m_decimalPlaces);
    default:
        return roundHalfAway(value, m_decimalPlaces);
    }
}

double SaleCalculator::effectiveTaxRate(double taxRate) const
{
    return m_taxEnabled ? taxRate : 0.0;
}

double SaleCalculator::priceWithTax(double salePrice, double taxRate) const
{
    StockRecord unit;
    unit.salePrice = salePrice;
    unit.taxRate = taxRate;
    return lineAmounts(unit, LineRequest()).lineTotal;
}

LineAmounts SaleCalculator::lineAmounts(const StockRecord& stock, const LineRequest& request) const
{
    LineAmounts amounts;
    amounts.taxRate = effectiveTaxRate(stock.taxRate);

    const bool typedOwnPrice = request.customPrice
        && toPlaces(request.priceWithTax) == toPlaces(priceWithTax(stock.salePrice, stock.taxRate));
    const double unitPrice = request.customPrice && !typedOwnPrice
        ? toPlaces(request.priceWithTax / (amounts.taxRate / 100.0 + 1.0))
        : toPlaces(stock.salePrice);
    amounts.salePrice = unitPrice;

    const int itemsPerUnit = stock.itemsPerUnit;
    const double gross = request.subQuantity * (unitPrice / itemsPerUnit) + request.quantity * unitPrice;

    double discount;
    if (request.amountDiscount > 0.0) {
        discount = request.amountDiscount;
    } else {
        const double percent = request.percentDiscount > 0.0 ? request.percentDiscount : stock.discount;
        discount = percent / 100.0 * gross;
    }

    const double sign = request.isReturn ? -1.0 : 1.0;
    const double net = sign * (gross - discount);
    const double tax = applyRounding(net * amounts.taxRate / 100.0);
    const double purchaseValue = sign
        * (request.subQuantity * (stock.purchasePrice / itemsPerUnit) + request.quantity * stock.purchasePrice);

    amounts.discount = toPlaces(discount);
    amounts.subTotal = toPlaces(net);
    amounts.tax = toPlaces(tax);
    amounts.purchaseSubTotal = toPlaces(purchaseValue);
    // The total is built from the stored figures, so that the running totals
    // always equal the sum of the stored lines.
    amounts.lineTotal = amounts.subTotal + amounts.tax;
    return amounts;
}

int SaleCalculator::subUnits(int quantity, int subItems, int itemsPerUnit)
{
    return quantity * itemsPerUnit + subItems;
}

StockUnits SaleCalculator::split(int subUnits, int itemsPerUnit)
{
    return {subUnits / itemsPerUnit, subUnits % itemsPerUnit};
}
