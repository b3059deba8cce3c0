// The desk calculator driven key by key, as a cashier presses them.

#include "pos/button.h"
#include "pos/calculator.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>

// Drives a Calculator widget by clicking its Button children, found by their text, one data row
// per key sequence, and checks one key's size against a plain push button.
class CalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    void keySequences_data();
    void keySequences();
    void keysAreTallerThanWide();
};

// Each row's keys are button texts split at ordinary spaces; a label that itself holds a space,
// such as "Clear All", is written with a non-breaking space, which keySequences turns back before
// the lookup. Errors are expected to show "####".
void CalculatorTest::keySequences_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::newRow("precedence") << "2 + 3 × 4 =" << "14.000000";
    QTest::newRow("division by zero") << "8 ÷ 0 =" << "####";
    QTest::newRow("recovers after an error") << "8 ÷ 0 = 5" << "5";
    QTest::newRow("square root") << "9 Sqrt" << "3.000000";
    QTest::newRow("root of a negative") << "9 ± Sqrt" << "####";
    QTest::newRow("reciprocal of zero") << "0 1/x" << "####";
    QTest::newRow("square") << "1 2 x²" << "144.000000";
    QTest::newRow("leading zeros") << "0 0 0" << "0";
    QTest::newRow("point") << "0 0 0 . 5" << "0.5";
    QTest::newRow("repeated operand") << "5 + =" << "10.000000";
    QTest::newRow("backspace after a result") << "2 + 3 = Backspace" << "5.000000";
    QTest::newRow("backspace to nothing") << "7 Backspace 3" << "3";
    QTest::newRow("memory store") << "2 + 3 MS Clear\u00a0All MR" << "5.000000";
    QTest::newRow("memory add and clear") << "2 MS 3 M+ MR" << "5.000000";
    QTest::newRow("memory cleared") << "2 MS MC MR" << "0.000000";
    QTest::newRow("memory survives an error") << "4 MS 1 ÷ 0 = MR" << "4.000000";
    // 99,999,999 × 9,999,999 = 999,999,890,000,001, fifteen integer digits, so no decimals are
    // expected; one more nine gives 9,999,999,800,000,001, sixteen digits, and "####".
    QTest::newRow("15 integer digits keep no decimals")
        << "9 9 9 9 9 9 9 9 × 9 9 9 9 9 9 9 =" << "999999890000001";
    QTest::newRow("16 integer digits do not fit") << "9 9 9 9 9 9 9 9 × 9 9 9 9 9 9 9 9 =" << "####";
    // 123,456,789.5 × 2 = 246,913,579: with the six decimals other results show it would take 16
    // characters, so five are expected.
    QTest::newRow("decimals dropped to fit") << "1 2 3 4 5 6 7 8 9 . 5 × 2 =" << "246913579.00000";
    QTest::newRow("typing stops at 15") << "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7" << "123456789012345";
}

void CalculatorTest::keySequences()
{
    QFETCH(QString, keys);
    QFETCH(QString, display);
    Calculator calculator(nullptr);
    calculator.show();
    const QList<Button*> buttons = calculator.findChildren<Button*>();
    for (QString key : keys.split(QLatin1Char(' '))) {
        key.replace(QChar(0xa0), QLatin1Char(' '));
        auto found = std::find_if(buttons.begin(), buttons.end(), [&](Button* b) { return b->text() == key; });
        QVERIFY2(found != buttons.end(), qPrintable(key));
        QTest::mouseClick(*found, Qt::LeftButton);
    }
    QCOMPARE(calculator.findChild<QLineEdit*>()->text(), display);
}

void CalculatorTest::keysAreTallerThanWide()
{
    // The key's style sheet is copied onto a plain button, so the extra 20 pixels of height come
    // from Button itself.
    Button key(QStringLiteral("7"));
    QPushButton plain(QStringLiteral("7"));
    plain.setStyleSheet(key.styleSheet());
    const QSize hint = key.sizeHint();
    QCOMPARE(hint.height(), plain.sizeHint().height() + 20);
    QVERIFY(hint.width() >= hint.height());
}

TILLVANE_TEST_MAIN(CalculatorTest)
#include "tst_calculator.moc"
