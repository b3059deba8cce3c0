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
    QVERIFY(m_fixture->execInventory(QStringLiteral("START TRANSACTION")));
    QVERIFY(m_fixture->execInventory(QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = '123' FOR UPDATE")));
    bool locked = true;
    const auto unlock = [&] {
        if (locked)
            m_fixture->execInventory(QStringLiteral("ROLLBACK"));
        locked = false;
    };
    const auto alwaysUnlock = qScopeGuard(unlock);

    QString said;
    qint64 longestUnserved = 0;
    QElapsedTimer served;
    QElapsedTimer held;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        longestUnserved = std::max(longestUnserved, served.restart());
        if (said.isEmpty() && busyShown()) {
            said = busyText();
            Keys::scan(QStringLiteral("123"));
            Keys::scan(QStringLiteral("R1005"));
        }
        if (held.elapsed() >= 2000)
            unlock();
    });
    held.start();
    served.start();
    watcher.start(10);
    Keys::scan(QStringLiteral("123"));
    const qint64 waited = held.elapsed();
    const QStringList expected{"123", "123", "R1005"};
    QTest::qWaitFor([&] { return m_fixture->lines(QStringLiteral("BAR_CODE")) == expected; }, 10000);
    watcher.stop();
    qInfo("the scan waited %lld ms for a lock: the window unserved %lld ms at most", waited, longestUnserved);
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), expected);
    QVERIFY2(said.startsWith(QLatin1String("Waiting for the database server to save")), qPrintable(said));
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
