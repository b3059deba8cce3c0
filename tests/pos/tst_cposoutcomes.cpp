// The sale screen when the server could not tell whether a line was saved:
// the screen keeps answering while it waits, and the next scan first finds
// the line out, tells the cashier and shows the sale as stored.

#include "foundation/logic/messagesettings.h"
#include "foundation/logic/transaction.h"
#include "foundation/progress.h"
#include "pos/cpos.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

class CposOutcomesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void secondColaAfterAnUnknownOutcome();
    void colaWhoseAnswerIsWithheld();
    void scansBehindALock();
    void paymentBehindALock();
    void foundSaleIsNeverExtended_data();
    void foundSaleIsNeverExtended();

private:
    std::unique_ptr<PosFixture> m_fixture;
};

void CposOutcomesTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposOutcomesTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    m_fixture->activate();
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

namespace {

// The text of the busy box on screen, modal; empty without one.
QString busyText()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* busy = qobject_cast<Progress*>(window); busy && window->isVisible() && window->isModal())
            return busy->label->text();
    }
    return QString();
}

bool busyShown()
{
    return !busyText().isEmpty();
}

// Another till's lock on a row, held 2 s from now while a timer watches the
// screen: the longest time it went unserved, and what the first busy box said.
class LockedRow
{
public:
    LockedRow(std::function<bool(const QString&)> exec, const QString& lockingRead) : m_exec(std::move(exec))
    {
        m_locked = m_exec(QStringLiteral("START TRANSACTION")) && m_exec(lockingRead);
        QObject::connect(&m_watcher, &QTimer::timeout, [this] { look(); });
        m_held.start();
        m_served.start();
        m_watcher.start(10);
    }
    ~LockedRow() { unlock(); }
    LockedRow(const LockedRow&) = delete;
    LockedRow& operator=(const LockedRow&) = delete;

    bool locked() const { return m_locked; }
    // Done once, as the busy box shows.
    void whenBusy(std::function<void()> action) { m_whenBusy = std::move(action); }
    qint64 heldFor() const { return m_held.elapsed(); }
    void stopWatching() { m_watcher.stop(); }
    qint64 longestUnserved() const { return m_longestUnserved; }
    QString said() const { return m_said; }

private:
    void look()
    {
        m_longestUnserved = std::max(m_longestUnserved, m_served.restart());
        if (m_said.isEmpty() && busyShown()) {
            m_said = busyText();
            if (m_whenBusy)
                m_whenBusy();
        }
        if (m_held.elapsed() >= 2000)
            unlock();
    }
    void unlock()
    {
        if (m_locked)
            m_exec(QStringLiteral("ROLLBACK"));
        m_locked = false;
    }

    std::function<bool(const QString&)> m_exec;
    bool m_locked = false;
    std::function<void()> m_whenBusy;
    qint64 m_longestUnserved = 0;
    QString m_said;
    QElapsedTimer m_served;
    QElapsedTimer m_held;
    QTimer m_watcher;
};

} // namespace

// The answer to a scanned cola's COMMIT is lost and the server stays away
// longer than the look-up waits: while it waits, a modal busy box is up and
// the screen serves its events (a timer ticks); then the cashier reads that
// the line may be stored. Once the server is back, the customer's second
// cola is scanned: a box tells that the earlier cola was saved, and the sale
// holds and shows both, with their total.
void CposOutcomesTest::secondColaAfterAnUnknownOutcome()
{
    SqlRelay relay;
    ManagerThroughRelay through(relay);
    setOutcomeWait(1000);
    const auto restore = qScopeGuard([] { setOutcomeWait(15000); });
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());

    int ticksWhileBusy = 0;
    QStringList told;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (busyShown())
            ++ticksWhileBusy;
        // The box that tells what became of the earlier cola, answered.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start(20);
    // The sale's row is opened by its first line.
    QTest::keyClicks(scanner, QStringLiteral("R1005"));
    QTest::keyClick(scanner, Qt::Key_Return);

    relay.loseCommitAnswerWhileAway();
    QTest::keyClicks(scanner, QStringLiteral("123"));
    QTest::keyClick(scanner, Qt::Key_Return);
    QVERIFY2(ticksWhileBusy > 10, qPrintable(QString::number(ticksWhileBusy)));
    QVERIFY2(screen.status().contains(QLatin1String("may be stored")), qPrintable(screen.status()));
    QCOMPARE(m_fixture->lines().size(), 2);
    QCOMPARE(told, QStringList());

    relay.setRefusing(false);
    QTRY_VERIFY(scanner->hasFocus());
    QTest::keyClicks(scanner, QStringLiteral("123"));
    QTest::keyClick(scanner, Qt::Key_Return);
    // Longer than the status line holds, the unknown outcome was read in a box too.
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.value(0), unknownOutcomeText());
    QVERIFY2(told.value(1).contains(QStringLiteral("the line of 1 x Cola 0.5 (stock 123) on sale %1 was saved")
                                        .arg(screen.saleNumber())),
             qPrintable(told.value(1)));
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, QUANTITY")),
             QStringList({"Snack|1", "Cola 0.5|1", "Cola 0.5|1"}));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("8|0"));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 3);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("32.31"));
}

