#pragma once

#include <QString>

// Conversions between prices with and without tax, rounded to the price digits
// by the mode of the "tax_rounding_off" setting.
namespace StockPricing {

enum RoundingMode {
    RoundHalfAway = 0,
    RoundDown = 1,
    RoundUp = 2,
};

// "round_down" -> RoundDown, "round_up" -> RoundUp, anything else RoundHalfAway.
int roundingModeFromSetting(const QString& setting);

double roundByMode(double value, int mode, int digits);

// The price times (1 + rate / 100), rounded by the mode.
double priceWithTax(double price, double ratePercent, int mode, int digits);

// The price without tax of a tax-inclusive price, rounded half away from zero
// whatever the mode.
double priceWithoutTax(double priceWithTax, double ratePercent, int digits);

} // namespace StockPricing
