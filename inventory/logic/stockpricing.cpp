/*
 * Converts between prices with and without tax at a number of decimal digits. priceWithTax rounds
 * the price half away from zero and the tax by the setting's mode. priceWithoutTax divides, then
 * tries nearby prices until priceWithTax gives back the target.
 */
#include "inventory/logic/stockpricing.h"

#include "foundation/logic/rounding.h"

#include <cmath>

namespace StockPricing {

int roundingModeFromSetting(const QString& setting)
{
    if (setting == QLatin1String("round_down"))
        return RoundDown;
    if (setting == QLatin1String("round_up"))
        return RoundUp;
    return RoundHalfAway;
}

double roundByMode(double value, int mode, int digits)
{
    switch (mode) {
    case RoundUp:
        return roundUp(value, digits);
    case RoundDown:
        return roundDown(value, digits);
    default:
        return roundHalfAway(value, digits);
    }
}

double priceWithTax(double price, double ratePercent, int mode, int digits)
{
    const double unitPrice = roundHalfAway(price, digits);
    // Only the tax follows the mode: 9.99 at 7.5% has a tax of 0.74925, which becomes 0.74 when
    // rounding down, giving 10.73.
    return roundHalfAway(unitPrice + roundByMode(unitPrice * ratePercent / 100.0, mode, digits), digits);
}

double priceWithoutTax(double priceWithTax, double ratePercent, int mode, int digits)
{
    const double estimate = roundHalfAway(priceWithTax / (ratePercent / 100.0 + 1.0), digits);
    const double step = std::pow(10.0, -digits);
    const double target = roundHalfAway(priceWithTax, digits);
    // The rounded tax moves the price with tax by at most a step or two either way.
    for (const int offset : {0, -1, 1, -2, 2}) {
        const double candidate = roundHalfAway(estimate + offset * step, digits);
        if (StockPricing::priceWithTax(candidate, ratePercent, mode, digits) == target)
            return candidate;
    }
    return estimate;
}

} // namespace StockPricing
