#include "foundation/logic/rounding.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// 10 to the power |digits|, exact in a double up to 22 digits.
double powerOfTen(int digits)
{
    double result = 1.0;
    double base = 10.0;
    unsigned magnitude = static_cast<unsigned>(std::abs(digits));
    while (magnitude) {
        if (magnitude & 1u)
            result *= base;
        magnitude >>= 1;
        if (magnitude)
            base *= base;
    }
    return result;
}

// Removes the representation error of a scaled amount: 1.1 * 100 is
// 110.00000000000001 in doubles and must count as 110, and 1.005 * 100
// (100.49999999999999) as 100.5. Fifteen significant digits are all a double
// holds reliably, so the noise lies beyond them.
double withoutNoise(double scaled)
{
    if (!std::isfinite(scaled))
        return scaled;
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", scaled);
    return std::strtod(text, nullptr);
}

template <typename Step>
double roundWith(double value, int digits, Step step)
{
    const bool negative = value < 0.0;
    const double magnitude = negative ? -value : value;
    const double power = powerOfTen(digits);
    // Negative digits divide by the exact power instead of multiplying by an
    // inexact 0.1, 0.01, ...
    const double scaled = withoutNoise(digits >= 0 ? magnitude * power : magnitude / power);
    const double stepped = step(scaled);
    const double rounded = withoutNoise(digits >= 0 ? stepped / power : stepped * power);
    return negative ? -rounded : rounded;
}

} // namespace

double roundHalfAway(double value, int digits)
{
    return roundWith(value, digits, [](double x) { return std::floor(x + 0.5); });
}

double roundUp(double value, int digits)
{
    return roundWith(value, digits, [](double x) { return std::ceil(x); });
}

double roundDown(double value, int digits)
{
    return roundWith(value, digits, [](double x) { return std::floor(x); });
}
