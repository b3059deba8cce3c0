#include "inventory/logic/stockpricing.h"

#include "foundation/logic/rounding.h"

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
    return roundByMode(price * (ratePercent / 100.0 + 1.0), mode, digits);
}

double priceWithoutTax(double priceWithTax, double ratePercent, int digits)
{
    return roundHalfAway(priceWithTax / (ratePercent / 100.0 + 1.0), digits);
}

} // namespace StockPricing
