/*
 * Drives a sale session against a live MySQL test database: each slot opens a sale, reads stock
 * batches, adds, deletes or pays lines, then checks the session's totals, state and item indexes
 * against the stored lines and stock that the fixture reads back. The fixture is created once and
 * restocked before every slot, so each slot starts from the same batches, such as 10 of code 123.
 * Later slots route the session's or the database manager's connections through a relay that cuts
 * or stalls them, or loses a COMMIT's answer. They check that the till reports what the server
 * holds and shows exactly the stored lines.
 */
#include "foundation/logic/transaction.h"
#include "pos/logic/pendingpayments.h"
#include "pos/logic/salerecords.h"
#include "pos/logic/salesession.h"
#include "pos/logic/salesmodel.h"
#include "tests/pos/posfixture.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <memory>

// Registers LineRequest with Qt's meta-type system, which QTest::addColumn<LineRequest> and QFETCH
// in deletingALineUndoesIt need in order to carry it as row data.
Q_DECLARE_METATYPE(LineRequest)

// The sale without a screen: entry, returns, payment and the sale's lifecycle.
class SaleSessionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before all slots and init before every one; each name_data
    // slot supplies the rows for the slot of the same name.
    void initTestCase();
    void init();

    void linesAddUpAndTakeStock();
    void returnBringsStockBack();
    void checksTheRequest_data();
    void checksTheRequest();
    void lineWithoutStockChangeDoesNotStay();
    void deletingALineUndoesIt_data();
    void deletingALineUndoesIt();
    void deletionThatCannotBeReversed();
    void longStockCodeSoldDeletedAndReturned();
    void tillsDeletingAndSellingOneBatch();
    void paymentSavesTheSale();
    void paymentOfARemovedSaleFails();
    void finishDeletesOnlyEmptySales();
    void shownLinesAreTheStoredLines();
    void droppedConnectionLeavesNoHalfLine_data();
    void droppedConnectionLeavesNoHalfLine();
    void lineThatCannotBeginIsNotAdded();
    void lostCommitIsReportedAsStored_data();
    void lostCommitIsReportedAsStored();
    void lineStoredUnseenIsShownOnce();
    void lostCommitWithTheServerAway_data();
    void lostCommitWithTheServerAway();
    void paymentAfterALineStoredUnseenIsRefused();
    void tillScansAgainAfterItsConnectionsDropped_data();
    void tillScansAgainAfterItsConnectionsDropped();
    void stalledServerIsAnsweredSoon_data();
    void stalledServerIsAnsweredSoon();

private:
    // A session on the database manager's own inventory and sales connections, formatting with the
    // C locale whatever the machine's locale is.
    std::unique_ptr<SaleSession> newSession(const SaleSettings& settings = SaleSettings()) const;
    // A session whose connections run through the relay.
    static std::unique_ptr<SaleSession> relayedSession(SqlRelay& relay);
    // A relayed session that shows its lines in *shown, with its sale opened
    // and the batch 123 read into *batch; null when a step failed.
    static std::unique_ptr<SaleSession> relayedSale(SqlRelay& relay, SalesModel* shown, StockRecord* batch);
    // Reads the batch and adds a line of it; false when either failed.
    static bool add(SaleSession& session, const QString& code, LineRequest request = LineRequest());

    // The sale's stored lines, read anew, beside the lines the model shows.
    void compareShownWithStored(const SalesModel& shown, const QString& transactionId);

    // Created once in initTestCase and kept for all slots; init restocks through it, and slots use
    // it to read stock, lines and sales and to run statements as another till would.
    std::unique_ptr<PosFixture> m_fixture;
};

