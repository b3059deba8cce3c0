#pragma once

#include <QString>

class QLocale;
class QSettings;

// Rounding of money and tax amounts to a number of decimal digits (negative
// digits round to tens, hundreds, ...). A value that is exact in decimal rounds as
// decimal arithmetic would: binary representation noise is removed first.
// The double nearest to the value written with 15 significant digits, which
// is all a double holds reliably: 1.1 * 100 (110.00000000000001) is 110 and
// 1.005 * 100 (100.49999999999999) is 100.5. Computed without text.
double withoutNoise(double value);

double roundUp(double value, int digits);       // away from zero
double roundHalfAway(double value, int digits); // half away from zero
double roundDown(double value, int digits);     // toward zero

// The amount in fixed notation at the digits in the locale, rounded half away
// from zero as roundHalfAway() rounds: 1.45 at one digit is "1.5", where the
// double's own binary value (1.4499...) would print "1.4". Every total shown,
// stored from its text or printed goes through here, so they all agree.
QString fixedText(double amount, int digits, const QLocale& locale);

// The amount a typed text gives in the locale: as the locale reads it, or in
// the form fixedText() writes (Qt writes Indian amounts from ten lakh up in
// groups of three that it does not read back). *ok false for any other text.
double readAmount(const QString& text, const QLocale& locale, bool* ok);

// An amount a screen shows in a field it filled: the screen keeps the amount,
// so that what it wrote is never read back; only what the user typed is read.
class ShownAmount
{
public:
    // The amount's text to put into the field, at the digits; the amount is kept.
    QString show(double amount, int digits, const QLocale& locale);
    // As show(), at the fewest digits, at least leastDigits, that hold every
    // digit of a stored amount (up to 15 significant), so that the text shown
    // is the amount stored: 12345.67 is "12,345.67", 0.125 at two digits "0.125".
    QString showAll(double amount, int leastDigits, const QLocale& locale);
    // The kept amount while the field still shows its text; otherwise the
    // typed text read by readAmount(), *ok false when it is no finite amount.
    double read(const QString& fieldText, const QLocale& locale, bool* ok) const;

private:
    double m_amount = 0;
    QString m_text;
    bool m_shown = false;
};

// The one home of the shop's money arithmetic: the rounding mode of
// "tax_rounding_off", the tax of an amount and the conversions between prices
// with and without tax. A price with tax is always what the till charges for
// one unit: the price without tax at the price digits plus its tax rounded by
// the mode. Every screen, writer, report and export converts through here.
class Money
{
public:
    enum RoundingMode { RoundHalfAway = 0, RoundDown = 1, RoundUp = 2 };

    Money(int decimalPlaces, int roundingMode);
    // "decimal_places" and "tax_rounding_off", each with its one default.
    static Money fromSettings(const QSettings& settings);

    // "round_down" and "round_up" by name, any other text half away from zero.
    static int roundingModeFromSetting(const QString& setting);
    // The mode the stored setting selects; a setting never saved rounds up.
    static int savedRoundingMode(const QSettings& settings);

    int decimalPlaces() const { return m_decimalPlaces; }
    int roundingMode() const { return m_roundingMode; }

    // The value at the price digits, half away from zero.
    double toPlaces(double value) const;
    // The value at the price digits, by the rounding mode.
    double rounded(double value) const;
    // The tax of an amount at the rate (percent), rounded by the mode.
    double tax(double amount, double ratePercent) const;

    // What the till charges for one unit of the price without tax.
    double withTax(double price, double ratePercent) const;
    // The price at the digits whose price with tax is the one given; when no
    // price reaches it (*reachable false), the plain division at the digits,
    // whose charged figure withTax() tells.
    double withoutTax(double priceWithTax, double ratePercent, bool* reachable = nullptr) const;

    // What a price without tax given at givenDigits decimal digits costs with
    // tax: withTax() when it has no more digits than prices have; a finer one
    // is no price the till charges, so its exact product with the rate goes
    // to the price digits, half away from zero.
    double withTaxOfExact(double price, int givenDigits, double ratePercent) const;
    // The price without tax that withTaxOfExact() turns back into the price
    // with tax (at the price digits), and in *digits the decimal digits to give
    // it at: withoutTax() at the price digits when a price there reaches it,
    // otherwise the plain division, at the fewest further digits (up to 12)
    // whose figure, read back, reaches it.
    double exactWithoutTax(double priceWithTax, double ratePercent, int* digits) const;

    // The part of an amount at a percent, unrounded: what is built from it
    // rounds once.
    static double percentOf(double amount, double percent);

    // An SQL expression of withTax() over two numeric expressions, in decimal
    // arithmetic, for the statements that list prices with tax.
    QString sqlWithTax(const QString& price, const QString& ratePercent) const;

private:
    int m_decimalPlaces;
    int m_roundingMode;
};
