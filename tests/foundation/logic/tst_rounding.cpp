/*
 * Pins the three rounding functions to the results decimal arithmetic would give. The rows cover
 * values not exact in binary, negative values, negative digit counts and a tax product. rounds
 * picks a function by the mode text and compares the results digit for digit.
 */
#include "foundation/logic/money.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

class RoundingTest : public QObject
{
    Q_OBJECT

private slots:
    void rounds_data();
    void rounds();
};

void RoundingTest::rounds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("expected");

    // Values exact in decimal round as decimal arithmetic would.
    QTest::newRow("up 1.1") << "up" << 1.1 << 2 << 1.1;
    QTest::newRow("down 2.3") << "down" << 2.3 << 2 << 2.3;
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so rounding up must still give 0.3, not 0.4.
    QTest::newRow("up 0.1+0.2") << "up" << (0.1 + 0.2) << 1 << 0.3;
    // As a double, 1.005 lies just below 1.005, so scaling it and rounding the binary value would
    // give 1.00; the expected 1.01 follows the decimal figure.
    QTest::newRow("half 1.005") << "half" << 1.005 << 2 << 1.01;
    QTest::newRow("half 2.675") << "half" << 2.675 << 2 << 2.68;
    QTest::newRow("down 1.1") << "down" << 1.1 << 2 << 1.1;
    QTest::newRow("half 1.1") << "half" << 1.1 << 2 << 1.1;
    QTest::newRow("up 1.111") << "up" << 1.111 << 2 << 1.12;
    QTest::newRow("down 1.119") << "down" << 1.119 << 2 << 1.11;
    // Negative values round by their magnitude.
    QTest::newRow("up -1.234") << "up" << -1.234 << 2 << -1.24;
    QTest::newRow("half -1.235") << "half" << -1.235 << 2 << -1.24;
    QTest::newRow("down -1.235") << "down" << -1.235 << 2 << -1.23;
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding half to even would
    // give 2 and -2.
    QTest::newRow("half 2.5") << "half" << 2.5 << 0 << 3.0;
    QTest::newRow("half -2.5") << "half" << -2.5 << 0 << -3.0;
    QTest::newRow("down 2.5") << "down" << 2.5 << 0 << 2.0;
    // Negative digits round to tens.
    QTest::newRow("up tens") << "up" << 123.456 << -1 << 130.0;
    QTest::newRow("half tens") << "half" << 123.456 << -1 << 120.0;
    QTest::newRow("down tens") << "down" << 129.9 << -1 << 120.0;
    // Tax amounts of the sale screen: 7.5 % of 10.05.
    QTest::newRow("tax up") << "up" << 10.05 * 0.075 << 2 << 0.76;
    QTest::newRow("tax down") << "down" << 10.05 * 0.075 << 2 << 0.75;
    QTest::newRow("tax half") << "half" << 10.05 * 0.075 << 2 << 0.75;
    QTest::newRow("zero") << "up" << 0.0 << 2 << 0.0;
    QTest::newRow("large") << "up" << 12345678.901 << 2 << 12345678.91;
}

void RoundingTest::rounds()
{
    QFETCH(QString, mode);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(double, expected);

    // Any mode other than "up" or "down" selects roundHalfAway, so the "half" rows reach it
    // through the last branch.
    const double result = mode == "up" ? roundUp(value, digits)
        : mode == "down"               ? roundDown(value, digits)
                                       : roundHalfAway(value, digits);
    // Exact comparison: the result must be the double nearest the decimal figure.
    QCOMPARE(QString::number(result, 'g', 17), QString::number(expected, 'g', 17));
}

TILLVANE_LOGIC_TEST_MAIN(RoundingTest)
#include "tst_rounding.moc"
