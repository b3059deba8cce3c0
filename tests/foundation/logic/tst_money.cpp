/*
 * Checks the money rounding, tax conversion, fixed-point text and amount reading declared in
 * money.h. The anonymous namespace rebuilds rounding through 15-digit text, printing with %.15g
 * and parsing back, as a reference. The last three tests compare the module's withoutNoise,
 * roundHalfAway, roundUp, roundDown and withTax with that reference bit for bit, over seeded
 * random values and every cent up to 200.00. The other tests are data-driven: each _data function
 * adds named rows that its slot fetches with QFETCH and checks.
 */
#include "foundation/logic/money.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

// How the rounding removed a double's noise before: through its 15-digit text.
double noiseFreeThroughText(double value)
{
    // NaN and infinities come back as given.
    if (!std::isfinite(value))
        return value;
    // Room for any %.15g output: sign, 15 digits, point and an exponent such as e-308 take at most
    // 22 characters.
    char text[32];
    // Fifteen significant digits drop the noise in the last bits: 1.1000000000000001 prints as 1.1
    // and parses back to the double nearest 1.1.
    std::snprintf(text, sizeof text, "%.15g", value);
    return std::strtod(text, nullptr);
}

// Rounds the magnitude and puts the sign back, so each step acts alike for both signs: RoundUp
// takes -1.231 at 2 digits to -1.24. Negative digits round to tens or hundreds by dividing
// instead: 1234 at -2 digits is 12.34, stepped, then times 100.
template <typename Step>
double roundThroughText(double value, int digits, Step step)
{
    const bool negative = value < 0.0;
    const double magnitude = negative ? -value : value;
    const double power = std::pow(10.0, std::abs(digits));
    // The scaled value loses its noise before the step: 1.005 * 100 is 100.49999999999999, read
    // back as 100.5, so half away gives 101 and the result 1.01.
    const double scaled = noiseFreeThroughText(digits >= 0 ? magnitude * power : magnitude / power);
    // The quotient is read back too, so 101 / 100 ends as the double printed 1.01.
    const double rounded = noiseFreeThroughText(digits >= 0 ? step(scaled) / power : step(scaled) * power);
    return negative ? -rounded : rounded;
}

// Money::withTax as it was computed through text.
double withTaxThroughText(double price, double rate, int digits, int mode)
{
    // The price is first rounded half away to the digits, the tax on that rounded price is rounded
    // by the mode, and the sum is rounded half away again. At 2 digits, 9.99 at 10 % has tax
    // 0.999: down gives 0.99 and 10.98, up and half give 1.00 and 10.99. Any mode other than
    // RoundUp or RoundDown rounds half away.
    const auto halfAway = [](double x) { return std::floor(x + 0.5); };
    const auto byMode = [&](double value) {
        if (mode == Money::RoundUp)
            return roundThroughText(value, digits, [](double x) { return std::ceil(x); });
        if (mode == Money::RoundDown)
            return roundThroughText(value, digits, [](double x) { return std::floor(x); });
        return roundThroughText(value, digits, halfAway);
    };
    const double unit = roundThroughText(price, digits, halfAway);
    return roundThroughText(unit + byMode(unit * rate / 100.0), digits, halfAway);
}

// Compares bit patterns: 0.0 and -0.0 differ, which == would call equal, and no tolerance lets a
// one-bit difference pass.
bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Conversions between sale prices with and without tax.
class MoneyTest : public QObject
{
    Q_OBJECT

private slots:
    void roundingModeFromSetting_data();
    void roundingModeFromSetting();
    void priceWithTax_data();
    void priceWithTax();
    void priceWithoutTax_data();
    void priceWithoutTax();
    void roundTripKeepsThePrice_data();
    void roundTripKeepsThePrice();
    void priceWithoutTaxForAFile_data();
    void priceWithoutTaxForAFile();
    void fixedText_data();
    void fixedText();
    void readAmount_data();
    void readAmount();
    void shownAmountIsKept_data();
    void shownAmountIsKept();
    void noiseGoesAsThroughText_data();
    void noiseGoesAsThroughText();
    void roundingAsThroughText_data();
    void roundingAsThroughText();
    void withTaxAsThroughText();
};

// The last row shows the setting is matched case-sensitively and an unknown one falls back to
// RoundHalfAway.
void MoneyTest::roundingModeFromSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("mode");
    QTest::newRow("up") << "round_up" << int(Money::RoundUp);
    QTest::newRow("down") << "round_down" << int(Money::RoundDown);
    QTest::newRow("half") << "round_half" << int(Money::RoundHalfAway);
    QTest::newRow("unknown") << "Round_Up" << int(Money::RoundHalfAway);
}

