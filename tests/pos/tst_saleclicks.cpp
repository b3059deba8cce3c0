#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "pos/cposbutton.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>

#include <memory>

// Clicks as the window system delivers them: this test runs on a display of
// its own with a window manager, where a click on a window a box blocks never
// becomes an event of Qt's.
class SaleClicksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void clickWhileABoxIsOpen_data();
    void clickWhileABoxIsOpen();

private:
    std::unique_ptr<PosFixture> m_fixture;
};

namespace {

// The sale screen under the box: the screen's tip opens while the screen is being shown.
CPOS* screenUnder()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* screen = window->findChild<CPOS*>())
            return screen;
    }
    qFatal("no sale screen");
    return nullptr;
}

// A product button of the screen that the box does not cover.
CPosButton* buttonBesideTheBox(const QWidget* box)
{
    for (CPosButton* button : screenUnder()->findChildren<CPosButton*>()) {
        const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (button->isVisible() && !button->code().isEmpty() && !shown.intersects(box->frameGeometry()))
            return button;
    }
    return nullptr;
}

bool clickAt(const QPoint& point)
{
    return QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(point.x()),
                                         QString::number(point.y()), "click", "1"})
        == 0;
}

} // namespace

void SaleClicksTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test needs a display");
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void SaleClicksTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    m_fixture->activate();
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

void SaleClicksTest::clickWhileABoxIsOpen_data()
{
    QTest::addColumn<bool>("tip");
    QTest::newRow("tip") << true;
    QTest::newRow("question") << false;
}

// A product button clicked while a box is open adds no line, now or after the
// box; the cashier hears a beep, reads why, and finds the box in front.
void SaleClicksTest::clickWhileABoxIsOpen()
{
    QFETCH(bool, tip);
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = tip;
    bool stayedOpen = false;
    bool inFront = false;
    QString clicked;
    ModalResponder responder;
    responder.answerWith([&](QWidget* box) {
        const auto clickBeside = [&] {
            QTRY_VERIFY(box->isActiveWindow());
            CPosButton* button = buttonBesideTheBox(box);
            QVERIFY2(button, "every product button is under the box");
            clicked = button->code();
            QVERIFY(clickAt(button->mapToGlobal(button->rect().center())));
            const QLabel* status = screenUnder()->findChild<QLabel*>(QStringLiteral("labelStatus"));
            QTRY_COMPARE(status->text(), QStringLiteral("The click was not done: close the open box first."));
            stayedOpen = box->isVisible();
            QTRY_VERIFY(box->isActiveWindow());
            inFront = true;
        };
        clickBeside();
        box->close();
    });
    SaleScreen screen;
    if (!tip) {
        QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
        Keys::scan(QStringLiteral("123"));
        Keys::press(Qt::Key_F2);
    }
    QVERIFY(responder.waitDone(30000));
    QVERIFY(!clicked.isEmpty());
    QVERIFY(stayedOpen);
    QVERIFY(inFront);
    QTest::qWait(200);
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), tip ? QStringList() : QStringList("123"));
}

TILLVANE_TEST_MAIN(SaleClicksTest)
#include "tst_saleclicks.moc"