// The server stores a scanned cola and withholds its answer: the screen
// serves its events under the busy box while it waits for the answer, then
// finds the line saved and shows it, and takes the next scan.
void CposOutcomesTest::colaWhoseAnswerIsWithheld()
{
    SqlRelay relay;
    ManagerThroughRelay through(relay);
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    int ticksWhileBusy = 0;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] { ticksWhileBusy += busyShown() ? 1 : 0; });
    watcher.start(20);

    relay.arm(SqlRelay::Failure::WithholdCommitAnswer);
    QTest::keyClicks(scanner, QStringLiteral("123"));
    QTest::keyClick(scanner, Qt::Key_Return);
    QVERIFY(relay.struck());
    QVERIFY2(ticksWhileBusy > 10, qPrintable(QString::number(ticksWhileBusy)));
    QVERIFY2(!screen.status().contains(QLatin1String("may be stored")), qPrintable(screen.status()));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 1);

    QTRY_VERIFY(scanner->hasFocus());
    QTest::keyClicks(scanner, QStringLiteral("123"));
    QTest::keyClick(scanner, Qt::Key_Return);
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, QUANTITY")), QStringList({"Cola 0.5|1", "Cola 0.5|1"}));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("8|0"));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 2);
}

// Another till holds the scanned cola's batch locked for two seconds, within
// the three a unit waits for a lock: meanwhile the window is served under a
// busy box that names the wait, and the cola and snack scanned under it
// become lines after the first cola, in the order scanned. The longest time
// the window went unserved is printed, a figure.
void CposOutcomesTest::scansBehindALock()
{
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    LockedRow lock([this](const QString& statement) { return m_fixture->execInventory(statement); },
                   QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = '123' FOR UPDATE"));
    QVERIFY(lock.locked());
    lock.whenBusy([] {
        Keys::scan(QStringLiteral("123"));
        Keys::scan(QStringLiteral("R1005"));
    });
    Keys::scan(QStringLiteral("123"));
    const qint64 waited = lock.heldFor();
    const QStringList expected{"123", "123", "R1005"};
    QTest::qWaitFor([&] { return m_fixture->lines(QStringLiteral("BAR_CODE")) == expected; }, 10000);
    lock.stopWatching();
    qInfo("the scan waited %lld ms for a lock: the window unserved %lld ms at most", waited, lock.longestUnserved());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), expected);
    QVERIFY2(lock.said().startsWith(QLatin1String("Waiting for the database server to save")), qPrintable(lock.said()));
}

// The payment is a unit of several statements, one of which waits for the
// sale's row another till holds locked: the window is served meanwhile under
// the busy box that names the wait, and the payment is stored once the lock goes.
void CposOutcomesTest::paymentBehindALock()
{
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    Keys::scan(QStringLiteral("123"));
    const QString sale = screen.saleNumber();
    LockedRow lock([this](const QString& statement) { return m_fixture->execSales(statement); },
                   QStringLiteral("SELECT * FROM tblSalesTransactions WHERE ID = %1 FOR UPDATE").arg(sale));
    QVERIFY(lock.locked());
    screen.pay(QStringLiteral("20"));
    const qint64 waited = lock.heldFor();
    lock.stopWatching();
    qInfo("the payment waited %lld ms for a lock: the window unserved %lld ms at most", waited, lock.longestUnserved());
    QVERIFY2(lock.said().startsWith(QLatin1String("Waiting for the database server to save")), qPrintable(lock.said()));
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblSalesTransactions WHERE ID = %1 AND PAID = 20")
                                     .arg(sale)),
             QStringLiteral("1"));
}

