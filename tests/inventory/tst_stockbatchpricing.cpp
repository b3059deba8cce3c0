/*
 * Tests three StockPricing helpers, each slot reading the rows its _data twin adds: turning a
 * setting string into a rounding mode, adding a percentage tax to a price and rounding it to two
 * places in the chosen mode, and taking the tax off again. Results are compared as 17-digit
 * strings, so each value must match exactly.
 */
#include "inventory/logic/stockpricing.h"
#include "tests/support/testsupport.h"

// Conversions between sale prices with and without tax.
class StockBatchPricingTest : public QObject
{
    Q_OBJECT

private slots:
    void roundingModeFromSetting_data();
    void roundingModeFromSetting();
    void priceWithTax_data();
    void priceWithTax();
    void priceWithoutTax_data();
    void priceWithoutTax();
};

void StockBatchPricingTest::roundingModeFromSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("mode");
    QTest::newRow("up") << "round_up" << int(StockPricing::RoundUp);
    QTest::newRow("down") << "round_down" << int(StockPricing::RoundDown);
    QTest::newRow("half") << "round_half" << int(StockPricing::RoundHalfAway);
    // This setting differs from round_up only in letter case, and the row expects it to fall back
    // to rounding half away from zero.
    QTest::newRow("unknown") << "Round_Up" << int(StockPricing::RoundHalfAway);
}

void StockBatchPricingTest::roundingModeFromSetting()
{
    QFETCH(QString, setting);
    QFETCH(int, mode);
    QCOMPARE(StockPricing::roundingModeFromSetting(setting), mode);
}

void StockBatchPricingTest::priceWithTax_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    const int up = StockPricing::RoundUp, half = StockPricing::RoundHalfAway, down = StockPricing::RoundDown;
    // 9.99 plus 10 % is 10.989: up and half-away both give 10.99, while down cuts it to 10.98.
    QTest::newRow("9.99 at 10 % up") << up << 9.99 << 10.0 << 10.99;
    QTest::newRow("9.99 at 10 % half") << half << 9.99 << 10.0 << 10.99;
    QTest::newRow("9.99 at 10 % down") << down << 9.99 << 10.0 << 10.98;
    // 1.00 * 1.1 is 1.1000000000000001 in doubles: no mode may make it 1.11.
    QTest::newRow("1.00 at 10 % up") << up << 1.0 << 10.0 << 1.10;
    QTest::newRow("1.00 at 10 % half") << half << 1.0 << 10.0 << 1.10;
    QTest::newRow("1.00 at 10 % down") << down << 1.0 << 10.0 << 1.10;
    // 19.99 times 1.175 is 23.48825, so up gives 23.49 and down gives 23.48.
    QTest::newRow("19.99 at 17.5 % up") << up << 19.99 << 17.5 << 23.49;
    QTest::newRow("19.99 at 17.5 % down") << down << 19.99 << 17.5 << 23.48;
    // 0.01 plus 10 % is 0.011: up lifts the remainder to 0.02, and half-away keeps 0.01 because
    // the third place is below five.
    QTest::newRow("0.01 at 10 % up") << up << 0.01 << 10.0 << 0.02;
    QTest::newRow("0.01 at 10 % half") << half << 0.01 << 10.0 << 0.01;
    QTest::newRow("no tax") << up << 4.25 << 0.0 << 4.25;
}

void StockBatchPricingTest::priceWithTax()
{
    QFETCH(int, mode);
    QFETCH(double, price);
    QFETCH(double, rate);
    QFETCH(double, expected);
    // Printing 17 significant digits compares the doubles exactly; QCOMPARE on two doubles
    // tolerates tiny differences and would let 1.1000000000000001 pass.
    QCOMPARE(QString::number(StockPricing::priceWithTax(price, rate, mode, 2), 'g', 17),
             QString::number(expected, 'g', 17));
}

void StockBatchPricingTest::priceWithoutTax_data()
{
    QTest::addColumn<double>("priceWithTax");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("expected");

    QTest::newRow("10.99 at 10 %") << 10.99 << 10.0 << 9.99;
    QTest::newRow("1.10 at 10 %") << 1.10 << 10.0 << 1.0;
    QTest::newRow("23.49 at 17.5 %") << 23.49 << 17.5 << 19.99;
    // 10 divided by 1.075 is 9.3023..., which becomes 9.3 at two places.
    QTest::newRow("10 at 7.5 %") << 10.0 << 7.5 << 9.3;
    QTest::newRow("no tax") << 4.25 << 0.0 << 4.25;
}

void StockBatchPricingTest::priceWithoutTax()
{
    QFETCH(double, priceWithTax);
    QFETCH(double, rate);
    QFETCH(double, expected);
    QCOMPARE(QString::number(StockPricing::priceWithoutTax(priceWithTax, rate, 2), 'g', 17),
             QString::number(expected, 'g', 17));
}

TILLVANE_TEST_MAIN(StockBatchPricingTest)
#include "tst_stockbatchpricing.moc"