namespace {

// Each line's cells as shown, with the type each value has.
QStringList cells(const QAbstractItemModel& model)
{
    // Rows are compared as strings: the shown text joined with the edit value's type name, so a
    // cell that reads the same but holds a value of another type makes the rows differ.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            cells << index.data().toString() + QLatin1Char(':') + QLatin1String(index.data(Qt::EditRole).typeName());
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Kills the till's connection from a connection of its own, in a thread of
// its own, once the till waits for a lock (its stock change waits for a batch
// another connection holds): a prepared UPDATE shows in the process list at
// once, a compound statement's wait only in the lock state of its transaction.
QThread* killAtUpdate(qint64 tillConnection, std::atomic<bool>* killed)
{
    // The thread is returned unstarted; the caller starts it, waits on it and owns it. killed is
    // written only when a KILL was sent, so it stays false if the till was not seen waiting within
    // ten seconds.
    return QThread::create([tillConnection, killed] {
        const ServerParameters server = TestDatabase::server();
        {
            // A connection name of its own keeps this thread's connection apart from the others,
            // since a Qt SQL connection may be used only in the thread that created it.
            QSqlDatabase killer = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("killer"));
            killer.setHostName(server.host);
            killer.setPort(server.port);
            killer.setUserName(server.user);
            killer.setPassword(server.password);
            // Polls every 5 ms for up to ten seconds; a failed open also ends the loop and leaves
            // killed false.
            const QDeadlineTimer deadline(10000);
            while (killer.open() && !deadline.hasExpired()) {
                const QString waiting =
                    rows(killer, QStringLiteral("SELECT COUNT(*) > 0 FROM information_schema.PROCESSLIST AS p WHERE "
                                                "p.ID = ? AND (p.INFO LIKE 'UPDATE%' OR EXISTS (SELECT 1 FROM "
                                                "information_schema.INNODB_TRX AS t WHERE t.trx_mysql_thread_id = "
                                                "p.ID AND t.trx_state = 'LOCK WAIT'))"),
                         {tillConnection})
                        .value(0);
                // The query yields the single cell "1" while the till's session runs an UPDATE or
                // waits for a lock; any other answer means polling goes on.
                if (waiting == QLatin1String("1")) {
                    *killed = QSqlQuery(killer).exec(QStringLiteral("KILL CONNECTION %1").arg(tillConnection));
                    break;
                }
                QThread::msleep(5);
            }
            killer.close();
        }
        // The connection handle is closed and out of scope before removeDatabase, which Qt
        // requires so that no copy of the connection is still in use when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("killer"));
    });
}

// The database manager's connections, opened anew to the server at the port.
void connectManagerTo(int port)
{
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(server.user, server.password, port, server.host);
    // Both connections are reset after the parameters change so they reconnect at the new port;
    // the relay slots call this with the relay's port and restore the server's port through a
    // scope guard.
    manager->resetInventoryConnection();
    manager->resetSalesConnection();
}

// The server sessions of the database manager's two connections.
QStringList managerSessions()
{
    DatabaseManager* manager = DatabaseManager::instance();
    // The inventory session's id comes first, the sales session's second;
    // tillScansAgainAfterItsConnectionsDropped checks there are two before ending them.
    return rows(*manager->inventoryDatabase(), QStringLiteral("SELECT CONNECTION_ID()"))
        + rows(*manager->salesDatabase(), QStringLiteral("SELECT CONNECTION_ID()"));
}

// Whether the server ended the sessions within a few seconds.
bool sessionsEnd(const QStringList& sessions)
{
    // Watches from a server connection of its own, not from one of the sessions being ended.
    const QSqlDatabase watcher = TestDatabase::serverConnection();
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        // The count falls to 0 once the server has removed both sessions from its process list;
        // until then the loop checks again every 50 ms for up to ten seconds.
        if (rows(watcher, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID IN (?, ?)"),
                 {sessions.value(0), sessions.value(1)})
            == QStringList(QStringLiteral("0")))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

void SaleSessionTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    // A failed create stops the whole test case, with the fixture's error as the message.
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void SaleSessionTest::init()
{
    // Restocking before each slot undoes the previous slot's stock and line changes, so counts
    // such as "10|0" for code 123 hold at every start.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

std::unique_ptr<SaleSession> SaleSessionTest::newSession(const SaleSettings& settings) const
{
    DatabaseManager* databases = DatabaseManager::instance();
    return std::make_unique<SaleSession>(*databases->inventoryDatabase(), *databases->salesDatabase(), settings,
                                         QLocale::c());
}

std::unique_ptr<SaleSession> SaleSessionTest::relayedSession(SqlRelay& relay)
{
    DatabaseManager* databases = DatabaseManager::instance();
    // The relayed connections open the same database names as the manager's but reach the server
    // through the relay, so a slot can cut or stall them without touching the manager's
    // connections.
    const QSqlDatabase inventory =
        relay.connection(QStringLiteral("relayed_inventory"), databases->inventoryDatabase()->databaseName());
    const QSqlDatabase sales = relay.connection(QStringLiteral("relayed_sales"), databases->salesDatabase()->databaseName());
    return std::make_unique<SaleSession>(inventory, sales, SaleSettings(), QLocale::c());
}

std::unique_ptr<SaleSession> SaleSessionTest::relayedSale(SqlRelay& relay, SalesModel* shown, StockRecord* batch)
{
    auto session = relayedSession(relay);
    session->showLines(shown);
    // The sale is opened before the batch is read; if either step fails the result is null, which
    // callers check with QVERIFY before they arm a relay failure.
    if (!session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime())
        || session->readStock(QStringLiteral("123"), batch) != SaleEntry::Lookup::Found)
        return nullptr;
    return session;
}

bool SaleSessionTest::add(SaleSession& session, const QString& code, LineRequest request)
{
    StockRecord stock;
    LineAmounts amounts;
    // The short-circuit skips addLine when the batch is not found; the amounts addLine fills are
    // dropped, since callers only need to know whether the line was added.
    return session.readStock(code, &stock) == SaleEntry::Lookup::Found
        && session.addLine(code, stock, request, &amounts) == SaleSession::AddResult::Added;
}

void SaleSessionTest::linesAddUpAndTakeStock()
{
    auto session = newSession();
    // A new session is Fresh with no sale; createSale gives it a transaction id, and stored lines
    // make it Unsaved and changed.
    QCOMPARE(session->state(), int(SaleSession::Fresh));
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(!session->transactionId().isEmpty());

    QVERIFY(add(*session, QStringLiteral("123")));
    LineRequest eggs;
    eggs.quantity = 0;
    eggs.subQuantity = 7;
    // Quantity 0 with 7 sub-units sells part of a unit; the check rows below put this batch's
    // limit at 2 whole units and 5 sub-units, and after this line it reads "1|10".
    QVERIFY(add(*session, QStringLiteral("EGG-12"), eggs));
    QVERIFY(add(*session, QStringLiteral("SRV")));

    // Item indexes run from 1 in the order the lines were added, and match the ITEM_INDEX values
    // stored with the lines.
    QCOMPARE(session->itemIndexes(), QList<int>({1, 2, 3}));
    QCOMPARE(session->state(), int(SaleSession::Unsaved));
    QVERIFY(session->changed());
    // 10.75 + 7.00 + 55.00
    QCOMPARE(QString::number(session->grandTotal(), 'f', 2), QStringLiteral("72.75"));
    QCOMPARE(QString::number(session->totalTax(), 'f', 2), QStringLiteral("5.75"));
    // Stock reads as whole|sub-units: one of 123's 10 is taken, while the service SRV stays at 0|0
    // because it holds no stock to take.
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("9|0"));
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("1|10"));
    QCOMPARE(m_fixture->stock(QStringLiteral("SRV")), QStringLiteral("0|0"));
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, ITEM_INDEX")),
             QStringList({session->transactionId() + QStringLiteral("|1"), session->transactionId() + QStringLiteral("|2"),
                          session->transactionId() + QStringLiteral("|3")}));
}

void SaleSessionTest::returnBringsStockBack()
{
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    LineRequest returned;
    returned.quantity = 2;
    returned.isReturn = true;
    QVERIFY(add(*session, QStringLiteral("123"), returned));
    // A return counts negative: two of 123 at 10.75 give -21.50 and the batch grows from 10 to 12,
    // while the stored line keeps the positive quantity 2 with RETURNED set to 1.
    QCOMPARE(QString::number(session->grandTotal(), 'f', 2), QStringLiteral("-21.50"));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("12|0"));
    QCOMPARE(m_fixture->lines(QStringLiteral("QUANTITY, RETURNED")), QStringList(QStringLiteral("2|1")));
}

void SaleSessionTest::checksTheRequest_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("subQuantity");
    QTest::addColumn<bool>("isReturn");
    QTest::addColumn<int>("expected");

    // The expected checks are stored as ints so that a plain int column can carry the enum values.
    const int fits = int(SaleSession::LineCheck::Fits);
    const int wholeOnly = int(SaleSession::LineCheck::WholeUnitsOnly);
    const int notAvailable = int(SaleSession::LineCheck::NotAvailable);
    // 10 of 123 fits its 10, but 11 does not unless out-of-stock sales are forced; a return of 11
    // fits because it adds stock. For EGG-12, 2 whole and 5 sub-units fit and one more sub-unit
    // does not, and 3 of a service fit.
    QTest::newRow("all the stock") << false << "123" << 10 << 0 << false << fits;
    QTest::newRow("more than the stock") << false << "123" << 11 << 0 << false << notAvailable;
    QTest::newRow("more than the stock, forced") << true << "123" << 11 << 0 << false << fits;
    QTest::newRow("more returned than stocked") << false << "123" << 11 << 0 << true << fits;
    // Forcing does not help here: a sub-unit of a batch sold in whole units is refused even when
    // out-of-stock sales are forced.
    QTest::newRow("sub-units of a whole item") << true << "123" << 1 << 1 << false << wholeOnly;
    QTest::newRow("all the eggs") << false << "EGG-12" << 2 << 5 << false << fits;
    QTest::newRow("one egg too many") << false << "EGG-12" << 2 << 6 << false << notAvailable;
    QTest::newRow("a service has no stock") << false << "SRV" << 3 << 0 << false << fits;
}

