#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "pos/logic/scantiming.h"
#include "foundation/progress.h"
#include "pos/numberpad.h"
#include "pos/salekeyboard.h"
#include "tests/pos/fullscreensale.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/windowmanagerstand.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include <functional>
#include <memory>

// A scanner types into whatever the X server gives its keys to: this test runs
// on a display of its own with a window manager and types with real key
// events (XTEST, through xdotool) at a scanner's pace, 7 ms a key and Enter,
// a set time after the key that opens a box; the window manager hands the box
// the keyboard when it gets to it, as on a till. Every scan must become
// exactly one line of the sale at its own batch's price, and nothing else.
// Each row prints its counts (scans made, lines stored, stored elsewhere);
// bench/scansunderload.sh runs the rows with every core busy.
class ScansUnderBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void scanUnderEachBox_data();
    void scanUnderEachBox();
    void scanWhileTheKeyboardIsParked();
    void scanWhileInputIsHeldBack();
    void refusalStaysUntilSeen();
    void numberPadOverThePickers_data();
    void numberPadOverThePickers();

private:
    std::unique_ptr<PosFixture> m_fixture;
};

namespace {

// The scanned water: 0.80 at 10 % tax.
const char WATER[] = "5012345000107";
// A scanner's milliseconds between keys.
const int SCANNER_PACE = 7;

// xdotool's words for a scan: each character and Enter at the scanner's pace;
// a busy X server may stamp the first key some milliseconds apart from the rest.
QStringList scannerWords(const QString& code, int firstKeyLate = 0)
{
    QStringList words{"key", "--delay", QString::number(SCANNER_PACE)};
    for (int at = 0; at < code.size(); ++at) {
        if (at == 1 && firstKeyLate > 0)
            words << "sleep" << QString::number(firstKeyLate / 1000.0) << "key" << "--delay"
                  << QString::number(SCANNER_PACE);
        words << QString(code.at(at));
    }
    return words << "Return";
}

// How a box of the row is opened over the screen, what the cashier types in
// it, and how it leaves.
struct Box
{
    // xdotool's words for the box's key; none where the box comes by itself.
    QStringList keys;
    // A line entered before, which the box needs (a sale to park or pay).
    bool saleUnderWay = false;
    // The snack is the chosen product, at its price, when the box's key is pressed.
    bool snackChosen = false;
    // The cashier types this after the scan, at a person's pace, where the focus is.
    QString typed;
    // The cashier closes the box with Escape; none is left to close otherwise.
    bool closedByEscape = true;
};

Box boxOf(const QString& name)
{
    if (name == QLatin1String("F8 stock search"))
        return {{"key", "F8"}, false, false, "Sn"};
    if (name == QLatin1String("F9 park"))
        return {{"key", "F9"}, true, false, "Sn"};
    if (name == QLatin1String("F10 customers"))
        return {{"key", "F10"}, false, false, "Sn"};
    if (name == QLatin1String("Ctrl+I code"))
        return {{"key", "ctrl+i"}, false, false, "Sn"};
    if (name == QLatin1String("Ctrl+D discount"))
        return {{"key", "ctrl+d"}, false, true, "5", false};
    if (name == QLatin1String("Ctrl+Q quantity"))
        return {{"key", "ctrl+q"}, false, true, "5", false};
    if (name == QLatin1String("Ctrl+S price"))
        return {{"key", "ctrl+s"}, false, true, "5", false};
    if (name == QLatin1String("Ctrl+B scanner"))
        return {{"key", "ctrl+b"}, false, true, QString(), false};
    if (name == QLatin1String("quick pay"))
        return {{"key", "ctrl+2"}, true};
    if (name == QLatin1String("F6 payment"))
        return {{"key", "F6"}, true};
    if (name == QLatin1String("out-of-stock question"))
        return {scannerWords(QStringLiteral("R1005"))};
    if (name == QLatin1String("Close POS?"))
        return {{"key", "ctrl+x"}};
    // The first-use tip and the calculator come with the screen, or from its menu.
    return {{}, false, false, QString(), name != QLatin1String("calculator")};
}

// The program's windows' boxes: any modal window but the sale screen's own.
QWidget* openBox(const FullScreenSale& sale)
{
    QWidget* box = QApplication::activeModalWidget();
    return box && box != sale.host ? box : nullptr;
}

// The scanner and the cashier at the keyboard, through xdotool: the keys are
// typed while the program serves its events; then the cashier reads the field
// they typed in and closes the box with Escape.
class Cashier : public QObject
{
public:
    Cashier(const QString& typed, bool closesBox, std::function<bool()> boxOpen)
        : m_typed(typed)
        , m_closesBox(closesBox)
        , m_boxOpen(std::move(boxOpen))
    {
        connect(&m_keys, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] {
            m_clock.start();
            m_timer.start(50);
        });
        connect(&m_timer, &QTimer::timeout, this, &Cashier::look);
        connect(&m_escape, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this] { m_done = true; });
    }
    void type(const QStringList& words) { m_keys.start(QStringLiteral("xdotool"), words); }
    bool done() const { return m_done; }
    // The text of the field the cashier typed in, as they saw it before closing the box.
    QString typedSeen() const { return m_seen; }

