/*
 * Tests SaleCalculator, which turns a stock record and a line request into the line's price,
 * discount, subtotals and tax. It also converts a net price into the price shown with tax, and
 * moves stock between unit and sub-unit counts. Each test is data driven: its _data method lists
 * inputs with the expected figures. A calculator is built per row with two decimal places, the
 * row's rounding mode and a tax switch. priceWithTax also checks that the shown price, typed back
 * in, charges exactly that price.
 */
#include "pos/logic/salecalculator.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

// These declarations let the records travel in QTest data columns, which hold their values as
// QVariant.
Q_DECLARE_METATYPE(StockRecord)
Q_DECLARE_METATYPE(LineRequest)
Q_DECLARE_METATYPE(LineAmounts)

namespace {

StockRecord stockItem(double salePrice, double taxRate, int itemsPerUnit = 1, double discount = 0.0)
{
    StockRecord stock;
    stock.salePrice = salePrice;
    // The purchase price is fixed at 6.0, so each expected purchase subtotal is 6 times the units
    // sold. For example, 1 unit and 7 sub-units of twelve give 6 × 19/12 = 9.5.
    stock.purchasePrice = 6.0;
    stock.taxRate = taxRate;
    stock.itemsPerUnit = itemsPerUnit;
    stock.discount = discount;
    return stock;
}

LineAmounts amounts(double salePrice, double discount, double subTotal, double purchaseSubTotal, double tax,
                    double taxRate)
{
    LineAmounts expected;
    expected.salePrice = salePrice;
    expected.discount = discount;
    expected.subTotal = subTotal;
    expected.purchaseSubTotal = purchaseSubTotal;
    expected.tax = tax;
    expected.taxRate = taxRate;
    // The line total is derived rather than given, so every row checks that it equals subtotal
    // plus tax.
    expected.lineTotal = subTotal + tax;
    return expected;
}

} // namespace

class SaleCalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    void lineAmounts_data();
    void lineAmounts();
    void priceWithTax_data();
    void priceWithTax();
    void stockUnits_data();
    void stockUnits();
};