void SaleSessionTest::checksTheRequest()
{
    QFETCH(bool, force);
    QFETCH(QString, code);
    QFETCH(int, quantity);
    QFETCH(int, subQuantity);
    QFETCH(bool, isReturn);
    QFETCH(int, expected);

    // No sale is opened here; checkLine judges the read batch and the request alone.
    SaleSettings settings;
    settings.forceOutOfStockSale = force;
    auto session = newSession(settings);
    StockRecord stock;
    QCOMPARE(session->readStock(code, &stock), SaleEntry::Lookup::Found);
    LineRequest request;
    request.quantity = quantity;
    request.subQuantity = subQuantity;
    request.isReturn = isReturn;
    QCOMPARE(int(session->checkLine(stock, request)), expected);
}

void SaleSessionTest::lineWithoutStockChangeDoesNotStay()
{
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    StockRecord stock;
    QCOMPARE(session->readStock(QStringLiteral("123"), &stock), SaleEntry::Lookup::Found);
    // Another till removes the batch between the read and the line.
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblInventory WHERE BAR_CODE = '123'")));

    LineAmounts amounts;
    // The line's row and its stock change must stand or fall together: with the batch row gone the
    // stock change fails, so no line is kept, the total stays 0 and the session is still Fresh.
    QCOMPARE(session->addLine(QStringLiteral("123"), stock, LineRequest(), &amounts),
             SaleSession::AddResult::StockNotChanged);
    QCOMPARE(m_fixture->lines(QStringLiteral("COUNT(*)")), QStringList(QStringLiteral("0")));
    QCOMPARE(session->grandTotal(), 0.0);
    QVERIFY(session->itemIndexes().isEmpty());
    QCOMPARE(session->state(), int(SaleSession::Fresh));
}

void SaleSessionTest::deletingALineUndoesIt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<LineRequest>("request");

    // The rows cover a plain sale, sub-units, an amount and a percent discount, a return and a
    // service, and deleteLine must reverse each one exactly.
    LineRequest two;
    two.quantity = 2;
    QTest::newRow("plain") << "123" << two;
    LineRequest eggs;
    eggs.quantity = 1;
    eggs.subQuantity = 7;
    QTest::newRow("sub-units") << "EGG-12" << eggs;
    LineRequest discounted = two;
    discounted.amountDiscount = 5.0;
    QTest::newRow("amount discount") << "123" << discounted;
    LineRequest percent = two;
    percent.percentDiscount = 12.5;
    QTest::newRow("percent discount") << "R1005" << percent;
    LineRequest returned = two;
    returned.isReturn = true;
    QTest::newRow("returned") << "123" << returned;
    QTest::newRow("service") << "SRV" << two;
}

// The totals, the stock and the stored lines are as before the line was added.
void SaleSessionTest::deletingALineUndoesIt()
{
    QFETCH(QString, code);
    QFETCH(LineRequest, request);

    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    // A first line of R1005 stays throughout, so the deleted line is not the sale's only one and
    // the baseline totals are not zero.
    QVERIFY(add(*session, QStringLiteral("R1005")));
    const double total = session->grandTotal();
    const double tax = session->totalTax();
    const double discount = session->totalDiscount();
    const QString stock = m_fixture->stock(code);
    const QStringList lines = m_fixture->lines();

    QVERIFY(add(*session, code, request));
    // The newest stored line's ID belongs to the line just added; deletion is by stored ID, not by
    // item index.
    const QString lineId = m_fixture->lines(QStringLiteral("ID")).constLast();
    // The product's rate changed since: the stored line is what is taken back.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblProducts SET TAX_RATE = 19")));
    StoredLine line;
    StockRecord batch;
    QCOMPARE(session->deleteLine(lineId, &line, &batch), SaleSession::DeleteResult::Deleted);

    // Exact equality with the earlier totals catches any rounding difference between the amounts
    // added and the amounts taken away.
    QCOMPARE(session->grandTotal(), total);
    QCOMPARE(session->totalTax(), tax);
    QCOMPARE(session->totalDiscount(), discount);
    QCOMPARE(m_fixture->stock(code), stock);
    QCOMPARE(m_fixture->lines(), lines);
    QCOMPARE(session->itemIndexes(), QList<int>({1}));
    // The freed index is the next line's.
    QVERIFY(add(*session, QStringLiteral("123")));
    QCOMPARE(session->itemIndexes(), QList<int>({1, 2}));
}

// A line keeps the batch's whole code, one character past the old 45, so
// its deletion finds the batch again, for a sale as for a return.
void SaleSessionTest::longStockCodeSoldDeletedAndReturned()
{
    // "LONG-" plus 41 sevens makes 46 characters; the size check guards that premise.
    const QString code = QStringLiteral("LONG-") + QString(41, QLatin1Char('7'));
    QCOMPARE(code.size(), 46);
    QVERIFY(m_fixture->execInventory(QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, "
                                                    "BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, QUANTITY) VALUES "
                                                    "(9, 1, 1, '%1', 'B9', 6, 10, 5)")
                                         .arg(code)));
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    LineRequest sold;
    LineRequest returned;
    returned.isReturn = true;
    // The same batch of 5 is sold, then returned: the sale leaves 4 and the return 6, and either
    // deletion restores 5 with no line left.
    for (const LineRequest& request : {sold, returned}) {
        QVERIFY(add(*session, code, request));
        QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList(code));
        QCOMPARE(m_fixture->stock(code), request.isReturn ? QStringLiteral("6|0") : QStringLiteral("4|0"));
        StoredLine line;
        StockRecord batch;
        QCOMPARE(session->deleteLine(m_fixture->lines(QStringLiteral("ID")).constLast(), &line, &batch),
                 SaleSession::DeleteResult::Deleted);
        QCOMPARE(m_fixture->stock(code), QStringLiteral("5|0"));
        QCOMPARE(m_fixture->lines(), QStringList());
    }
}