private:
    // Waits a while for what the cashier typed and for the box to show; a
    // field that never shows it fails the test, and a box never shown is never closed.
    void look()
    {
        const bool patient = m_clock.elapsed() < 15000;
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!m_typed.isEmpty()) {
            m_seen = field ? field->text() : QString();
            if (m_seen != m_typed && patient)
                return;
        }
        if (m_closesBox && !m_boxOpen() && patient)
            return;
        m_timer.stop();
        if (m_closesBox)
            m_escape.start(QStringLiteral("xdotool"), {"key", "Escape"});
        else
            m_done = true;
    }

    const QString m_typed;
    const bool m_closesBox;
    const std::function<bool()> m_boxOpen;
    QProcess m_keys;
    QProcess m_escape;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QString m_seen;
    bool m_done = false;
};

} // namespace

void ScansUnderBoxesTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "the test needs a display");
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void ScansUnderBoxesTest::init()
{
    TestSupport::clearSettings();
    for (const NumberedTip& tip : numberedTips())
        MessageSettings::instance()->flag(QLatin1String(tip.key)).show = false;
    m_fixture->activate();
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    QVERIFY(m_fixture->execInventory(
        QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE, "
                       "PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (7, 1, 'P-WATER', 'Water', 1, 10, 0, 0)")));
    QVERIFY(m_fixture->execInventory(
        QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                       "SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES (7, 7, 1, '5012345000107', 'B7', 0.5, "
                       "0.8, 50, 0, 0)")));
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSaleCustomerGrams")));
}

void ScansUnderBoxesTest::scanUnderEachBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("firstKeyLate");
    // Milliseconds from the box's key to the scan's first key: before the box
    // is made, while the window manager maps it, and once it has the keyboard.
    const QList<int> everyGap = {0, 50, 300, 600};
    const QList<int> someGaps = {0, 300};
    const std::pair<const char*, QList<int>> boxes[] = {
        {"F8 stock search", everyGap},  {"F9 park", everyGap},          {"F10 customers", everyGap},
        {"Ctrl+I code", everyGap},      {"Ctrl+D discount", everyGap},  {"Ctrl+Q quantity", someGaps},
        {"Ctrl+S price", someGaps},     {"Ctrl+B scanner", someGaps},   {"quick pay", everyGap},
        {"F6 payment", someGaps},       {"out-of-stock question", everyGap}, {"Close POS?", everyGap},
        {"first-use tip", someGaps},    {"calculator", someGaps},
    };
    for (const auto& box : boxes) {
        for (const int gap : box.second)
            QTest::addRow("%s, %d ms", box.first, gap) << QString::fromLatin1(box.first) << gap << 0;
    }
    // Where a loaded X server stamped a scan's first key more than a scanner's
    // gap apart from the rest, and the box took it for a person's.
    const std::pair<const char*, int> lateFirstKey[] = {
        {"F10 customers", 300}, {"Ctrl+I code", 50}, {"F6 payment", 300}, {"Close POS?", 300}, {"F8 stock search", 600},
    };
    for (const auto& row : lateFirstKey) {
        QTest::addRow("%s, %d ms, first key late", row.first, row.second)
            << QString::fromLatin1(row.first) << row.second << ScanTiming::SCAN_KEY_GAP + 20;
    }
}

