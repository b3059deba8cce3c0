// The on-screen number pad types into the focused field without taking the
// focus itself.

#include "pos/numberpad.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

class NumberPadTest : public QObject
{
    Q_OBJECT

private slots:
    void keysTypeIntoTheFocusedField();
    void closingTellsTheScreen();
};

void NumberPadTest::keysTypeIntoTheFocusedField()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    NumberPad pad(&window);
    // WA_ShowWithoutActivating keeps the pad's window from becoming active when shown, so the line
    // edit keeps the keyboard focus that the later hasFocus check relies on.
    pad.setAttribute(Qt::WA_ShowWithoutActivating);
    pad.show();
    QSignalSpy entered(field, &QLineEdit::returnPressed);
    // Each key is found by its object name among the pad's children and clicked with the left
    // button, just as a cashier would tap it.
    auto press = [&](const char* key) {
        QTest::mouseClick(pad.findChild<QPushButton*>(QLatin1String(key)), Qt::LeftButton);
    };
    for (const char* key : {"push1", "push2", "pushDot", "push5", "pushBack", "push0", "pushComma", "push9"})
        press(key);
    // Trace: 1, 2, Dot and 5 give "12.5"; Back drops the 5 to leave "12."; then 0, Comma and 9
    // give "12.0,9", so Back removes one character and both separators are typed as they are.
    QCOMPARE(field->text(), QStringLiteral("12.0,9"));
    QVERIFY(field->hasFocus());
    press("pushEnter");
    // The pad's Enter key reaches the field as exactly one returnPressed signal.
    QCOMPARE(entered.count(), 1);
}

void NumberPadTest::closingTellsTheScreen()
{
    NumberPad pad(nullptr);
    pad.show();
    QSignalSpy closed(&pad, &NumberPad::numPadClosed);
    pad.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!pad.isVisible());
}

TILLVANE_TEST_MAIN(NumberPadTest)
#include "tst_numberpad.moc"