void SaleSessionTest::deletionThatCannotBeReversed()
{
    SaleSettings settings;
    // With forcing off, taking back a return cannot sell more than the batch holds.
    settings.forceOutOfStockSale = false;
    auto session = newSession(settings);
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(add(*session, QStringLiteral("R1005")));
    LineRequest returned;
    returned.quantity = 3;
    returned.isReturn = true;
    QVERIFY(add(*session, QStringLiteral("123"), returned));
    // ids holds R1005's line first and the return's line second, in stored order.
    const QStringList ids = m_fixture->lines(QStringLiteral("ID"));
    const double total = session->grandTotal();
    StoredLine line;
    StockRecord batch;

    // Taking the return back would sell 3 of the 2 left after another till's sale.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 2 WHERE BAR_CODE = '123'")));
    QCOMPARE(session->deleteLine(ids.at(1), &line, &batch), SaleSession::DeleteResult::NotAvailable);
    // The refused deletion read the batch anew, so batch reports the 2 now stocked rather than the
    // 13 left after the return.
    QCOMPARE(batch.quantity, 2);

    // The batch was removed meanwhile.
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblInventory WHERE BAR_CODE = 'R1005'")));
    QCOMPARE(session->deleteLine(ids.at(0), &line, &batch), SaleSession::DeleteResult::StockMissing);
    // line is filled from the stored row even when its batch is gone, so the caller can name the
    // missing code.
    QCOMPARE(line.stockCode, QStringLiteral("R1005"));

    // A line that is not this sale's.
    QCOMPARE(session->deleteLine(QStringLiteral("999999"), &line, &batch), SaleSession::DeleteResult::LineMissing);

    // None of the three refused deletions removed a line, changed the total or touched the 2 left
    // of 123.
    QCOMPARE(m_fixture->lines(QStringLiteral("ID")), ids);
    QCOMPARE(session->grandTotal(), total);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("2|0"));

    // A paid sale keeps its lines.
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.grandTotal = session->grandTotal();
    // A payment with only the user, the dates and the grand total set saves; after that, deletion
    // answers SaleSaved and the lines stay.
    QCOMPARE(session->savePayment(payment), SaleSession::SaveResult::Saved);
    QCOMPARE(session->deleteLine(ids.at(1), &line, &batch), SaleSession::DeleteResult::SaleSaved);
    QCOMPARE(m_fixture->lines(QStringLiteral("ID")), ids);
}

// One till takes its line back while another sells the same batch.
void SaleSessionTest::tillsDeletingAndSellingOneBatch()
{
    auto first = newSession();
    auto second = newSession();
    QVERIFY(first->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(second->createSale(QStringLiteral("ben"), QDateTime::currentDateTime()));
    LineRequest two;
    two.quantity = 2;
    QVERIFY(add(*first, QStringLiteral("123"), two));
    const QString line = m_fixture->lines(QStringLiteral("ID")).constFirst();
    StoredLine deleted;
    StockRecord batch;
    // The first till read the batch (8 left) before the second sold 3 of it.
    QCOMPARE(first->readStock(QStringLiteral("123"), &batch), SaleEntry::Lookup::Found);
    LineRequest three;
    three.quantity = 3;
    QVERIFY(add(*second, QStringLiteral("123"), three));
    // The deletion must add the line's 2 back to the stored count, not to the stale 8 it read: 10
    // - 2 - 3 + 2 leaves 7.
    QCOMPARE(first->deleteLine(line, &deleted, &batch), SaleSession::DeleteResult::Deleted);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("7|0"));
}

void SaleSessionTest::paymentSavesTheSale()
{
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(add(*session, QStringLiteral("123")));
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.grandTotal = session->grandTotal();
    payment.paid = 20;
    // amountDue works out to 10.75 - 20 = -9.25.
    payment.amountDue = payment.grandTotal - payment.paid;
    payment.status = SalePaid;
    QCOMPARE(session->savePayment(payment), SaleSession::SaveResult::Saved);
    QCOMPARE(session->state(), int(SaleSession::Saved));
    QVERIFY(!session->changed());
    // Once saved, the sale row holds the grand total 10.75, and the session is neither Unsaved nor
    // changed.
    QCOMPARE(m_fixture->sales(), QStringList(session->transactionId() + QStringLiteral("|anna|10.75|0|0|2")));

    const QString paidSale = session->transactionId();
    // startNew clears the id, totals and indexes without touching the paid sale; the next
    // createSale opens a different transaction.
    session->startNew();
    QVERIFY(session->transactionId().isEmpty());
    QCOMPARE(session->state(), int(SaleSession::Fresh));
    QCOMPARE(session->grandTotal(), 0.0);
    QVERIFY(session->itemIndexes().isEmpty());
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(session->transactionId() != paidSale);
}

void SaleSessionTest::paymentOfARemovedSaleFails()
{
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(add(*session, QStringLiteral("123")));
    // A manager removes the sale from another connection.
    QVERIFY2(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesInvoice"))
                 && m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions")),
             qPrintable(m_fixture->error()));

    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.paid = 20;
    // Saving fails because the sale row is gone; the session stays Unsaved and changed, so the
    // cashier's lines are not taken for saved.
    QCOMPARE(session->savePayment(payment), SaleSession::SaveResult::Failed);
    QCOMPARE(session->state(), int(SaleSession::Unsaved));
    QVERIFY(session->changed());
    QVERIFY(m_fixture->sales().isEmpty());
}

void SaleSessionTest::finishDeletesOnlyEmptySales()
{
    auto session = newSession();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    const QString withLine = session->transactionId();
    QVERIFY(add(*session, QStringLiteral("123")));
    // startNew leaves each earlier sale in place, so three sales exist and two of them have no
    // lines.
    session->startNew();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    session->startNew();
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));

    // finish removes the two sales without lines and keeps the one with a line, whose stored total
    // is still 0 because it was never paid.
    session->finish();
    QCOMPARE(m_fixture->sales(), QStringList(withLine + QStringLiteral("|anna|0|0|0|-1")));
}

void SaleSessionTest::compareShownWithStored(const SalesModel& shown, const QString& transactionId)
{
    QSqlQuery stored(*DatabaseManager::instance()->salesDatabase());
    stored.setForwardOnly(true);
    // Lines are read in ID order, the order in which they were stored, to line up with the model's
    // rows.
    QVERIFY(stored.prepare(QStringLiteral("SELECT * FROM tblSalesInvoice WHERE TRANSACTION_ID = ? ORDER BY ID")));
    stored.addBindValue(transactionId);
    QVERIFY(stored.exec());
    SalesModel read;
    // A second model filled from the query gives the stored lines in the same cell form as the
    // shown ones.
    read.setLines(&stored);
    QCOMPARE(cells(shown), cells(read));
}

// The screen's lines grow and shrink with the session, without reading the sale back.
void SaleSessionTest::shownLinesAreTheStoredLines()
{
    // A name longer than a line stores.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblProducts SET NAME = REPEAT('Cola ', 14) WHERE ID = 1")));
    auto session = newSession();
    SalesModel shown;
    session->showLines(&shown);
    QCOMPARE(shown.rowCount(), 0);
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));

    LineRequest eggs;
    eggs.quantity = 1;
    eggs.subQuantity = 7;
    eggs.percentDiscount = 12.5;
    LineRequest returned;
    returned.quantity = 2;
    returned.isReturn = true;
    // Four varied lines: whole units, sub-units with a percent discount, a service and a return.
    QVERIFY(add(*session, QStringLiteral("123")));
    QVERIFY(add(*session, QStringLiteral("EGG-12"), eggs));
    QVERIFY(add(*session, QStringLiteral("SRV")));
    QVERIFY(add(*session, QStringLiteral("R1005"), returned));
    QCOMPARE(shown.rowCount(), 4);
    compareShownWithStored(shown, session->transactionId());

    StoredLine line;
    StockRecord batch;
    // The value in column 0 of a shown row is passed as the line id; row 1 is the egg line.
    QCOMPARE(session->deleteLine(shown.record(1).value(0), &line, &batch), SaleSession::DeleteResult::Deleted);
    compareShownWithStored(shown, session->transactionId());

    // Another till removed the batch: the stock change fails and the line goes with it.
    StockRecord gone;
    QCOMPARE(session->readStock(QStringLiteral("123"), &gone), SaleEntry::Lookup::Found);
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblInventory WHERE BAR_CODE = '123'")));
    LineAmounts amounts;
    QCOMPARE(session->addLine(QStringLiteral("123"), gone, LineRequest(), &amounts),
             SaleSession::AddResult::StockNotChanged);
    // Three rows remain, so the failed line left nothing behind in the model.
    QCOMPARE(shown.rowCount(), 3);
    compareShownWithStored(shown, session->transactionId());
}