void SaleCalculatorTest::lineAmounts_data()
{
    QTest::addColumn<int>("roundingMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<StockRecord>("stock");
    QTest::addColumn<LineRequest>("request");
    QTest::addColumn<LineAmounts>("expected");

    LineRequest one;
    // The rounding mode travels as an int; rows that need no rounding use 2, the value
    // priceWithTax_data labels round up. 10 at 10 % gives a tax of exactly 1.
    QTest::newRow("plain taxed unit") << 2 << true << stockItem(10.0, 10.0) << one
                                      << amounts(10.0, 0.0, 10.0, 6.0, 1.0, 10.0);

    // Net 10.05 at 7.5 % is raw tax 0.75375.
    QTest::newRow("round up") << int(Money::RoundUp) << true << stockItem(10.05, 7.5) << one
                              << amounts(10.05, 0.0, 10.05, 6.0, 0.76, 7.5);
    // Rounding down cuts 0.75375 to 0.75.
    QTest::newRow("round down") << int(Money::RoundDown) << true << stockItem(10.05, 7.5) << one
                                << amounts(10.05, 0.0, 10.05, 6.0, 0.75, 7.5);
    // Nearest also gives 0.75, since the digit after the cents is 3.
    QTest::newRow("nearest") << int(Money::RoundHalfAway) << true << stockItem(10.05, 7.5) << one
                             << amounts(10.05, 0.0, 10.05, 6.0, 0.75, 7.5);

    // 1 unit and 7 sub-units of a 12-piece unit at 12.00: 12 + 7 * 1.00.
    LineRequest subUnits;
    subUnits.subQuantity = 7;
    // Twelve pieces at 12.00 make each sub-unit 1.00. The request's default quantity of 1 is the
    // whole unit, so 1 unit and 7 sub-units total 19.00.
    QTest::newRow("sub-units") << 2 << true << stockItem(12.0, 0.0, 12) << subUnits
                               << amounts(12.0, 0.0, 19.0, 9.5, 0.0, 0.0);

    LineRequest threeWithAmount;
    threeWithAmount.quantity = 3;
    threeWithAmount.amountDiscount = 5.0;
    // An amount discount is taken once from the line, not per unit: 3 × 10 − 5 = 25.
    QTest::newRow("amount discount is for the line") << 2 << true << stockItem(10.0, 0.0) << threeWithAmount
                                                     << amounts(10.0, 5.0, 25.0, 18.0, 0.0, 0.0);

    LineRequest threeWithPercent;
    threeWithPercent.quantity = 3;
    threeWithPercent.percentDiscount = 20.0;
    // The typed 20 % replaces the batch's 50 %: 20 % of 30 is 6, leaving 24, and 10 % tax on that
    // net gives 2.4.
    QTest::newRow("percentage discount") << 2 << true << stockItem(10.0, 10.0, 1, 50.0) << threeWithPercent
                                         << amounts(10.0, 6.0, 24.0, 18.0, 2.4, 10.0);

    LineRequest three;
    three.quantity = 3;
    // With no discount typed, the batch's own 10 % applies: 3 off 30.
    QTest::newRow("batch discount when none typed") << 2 << true << stockItem(10.0, 0.0, 1, 10.0) << three
                                                    << amounts(10.0, 3.0, 27.0, 18.0, 0.0, 0.0);

    LineRequest typedPrice;
    typedPrice.customPrice = true;
    typedPrice.priceWithTax = 11.0;
    // A typed price includes tax, so 11.00 at 10 % splits into a net 10.00 and a tax of 1.00,
    // replacing the stock price of 9.00.
    QTest::newRow("typed price with tax") << 2 << true << stockItem(9.0, 10.0) << typedPrice
                                          << amounts(10.0, 0.0, 10.0, 6.0, 1.0, 10.0);
    // With tax disabled, the typed 11.00 is taken whole as the net price and the rate is reported
    // as 0.
    QTest::newRow("typed price, tax disabled") << 2 << false << stockItem(9.0, 10.0) << typedPrice
                                               << amounts(11.0, 0.0, 11.0, 6.0, 0.0, 0.0);

    LineRequest twoReturned;
    twoReturned.quantity = 2;
    twoReturned.isReturn = true;
    // A return negates the money and purchase figures (−20, −12, −2), while the unit price and
    // rate stay positive.
    QTest::newRow("return") << 2 << true << stockItem(10.0, 10.0) << twoReturned
                            << amounts(10.0, 0.0, -20.0, -12.0, -2.0, 10.0);

    LineRequest returnedWithDiscount = twoReturned;
    returnedWithDiscount.percentDiscount = 10.0;
    // The 10 % discount of 2.00 stays positive and still comes off the magnitude: −(20 − 2) = −18.
    QTest::newRow("return keeps the discount positive") << 2 << true << stockItem(10.0, 0.0)
                                                        << returnedWithDiscount
                                                        << amounts(10.0, 2.0, -18.0, -12.0, 0.0, 0.0);

    LineRequest none;
    none.quantity = 0;
    // A zero quantity zeroes every amount but still reports the stock's tax rate.
    QTest::newRow("zero quantity") << 2 << true << stockItem(10.0, 10.0) << none
                                   << amounts(10.0, 0.0, 0.0, 0.0, 0.0, 10.0);
}

void SaleCalculatorTest::lineAmounts()
{
    QFETCH(int, roundingMode);
    QFETCH(bool, taxEnabled);
    QFETCH(StockRecord, stock);
    QFETCH(LineRequest, request);
    QFETCH(LineAmounts, expected);

    // Compares field by field, so a failure names the figure that differs.
    const LineAmounts result = SaleCalculator(2, roundingMode, taxEnabled).lineAmounts(stock, request);
    QCOMPARE(result.salePrice, expected.salePrice);
    QCOMPARE(result.discount, expected.discount);
    QCOMPARE(result.subTotal, expected.subTotal);
    QCOMPARE(result.purchaseSubTotal, expected.purchaseSubTotal);
    QCOMPARE(result.tax, expected.tax);
    QCOMPARE(result.taxRate, expected.taxRate);
    QCOMPARE(result.lineTotal, expected.lineTotal);
}

void SaleCalculatorTest::priceWithTax_data()
{
    QTest::addColumn<int>("roundingMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<double>("salePrice");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    // 10.00 × 7.5 % is exactly 0.75, so every mode gives 10.75.
    QTest::newRow("10.00 at 7.5 %") << 2 << true << 10.0 << 7.5 << 10.75;
    // 9.99 at 7.5 % carries a tax of 0.74925.
    QTest::newRow("round up") << 2 << true << 9.99 << 7.5 << 10.74;
    // The tax of 0.74925 becomes 0.75 when rounded up or to nearest, and 0.74 when rounded down.
    QTest::newRow("nearest") << 0 << true << 9.99 << 7.5 << 10.74;
    QTest::newRow("round down") << 1 << true << 9.99 << 7.5 << 10.73;
    // 10.05 at 7.5 % carries 0.75375.
    QTest::newRow("10.05 round up") << 2 << true << 10.05 << 7.5 << 10.81;
    // 0.75375 becomes 0.76 when rounded up and 0.75 otherwise.
    QTest::newRow("10.05 nearest") << 0 << true << 10.05 << 7.5 << 10.80;
    QTest::newRow("10.05 round down") << 1 << true << 10.05 << 7.5 << 10.80;
    // 1.67 at 20 % carries 0.334.
    QTest::newRow("1.67 at 20 % up") << 2 << true << 1.67 << 20.0 << 2.01;
    // 0.334 becomes 0.34 when rounded up and 0.33 otherwise.
    QTest::newRow("1.67 at 20 % nearest") << 0 << true << 1.67 << 20.0 << 2.0;
    QTest::newRow("1.67 at 20 % down") << 1 << true << 1.67 << 20.0 << 2.0;
    QTest::newRow("2.00 at 20 % up") << 2 << true << 2.0 << 20.0 << 2.4;
    // A stored price with more digits is charged at the price digits.
    QTest::newRow("10.056 at 7.5 % up") << 2 << true << 10.056 << 7.5 << 10.82;
    // 10.056 at two places is 10.06, whose tax of 0.7545 rounds up to 0.76, giving 10.82. Likewise
    // 2.00 is 1.67 plus a tax of 0.33, so 1.6667 is brought to 1.67 rather than cut to 1.66 in
    // round-down mode.
    QTest::newRow("1.6667 at 20 % down") << 1 << true << 1.6667 << 20.0 << 2.0;
    // With tax disabled the price is shown unchanged.
    QTest::newRow("tax disabled") << 2 << false << 9.99 << 7.5 << 9.99;
}

// The offered price is what one unit is charged, and entering it unchanged
// charges exactly that.
void SaleCalculatorTest::priceWithTax()
{
    QFETCH(int, roundingMode);
    QFETCH(bool, taxEnabled);
    QFETCH(double, salePrice);
    QFETCH(double, rate);
    QFETCH(double, expected);

    const SaleCalculator calculator(2, roundingMode, taxEnabled);
    const double shown = calculator.priceWithTax(salePrice, rate);
    QCOMPARE(shown, expected);

    const StockRecord stock = stockItem(salePrice, rate);
    // A default request, one unit at the stock price, must total exactly the shown price.
    QCOMPARE(calculator.lineAmounts(stock, LineRequest()).lineTotal, shown);
    LineRequest typedShown;
    typedShown.customPrice = true;
    // Typed back in as a custom price, the shown figure must split into the stored price at two
    // places and the same total, so an accepted offer never drifts by a cent.
    typedShown.priceWithTax = shown;
    const LineAmounts charged = calculator.lineAmounts(stock, typedShown);
    QCOMPARE(charged.lineTotal, shown);
    QCOMPARE(charged.salePrice, calculator.toPlaces(salePrice));
}

void SaleCalculatorTest::stockUnits_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("subItems");
    QTest::addColumn<int>("itemsPerUnit");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("newQuantity");
    QTest::addColumn<int>("newSubItems");

    // 2 units and 5 of 12 are 29 sub-units; taking 19 leaves 10, which is 0 units and 10
    // sub-units.
    QTest::newRow("1 unit 7 sub-units of 2 units 5") << 2 << 5 << 12 << -19 << 0 << 10;
    // 3 − 10 = −7 stays as −7 sub-units with 0 units, rather than borrowing a unit to give −1 and
    // 3.
    QTest::newRow("below zero keeps the sign") << 0 << 3 << 10 << -10 << 0 << -7;
    // With one item per unit every count is whole units: 2 − 5 = −3.
    QTest::newRow("whole units below zero") << 2 << 0 << 1 << -5 << -3 << 0;
    // 23 + 13 = 36 sub-units, exactly 3 units of 12.
    QTest::newRow("return adds") << 1 << 11 << 12 << 13 << 3 << 0;
}

void SaleCalculatorTest::stockUnits()
{
    QFETCH(int, quantity);
    QFETCH(int, subItems);
    QFETCH(int, itemsPerUnit);
    QFETCH(int, change);
    QFETCH(int, newQuantity);
    QFETCH(int, newSubItems);

    // Converts to a total of sub-units, applies the signed change, then splits the result back
    // into units and sub-units.
    const StockUnits units
        = SaleCalculator::split(SaleCalculator::subUnits(quantity, subItems, itemsPerUnit) + change, itemsPerUnit);
    QCOMPARE(units.quantity, newQuantity);
    QCOMPARE(units.subItems, newSubItems);
}

TILLVANE_LOGIC_TEST_MAIN(SaleCalculatorTest)
#include "tst_salecalculator.moc"