void MoneyTest::roundingModeFromSetting()
{
    QFETCH(QString, setting);
    QFETCH(int, mode);
    QCOMPARE(Money::roundingModeFromSetting(setting), mode);
}

void MoneyTest::priceWithTax_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    // Held as int, the type of the mode column.
    const int up = Money::RoundUp, half = Money::RoundHalfAway, down = Money::RoundDown;
    QTest::newRow("9.99 at 10 % up") << up << 9.99 << 10.0 << 10.99;
    QTest::newRow("9.99 at 10 % half") << half << 9.99 << 10.0 << 10.99;
    QTest::newRow("9.99 at 10 % down") << down << 9.99 << 10.0 << 10.98;
    // 1.00 * 1.1 is 1.1000000000000001 in doubles: no mode may make it 1.11.
    QTest::newRow("1.00 at 10 % up") << up << 1.0 << 10.0 << 1.10;
    QTest::newRow("1.00 at 10 % half") << half << 1.0 << 10.0 << 1.10;
    QTest::newRow("1.00 at 10 % down") << down << 1.0 << 10.0 << 1.10;
    // 19.99 at 17.5 % carries 3.49825 of tax: up gives 3.50 and 23.49, down gives 3.49 and 23.48.
    QTest::newRow("19.99 at 17.5 % up") << up << 19.99 << 17.5 << 23.49;
    QTest::newRow("19.99 at 17.5 % down") << down << 19.99 << 17.5 << 23.48;
    QTest::newRow("0.01 at 10 % up") << up << 0.01 << 10.0 << 0.02;
    // 0.01 at 10 % carries 0.001: half away drops it to 0.00, up raises it to 0.01, giving 0.01
    // here and 0.02 in the up row.
    QTest::newRow("0.01 at 10 % half") << half << 0.01 << 10.0 << 0.01;
    QTest::newRow("no tax") << up << 4.25 << 0.0 << 4.25;
}

void MoneyTest::priceWithTax()
{
    QFETCH(int, mode);
    QFETCH(double, price);
    QFETCH(double, rate);
    QFETCH(double, expected);
    // Compared as 17-digit text, which tells apart any two doubles; QCOMPARE on doubles alone is
    // fuzzy and could pass a result one bit off.
    QCOMPARE(QString::number(Money(2, mode).withTax(price, rate), 'g', 17),
             QString::number(expected, 'g', 17));
}

void MoneyTest::priceWithoutTax_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("priceWithTax");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("reachable");

    const int up = Money::RoundUp, half = Money::RoundHalfAway, down = Money::RoundDown;
    // 1.39 gives 1.49 and 1.40 gives 1.51; 0.90 gives 0.99 and 0.91 gives 1.01.
    QTest::newRow("1.50 at 7.5 % half, out of reach") << half << 1.50 << 7.5 << 1.40 << false;
    QTest::newRow("1.00 at 10 % up, out of reach") << up << 1.00 << 10.0 << 0.91 << false;
    QTest::newRow("10.99 at 10 %") << half << 10.99 << 10.0 << 9.99 << true;
    QTest::newRow("1.10 at 10 %") << half << 1.10 << 10.0 << 1.0 << true;
    QTest::newRow("23.49 at 17.5 %") << half << 23.49 << 17.5 << 19.99 << true;
    // 9.30 carries 0.6975, rounded half away to 0.70, so it charges exactly 10.00.
    QTest::newRow("10 at 7.5 %") << half << 10.0 << 7.5 << 9.3 << true;
    QTest::newRow("no tax") << half << 4.25 << 0.0 << 4.25 << true;
    // 1.66 carries 0.332 of tax, 1.67 carries 0.334: rounded up 2.00 and 2.01.
    QTest::newRow("2.00 at 20 % up") << up << 2.0 << 20.0 << 1.66 << true;
    QTest::newRow("2.01 at 20 % up") << up << 2.01 << 20.0 << 1.67 << true;
    QTest::newRow("2.00 at 20 % down") << down << 2.0 << 20.0 << 1.67 << true;
    // 1.00 charges 1.10 and 1.02 charges 1.13 (0.102 up to 0.11), so 1.01, with 0.101 up to 0.11,
    // is the only price giving 1.12.
    QTest::newRow("1.12 at 10 % up") << up << 1.12 << 10.0 << 1.01 << true;
}