void SaleSessionTest::droppedConnectionLeavesNoHalfLine_data()
{
    // deleting picks deleteLine instead of addLine as the step during which the connection dies.
    QTest::addColumn<bool>("deleting");
    QTest::newRow("line entry") << false;
    QTest::newRow("line deletion") << true;
}

// The connection dies after the line's row was written and while its stock
// change waits for the batch: neither stays, and the next line works.
void SaleSessionTest::droppedConnectionLeavesNoHalfLine()
{
    QFETCH(bool, deleting);

    auto session = newSession();
    SalesModel shown;
    session->showLines(&shown);
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(add(*session, QStringLiteral("123")));
    const QStringList lines = m_fixture->lines();
    const QString stock = m_fixture->stock(QStringLiteral("123"));
    const double total = session->grandTotal();
    StockRecord batch;
    QCOMPARE(session->readStock(QStringLiteral("123"), &batch), SaleEntry::Lookup::Found);

    // The kill targets the sales connection's server session, which is the one whose lock wait the
    // killer watches for.
    const QStringList tillConnection =
        rows(*DatabaseManager::instance()->salesDatabase(), QStringLiteral("SELECT CONNECTION_ID()"));
    // Another till holds the batch.
    QVERIFY(m_fixture->execInventory(QStringLiteral("START TRANSACTION")));
    QVERIFY(m_fixture->execInventory(QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = '123' FOR UPDATE")));
    std::atomic<bool> killed{false};
    // The killer's thread is owned here and started just before the blocking call, so it is
    // already polling when the till begins to wait.
    std::unique_ptr<QThread> killer(killAtUpdate(tillConnection.value(0).toLongLong(), &killed));
    killer->start();
    if (deleting) {
        StoredLine line;
        // Deleting the only shown line fails as a whole, and its row is not removed.
        QCOMPARE(session->deleteLine(shown.record(0).value(0), &line, &batch), SaleSession::DeleteResult::Failed);
    } else {
        LineAmounts amounts;
        QCOMPARE(session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts),
                 SaleSession::AddResult::StockNotChanged);
    }
    QVERIFY(killer->wait(10000));
    // The fixture's lock is released only after the till's call has returned, so the till's stock
    // change cannot have completed in the meantime.
    QVERIFY(m_fixture->execInventory(QStringLiteral("ROLLBACK")));
    // Not a lock wait that timed out: the connection was dropped.
    QVERIFY(killed);

    // Lines, stock, total and shown rows are all as they were before the failed step.
    QCOMPARE(m_fixture->lines(), lines);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), stock);
    QCOMPARE(session->grandTotal(), total);
    compareShownWithStored(shown, session->transactionId());

    // The session recovers on its next call: a second sale of 123 takes the stock from 9 to 8.
    QVERIFY(add(*session, QStringLiteral("123")));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("8|0"));
    compareShownWithStored(shown, session->transactionId());
}

// The server goes away while the cashier answers a question about the line:
// the line cannot begin, and it is neither stored nor shown.
void SaleSessionTest::lineThatCannotBeginIsNotAdded()
{
    SqlRelay relay;
    SalesModel shown;
    StockRecord batch;
    auto session = relayedSale(relay, &shown, &batch);
    QVERIFY(session);

    // Refusing is set first so the relay accepts no reconnect; cutting then drops the open
    // connections, and the line finds no server at all.
    relay.setRefusing(true);
    relay.cutAll();
    LineAmounts amounts;
    // Any result but Added is accepted; the checks that follow require that nothing was stored or
    // shown.
    QVERIFY(session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts) != SaleSession::AddResult::Added);
    QCOMPARE(m_fixture->lines(), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
    QCOMPARE(session->grandTotal(), 0.0);
    QCOMPARE(shown.rowCount(), 0);
}

void SaleSessionTest::lostCommitIsReportedAsStored_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("stored");
    // The rows show that a lost answer leaves the change stored and a dropped COMMIT does not;
    // stored carries that for each of the two steps.
    const int answerLost = int(SqlRelay::Failure::LoseCommitAnswer);
    const int commitLost = int(SqlRelay::Failure::DropCommit);
    QTest::newRow("line, answer lost") << false << answerLost << true;
    QTest::newRow("line, commit lost") << false << commitLost << false;
    QTest::newRow("deletion, answer lost") << true << answerLost << true;
    QTest::newRow("deletion, commit lost") << true << commitLost << false;
}

// The connection drops around a line's COMMIT: the till reports what the
// server holds, and shows the stored sale.
void SaleSessionTest::lostCommitIsReportedAsStored()
{
    QFETCH(bool, deleting);
    QFETCH(int, failure);
    QFETCH(bool, stored);
    SqlRelay relay;
    SalesModel shown;
    StockRecord batch;
    auto session = relayedSale(relay, &shown, &batch);
    QVERIFY(session);
    QVERIFY(add(*session, QStringLiteral("123")));

    // The failure is armed after the first line is stored, so only the following step meets it;
    // relay.struck() confirms that it fired.
    relay.arm(SqlRelay::Failure(failure));
    if (deleting) {
        StoredLine line;
        QCOMPARE(session->deleteLine(shown.record(0).value(0), &line, &batch) == SaleSession::DeleteResult::Deleted,
                 stored);
    } else {
        LineAmounts amounts;
        QCOMPARE(session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts) == SaleSession::AddResult::Added,
                 stored);
    }
    QVERIFY(relay.struck());
    // Deleting the one line leaves 0 lines if the commit stood and 1 if not, and adding a second
    // leaves 2 or 1. Stock is 10 minus the lines and the total is 10.75 per line, so 2 lines give
    // 8|0 and 21.50.
    const int lines = deleting ? (stored ? 0 : 1) : (stored ? 2 : 1);
    QCOMPARE(m_fixture->lines().size(), lines);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("%1|0").arg(10 - lines));
    QCOMPARE(QString::number(session->grandTotal(), 'f', 2), QString::number(10.75 * lines, 'f', 2));
    compareShownWithStored(shown, session->transactionId());

    // The till goes on on a new connection.
    QVERIFY(add(*session, QStringLiteral("123")));
    QCOMPARE(m_fixture->lines().size(), lines + 1);
}

