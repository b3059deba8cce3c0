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

// What the sale charges for one unit: the price at the digits plus its tax
// rounded by the mode.
double priceWithTax(double price, double ratePercent, int mode, int digits);

// The price at the digits whose price with tax is the given one, the nearest
// to the plain division; that division, rounded half away from zero, when no
// price gives it exactly.
double priceWithoutTax(double priceWithTax, double ratePercent, int mode, int digits);

} // namespace StockPricing