void MoneyTest::priceWithoutTax()
{
    QFETCH(int, mode);
    QFETCH(double, priceWithTax);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QFETCH(bool, reachable);
    // Starts at the opposite of the expected flag, so the row fails unless withoutTax writes it.
    bool reached = !reachable;
    QCOMPARE(QString::number(Money(2, mode).withoutTax(priceWithTax, rate, &reached), 'g', 17),
             QString::number(expected, 'g', 17));
    QCOMPARE(reached, reachable);
}

void MoneyTest::roundTripKeepsThePrice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("rate");

    // Three modes by four rates make twelve rows, each named by its mode and rate.
    for (const int mode : {int(Money::RoundUp), int(Money::RoundHalfAway), int(Money::RoundDown)}) {
        for (const double rate : {7.5, 10.0, 17.5, 20.0})
            QTest::addRow("mode %d at %g %%", mode, rate) << mode << rate;
    }
}

// Every price shown with tax and converted back is the price again, so a batch
// saved through its price with tax never moves.
void MoneyTest::roundTripKeepsThePrice()
{
    QFETCH(int, mode);
    QFETCH(double, rate);
    // Checks 0.01 through 20.00; the comparison is at two decimals, so noise below half a cent
    // does not count.
    for (int cents = 1; cents <= 2000; ++cents) {
        const double price = cents / 100.0;
        const double withTax = Money(2, mode).withTax(price, rate);
        QCOMPARE(QString::number(Money(2, mode).withoutTax(withTax, rate), 'f', 2),
                 QString::number(price, 'f', 2));
    }
}

void MoneyTest::priceWithoutTaxForAFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("priceWithTax");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");

    const int up = Money::RoundUp, half = Money::RoundHalfAway;
    QTest::newRow("reached at the price digits") << half << 10.99 << 10.0 << "9.99";
    QTest::newRow("reached, tax rounded up") << up << 2.01 << 20.0 << "1.67";
    // 1.40 charges 1.51 (its tax 0.105 rounds to 0.11), 1.39 charges 1.49.
    QTest::newRow("out of reach, one digit more") << half << 1.50 << 7.5 << "1.395";
    QTest::newRow("out of reach rounding up") << up << 1.00 << 10.0 << "0.909";
    // At eleven times the price, 0.054 and 0.055 charge 0.59 and 0.61.
    QTest::newRow("two digits more at 1000 %") << half << 0.60 << 1000.0 << "0.0545";
}

// A cost with tax written without it, at the fewest digits that give it back,
// is read back as the same cost with tax.
void MoneyTest::priceWithoutTaxForAFile()
{
    QFETCH(int, mode);
    QFETCH(double, priceWithTax);
    QFETCH(double, rate);
    QFETCH(QString, text);
    const Money money(2, mode);
    // Set by exactWithoutTax to the decimals the price needs; printing with it must give the row's
    // text.
    int digits = -1;
    const double price = money.exactWithoutTax(priceWithTax, rate, &digits);
    QCOMPARE(QString::number(price, 'f', digits), text);
    // Counts the decimals in the text: "1.395" has size 5 and its point at 1, giving 3. Every
    // row's text contains a point.
    const int givenDigits = text.size() - text.indexOf('.') - 1;
    // Read back at those decimals, the written price must charge the original price with tax.
    QCOMPARE(money.withTaxOfExact(text.toDouble(), givenDigits, rate), priceWithTax);
}

void MoneyTest::fixedText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    // Each of these lies just below its half in binary: 1.45 is 1.4499999...
    QTest::newRow("1.45 at 1 digit") << 1.45 << 1 << "C" << "1.5";
    QTest::newRow("2.675 at 2 digits") << 2.675 << 2 << "C" << "2.68";
    QTest::newRow("1.005 at 2 digits") << 1.005 << 2 << "C" << "1.01";
    QTest::newRow("-1.45 at 1 digit") << -1.45 << 1 << "C" << "-1.5";
    QTest::newRow("a sum just below a half") << 0.01 + 2.04 << 1 << "C" << "2.1";
    QTest::newRow("12.45 in German") << 12.45 << 1 << "de_DE" << "12,5";
    QTest::newRow("1234.55 in German") << 1234.55 << 1 << "de_DE" << "1.234,6";
    QTest::newRow("2.5 at 0 digits") << 2.5 << 0 << "C" << "3";
    QTest::newRow("-2.5 at 0 digits") << -2.5 << 0 << "C" << "-3";
    // Only the first dropped digit decides: 1.45 gives 1, not 1.5 and then 2.
    QTest::newRow("1.45 at 0 digits") << 1.45 << 0 << "C" << "1";
    // Values without noise print as plain fixed formatting prints them.
    QTest::newRow("0.125, exact in binary") << 0.125 << 2 << "C" << "0.13";
    QTest::newRow("33 at 2 digits") << 33.0 << 2 << "C" << "33.00";
    QTest::newRow("1.44 at 1 digit") << 1.44 << 1 << "C" << "1.4";
    QTest::newRow("1234.25 in German") << 1234.25 << 2 << "de_DE" << "1.234,25";
    // A negative amount that rounds to zero prints without a minus sign.
    QTest::newRow("below half a cent below zero") << -0.004 << 2 << "C" << "0.00";
}