// The answer to a line's unit is lost, and the connection drops again right
// after the look-up that finds the unit stored: the line is shown once,
// counted in the totals, and can be taken out again.
void SaleSessionTest::lineStoredUnseenIsShownOnce()
{
    SqlRelay relay;
    SalesModel shown;
    StockRecord batch;
    auto session = relayedSale(relay, &shown, &batch);
    QVERIFY(session);

    relay.arm(SqlRelay::Failure::LoseCommitAnswer);
    // The reconnect sets the character set and the marker is looked up; the
    // statement after them meets a dropped connection.
    relay.armNext(SqlRelay::Failure::CutAtStatement, 3);
    LineAmounts amounts;
    // Despite the second drop the session reports Added, because the look-up before the cut had
    // already found the line stored.
    QCOMPARE(session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts), SaleSession::AddResult::Added);
    QVERIFY(relay.struck());
    // Disarming before the checks keeps the relay from striking the deletion below.
    relay.arm(SqlRelay::Failure::None);
    QCOMPARE(m_fixture->lines().size(), 1);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("9|0"));
    QCOMPARE(session->grandTotal(), 10.75);
    compareShownWithStored(shown, session->transactionId());

    StoredLine line;
    // The line recovered unseen deletes like any other, restoring 10|0 and a zero total.
    QCOMPARE(session->deleteLine(shown.record(0).value(0), &line, &batch), SaleSession::DeleteResult::Deleted);
    QCOMPARE(m_fixture->lines(), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
    QCOMPARE(session->grandTotal(), 0.0);
    compareShownWithStored(shown, session->transactionId());
}

void SaleSessionTest::lostCommitWithTheServerAway_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("away");
    // Six units times three absence modes make 18 rows: back within the wait, away longer, and
    // away longer with the program restarted.
    for (const char* unit : {"line", "deletion", "parking", "claim", "payment", "sale deletion"}) {
        QTest::addRow("%s, server back within the wait", unit) << QString::fromLatin1(unit) << QStringLiteral("within");
        QTest::addRow("%s, server away longer than the wait", unit) << QString::fromLatin1(unit) << QStringLiteral("longer");
        QTest::addRow("%s, server away longer, program restarted", unit)
            << QString::fromLatin1(unit) << QStringLiteral("restart");
    }
}

