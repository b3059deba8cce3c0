#include "foundation/logic/money.h"

#include <QLocale>
#include <QSettings>
#include <QtNumeric>

#include <cmath>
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

// The integer nearest to the exact value hi + lo, where lo is hi's rounding
// error (or any number of its sign), ties to even as printf rounds them. hi is
// below 2^53, a multiple of its ulp: lo (at most half an ulp) decides only a
// hi that ends in exactly one half.
double nearestInteger(double hi, double lo)
{
    const double below = std::floor(hi);
    if (hi - below != 0.5 || lo == 0.0)
        return std::nearbyint(hi);
    return lo > 0.0 ? below + 1.0 : below;
}

} // namespace

double withoutNoise(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return value;
    const double magnitude = std::fabs(value);
    // The shift that brings 15 significant digits before the point. Near a
    // power of ten the logarithm may miss by one, where 14 or 16 digits round
    // to that same power.
    const int shift = 14 - static_cast<int>(std::floor(std::log10(magnitude)));
    // Beyond the exact powers of ten lie amounts far below any digit kept or
    // above any sum of money: the noise there changes no rounding step.
    if (shift > 22 || shift < -22)
        return value;
    const double power = powerOfTen(shift);
    // The scaled value and the sign of its error, which fma gives exactly.
    const double scaled = shift >= 0 ? magnitude * power : magnitude / power;
    const double error = shift >= 0 ? std::fma(magnitude, power, -scaled) : std::fma(-scaled, power, magnitude);
    const double digits = nearestInteger(scaled, error);
    // One correctly rounded operation of two exact numbers: the double nearest
    // to the 15-digit decimal.
    const double result = shift >= 0 ? digits / power : digits * power;
    return value < 0.0 ? -result : result;
}

namespace {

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

// The value as its text at the digits reads back: what a file holding that
// text gives.
double readBack(double value, int digits)
{
    return QString::number(value, 'f', digits).toDouble();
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

QString fixedText(double amount, int digits, const QLocale& locale)
{
    return locale.toString(roundHalfAway(amount, digits), 'f', digits);
}

double readAmount(const QString& text, const QLocale& locale, bool* ok)
{
    const QString typed = text.trimmed();
    double amount = locale.toDouble(typed, ok);
    if (*ok)
        return amount;
    // Without its group separators the text must be one the locale writes
    // exactly so: "1,2,3" is no amount, and the digits typed stay the digits.
    amount = locale.toDouble(QString(typed).remove(locale.groupSeparator()), ok);
    if (!*ok)
        return 0;
    const int point = typed.indexOf(locale.decimalPoint());
    const int digits = point < 0 ? 0 : typed.size() - point - 1;
    *ok = fixedText(amount, digits, locale) == typed;
    return *ok ? amount : 0;
}

QString ShownAmount::show(double amount, int digits, const QLocale& locale)
{
    m_amount = amount;
    m_text = fixedText(amount, digits, locale);
    m_shown = true;
    return m_text;
}

QString ShownAmount::showAll(double amount, int leastDigits, const QLocale& locale)
{
    int digits = qMax(0, leastDigits);
    while (digits < 15 && roundHalfAway(amount, digits) != withoutNoise(amount))
        ++digits;
    return show(amount, digits, locale);
}

double ShownAmount::read(const QString& fieldText, const QLocale& locale, bool* ok) const
{
    if (m_shown && fieldText == m_text) {
        *ok = true;
        return m_amount;
    }
    const double amount = readAmount(fieldText, locale, ok);
    *ok = *ok && qIsFinite(amount);
    return amount;
}

Money::Money(int decimalPlaces, int roundingMode)
    : m_decimalPlaces(decimalPlaces)
    , m_roundingMode(roundingMode)
{
}

Money Money::fromSettings(const QSettings& settings)
{
    return Money(settings.value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt(),
                 savedRoundingMode(settings));
}

int Money::roundingModeFromSetting(const QString& setting)
{
    if (setting == QLatin1String("round_down"))
        return RoundDown;
    if (setting == QLatin1String("round_up"))
        return RoundUp;
    return RoundHalfAway;
}

int Money::savedRoundingMode(const QSettings& settings)
{
    return roundingModeFromSetting(
        settings.value(QStringLiteral("tax_rounding_off"), QStringLiteral("round_up")).toString());
}

double Money::toPlaces(double value) const
{
    return roundHalfAway(value, m_decimalPlaces);
}

double Money::rounded(double value) const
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

double Money::tax(double amount, double ratePercent) const
{
    return rounded(amount * ratePercent / 100.0);
}

double Money::withTax(double price, double ratePercent) const
{
    const double unitPrice = toPlaces(price);
    return toPlaces(unitPrice + tax(unitPrice, ratePercent));
}

double Money::withoutTax(double priceWithTax, double ratePercent, bool* reachable) const
{
    const double estimate = toPlaces(priceWithTax / (ratePercent / 100.0 + 1.0));
    const double step = std::pow(10.0, -m_decimalPlaces);
    const double target = toPlaces(priceWithTax);
    // The price with tax grows with the price, and the plain division lies
    // within a step of the price that reaches it, if any does.
    for (const int offset : {0, -1, 1, -2, 2}) {
        const double candidate = toPlaces(estimate + offset * step);
        if (withTax(candidate, ratePercent) == target) {
            if (reachable)
                *reachable = true;
            return candidate;
        }
    }
    if (reachable)
        *reachable = false;
    return estimate;
}

double Money::withTaxOfExact(double price, int givenDigits, double ratePercent) const
{
    if (givenDigits <= m_decimalPlaces)
        return withTax(price, ratePercent);
    return toPlaces(price * (ratePercent / 100 + 1));
}

double Money::exactWithoutTax(double priceWithTax, double ratePercent, int* digits) const
{
    bool reachable = false;
    const double price = withoutTax(priceWithTax, ratePercent, &reachable);
    *digits = m_decimalPlaces;
    if (reachable)
        return price;
    const double exact = priceWithTax / (ratePercent / 100 + 1);
    const double target = toPlaces(priceWithTax);
    // Each digit more brings the product ten times closer to the price.
    *digits = m_decimalPlaces + 1;
    while (*digits < 12 && withTaxOfExact(readBack(exact, *digits), *digits, ratePercent) != target)
        ++*digits;
    return exact;
}

double Money::percentOf(double amount, double percent)
{
    return percent / 100.0 * amount;
}

QString Money::sqlWithTax(const QString& price, const QString& ratePercent) const
{
    const QString digits = QString::number(m_decimalPlaces);
    const QString unitPrice = QStringLiteral("ROUND(CAST(%1 AS DECIMAL(30,10)), %2)").arg(price, digits);
    const QString tax = QStringLiteral("(%1 * CAST(%2 AS DECIMAL(30,10)) / 100)").arg(unitPrice, ratePercent);
    QString roundedTax;
    switch (m_roundingMode) {
    case RoundUp: {
        const QString power = QStringLiteral("1") + QString(qMax(0, m_decimalPlaces), QLatin1Char('0'));
        roundedTax = QStringLiteral("SIGN(%1) * CEILING(ABS(%1) * %2) / %2").arg(tax, power);
        break;
    }
    case RoundDown:
        roundedTax = QStringLiteral("TRUNCATE(%1, %2)").arg(tax, digits);
        break;
    default:
        roundedTax = QStringLiteral("ROUND(%1, %2)").arg(tax, digits);
    }
    return QStringLiteral("ROUND(%1 + %2, %3)").arg(unitPrice, roundedTax, digits);
}