// Totals with fewer digits than prices round as the money module rounds, not
// as the double's binary value happens to fall.
void MoneyTest::fixedText()
{
    QFETCH(double, amount);
    QFETCH(int, digits);
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    // The :: reaches the free function, which the slot's own name fixedText would otherwise hide
    // inside this member.
    QCOMPARE(::fixedText(amount, digits, QLocale(localeName)), text);
}

void MoneyTest::readAmount_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("amount");

    // Qt writes Indian amounts from ten lakh up in groups of three, and reads only lakh groups.
    QTest::newRow("Hindi, as Qt writes it") << "hi_IN" << "1,234,560.00" << true << 1234560.0;
    QTest::newRow("Hindi, in lakh groups") << "hi_IN" << "12,34,560.00" << true << 1234560.0;
    QTest::newRow("Hindi, plain digits") << "hi_IN" << "500000" << true << 500000.0;
    QTest::newRow("English India, as written") << "en_IN" << "2,000,000.50" << true << 2000000.5;
    QTest::newRow("Hindi, groups out of place") << "hi_IN" << "1,2,3" << false << 0.0;
    QTest::newRow("Hindi, wrong digits after groups") << "hi_IN" << "1,234,560.0x" << false << 0.0;
    QTest::newRow("German") << "de_DE" << "1.234,56" << true << 1234.56;
    QTest::newRow("not a number") << "C" << "12,3x" << false << 0.0;
    QTest::newRow("empty") << "C" << "" << false << 0.0;
}

// A typed amount is read as the locale reads it, or in the form the program
// writes it; nothing else passes.
void MoneyTest::readAmount()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, amount);
    // Starts at the opposite of the expected flag so readAmount must set it; :: again gets past
    // the slot of the same name.
    bool read = !ok;
    const double value = ::readAmount(text, QLocale(localeName), &read);
    QCOMPARE(read, ok);
    // The value is checked only for text that reads; failures are judged by the flag alone.
    if (ok)
        QCOMPARE(value, amount);
}

void MoneyTest::shownAmountIsKept_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("read");
    // Reading back the shown text gives the kept 1234567.891, not the 1234567.89 shown; typing the
    // lakh-grouped 20,00,000 gives 2000000.
    QTest::newRow("kept, ten lakh and more") << "hi_IN" << 1234567.891 << "1,234,567.89" << QString() << 1234567.891;
    QTest::newRow("typed over it") << "hi_IN" << 1234567.891 << "1,234,567.89" << "20,00,000" << 2000000.0;
    QTest::newRow("kept, German") << "de_DE" << 0.125 << "0,13" << QString() << 0.125;
}

// While the field shows what the screen wrote, the amount is the one kept, not
// its rounded text; what the user types is read.
void MoneyTest::shownAmountIsKept()
{
    QFETCH(QString, localeName);
    QFETCH(double, amount);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, read);
    const QLocale locale(localeName);
    ShownAmount field;
    QCOMPARE(field.show(amount, 2, locale), shown);
    bool ok = false;
    // A null typed column means the field still holds what show() wrote.
    QCOMPARE(field.read(typed.isNull() ? shown : typed, locale, &ok), read);
    QVERIFY(ok);
    // Nothing shown yet: an empty field is no amount.
    ShownAmount().read(QString(), locale, &ok);
    // ok was left true by the read above, so this passes only if read() clears it for a field that
    // never showed anything.
    QVERIFY(!ok);
}

void MoneyTest::noiseGoesAsThroughText_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("below a cent") << 1e-8 << 1e-2;
    QTest::newRow("prices") << 1e-2 << 1e4;
    QTest::newRow("scaled prices") << 1e4 << 1e12;
    QTest::newRow("15 digits and beyond") << 1e12 << 1e17;
}

