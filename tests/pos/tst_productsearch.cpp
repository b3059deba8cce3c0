// The sale screen's product search as the cashier types into it, the
// keys sent to the focused field, while the server is quick and while it is
// slow to answer.

#include "foundation/logic/messagesettings.h"
#include "pos/logic/productsearch.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/support/serverconnection.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

using TestSupport::setSetting;

// Statements on the database's tables, or on its name (the sales connection's
// reads of the inventory), waiting for a held table, as the server lists them.
const char kWaiting[] = " FROM information_schema.PROCESSLIST WHERE (DB = ? OR INFO LIKE CONCAT('%', ?, '%')) "
                        "AND STATE = 'Waiting for table metadata lock'";

int waitingFor(QSqlDatabase db, const QString& database)
{
    return rows(db, QStringLiteral("SELECT COUNT(*)") + QLatin1String(kWaiting), {database, database}).value(0).toInt();
}

// Another till's connection holds a table locked for writing, so that every
// statement that reads it waits. It lets go when released, once the given
// number of statements wait for the table, or after 20 s.
class HeldTable
{
public:
    HeldTable(const QString& database, const QString& table, int waiters = 0)
        : m_thread(QThread::create([this, database, table, waiters] { hold(database, table, waiters); }))
    {
        m_thread->start();
        m_locked.acquire();
    }

    ~HeldTable()
    {
        release();
        m_thread->wait();
    }

    bool held() const { return m_held; }
    void release() { m_release = true; }

private:
    void hold(const QString& database, const QString& table, int waiters)
    {
        {
            QSqlDatabase db = openServerConnection(QStringLiteral("HOLDER"), database);
            QSqlQuery lock(db);
            m_held = lock.exec(QStringLiteral("LOCK TABLES %1 WRITE").arg(table));
            m_locked.release();
            for (int waited = 0; m_held && !m_release && waited < 20000; waited += 20) {
                if (waiters > 0 && waitingFor(db, database) >= waiters)
                    break;
                QThread::msleep(20);
            }
            lock.exec(QStringLiteral("UNLOCK TABLES"));
            m_held = false;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("HOLDER"));
    }

    QSemaphore m_locked;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_release{false};
    std::unique_ptr<QThread> m_thread;
};

} // namespace

class ProductSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void offersAsTyped_data();
    void offersAsTyped();
    void typingShowsWhileTheServerIsSlow();
    void overtakenAnswersAreDropped();
    void overtakenStatementStopsOnTheServer();
    void scanDuringAPendingSearch();
    void scanWhileOffersShow();
    void enteredBeforeTheOffersCame_data();
    void enteredBeforeTheOffersCame();

private:
    // The product search with the focus, in contains mode unless told.
    static QComboBox* focusSearch(SaleScreen& screen);
    static ProductSearch* search(const SaleScreen& screen);
    // Statements of the inventory database waiting for a held table.
    int waiting();
    // The server's ids of those statements.
    QStringList waitingStatements();

    std::unique_ptr<PosFixture> m_fixture;
    QSqlDatabase m_watcher;
};

void ProductSearchTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
    QVERIFY2(m_fixture->addBulkBatches(20000), qPrintable(m_fixture->error()));
    m_watcher = openServerConnection(QStringLiteral("WATCHER"), m_fixture->inventoryName());
}

void ProductSearchTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    m_fixture->activate();
    QVERIFY2(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesInvoice")), qPrintable(m_fixture->error()));
    setSetting("start_with_search_term", false);
}

QComboBox* ProductSearchTest::focusSearch(SaleScreen& screen)
{
    auto* field = screen.widget<QComboBox>("comboBoxProducts");
    Keys::press(Qt::Key_F, Qt::ControlModifier);
    if (!QTest::qWaitFor([field] { return field->lineEdit()->hasFocus(); }))
        qWarning("the product search has not the focus");
    return field;
}

ProductSearch* ProductSearchTest::search(const SaleScreen& screen)
{
    return screen.pos->findChild<ProductSearch*>();
}

int ProductSearchTest::waiting()
{
    return waitingFor(m_watcher, m_fixture->inventoryName());
}