// The scan becomes one line of the water at 0.80, quantity 1, no discount; the
// box keeps what the cashier typed and closes by their Escape; nothing else is
// stored: no customer, no parked sale, no second sale, no other line.
void ScansUnderBoxesTest::scanUnderEachBox()
{
    QFETCH(QString, box);
    QFETCH(int, gap);
    QFETCH(int, firstKeyLate);
    const Box shown = boxOf(box);
    QSettings* settings = AppContext::instance()->settings;
    if (box == QLatin1String("out-of-stock question")) {
        settings->setValue(QStringLiteral("force_out_of_stock_item_sale"), true);
        settings->setValue(QStringLiteral("show_warning_for_out_of_stock_item"), true);
        QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 0 WHERE BAR_CODE = 'R1005'")));
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = box == QLatin1String("first-use tip");
    const QString customersBefore = m_fixture->inventoryRow(QStringLiteral("SELECT COUNT(*) FROM tblCustomers"));

    FullScreenSale sale;
    // The tip shows as soon as the screen does, within the wait for the window.
    const bool tip = box == QLatin1String("first-use tip");
    if (!tip) {
        QVERIFY(QTest::qWaitForWindowExposed(sale.host));
        QTRY_VERIFY(sale.pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"))->hasFocus());
    }
    QStringList linesBefore;
    if (shown.saleUnderWay) {
        sale.pos->findChild<QLineEdit*>(QStringLiteral("lineEditBarCode"))->setText(QStringLiteral("R1005"));
        sale.pos->on_lineEditBarCode_returnPressed();
        linesBefore << QStringLiteral("R1005|1|10.05|0");
        QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, QUANTITY, SALE_PRICE, DISCOUNT")), linesBefore);
    }
    if (shown.snackChosen) {
        ModalResponder responder;
        responder.answerWith([](QWidget* prompt) {
            prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("R1005"));
            prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        });
        QTimer::singleShot(0, sale.pos->findChild<QPushButton*>(QStringLiteral("pushEnterCode")),
                           &QPushButton::click);
        QVERIFY(responder.waitDone(10000));
        QTRY_COMPARE(sale.pos->findChild<QLineEdit*>(QStringLiteral("lineSelectedProduct"))->text(),
                     QStringLiteral("Snack"));
    }
    if (box == QLatin1String("calculator"))
        sale.pos->showCalculator();

    QStringList words = shown.keys;
    words << "sleep" << QString::number(gap / 1000.0) << scannerWords(QLatin1String(WATER), firstKeyLate);
    if (!shown.typed.isEmpty())
        words << "sleep" << "0.4" << "type" << "--delay" << "150" << shown.typed;
    // The box runs its own event loop inside the key that opened it: what the
    // cashier reads and does while it is open is done from a timer.
    Cashier cashier(shown.typed, shown.closedByEscape, [&sale] { return openBox(sale) != nullptr; });
    cashier.type(words);
    QVERIFY(QTest::qWaitFor([&] { return cashier.done() && openBox(sale) == nullptr; }, 60000));
    if (box == QLatin1String("calculator")) {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->windowTitle() == QLatin1String("Calculator"))
                window->close();
        }
    }

    const QString columns = QStringLiteral("BAR_CODE, QUANTITY, SALE_PRICE, DISCOUNT");
    const QStringList expected = linesBefore + QStringList(QLatin1String(WATER) + QStringLiteral("|1|0.8|0"));
    QTest::qWaitFor([&] { return m_fixture->lines(columns).size() >= expected.size(); }, 10000);
    const QStringList lines = m_fixture->lines(columns);
    const QString customers = m_fixture->inventoryRow(QStringLiteral("SELECT COUNT(*) FROM tblCustomers"));
    const int parked = m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments")).toInt();
    const int sales = m_fixture->sales().size();
    const int elsewhere = (customers.toInt() - customersBefore.toInt()) + parked + (sales > 1 ? sales - 1 : 0)
        + int(lines.size() > expected.size() ? lines.size() - expected.size() : 0);
    qInfo("counts: %s | %d ms | scans made 1 | lines stored %d | stored elsewhere %d | typed \"%s\"",
          qPrintable(box), gap, int(lines.count(expected.last())), elsewhere, qPrintable(cashier.typedSeen()));
    QCOMPARE(lines, expected);
    QVERIFY2(cashier.typedSeen() == shown.typed,
             qPrintable(QStringLiteral("the field holds \"%1\"").arg(cashier.typedSeen())));
    QCOMPARE(customers, customersBefore);
    QCOMPARE(parked, 0);
    QCOMPARE(sales, 1);
    QVERIFY(sale.host->isVisible());
    if (shown.snackChosen) {
        QCOMPARE(sale.pos->findChild<QLineEdit*>(QStringLiteral("lineSelectedProduct"))->text(), QStringLiteral("Snack"));
    }
}