// Random doubles (log-uniform between low and high, of either sign; many end
// in an exact half at 15 digits) and decimals of few digits with their noise.
void MoneyTest::noiseGoesAsThroughText()
{
    QFETCH(double, low);
    QFETCH(double, high);
    // A fixed seed draws the same values every run, so a reported failure repeats.
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
    for (int i = 0; i < 300000; ++i) {
        // Odd and even draws alternate the sign; ten raised to a uniform exponent spreads values
        // evenly over each decade.
        const double value = (i % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(random));
        // The value cut to three decimals and multiplied by 1.1 is a short decimal carrying a
        // product's noise; nextafter gives its neighbour one bit nearer zero.
        const double decimal = std::round(value * 1000.0) / 1000.0 * 1.1;
        for (double x : {value, decimal, std::nextafter(decimal, 0.0)}) {
            // The first value whose result differs in any bit fails, printing it and both results
            // at 17 digits.
            if (!sameDouble(withoutNoise(x), noiseFreeThroughText(x)))
                QFAIL(qPrintable(QStringLiteral("%1: %2 against %3")
                                     .arg(x, 0, 'g', 17)
                                     .arg(withoutNoise(x), 0, 'g', 17)
                                     .arg(noiseFreeThroughText(x), 0, 'g', 17)));
        }
    }
    // Doubles whose sixteenth significant digit is an exact half, so the 15-digit text must break
    // a tie, plus both zeros, which sameDouble tells apart, and two far extremes.
    for (double tie : {100000000000000.5, 100000000000001.5, 999999999999999.5, 0.0, -0.0, 1e-30, 1e30})
        QVERIFY(sameDouble(withoutNoise(tie), noiseFreeThroughText(tie)));
}

void MoneyTest::roundingAsThroughText_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // Below 1e-8 the noise stays (no exact power of ten scales it), and no step changes.
    QTest::newRow("far below a cent") << 1e-15 << 1e-8;
    QTest::newRow("cents to millions") << 1e-3 << 1e7;
    QTest::newRow("large sums") << 1e7 << 1e16;
}

// The three roundings at digits from -2 to 12 of random values of either sign.
void MoneyTest::roundingAsThroughText()
{
    QFETCH(double, low);
    QFETCH(double, high);
    std::mt19937_64 random(1213);
    std::uniform_real_distribution<double> exponent(std::log10(low), std::log10(high));
    // The same three steps the reference uses in withTaxThroughText.
    const auto halfAway = [](double x) { return std::floor(x + 0.5); };
    const auto up = [](double x) { return std::ceil(x); };
    const auto down = [](double x) { return std::floor(x); };
    for (int i = 0; i < 20000; ++i) {
        const double value = (i % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(random));
        // From rounding to hundreds (-2) out to twelve decimals.
        for (int digits : {-2, 0, 2, 3, 6, 9, 12}) {
            // All three modes must match the text route bit for bit; a failure names the value and
            // the digits.
            const bool same = sameDouble(roundHalfAway(value, digits), roundThroughText(value, digits, halfAway))
                && sameDouble(roundUp(value, digits), roundThroughText(value, digits, up))
                && sameDouble(roundDown(value, digits), roundThroughText(value, digits, down));
            if (!same)
                QFAIL(qPrintable(QStringLiteral("%1 at %2 digits").arg(value, 0, 'g', 17).arg(digits)));
        }
    }
}

// Every cent up to 200.00 and random prices, at common and odd rates, each
// rounding mode and 0, 2 and 3 digits.
void MoneyTest::withTaxAsThroughText()
{
    std::mt19937_64 random(56);
    std::uniform_real_distribution<double> prices(0.0, 100000.0);
    QVector<double> tested;
    // All 20001 cent values from 0.00 to 200.00, then 5000 random prices up to 100000 that mostly
    // lie off the cents.
    for (int cents = 0; cents <= 20000; ++cents)
        tested << cents / 100.0;
    for (int i = 0; i < 5000; ++i)
        tested << prices(random);
    // Ten rates by three modes by three digit counts, each run over all 25001 prices.
    for (double rate : {0.0, 5.0, 7.5, 8.875, 10.0, 12.5, 17.5, 19.0, 20.0, 33.333}) {
        for (int mode : {Money::RoundHalfAway, Money::RoundDown, Money::RoundUp}) {
            for (int digits : {0, 2, 3}) {
                // One Money per digit count and mode serves every price.
                const Money money(digits, mode);
                for (double price : tested) {
                    if (!sameDouble(money.withTax(price, rate), withTaxThroughText(price, rate, digits, mode)))
                        QFAIL(qPrintable(QStringLiteral("%1 at %2 %, mode %3, %4 digits")
                                             .arg(price, 0, 'g', 17)
                                             .arg(rate)
                                             .arg(mode)
                                             .arg(digits)));
                }
            }
        }
    }
}

// The moc include below compiles the meta-object code for MoneyTest, whose Q_OBJECT class is
// declared in this .cpp file.
TILLVANE_LOGIC_TEST_MAIN(MoneyTest)
#include "tst_money.moc"