QStringList ProductSearchTest::waitingStatements()
{
    const QString database = m_fixture->inventoryName();
    return rows(m_watcher, QStringLiteral("SELECT QUERY_ID") + QLatin1String(kWaiting), {database, database});
}

void ProductSearchTest::offersAsTyped_data()
{
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("offers");
    QTest::addColumn<QString>("first");

    QTest::newRow("name start, thousands match") << false << "b" << ProductSearch::kOffers << "BK00001";
    QTest::newRow("name start") << false << "bulk 0123" << 10 << "BK01230";
    QTest::newRow("name start, not inside") << false << "ulk 0123" << 0 << "";
    QTest::newRow("wildcards typed") << false << "bulk_%" << 0 << "";
    QTest::newRow("anywhere, stock code") << true << "k0123" << 10 << "BK01230";
    QTest::newRow("anywhere, inside a name") << true << "ulk 0123" << 10 << "BK01230";
    QTest::newRow("anywhere, thousands match") << true << "0" << ProductSearch::kOffers << "BK00001";
    QTest::newRow("anywhere, name and code of one batch") << true << "00001" << 1 << "BK00001";
    QTest::newRow("anywhere, a code's end") << true << "K19999" << 1 << "BK19999";
    QTest::newRow("anywhere, nothing") << true << "bulk 3" << 0 << "";
}

// Among 20,000 batches the server sends a bounded number of offers for what is
// typed, and the popup offers them.
void ProductSearchTest::offersAsTyped()
{
    QFETCH(bool, anywhere);
    QFETCH(QString, typed);
    QFETCH(int, offers);
    QFETCH(QString, first);

    setSetting("start_with_search_term", !anywhere);
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    Keys::type(typed);
    QTRY_COMPARE(field->lineEdit()->text(), typed);
    QTRY_VERIFY(!search(screen)->pending());

    const QAbstractItemModel* model = field->completer()->model();
    QCOMPARE(model->rowCount(), offers);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString offer = model->index(row, 1).data().toString();
        QVERIFY2(anywhere ? offer.contains(typed, Qt::CaseInsensitive) : offer.startsWith(typed, Qt::CaseInsensitive),
                 qPrintable(offer));
        QVERIFY2(offer.endsWith(QStringLiteral(" [STOCK CODE:%1]").arg(model->index(row, 0).data().toString())),
                 qPrintable(offer));
    }
    QCOMPARE(field->completer()->popup()->isVisible(), offers > 0);
    if (offers == 0)
        return;
    Keys::press(Qt::Key_Down);
    Keys::press(Qt::Key_Return);
    QCOMPARE(screen.edit("lineEditBarCode")->text(), first);
}

// While the server has not answered, each key shows in the field at once, and
// the screen closes at once.
void ProductSearchTest::typingShowsWhileTheServerIsSlow()
{
    auto screen = std::make_unique<SaleScreen>();
    QComboBox* field = focusSearch(*screen);
    HeldTable held(m_fixture->inventoryName(), QStringLiteral("tblInventory"));
    Keys::type(QStringLiteral("bulk 0001"));
    QTRY_COMPARE(field->lineEdit()->text(), QStringLiteral("bulk 0001"));
    QVERIFY(held.held());
    QTRY_COMPARE(waiting(), 1);
    QVERIFY(search(*screen)->pending());
    QCOMPARE(field->completer()->model()->rowCount(), 0);
    screen.reset();
    QVERIFY(held.held());
}

// Keys typed while the server works on an earlier text overtake it: its answer
// is dropped and only the last text's offers are shown, once.
void ProductSearchTest::overtakenAnswersAreDropped()
{
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    QSignalSpy shown(field->completer()->model(), &QAbstractItemModel::modelReset);
    {
        HeldTable held(m_fixture->inventoryName(), QStringLiteral("tblInventory"));
        Keys::type(QStringLiteral("bu"));
        QTRY_COMPARE(field->lineEdit()->text(), QStringLiteral("bu"));
        QVERIFY(held.held());
        QTRY_COMPARE(waiting(), 1);
        Keys::type(QStringLiteral("lk 0001"));
        QTRY_COMPARE(field->lineEdit()->text(), QStringLiteral("bulk 0001"));
        QVERIFY(held.held());
    }
    QTRY_VERIFY(!search(screen)->pending());
    QCOMPARE(shown.count(), 1);
    const QAbstractItemModel* model = field->completer()->model();
    QCOMPARE(model->rowCount(), 10);
    for (int row = 0; row < model->rowCount(); ++row)
        QVERIFY2(model->index(row, 1).data().toString().startsWith(QLatin1String("Bulk 0001")),
                 qPrintable(model->index(row, 1).data().toString()));
    QVERIFY(field->completer()->popup()->isVisible());
}