namespace {

QPushButton* pendingButton(SaleScreen& screen)
{
    QLayout* grid = screen.widget<QGridLayout>("gridLayout_18");
    return grid->count() > 0 ? qobject_cast<QPushButton*>(grid->itemAt(0)->widget()) : nullptr;
}

} // namespace

void CposOutcomesTest::foundSaleIsNeverExtended_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("parked");
    const int lost = int(SqlRelay::Failure::LoseCommitAnswer);
    QTest::newRow("payment saved") << "pay" << lost << "the payment of sale %1 was saved" << QString() << false;
    QTest::newRow("parking saved") << "park" << lost << "parking sale %1 as \"Payment_1\" was saved"
                                   << "Sale %1 is parked" << true;
    QTest::newRow("taking back not saved")
        << "take back" << int(SqlRelay::Failure::DropCommit) << "taking back parked sale %1 was not saved"
        << "Sale %1 is still parked, so nothing was done" << true;
}

// A cola is sold, and the step that saves the sale (its payment, its
// parking, taking it back once parked) loses its answer while the server is
// away. Once the server is back, the next customer's snack is scanned: the
// cashier is told what became of the step, and the snack never joins the
// sale that is paid or parked: it starts the next sale, or, where the sale
// was not taken back after all, waits until the sale is taken back again.
void CposOutcomesTest::foundSaleIsNeverExtended()
{
    QFETCH(QString, step);
    QFETCH(int, failure);
    QFETCH(QString, found);
    QFETCH(QString, status);
    QFETCH(bool, parked);
    SqlRelay relay;
    ManagerThroughRelay through(relay);
    setOutcomeWait(1000);
    const auto restore = qScopeGuard([] { setOutcomeWait(15000); });
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    QStringList told;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            told << message->text();
            message->button(QMessageBox::Ok)->click();
        } else if (box && box->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))) {
            // The parked sale's name, as the prompt offers it.
            box->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        }
    });
    watcher.start(20);
    Keys::scan(QStringLiteral("123"));
    const QString sale = screen.saleNumber();
    if (step == QLatin1String("take back")) {
        screen.widget<QPushButton>("pushPayLater")->click();
        QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments")), QStringLiteral("1"));
    }

    relay.setRefusing(true);
    relay.arm(SqlRelay::Failure(failure));
    if (step == QLatin1String("pay"))
        screen.pay(QStringLiteral("20"));
    else if (step == QLatin1String("park"))
        screen.widget<QPushButton>("pushPayLater")->click();
    else
        pendingButton(screen)->click();
    QVERIFY(relay.struck());
    QVERIFY2(screen.status().contains(QLatin1String("may be stored")), qPrintable(screen.status()));
    // Longer than the status line holds, the unknown outcome is read in a box too.
    QTRY_COMPARE(told, QStringList{unknownOutcomeText()});

    relay.setRefusing(false);
    screen.activate();
    QTRY_VERIFY(scanner->hasFocus());
    Keys::scan(QStringLiteral("R1005"));
    QCOMPARE(told.size(), 2);
    QVERIFY2(told.value(1).contains(found.arg(sale)), qPrintable(told.value(1)));
    if (!status.isEmpty())
        QVERIFY2(screen.status().startsWith(status.arg(sale)), qPrintable(screen.status()));
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, PRODUCT_NAME")).filter(sale + QLatin1Char('|')),
             QStringList{sale + QStringLiteral("|Cola 0.5")});
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments WHERE TRANSACTION_ID = ")
                                 + sale),
             QString::number(int(parked)));
    if (step != QLatin1String("take back")) {
        // The snack started the next sale.
        QVERIFY(screen.saleNumber() != sale);
        QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, PRODUCT_NAME")).last(),
                 screen.saleNumber() + QStringLiteral("|Snack"));
        return;
    }
    // Nothing was stored for the snack; the sale is taken back again, and then sold on.
    QCOMPARE(m_fixture->lines().size(), 1);
    pendingButton(screen)->click();
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments")), QStringLiteral("0"));
    QCOMPARE(screen.saleNumber(), sale);
    screen.activate();
    QTRY_VERIFY(scanner->hasFocus());
    Keys::scan(QStringLiteral("R1005"));
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, PRODUCT_NAME")),
             QStringList({sale + QStringLiteral("|Cola 0.5"), sale + QStringLiteral("|Snack")}));
}

TILLVANE_TEST_MAIN(CposOutcomesTest)
#include "tst_cposoutcomes.moc"