// A box closed, the window manager parks the keyboard on a window of its own
// before it gives it to the screen, and is late to: a scan typed meanwhile,
// sent by the window system to that window, still becomes the sale's line.
void ScansUnderBoxesTest::scanWhileTheKeyboardIsParked()
{
    FullScreenSale sale;
    QVERIFY(QTest::qWaitForWindowExposed(sale.host));
    QTRY_VERIFY(sale.pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"))->hasFocus());
    OtherProgramsWindow parking;
    std::unique_ptr<LateWindowManager> late;
    bool parked = false;
    bool scanned = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        // The stock search, once the window manager has given it the keyboard.
        QWidget* box = openBox(sale);
        if (!box || qobject_cast<Progress*>(box) || QGuiApplication::focusWindow() != box->windowHandle() || late)
            return;
        late = std::make_unique<LateWindowManager>();
        box->close();
        parked = parking.takeKeyboard();
        // Typed while the program is still in this step: the keys wait in the
        // window system's queue for whichever window they were sent to.
        scanned = QProcess::execute(QStringLiteral("xdotool"), scannerWords(QLatin1String(WATER))) == 0;
    });
    look.start(50);
    QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"), {"key", "F8"}));
    QVERIFY(QTest::qWaitFor([&] { return late && openBox(sale) == nullptr; }, 60000));
    QVERIFY(late->paused());
    QVERIFY(parked);
    QVERIFY(scanned);
    const QString columns = QStringLiteral("BAR_CODE, QUANTITY, SALE_PRICE, DISCOUNT");
    const QStringList expected{QLatin1String(WATER) + QStringLiteral("|1|0.8|0")};
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lines(columns), expected, 10000);
    late.reset();
    QTRY_VERIFY(sale.host->isActiveWindow());
}

// The scan's first key has come when the screen starts a step that serves
// its events with the user's input held back (a box painted while the stock
// search is built): the rest of the scan waits in the queue meanwhile, and
// the scan is still one line, its first key not let go as a person's.
void ScansUnderBoxesTest::scanWhileInputIsHeldBack()
{
    FullScreenSale sale;
    QVERIFY(QTest::qWaitForWindowExposed(sale.host));
    auto* scanner = sale.pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"));
    QTRY_VERIFY(scanner->hasFocus());
    auto* keyboard = sale.pos->findChild<SaleKeyboard*>();
    QVERIFY(keyboard);
    bool heldBack = false;
    // Its calls still queued die with it, before what they use.
    QObject receiver;
    connect(keyboard, &SaleKeyboard::keyArrived, &receiver, [&] {
        if (heldBack)
            return;
        heldBack = true;
        // Longer than a held key's wait, and than the scan takes to be typed.
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }, Qt::QueuedConnection);
    QProcess keys;
    keys.start(QStringLiteral("xdotool"), scannerWords(QLatin1String(WATER)));
    QTRY_COMPARE_WITH_TIMEOUT(keys.state(), QProcess::NotRunning, 30000);
    const QString columns = QStringLiteral("BAR_CODE, QUANTITY, SALE_PRICE, DISCOUNT");
    const QStringList expected{QLatin1String(WATER) + QStringLiteral("|1|0.8|0")};
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->lines(columns), expected, 10000);
    QVERIFY(heldBack);
    QCOMPARE(scanner->text(), QString());
}