// The answer to a unit's COMMIT is lost on the till's own connection and the
// server then refuses connections for a while, as while it restarts. Back
// within the look-up's wait, the unit is reported stored. Away longer, its
// outcome is said to be unknown; once the server answers, the cashier's next
// change first finds it out (or the restarted program does as it opens the
// database) and the cashier is told that it was saved. The same work done
// again: a second cola is a second line, a deletion finds its line gone, a
// claim asks first whether to take the sale back again (No: nothing is done),
// a payment finds the sale paid, parking after a claim and one more item
// parks the sale once with all its lines, a sale deleted finds it gone (its
// stock stays taken).
void SaleSessionTest::lostCommitWithTheServerAway()
{
    QFETCH(QString, unit);
    QFETCH(QString, away);
    // told collects the texts the program tells the user during the slot; in restart mode the
    // texts told at the restart are added to them.
    TestSupport::ToldToUser told;
    SqlRelay relay;
    QString transactionId;
    {
        // The inner block bounds the lifetime of through; the final pending-payment check runs
        // after the block ends.
        ManagerThroughRelay through(relay);
        const QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();
        auto session = newSession();
        SalesModel shown;
        session->showLines(&shown);
        QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
        transactionId = session->transactionId();
        // Every unit except line needs a stored line of 123 to work on; for line, perform adds the
        // first line.
        if (unit != QLatin1String("line"))
            QVERIFY(add(*session, QStringLiteral("123")));
        const QVariant lineId = shown.record(0).value(0);
        StockRecord batch;
        QCOMPARE(session->readStock(QStringLiteral("123"), &batch), SaleEntry::Lookup::Found);
        ReceiptPayment values;
        values.userId = QStringLiteral("anna");
        values.timeStamp = QDateTime::currentDateTime();
        values.paymentDate = QDate::currentDate();
        values.grandTotal = session->grandTotal();
        values.paid = values.grandTotal;
        values.status = SalePaid;
        const PendingPaymentEntry entry{1, transactionId, QStringLiteral("Table 4")};
        // For claim the sale is parked first, so that the unit has something to take back.
        if (unit == QLatin1String("claim"))
            QVERIFY(parkSale(sales, entry, values));
        // result maps a step's outcome to done, unknown or failed; done takes precedence over
        // unknown.
        const auto result = [](bool done, bool unknown) {
            return done ? QStringLiteral("done") : unknown ? QStringLiteral("unknown") : QStringLiteral("failed");
        };
        // claim reports NotRepeated and Gone before the done/unknown mapping, since either can be
        // the expected answer when the claim runs a second time.
        const auto claim = [&] {
            const PendingClaim claimed =
                claimPendingPayment(sales, transactionId, [&] { return session->readStoredLines(); });
            if (claimed == PendingClaim::NotRepeated)
                return QStringLiteral("not repeated");
            return claimed == PendingClaim::Gone ? QStringLiteral("gone")
                                                 : result(claimed == PendingClaim::Loaded,
                                                          claimed == PendingClaim::OutcomeUnknown);
        };
        const auto park = [&] {
            const SaleSession::SaveResult parked = session->park(entry, values);
            return result(parked == SaleSession::SaveResult::Saved, parked == SaleSession::SaveResult::OutcomeUnknown);
        };
        // What the session answers, as the screen tells it.
        const auto perform = [&]() -> QString {
            if (unit == QLatin1String("line")) {
                LineAmounts amounts;
                const SaleSession::AddResult added = session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts);
                return result(added == SaleSession::AddResult::Added, added == SaleSession::AddResult::OutcomeUnknown);
            }
            if (unit == QLatin1String("deletion")) {
                StoredLine line;
                const SaleSession::DeleteResult deleted = session->deleteLine(lineId, &line, &batch);
                return deleted == SaleSession::DeleteResult::LineMissing
                    ? QStringLiteral("missing")
                    : result(deleted == SaleSession::DeleteResult::Deleted,
                             deleted == SaleSession::DeleteResult::OutcomeUnknown);
            }
            if (unit == QLatin1String("parking"))
                return park();
            if (unit == QLatin1String("claim"))
                return claim();
            if (unit == QLatin1String("sale deletion")) {
                // Sale deletion works on the stored sale by its numeric id, outside the session.
                const SaleDeletion deleted = deleteStoredSale(sales, transactionId.toLongLong());
                if (deleted == SaleDeletion::Gone)
                    return QStringLiteral("gone");
                return result(deleted == SaleDeletion::Deleted, deleted == SaleDeletion::OutcomeUnknown);
            }
            const SaleSession::SaveResult paid = session->savePayment(values);
            return result(paid == SaleSession::SaveResult::Saved, paid == SaleSession::SaveResult::OutcomeUnknown);
        };
        // The parked sale taken back, one more item, parked again.
        const auto parkAgain = [&] {
            const QString claimed = claim();
            // If the claim was not done or the extra item failed, the claim's answer is returned
            // so the mismatch shows in the comparison.
            if (claimed != QLatin1String("done") || !add(*session, QStringLiteral("123")))
                return claimed;
            // The payment values follow the new total, so the sale parked again carries both lines
            // at 21.5.
            values.grandTotal = session->grandTotal();
            return park();
        };

        const bool within = away == QLatin1String("within");
        // Within: the look-up waits up to 15 s for a server away for 5 s, so it finds the outcome.
        // Longer: the wait is 1 s and the server stays away until refusing is switched off, so the
        // outcome is unknown.
        setOutcomeWait(within ? 15000 : 1000);
        relay.loseCommitAnswerWhileAway(within ? 5000 : -1);
        const QString first = perform();
        // The wait is restored at once, so later steps run with 15 s.
        setOutcomeWait(15000);
        QVERIFY(relay.struck());
        QCOMPARE(first, within ? QStringLiteral("done") : QStringLiteral("unknown"));
        if (!within) {
            relay.setRefusing(false);
            // In restart mode, the texts a program tells as it opens the database are gathered
            // before the repeat; otherwise the list is empty.
            const QStringList atRestart = away == QLatin1String("restart") ? TestSupport::toldAtRestart(sales) : QStringList();
            // parking repeats as parkAgain, the claim-add-park round, while the other units repeat
            // unchanged.
            const QString again = unit == QLatin1String("parking") ? parkAgain() : perform();
            // Told at the restart, and by the program that kept it.
            const QStringList found = told.texts + atRestart;
            // There is one message in the program that kept running, plus one at the restart, and
            // every one must say the sale was saved and name its id.
            QCOMPARE(found.size(), away == QLatin1String("restart") ? 2 : 1);
            QCOMPARE(found.filter(QStringLiteral("was saved")).filter(transactionId).size(), found.size());
            const QHash<QString, QString> expected{{QStringLiteral("deletion"), QStringLiteral("missing")},
                                                   {QStringLiteral("claim"), QStringLiteral("not repeated")},
                                                   {QStringLiteral("sale deletion"), QStringLiteral("gone")}};
            // Deletion then finds its line missing, claim is not repeated and sale deletion finds
            // the sale gone; line, parking and payment end done.
            QCOMPARE(again, expected.value(unit, QStringLiteral("done")));
        }

        if (unit == QLatin1String("sale deletion")) {
            QCOMPARE(m_fixture->sales(), QStringList());
            QCOMPARE(m_fixture->lines(), QStringList());
            // The deleted sale's stock stays taken: 10 less its one line is 9|0.
            QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("9|0"));
        } else {
            // Deletion leaves 0 lines; line and parking with the server away longer end with 2, a
            // second cola or the item added before parking again; all other cases keep 1. For line
            // away longer that gives 8|0 and 21.50.
            const int lines = unit == QLatin1String("deletion") ? 0
                : (unit == QLatin1String("line") || unit == QLatin1String("parking")) && !within ? 2 : 1;
            QCOMPARE(m_fixture->lines().size(), lines);
            QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("%1|0").arg(10 - lines));
            QCOMPARE(session->grandTotal(), lines * 10.75);
            compareShownWithStored(shown, transactionId);
        }
    }
    const QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();
    // Only parking leaves a pending payment: one row whose sale total is 10.75 within the wait or
    // 21.5 after parking again with two lines. The claim rows end with their parked entry taken
    // back, and the other units park nothing.
    QCOMPARE(rows(sales, QStringLiteral("SELECT COUNT(*), COALESCE(MIN(st.GRAND_TOTAL), 0) FROM tblPendingPayments AS pp "
                                        "JOIN tblSalesTransactions AS st ON st.ID = pp.TRANSACTION_ID")),
             QStringList{unit == QLatin1String("parking") ? QStringLiteral("1|%1").arg(away == QLatin1String("within") ? 10.75 : 21.5)
                                                          : QStringLiteral("0|0")});
}

// A line was stored while the till was told its outcome is unknown, and the
// cashier takes payment for the lines shown: the payment is refused, the sale
// shows its stored lines and total, and the payment of that total is saved.
void SaleSessionTest::paymentAfterALineStoredUnseenIsRefused()
{
    SqlRelay relay;
    ManagerThroughRelay through(relay);
    auto session = newSession();
    SalesModel shown;
    session->showLines(&shown);
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));
    QVERIFY(add(*session, QStringLiteral("123")));
    StockRecord batch;
    QCOMPARE(session->readStock(QStringLiteral("123"), &batch), SaleEntry::Lookup::Found);

    setOutcomeWait(1000);
    relay.loseCommitAnswerWhileAway();
    LineAmounts amounts;
    const SaleSession::AddResult added = session->addLine(QStringLiteral("123"), batch, LineRequest(), &amounts);
    setOutcomeWait(15000);
    relay.setRefusing(false);
    // The line reached the server, so two lines are stored, but the session was given no certain
    // outcome and still totals one line at 10.75.
    QVERIFY(added != SaleSession::AddResult::Added);
    QCOMPARE(m_fixture->lines().size(), 2);
    QCOMPARE(session->grandTotal(), 10.75);

    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.grandTotal = session->grandTotal();
    payment.paid = payment.grandTotal;
    payment.status = SalePaid;
    // The offered total of 10.75 against the stored 21.5 refuses the payment, leaves the sale
    // unsaved and unpaid, and loads the stored lines so that the total becomes 21.5.
    QCOMPARE(session->savePayment(payment), SaleSession::SaveResult::TotalDiffers);
    QCOMPARE(session->state(), int(SaleSession::Unsaved));
    QCOMPARE(m_fixture->sales(), QStringList(session->transactionId() + QStringLiteral("|anna|0|0|0|-1")));
    QCOMPARE(session->grandTotal(), 21.5);
    compareShownWithStored(shown, session->transactionId());

    payment.grandTotal = session->grandTotal();
    payment.paid = payment.grandTotal;
    // Paid at the stored total, the payment saves and the row carries 21.5.
    QCOMPARE(session->savePayment(payment), SaleSession::SaveResult::Saved);
    QCOMPARE(m_fixture->sales(), QStringList(session->transactionId() + QStringLiteral("|anna|21.5|0|0|2")));
}

