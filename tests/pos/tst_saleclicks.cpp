#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/usernotice.h"
#include "pos/cpos.h"
#include "pos/cposbutton.h"
#include "tests/pos/fullscreensale.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/pos/windowmanagerstand.h"
#include "shell/qposdialog.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTabWidget>
#include <QQueue>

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
    void boxesInFrontOfTheFullScreen_data();
    void boxesInFrontOfTheFullScreen();
    void scanHeldWholeWhileTheBoxComes_data();
    void scanHeldWholeWhileTheBoxComes();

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

// A point of the screen's window that the box does not cover.
QPoint besideTheBox(const QWidget* box, const QWidget* screen)
{
    const QRect shown = screen->frameGeometry();
    for (const QPoint& corner : {shown.topLeft(), shown.bottomLeft(), shown.topRight(), shown.bottomRight()}) {
        const QPoint point = corner + QPoint(corner.x() > shown.center().x() ? -40 : 40,
                                             corner.y() > shown.center().y() ? -40 : 40);
        if (!box->frameGeometry().contains(point))
            return point;
    }
    return shown.topLeft();
}

// Gives each box that comes in front of the sale screen's window the next action, in turn.
class BoxWatch : public QObject
{
public:
    BoxWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            // The sale screen's own window is modal too.
            if (m_actions.isEmpty() || !box || box->findChild<CPOS*>() || m_seen.contains(box) || !box->isVisible())
                return;
            m_seen << box;
            m_actions.dequeue()(box);
        });
        m_timer.start(50);
    }
    void then(std::function<void(QWidget*)> action) { m_actions.enqueue(std::move(action)); }
    bool waitDone() { return QTest::qWaitFor([this] { return m_actions.isEmpty(); }, 30000); }

private:
    QQueue<std::function<void(QWidget*)>> m_actions;
    QList<QPointer<QWidget>> m_seen;
    QTimer m_timer;
};

// The scanner types the code and Enter at its pace, as the window system delivers keys.
bool scanOnTheDisplay(const QString& code)
{
    QStringList keys{"key", "--delay", "7"};
    for (const QChar character : code)
        keys << QString(character);
    return QProcess::execute("xdotool", keys << "Return") == 0;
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

void SaleClicksTest::boxesInFrontOfTheFullScreen_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("first-use tip") << "tip";
    QTest::newRow("e-mail tip") << "email";
    QTest::newRow("settings over more options") << "settings";
    QTest::newRow("question") << "question";
    QTest::newRow("notice") << "notice";
    QTest::newRow("busy box") << "busy";
}

// Whichever window a box belongs to, the window manager stacks it above the
// full-screen sale screen, and a click on the screen leaves it there.
void SaleClicksTest::boxesInFrontOfTheFullScreen()
{
    QFETCH(QString, box);
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = box == QLatin1String("tip");
    MessageSettings::instance()->flag(QStringLiteral("err_msg_46")).show = true;
    std::unique_ptr<FullScreenSale> sale;
    BoxWatch watch;
    bool checked = false;
    const auto inFrontAfterAClick = [&](QWidget* shown, const QWidget* under) {
        QTRY_VERIFY2(stackedAbove(shown, under), qPrintable(shown->windowTitle()));
        QVERIFY(clickAt(besideTheBox(shown, sale->host)));
        QTRY_COMPARE(sale->status(), QStringLiteral("The click was not done: close the open box first."));
        QTRY_VERIFY2(stackedAbove(shown, under), qPrintable(shown->windowTitle()));
        checked = true;
    };
    const auto checkAndClose = [&](QWidget* shown) {
        inFrontAfterAClick(shown, sale->host);
        shown->close();
    };
    if (box == QLatin1String("settings")) {
        watch.then([&](QWidget* more) {
            QTRY_VERIFY(stackedAbove(more, sale->host));
            QTimer::singleShot(0, more->findChild<QAbstractButton*>(QStringLiteral("pushSettings")),
                               &QAbstractButton::click);
        });
        watch.then([&](QWidget* settings) {
            inFrontAfterAClick(settings, sale->host);
            settings->close();
            QTimer::singleShot(0, [] {
                if (QWidget* more = QApplication::activeModalWidget())
                    more->close();
            });
        });
    } else if (box != QLatin1String("busy")) {
        watch.then(checkAndClose);
    }
    sale = std::make_unique<FullScreenSale>();
    QVERIFY(QTest::qWaitForWindowExposed(sale->host));
    if (box == QLatin1String("email")) {
        auto* email = sale->pos->findChild<QAbstractButton*>(QStringLiteral("pushEmailReceiptToCustomer"));
        auto* tabs = sale->pos->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(email))
                tabs->setCurrentIndex(page);
        }
        QTRY_VERIFY(email->isVisible());
        QVERIFY(clickAt(email->mapToGlobal(email->rect().center())));
    } else if (box == QLatin1String("settings")) {
        Keys::press(Qt::Key_F1);
    } else if (box == QLatin1String("question")) {
        Keys::scan(QStringLiteral("123"));
        Keys::press(Qt::Key_F2);
    } else if (box == QLatin1String("notice")) {
        UserNotice::inform(nullptr, QStringLiteral("Found"), QStringLiteral("The sale was stored."));
    } else if (box == QLatin1String("busy")) {
        const std::shared_ptr<void> busy = UserNotice::busy(nullptr, QStringLiteral("Waiting for the server"));
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown && shown != sale->host);
        QTRY_VERIFY(stackedAbove(shown, sale->host));
        checked = true;
    }
    QVERIFY(watch.waitDone());
    QVERIFY(checked);
}

void SaleClicksTest::scanHeldWholeWhileTheBoxComes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("No") << int(QMessageBox::No) << QStringList({"R1005"});
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList({"123", "R1005"});
}

// The out-of-stock question opens, and the window manager gives it the
// keyboard late: a scan made meanwhile is typed at the sale screen. It is held
// whole, answers nothing, and becomes a line once the question is answered;
// an item declined stores no empty sale.
void SaleClicksTest::scanHeldWholeWhileTheBoxComes()
{
    QFETCH(int, answer);
    QFETCH(QStringList, lines);
    AppContext::instance()->settings->setValue(QStringLiteral("force_out_of_stock_item_sale"), true);
    AppContext::instance()->settings->setValue(QStringLiteral("show_warning_for_out_of_stock_item"), true);
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 0 WHERE BAR_CODE = '123'")));
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    QString asked;
    bool openAfterTheScan = false;
    ModalResponder responder;
    std::unique_ptr<LateWindowManager> late;
    responder.answerWith([&](QWidget* question) {
        asked = ModalResponder::visibleText(question);
        QVERIFY(scanOnTheDisplay(QStringLiteral("R1005")));
        QTest::qWait(ScanTiming::SCAN_ENTER_GAP * 3);
        late.reset();
        QTest::qWait(ScanTiming::SCAN_ENTER_GAP * 3);
        openAfterTheScan = question->isVisible();
        qobject_cast<QMessageBox*>(question)->button(QMessageBox::StandardButton(answer))->click();
    });
    QVERIFY(scanOnTheDisplay(QStringLiteral("123")));
    late = std::make_unique<LateWindowManager>();
    QVERIFY2(late->paused(), "no window manager to pause");
    QVERIFY(responder.waitDone(30000));
    QVERIFY(asked.startsWith(QStringLiteral("This item is out of stock.")));
    QVERIFY(openAfterTheScan);
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), lines);
    QCOMPARE(m_fixture->sales().size(), 1);
}

TILLVANE_TEST_MAIN(SaleClicksTest)
#include "tst_saleclicks.moc"