// A scan waits for a batch another till holds locked and is refused once the
// wait gives up: keys the cashier typed meanwhile, before the refusal could be
// seen, leave its words and beep; the next key typed after them clears them.
void ScansUnderBoxesTest::refusalStaysUntilSeen()
{
    FullScreenSale sale;
    QVERIFY(QTest::qWaitForWindowExposed(sale.host));
    auto* scanner = sale.pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"));
    QTRY_VERIFY(scanner->hasFocus());
    QVERIFY(m_fixture->execInventory(QStringLiteral("START TRANSACTION")));
    QVERIFY(m_fixture->execInventory(QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = '123' FOR UPDATE")));
    QProcess keys;
    keys.start(QStringLiteral("xdotool"), scannerWords(QStringLiteral("123")) << "sleep" << "0.5" << "key"
                                              << "--delay" << "300" << "x" << "y");
    auto* status = sale.pos->findChild<QLabel*>(QStringLiteral("labelStatus"));
    const bool refused = QTest::qWaitFor([&] { return !status->text().isEmpty(); }, 60000);
    QVERIFY(m_fixture->execInventory(QStringLiteral("ROLLBACK")));
    QVERIFY(refused);
    const QString said = status->text();
    // The window is served during the wait: the keys may have ended already.
    QTRY_COMPARE_WITH_TIMEOUT(keys.state(), QProcess::NotRunning, 30000);
    // The keys typed under the wait's busy box reach the field under it.
    QTRY_COMPARE(scanner->text(), QStringLiteral("xy"));
    QCOMPARE(status->text(), said);
    QVERIFY(status->isVisible());
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {"key", "BackSpace"}), 0);
    QTRY_VERIFY(status->text().isEmpty());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList());
}

void ScansUnderBoxesTest::numberPadOverThePickers_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("F8 stock search") << "F8";
    QTest::newRow("F10 customers") << "F10";
    QTest::newRow("Ctrl+I code") << "ctrl+i";
}

// A till without a keyboard types into the pickers with the on-screen number
// pad: the window manager stacks it over the picker and the full-screen sale.
void ScansUnderBoxesTest::numberPadOverThePickers()
{
    QFETCH(QString, key);
    FullScreenSale sale;
    QVERIFY(QTest::qWaitForWindowExposed(sale.host));
    QTRY_VERIFY(sale.pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"))->hasFocus());
    sale.pos->showNumberPad(nullptr);
    bool inFront = false;
    bool looked = false;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        QWidget* box = openBox(sale);
        if (!box || !box->isVisible() || looked)
            return;
        auto* pad = box->findChild<NumberPad*>();
        if (pad && pad->isVisible())
            inFront = QTest::qWaitFor([&] { return stackedAbove(pad, box) && stackedAbove(pad, sale.host); }, 10000);
        looked = true;
        QProcess::startDetached(QStringLiteral("xdotool"), {"key", "Escape"});
    });
    look.start(100);
    QVERIFY(QProcess::startDetached(QStringLiteral("xdotool"), {"key", key}));
    QVERIFY(QTest::qWaitFor([&] { return looked && openBox(sale) == nullptr; }, 60000));
    QVERIFY(inFront);
}

TILLVANE_TEST_MAIN(ScansUnderBoxesTest)
#include "tst_scansunderboxes.moc"