void SaleSessionTest::tillScansAgainAfterItsConnectionsDropped_data()
{
    // drop chooses how the server ends the till's sessions; afterDeletion first deletes the
    // scanned line, so the sale is left with none.
    QTest::addColumn<QString>("drop");
    QTest::addColumn<bool>("afterDeletion");
    QTest::newRow("idle past the server's timeout") << QStringLiteral("timeout") << false;
    QTest::newRow("killed while idle") << QStringLiteral("kill") << false;
    QTest::newRow("killed while idle after a deletion") << QStringLiteral("kill") << true;
    QTest::newRow("server restarted") << QStringLiteral("restart") << false;
    QTest::newRow("server restarted after a deletion") << QStringLiteral("restart") << true;
}

// The server drops the till's own connections under an open sale: the next
// scans are read and stored at once, each on its first attempt.
void SaleSessionTest::tillScansAgainAfterItsConnectionsDropped()
{
    QFETCH(QString, drop);
    QFETCH(bool, afterDeletion);
    // Through a relay, which can drop every connection as a restart does.
    SqlRelay relay;
    connectManagerTo(relay.port());
    // The guard points the manager back at the server's own port when the slot ends, whether it
    // passed or failed.
    const auto reconnect = qScopeGuard([] { connectManagerTo(TestDatabase::server().port); });
    SalesModel shown;
    auto session = newSession();
    session->setUserName(QStringLiteral("anna"));
    session->showLines(&shown);
    // enterLine reads and stores a line in one call; no createSale precedes it here.
    QCOMPARE(session->enterLine(QStringLiteral("123"), LineRequest()).result, LineOutcome::Result::Added);
    if (afterDeletion) {
        StoredLine line;
        StockRecord batch;
        QCOMPARE(session->deleteLine(shown.record(0).value(0), &line, &batch), SaleSession::DeleteResult::Deleted);
    }
    const int kept = afterDeletion ? 0 : 1;

    const QStringList sessions = managerSessions();
    QCOMPARE(sessions.size(), 2);
    if (drop == QLatin1String("timeout")) {
        DatabaseManager* manager = DatabaseManager::instance();
        // A 1 s wait_timeout on both sessions lets the server close them once they sit idle.
        for (QSqlDatabase* db : {manager->inventoryDatabase(), manager->salesDatabase()})
            QVERIFY(QSqlQuery(*db).exec(QStringLiteral("SET SESSION wait_timeout = 1")));
    } else if (drop == QLatin1String("kill")) {
        // The KILL statements come from a separate server connection, not from either session
        // being ended.
        QSqlQuery killer(TestDatabase::serverConnection());
        for (const QString& id : sessions)
            QVERIFY(killer.exec(QStringLiteral("KILL CONNECTION %1").arg(id)));
    } else {
        relay.setRefusing(true);
        relay.cutAll();
        // While the server is away a scan fails, and stores nothing.
        QCOMPARE(session->enterLine(QStringLiteral("123"), LineRequest()).result, LineOutcome::Result::ReadFailed);
        relay.setRefusing(false);
    }
    // Waiting until both ids have left the process list makes sure the drops happened before the
    // scans.
    QVERIFY(sessionsEnd(sessions));

    // Three scans must each return Added; the line and stock counts below check that none was lost
    // or stored twice.
    for (int scan = 0; scan < 3; ++scan)
        QCOMPARE(session->enterLine(QStringLiteral("123"), LineRequest()).result, LineOutcome::Result::Added);
    QCOMPARE(m_fixture->lines().size(), kept + 3);
    // 10 less the kept line and three scans gives 6|0 with a kept line, or 7|0 after the deletion.
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("%1|0").arg(7 - kept));
    compareShownWithStored(shown, session->transactionId());
}

void SaleSessionTest::stalledServerIsAnsweredSoon_data()
{
    QTest::addColumn<QString>("stall");
    QTest::addColumn<int>("result");
    // Each stall maps to the point where the scan fails: at the read, at storing the line, or at
    // the stock change the lock holds up.
    QTest::newRow("server stopped at the batch's read") << QStringLiteral("read")
                                                        << int(LineOutcome::Result::ReadFailed);
    QTest::newRow("connection stopped at the line's unit") << QStringLiteral("unit")
                                                           << int(LineOutcome::Result::LineNotStored);
    QTest::newRow("the batch locked by a till gone silent") << QStringLiteral("lock")
                                                            << int(LineOutcome::Result::StockNotChanged);
}

// A server or connection that stops answering, or a lock that a till gone
// silent still holds, fails the scan after a few seconds rather than holding
// the till for a minute; the bound below only tells those apart. Nothing of
// the line stays, and the next scan works.
void SaleSessionTest::stalledServerIsAnsweredSoon()
{
    QFETCH(QString, stall);
    QFETCH(int, result);
    SqlRelay relay;
    connectManagerTo(relay.port());
    const auto reconnect = qScopeGuard([] { connectManagerTo(TestDatabase::server().port); });
    auto session = newSession();
    session->setUserName(QStringLiteral("anna"));
    QVERIFY(session->createSale(QStringLiteral("anna"), QDateTime::currentDateTime()));

    // lock holds batch 123 from the fixture's connection as a silent till would; read and unit arm
    // the relay instead.
    const bool locked = stall == QLatin1String("lock");
    if (locked) {
        QVERIFY(m_fixture->execInventory(QStringLiteral("START TRANSACTION")));
        QVERIFY(m_fixture->execInventory(QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = '123' FOR UPDATE")));
    } else if (stall == QLatin1String("read")) {
        relay.arm(SqlRelay::Failure::StallAtStatement);
        // New connections are accepted and never answered, as by a stopped server.
        relay.setSilent(true);
    } else {
        // The connection stops after the read and the unit's values; new ones work.
        relay.arm(SqlRelay::Failure::StallAtStatement, 3);
    }
    // free undoes every stall: it answers new connections again, cuts the stalled ones and drops
    // the fixture's lock.
    const auto free = [&] {
        relay.setSilent(false);
        relay.cutAll();
        if (locked)
            m_fixture->execInventory(QStringLiteral("ROLLBACK"));
    };
    // The guard runs free if a check fails early; once the timing checks pass it is dismissed and
    // free is called directly, so free runs once.
    auto release = qScopeGuard(free);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(session->enterLine(QStringLiteral("123"), LineRequest()).result), result);
    // If the bound is passed, the message gives the elapsed time.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QStringLiteral("answered after %1 ms").arg(clock.elapsed())));
    // With a lock the relay is not armed, so struck is required only for the relay stalls.
    QVERIFY(locked || relay.struck());
    release.dismiss();
    free();

    QCOMPARE(m_fixture->lines(), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
    // After the release a scan stores normally, taking 10|0 to 9|0.
    QCOMPARE(int(session->enterLine(QStringLiteral("123"), LineRequest()).result), int(LineOutcome::Result::Added));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("9|0"));
}

TILLVANE_LOGIC_TEST_MAIN(SaleSessionTest)
#include "tst_salesession.moc"