// The server stops the statement of a text that typing overtook: the last
// text's statement is asked while the first would still wait for the table.
void ProductSearchTest::overtakenStatementStopsOnTheServer()
{
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    HeldTable held(m_fixture->inventoryName(), QStringLiteral("tblInventory"));
    Keys::type(QStringLiteral("bu"));
    QTRY_COMPARE(waiting(), 1);
    const QStringList overtaken = waitingStatements();
    Keys::type(QStringLiteral("lk 0001"));
    QTRY_COMPARE(field->lineEdit()->text(), QStringLiteral("bulk 0001"));
    QTRY_VERIFY(waitingStatements().size() == 1 && waitingStatements() != overtaken);
    QVERIFY(held.held());
    QVERIFY(search(screen)->pending());
}

// A scan arrives while the server works on the typed text: the scanned code is
// rung up, and the answer that comes after changes nothing.
void ProductSearchTest::scanDuringAPendingSearch()
{
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    {
        // The scan's own read waits for the table too; the table is let go once it does.
        HeldTable held(m_fixture->inventoryName(), QStringLiteral("tblInventory"), 2);
        Keys::type(QStringLiteral("bul"));
        QTRY_COMPARE(field->lineEdit()->text(), QStringLiteral("bul"));
        QVERIFY(held.held());
        QTRY_COMPARE(waiting(), 1);
        Keys::scan(QStringLiteral("BK12345"));
    }
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("BK12345"));
    QTRY_VERIFY(!search(screen)->pending());
    QCOMPARE(field->completer()->model()->rowCount(), 0);
    QVERIFY(!field->completer()->popup()->isVisible());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("BK12345"));

    // The cashier goes on with the search where the scan broke in.
    QCOMPARE(field->lineEdit()->text(), QStringLiteral("bul"));
    Keys::type(QStringLiteral("k 0123"));
    QTRY_COMPARE(field->completer()->model()->rowCount(), 10);
}

// The offers' popup is open when the scanner fires: the window system sends
// the keys to the popup, and the code is rung up all the same.
void ProductSearchTest::scanWhileOffersShow()
{
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    Keys::type(QStringLiteral("bulk 012"));
    QTRY_VERIFY(field->completer()->popup()->isVisible());
    QTRY_VERIFY(!search(screen)->pending());

    for (const char key : QByteArray("BK12345"))
        QTest::keyClick(screen.host.windowHandle(), key);
    QTest::keyClick(screen.host.windowHandle(), Qt::Key_Return);
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("BK12345"));
    QTRY_VERIFY(!search(screen)->pending());
    QCOMPARE(field->lineEdit()->text(), QStringLiteral("bulk 012"));
}

void ProductSearchTest::enteredBeforeTheOffersCame_data()
{
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QString>("typed");
    QTest::newRow("name start") << false << "bulk 01234";
    QTest::newRow("anywhere") << true << "ulk 01234";
}

// The cashier types and presses Enter before the offers came: the product is
// chosen all the same.
void ProductSearchTest::enteredBeforeTheOffersCame()
{
    QFETCH(bool, anywhere);
    QFETCH(QString, typed);
    setSetting("start_with_search_term", !anywhere);
    SaleScreen screen;
    QComboBox* field = focusSearch(screen);
    Keys::type(typed);
    // At once, well within the pause the search waits for before it asks.
    QTest::keyClick(Keys::focused(), Qt::Key_Return);
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QStringLiteral("BK01234"));
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("Bulk 01234"));
    QVERIFY(screen.edit("lineSelectedSalePrice")->hasFocus());
    QCOMPARE(field->currentText(), QString());
}

TILLVANE_TEST_MAIN(ProductSearchTest)
#include "tst_productsearch.moc"
