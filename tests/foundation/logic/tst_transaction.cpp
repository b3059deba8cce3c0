// The transaction guard against a real server: a unit commits whole or not at
// all, a connection killed between two statements of a unit fails the unit
// (nothing autocommitted behind it) and is usable again for the next one, and
// a deadlock runs the unit again instead of failing it. A lost answer to
// COMMIT is looked into, a statement prepared before a reconnect runs after
// it, and a dead network fails a connection instead of blocking it.

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/outcomelookup.h"
#include "foundation/logic/transaction.h"
#include "foundation/logic/usernotice.h"
#include "tests/support/serverconnection.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <iterator>
#include <memory>

class TransactionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void unitCommitsWholeOrNothing_data();
    void unitCommitsWholeOrNothing();
    void killedConnectionFailsTheWholeUnit();
    void updateOfNoRowIsNotMatched();
    void deadlockRunsTheUnitAgain();
    void conflictThatStaysSaysSo();
    void failedStatementIsNeverCommitted();
    void unitEndedUnseenIsNeverCommitted();
    void unitThatGaveUpAfterAnUnseenEndRunsAgain_data();
    void unitThatGaveUpAfterAnUnseenEndRunsAgain();
    void lostCommitIsLookedInto_data();
    void lostCommitIsLookedInto();
    void lostCommitIsLookedIntoWhileTheServerRestarts_data();
    void lostCommitIsLookedIntoWhileTheServerRestarts();
    void unknownOutcomeIsFoundOutBeforeTheNextUnit_data();
    void unknownOutcomeIsFoundOutBeforeTheNextUnit();
    void eventsAreServedWhileTheOutcomeIsLookedInto_data();
    void eventsAreServedWhileTheOutcomeIsLookedInto();
    void unitIsKeptFromTheMomentItsAnswerIsLost();
    void keptUnitIsFoundThroughAnotherAddress();
    void sameRowsAfterSavedAskFirst_data();
    void sameRowsAfterSavedAskFirst();
    void toldOutcomeAsksUntilTheSameWorkRuns_data();
    void toldOutcomeAsksUntilTheSameWorkRuns();
    void keptFileThatDoesNotReadIsSaid_data();
    void keptFileThatDoesNotReadIsSaid();
    void markerCleanedUpReadsCannotTell_data();
    void markerCleanedUpReadsCannotTell();
    void oneTripUnit_data();
    void oneTripUnit();
    void takenMarkerRunsTheUnitAgain();
    void markerTableOfAnEarlierBuildGainsItsResultColumn();
    void markerCleanUpNeverRefusesTheDatabase_data();
    void markerCleanUpNeverRefusesTheDatabase();
    void statementRunsAfterAReconnect_data();
    void statementRunsAfterAReconnect();
    void deadNetworkFailsTheConnection_data();
    void deadNetworkFailsTheConnection();
    void directCallAfterAKill_data();
    void directCallAfterAKill();
    void unitBehindALockIsReportedAsStored_data();
    void unitBehindALockIsReportedAsStored();
    void lockThatOutlastsTheBoundFailsTheUnit_data();
    void lockThatOutlastsTheBoundFailsTheUnit();
    void eventsAreServedWhileAUnitWaitsForALock_data();
    void eventsAreServedWhileAUnitWaitsForALock();

private:
    bool insert(int value);
    QStringList values();
    // Inserts 5 as a unit named what on the connection; *runs counts the runs
    // (of a unit in one trip: the times it was asked for).
    bool insertFive(const QSqlDatabase& till, bool oneTrip, const QString& what, int* runs, QVariantList* selected,
                    QSqlError* error);
    // Inserts value on the connection as a unit named what, of the rows given.
    static bool insertAs(const QSqlDatabase& till, int value, const QString& what, const QString& rows,
                         QSqlError* error = nullptr);
    // A unit named what on the connection through the relay is kept: its
    // answer lost while the server stays away longer than the look-up waits.
    static bool keepUnknown(SqlRelay& relay, const QSqlDatabase& till, const QString& what, const QString& rows);
    static QString keptFile();

    TestDatabase m_db;
    QSqlDatabase m_till;
};

void TransactionTest::initTestCase()
{
    QVERIFY2(m_db.create(), qPrintable(m_db.lastError()));
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE t (ID INT PRIMARY KEY AUTO_INCREMENT, V INT) ENGINE=InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE many (ID INT PRIMARY KEY, V INT) ENGINE=InnoDB")));
    QVERIFY(prepareCommitMarkers(m_db.connection()));
    for (int i = 1; i <= 50; ++i)
        QVERIFY(m_db.exec(QStringLiteral("INSERT INTO many VALUES (%1, 0)").arg(i)));
    m_till = m_db.connection();
    QVERIFY(m_till.open());
}

void TransactionTest::init()
{
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM t")));
}

bool TransactionTest::insert(int value)
{
    return SqlCall(m_till, QStringLiteral("INSERT INTO t (V) VALUES (:v)")).bind(QStringLiteral(":v"), value).exec();
}

QStringList TransactionTest::values()
{
    return rows(m_db.connection(), QStringLiteral("SELECT V FROM t ORDER BY V"));
}

void TransactionTest::unitCommitsWholeOrNothing_data()
{
    QTest::addColumn<bool>("unitAccepts");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("accepted") << true << QStringList{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("refused after two writes") << false << QStringList();
}

void TransactionTest::unitCommitsWholeOrNothing()
{
    QFETCH(bool, unitAccepts);
    QFETCH(QStringList, stored);
    const bool done = runInTransaction(m_till, [&] { return insert(1) && insert(2) && unitAccepts; });
    QCOMPARE(done, unitAccepts);
    QCOMPARE(values(), stored);
}

void TransactionTest::killedConnectionFailsTheWholeUnit()
{
    QSqlDatabase other = TestDatabase::serverConnection();
    QVERIFY(other.open());
    QSqlError error;
    const bool done = runInTransaction(
        m_till,
        [&] {
            QSqlQuery id(m_till);
            if (!insert(1) || !id.exec(QStringLiteral("SELECT CONNECTION_ID()")) || !id.next())
                return false;
            QSqlQuery kill(other);
            if (!kill.exec(QStringLiteral("KILL CONNECTION %1").arg(id.value(0).toLongLong())))
                return false;
            // The first statement after the kill meets the dead connection; a unit
            // may tolerate such a failed look-up. Without the guard the client then
            // reconnects on the next statement and stores that row on its own.
            QSqlQuery(m_till).exec(QStringLiteral("SELECT 1"));
            return insert(2);
        },
        &error);
    QVERIFY(!done);
    QVERIFY2(isConnectionLost(error), qPrintable(error.text()));
    QCOMPARE(values(), QStringList());

    // The next unit reconnects and works.
    QVERIFY(runInTransaction(m_till, [&] { return insert(3); }));
    QCOMPARE(values(), QStringList{QStringLiteral("3")});
}

void TransactionTest::updateOfNoRowIsNotMatched()
{
    QVERIFY(insert(7));
    SqlCall same(m_till, QStringLiteral("UPDATE t SET V = 7 WHERE V = 7"));
    QVERIFY(same.exec());
    QVERIFY2(same.matched(), "an UPDATE that leaves its row unchanged still matched it");
    SqlCall none(m_till, QStringLiteral("UPDATE t SET V = 8 WHERE V = 9"));
    QVERIFY(none.exec());
    QVERIFY(!none.matched());
}

namespace {

// A second till on a thread of its own: it changes many rows, then waits for
// the row the unit holds, so that the server picks the unit as the deadlock's
// victim (the transaction with less work).
class BusyTill : public QThread
{
public:
    explicit BusyTill(const QString& database) : m_database(database) {}
    QSemaphore holdsRow;
    QSemaphore mayBlock;
    bool committed = false;

protected:
    void run() override
    {
        const QString name = QStringLiteral("busy_till");
        {
            const ServerParameters server = TestDatabase::server();
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
            db.setHostName(server.host);
            db.setPort(server.port);
            db.setUserName(server.user);
            db.setPassword(server.password);
            db.setDatabaseName(m_database);
            if (db.open() && db.transaction()) {
                QSqlQuery query(db);
                query.exec(QStringLiteral("UPDATE many SET V = V + 1"));
                holdsRow.release();
                mayBlock.acquire();
                // Waits for the unit's row; the unit then asks for ours.
                if (query.exec(QStringLiteral("UPDATE t SET V = V + 100")))
                    committed = db.commit();
            } else {
                holdsRow.release();
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString m_database;
};

// A timer of the event loop, as a window's: it counts its ticks and, at the
// first, asks for a statement on the connection.
class ServedEvents
{
public:
    explicit ServedEvents(const QSqlDatabase& db)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, db] {
            if (++ticks > 1)
                return;
            SqlCall read(db, QStringLiteral("SELECT 1"));
            refusal = read.exec() ? QStringLiteral("ran") : read.error().text();
        });
        m_timer.start(20);
    }
    int ticks = 0;
    QString refusal;

private:
    QTimer m_timer;
};

// Another session that holds a lock (LOCK TABLES, or the global read lock)
// from the moment taken is released until it is let go or holdMs passed.
class LockHolder : public QThread
{
public:
    LockHolder(const QString& database, const QString& lock, int holdMs)
        : m_database(database), m_lock(lock), m_holdMs(holdMs)
    {
    }
    QSemaphore taken;
    QSemaphore letGo;
    std::atomic<bool> held{false};

protected:
    void run() override
    {
        const QString name = QStringLiteral("lock_holder");
        {
            QSqlDatabase db = openServerConnection(name, m_database);
            QSqlQuery query(db);
            held = db.isOpen() && query.exec(m_lock);
            taken.release();
            letGo.tryAcquire(1, m_holdMs);
            query.exec(QStringLiteral("UNLOCK TABLES"));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

private:
    QString m_database;
    QString m_lock;
    int m_holdMs;
};

const char kTableLock[] = "LOCK TABLES tblCommitMarkers READ";
const char kGlobalReadLock[] = "FLUSH TABLES WITH READ LOCK";

// The units the server still runs (one waiting for a lock, its till gone).
// Units of this test's database only: other tests may share the server.
int unitsRunning(const QSqlDatabase& db, const QString& database)
{
    return rows(db,
                QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = ? AND (INFO LIKE "
                               "'BEGIN NOT ATOMIC%' OR INFO = 'COMMIT')"),
                {database})
        .value(0)
        .toInt();
}

} // namespace

void TransactionTest::deadlockRunsTheUnitAgain()
{
    QVERIFY(insert(1));
    BusyTill till(m_db.name());
    till.start();
    till.holdsRow.acquire();
    int attempts = 0;
    const bool done = runInTransaction(m_till, [&] {
        ++attempts;
        SqlCall mine(m_till, QStringLiteral("UPDATE t SET V = V + 10"));
        if (!mine.exec())
            return false;
        if (attempts == 1) {
            till.mayBlock.release();
            QThread::msleep(300); // the other till is now waiting for this row
        }
        return SqlCall(m_till, QStringLiteral("UPDATE many SET V = V + 1 WHERE ID = 1")).exec();
    });
    QVERIFY(till.wait(20000));
    QVERIFY(done);
    QCOMPARE(attempts, 2);
    QVERIFY(till.committed);
    // The other till's change came first, then the unit's second run.
    QCOMPARE(values(), QStringList{QStringLiteral("111")});
}

// A conflict that outlasts every attempt is reported as one, in words.
// Meanwhile the events are served between the attempts, a statement asked
// for on the connection then fails at once, and a busy box names the wait.
void TransactionTest::conflictThatStaysSaysSo()
{
    TestSupport::ToldToUser told;
    ServedEvents served(m_till);
    int attempts = 0;
    QSqlError error;
    const bool done = runInTransaction(
        m_till,
        [&] {
            ++attempts;
            return insert(1)
                && SqlCall(m_till, QStringLiteral("SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, "
                                                  "MESSAGE_TEXT = 'Deadlock found when trying to get lock'"))
                       .exec();
        },
        &error);
    QVERIFY(!done);
    QVERIFY2(attempts > 4, qPrintable(QString::number(attempts)));
    QVERIFY2(error.text().contains(QLatin1String("Other tills changed the same records")), qPrintable(error.text()));
    QVERIFY(!error.text().contains(QLatin1String("connection"), Qt::CaseInsensitive));
    QCOMPARE(values(), QStringList());
    QVERIFY2(served.ticks > 0, "the events were not served");
    QCOMPARE(served.refusal, stillWaitingError().text());
    QCOMPARE(told.busy.size(), 1);
    QVERIFY2(told.busy.value(0).contains(QLatin1String("Other tills are changing the same records")),
             qPrintable(told.busy.value(0)));
}

// A node that ended the unit between statements makes the next UPDATE match
// nothing, and the unit gives up without any statement having failed.
void TransactionTest::unitThatGaveUpAfterAnUnseenEndRunsAgain_data()
{
    QTest::addColumn<bool>("endedUnseen");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("ended by the server") << true << true << 2 << QStringList{QStringLiteral("2")};
    QTest::newRow("gave up on its own") << false << false << 1 << QStringList();
}

void TransactionTest::unitThatGaveUpAfterAnUnseenEndRunsAgain()
{
    QFETCH(bool, endedUnseen);
    int attempts = 0;
    const bool stored = runInTransaction(m_till, [&] {
        ++attempts;
        if (!insert(1))
            return false;
        if (attempts == 1 && endedUnseen)
            QSqlQuery(m_till).exec(QStringLiteral("ROLLBACK"));
        SqlCall update(m_till, QStringLiteral("UPDATE t SET V = 2 WHERE V = 1 AND :stop = 0"));
        update.bind(QStringLiteral(":stop"), endedUnseen ? 0 : 1);
        return update.exec() && update.matched();
    });
    QTEST(stored, "stored");
    QTEST(attempts, "attempts");
    QTEST(values(), "values");
}

// A unit that goes on after a failed statement (which may have ended the
// transaction on the server) is rolled back, not committed in part.
void TransactionTest::failedStatementIsNeverCommitted()
{
    const bool done = runInTransaction(m_till, [&] {
        insert(1);
        SqlCall(m_till, QStringLiteral("INSERT INTO no_such_table VALUES (1)")).exec();
        insert(2);
        return true;
    });
    QVERIFY(!done);
    QCOMPARE(values(), QStringList());
    QVERIFY(runInTransaction(m_till, [&] { return insert(3); }));
    QCOMPARE(values(), QStringList{QStringLiteral("3")});
}

// A cluster node may roll a unit back between its statements without telling the
// next one; what ran after that must not be committed as if it were the unit.
void TransactionTest::unitEndedUnseenIsNeverCommitted()
{
    {
        Transaction transaction(m_till);
        QVERIFY(transaction.begun());
        QVERIFY(insert(1));
        QVERIFY(QSqlQuery(m_till).exec(QStringLiteral("ROLLBACK")));
        QVERIFY(insert(2));
        QVERIFY(!transaction.commit());
        QVERIFY(isDeadlock(transaction.error()));
    }
    QCOMPARE(values(), QStringList());
}

void TransactionTest::lostCommitIsLookedInto_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("oneTrip");
    QTest::newRow("answer lost") << int(SqlRelay::Failure::LoseCommitAnswer) << true << false;
    QTest::newRow("commit lost") << int(SqlRelay::Failure::DropCommit) << false << false;
    QTest::newRow("answer of a unit in one trip lost") << int(SqlRelay::Failure::LoseCommitAnswer) << true << true;
    QTest::newRow("unit in one trip lost") << int(SqlRelay::Failure::DropCommit) << false << true;
    // The answer ends early, garbled, after the result the body selected (as
    // a cluster node that replays the unit while it stops answers).
    QTest::newRow("answer of a unit in one trip garbled") << int(SqlRelay::Failure::GarbleUnitAnswer) << true << true;
    QTest::newRow("answer of a unit in one trip garbled, unit rolled back")
        << int(SqlRelay::Failure::GarbleUnitAnswer) << false << true;
}

// The connection drops around COMMIT, or its answer comes garbled: the unit
// reports what the server holds and is never run again, but for a garbled
// answer of a unit the server rolled back (as a cluster node that replays a
// unit it aborted on a conflict answers), which runs again as a conflict does.
void TransactionTest::lostCommitIsLookedInto()
{
    QFETCH(int, failure);
    QFETCH(bool, stored);
    QFETCH(bool, oneTrip);
    // A garbled answer that says nothing of a unit the server rolled back.
    const bool rolledBack = failure == int(SqlRelay::Failure::GarbleUnitAnswer) && !stored;
    // The unit fails its first run only: the flag's table keeps its row through the rollback.
    QVERIFY(m_db.exec(QStringLiteral("CREATE OR REPLACE TABLE first_run (N INT) ENGINE=Aria")));
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("relayed_till"), m_db.name());
        QVERIFY2(till.isOpen(), qPrintable(till.lastError().text()));
        relay.arm(SqlRelay::Failure(failure));
        int runs = 0;
        QVariantList selected;
        const QString failFirstRun = QStringLiteral("IF NOT EXISTS (SELECT 1 FROM first_run) THEN INSERT INTO first_run "
                                                    "VALUES (1); SIGNAL SQLSTATE '45000'; END IF;");
        const bool done = oneTrip
            ? (++runs, runInOneTrip(till,
                                    QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0); "
                                                   "SET @unit_result = LAST_INSERT_ID(); SELECT @unit_result; %1")
                                        .arg(rolledBack ? failFirstRun : QString()),
                                    {5}, &selected))
            : runInTransaction(till, [&] {
                  ++runs;
                  return SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (5)")).exec();
              });
        QVERIFY(relay.struck());
        QCOMPARE(done, stored || rolledBack);
        QCOMPARE(runs, 1);
        QCOMPARE(values(), stored || rolledBack ? QStringList{QStringLiteral("5")} : QStringList());
        QCOMPARE(rows(m_db.connection(), QStringLiteral("SELECT COUNT(*) FROM first_run")),
                 QStringList{rolledBack ? QStringLiteral("1") : QStringLiteral("0")});
        // The id the unit left as its result comes from its marker.
        if (oneTrip && done)
            QCOMPARE(selected.value(0).toString(), rows(m_db.connection(), QStringLiteral("SELECT ID FROM t")).value(0));
        // The connection goes on.
        QVERIFY(runInTransaction(till, [&] { return SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (6)")).exec(); }));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("relayed_till"));
}

bool TransactionTest::insertFive(const QSqlDatabase& till, bool oneTrip, const QString& what, int* runs,
                                 QVariantList* selected, QSqlError* error)
{
    if (oneTrip)
        return ++*runs, runInOneTrip(till,
                                     QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0); "
                                                    "SET @unit_result = LAST_INSERT_ID();"),
                                     {5}, selected, error, what);
    return runInTransaction(
        till,
        [&] {
            ++*runs;
            return SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (5)")).exec();
        },
        error, what);
}

void TransactionTest::lostCommitIsLookedIntoWhileTheServerRestarts_data()
{
    QTest::addColumn<bool>("oneTrip");
    QTest::newRow("unit") << false;
    QTest::newRow("unit in one trip") << true;
}

// The answer to COMMIT is lost and the server takes new connections only
// seconds later, as after a restart: the look-up waits for it.
void TransactionTest::lostCommitIsLookedIntoWhileTheServerRestarts()
{
    QFETCH(bool, oneTrip);
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("restarted_till"), m_db.name());
        QVERIFY2(till.isOpen(), qPrintable(till.lastError().text()));
        relay.loseCommitAnswerWhileAway(4000);
        int runs = 0;
        QVariantList selected;
        QSqlError error;
        const bool done = insertFive(till, oneTrip, QString(), &runs, &selected, &error);
        QVERIFY(relay.struck());
        QVERIFY2(done, qPrintable(error.text()));
        QCOMPARE(values(), QStringList{QStringLiteral("5")});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("restarted_till"));
}

void TransactionTest::unknownOutcomeIsFoundOutBeforeTheNextUnit_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("oneTrip");
    QTest::addColumn<bool>("restart");
    for (const bool restart : {false, true}) {
        const char* const when = restart ? ", program restarted" : "";
        QTest::addRow("answer lost%s", when) << int(SqlRelay::Failure::LoseCommitAnswer) << true << false << restart;
        QTest::addRow("commit lost%s", when) << int(SqlRelay::Failure::DropCommit) << false << false << restart;
        QTest::addRow("answer of a unit in one trip lost%s", when)
            << int(SqlRelay::Failure::LoseCommitAnswer) << true << true << restart;
        QTest::addRow("unit in one trip lost%s", when) << int(SqlRelay::Failure::DropCommit) << false << true << restart;
    }
}

// The server stays away longer than the look-up waits: the unit says its
// outcome is unknown and is kept, in a file of the user's only. While the
// server is still away no other unit runs; once it answers, the next unit,
// whatever it is, first finds the kept one out and the user is told what
// became of it (or the restarted program does so as it opens the database).
// Then the same work asked for again is new work: it runs and is stored.
void TransactionTest::unknownOutcomeIsFoundOutBeforeTheNextUnit()
{
    QFETCH(int, failure);
    QFETCH(bool, stored);
    QFETCH(bool, oneTrip);
    QFETCH(bool, restart);
    TestSupport::ToldToUser toldToUser;
    const QStringList& told = toldToUser.texts;
    SqlRelay relay;
    setOutcomeWait(1000);
    {
        QSqlDatabase till = relay.connection(QStringLiteral("away_till"), m_db.name());
        QVERIFY2(till.isOpen(), qPrintable(till.lastError().text()));
        relay.setRefusing(true);
        relay.arm(SqlRelay::Failure(failure));
        int runs = 0;
        QVariantList selected;
        QSqlError error;
        const QString what = QStringLiteral("the five of %1").arg(QTest::currentDataTag());
        QVERIFY(!insertFive(till, oneTrip, what, &runs, &selected, &error));
        QVERIFY(relay.struck());
        QVERIFY2(isOutcomeUnknown(error), qPrintable(error.text()));
        QVERIFY2(error.text().contains(QLatin1String("may be stored")), qPrintable(error.text()));
        const QString kept = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            + QStringLiteral("/unresolved-changes.json");
        QVERIFY(QFileInfo(kept).exists());
        // Owner, group and others as the file system holds them: 0600.
        QCOMPARE(int(QFileInfo(kept).permissions() & 0x7077), int(QFileDevice::ReadOwner | QFileDevice::WriteOwner));

        // Another unit while the server is still away does not run.
        runs = 0;
        QVERIFY(!runInTransaction(till, [&] { return ++runs, insert(6); }, &error));
        QCOMPARE(runs, 0);
        QVERIFY2(!isOutcomeUnknown(error) && error.text().contains(what), qPrintable(error.text()));
        QCOMPARE(told, QStringList());

        relay.setRefusing(false);
        const QString saved = stored ? QStringLiteral("%1 was saved.") : QStringLiteral("%1 was not saved.");
        const FoundOutcome found{what, QString(), stored ? FoundOutcome::Stored : FoundOutcome::NotStored};
        if (restart)
            QCOMPARE(TestSupport::toldAtRestart(till), QStringList{foundOutcomeText(found)});
        runs = 0;
        QVERIFY2(insertFive(till, oneTrip, what, &runs, &selected, &error), qPrintable(error.text()));
        QCOMPARE(runs, 1);
        // A program that kept the unit finds it out itself, also when another found it out first.
        QCOMPARE(told, QStringList{foundOutcomeText(found)});
        QVERIFY2(foundOutcomeText(found).endsWith(saved.arg(what)), qPrintable(told.join('\n')));
        const QStringList five{QStringLiteral("5")};
        QCOMPARE(values(), stored ? five + five : five);
        // Found out once: the next unit runs at once and nothing more is told.
        QVERIFY(insertFive(till, oneTrip, what, &runs, &selected, &error));
        QCOMPARE(told.size(), 1);
    }
    setOutcomeWait(15000);
    QSqlDatabase::removeDatabase(QStringLiteral("away_till"));
}

void TransactionTest::eventsAreServedWhileTheOutcomeIsLookedInto_data()
{
    QTest::addColumn<bool>("withheld");
    QTest::addColumn<bool>("oneTrip");
    QTest::newRow("answer lost, server away") << false << false;
    QTest::newRow("answer withheld on an open connection") << true << false;
    QTest::newRow("answer of a unit in one trip withheld") << true << true;
}

// The answer to COMMIT, and the look-up of a lost one, are waited for on a
// thread of their own: from the moment COMMIT goes out the events are served,
// and a busy box says what is waited for. A withheld answer is waited for as
// long as a cashier waits (ShortWait), then looked into.
void TransactionTest::eventsAreServedWhileTheOutcomeIsLookedInto()
{
    QFETCH(bool, withheld);
    QFETCH(bool, oneTrip);
    TestSupport::ToldToUser told;
    const QStringList& busy = told.busy;
    const QString lookUp = QStringLiteral("whether the five was saved");
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("waiting_till"), m_db.name());
        QVERIFY2(till.isOpen(), qPrintable(till.lastError().text()));
        // From the moment COMMIT went out; before the look-up's box opened.
        int ticks = 0;
        int ticksBeforeLookUp = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!relay.struck())
                return;
            ++ticks;
            if (busy.filter(lookUp).isEmpty())
                ++ticksBeforeLookUp;
        });
        timer.start(20);
        int runs = 0;
        // A unit, or any statement, asked for on the same connection meanwhile
        // does not run: it fails at once and says why.
        bool otherRan = true;
        QStringList refusals;
        QTimer::singleShot(200, [&] {
            otherRan = runInTransaction(till, [&] { return insert(7); });
            SqlCall read(till, QStringLiteral("SELECT 1"));
            refusals << (read.exec() ? QStringLiteral("ran") : read.error().text());
            DirectCall direct(till, "SELECT 1");
            refusals << (direct.exec() ? QStringLiteral("ran") : direct.error().text());
            EarlyCall early(till, "SELECT 1");
            refusals << (early.givesRow() ? QStringLiteral("ran") : early.error().text());
        });
        if (withheld)
            relay.arm(SqlRelay::Failure::WithholdCommitAnswer);
        else
            relay.loseCommitAnswerWhileAway(2000);
        QVariantList selected;
        QSqlError error;
        const ShortWait shortWait(till);
        QVERIFY2(insertFive(till, oneTrip, QStringLiteral("the five"), &runs, &selected, &error),
                 qPrintable(error.text()));
        QVERIFY(relay.struck());
        QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
        if (withheld)
            QVERIFY2(ticksBeforeLookUp > 10, qPrintable(QString::number(ticksBeforeLookUp)));
        QVERIFY(!otherRan);
        const QString refused = stillWaitingError().text();
        QCOMPARE(refusals, QStringList({refused, refused, refused}));
        QCOMPARE(busy.size(), withheld ? 2 : 1);
        QVERIFY2(busy.first().contains(QLatin1String("the five")), qPrintable(busy.first()));
        QVERIFY2(busy.last().contains(lookUp), qPrintable(busy.last()));
        QCOMPARE(values(), QStringList{QStringLiteral("5")});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("waiting_till"));
}

bool TransactionTest::insertAs(const QSqlDatabase& till, int value, const QString& what, const QString& rows,
                               QSqlError* error)
{
    return runInTransaction(
        till,
        [&] { return SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (:v)")).bind(QStringLiteral(":v"), value).exec(); },
        error, what, rows);
}

bool TransactionTest::keepUnknown(SqlRelay& relay, const QSqlDatabase& till, const QString& what,
                                  const QString& rows)
{
    setOutcomeWait(1000);
    relay.setRefusing(true);
    relay.arm(SqlRelay::Failure::LoseCommitAnswer);
    QSqlError error;
    const bool stored = insertAs(till, 5, what, rows, &error);
    setOutcomeWait(15000);
    return !stored && relay.struck() && isOutcomeUnknown(error);
}

QString TransactionTest::keptFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/unresolved-changes.json");
}

// While the look-up of a lost answer still waits, the unit is in the file
// already: a program killed or switched off meanwhile leaves it to the next
// start, which finds it out. Once found out here too, it is kept no more.
void TransactionTest::unitIsKeptFromTheMomentItsAnswerIsLost()
{
    TestSupport::ToldToUser told;
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("lost_till"), m_db.name());
        QVERIFY(prepareCommitMarkers(till));
        QStringList toldAtStart;
        // The busy box opens as the look-up begins: the program "starts again" then.
        UserNotice::setHandlers([&](QObject*, const QString&, const QString& text) { told.texts << text; },
                                [&](QObject*, const QString&) {
                                    toldAtStart = TestSupport::toldAtRestart(m_db.connection());
                                    return std::shared_ptr<void>();
                                });
        relay.loseCommitAnswerWhileAway(1500);
        QVERIFY(insertAs(till, 5, QStringLiteral("the lost five"), QString()));
        QVERIFY(relay.struck());
        QCOMPARE(toldAtStart, QStringList{foundOutcomeText({QStringLiteral("the lost five"), QString(),
                                                            FoundOutcome::Stored})});
        QVERIFY(insertAs(till, 6, QString(), QString()));
        QCOMPARE(told.texts, QStringList());
        QCOMPARE(values(), QStringList({"5", "6"}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lost_till"));
}

// The database is the one its server names: a program that reaches it at
// another address (another port here, as localhost and 127.0.0.1, or
// another node of a cluster) finds out the unit kept through the first.
void TransactionTest::keptUnitIsFoundThroughAnotherAddress()
{
    TestSupport::ToldToUser told;
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("first_address"), m_db.name());
        QVERIFY(prepareCommitMarkers(till));
        QVERIFY(keepUnknown(relay, till, QStringLiteral("the far five"), QString()));
        relay.setRefusing(false);
        QCOMPARE(TestSupport::toldAtRestart(m_db.connection()),
                 QStringList{foundOutcomeText({QStringLiteral("the far five"), QString(), FoundOutcome::Stored})});
        // The program that kept it finds it out too.
        QVERIFY(insertAs(till, 6, QString(), QString()));
        QCOMPARE(told.texts,
                 QStringList{foundOutcomeText({QStringLiteral("the far five"), QString(), FoundOutcome::Stored})});
    }
    QSqlDatabase::removeDatabase(QStringLiteral("first_address"));
}

void TransactionTest::sameRowsAfterSavedAskFirst_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("same rows, declined") << "five" << false << QStringList{"5"};
    QTest::newRow("same rows, confirmed") << "five" << true << QStringList({"5", "5"});
    QTest::newRow("other rows") << "other" << false << QStringList({"5", "5"});
}

// Told that a unit was saved, the user asking for a unit of the same rows
// right after (the same move again) is asked first whether it is to be
// saved as well; No leaves everything as it is. Other rows are not asked for.
void TransactionTest::sameRowsAfterSavedAskFirst()
{
    QFETCH(QString, rows);
    QFETCH(bool, answer);
    QFETCH(QStringList, stored);
    TestSupport::ToldToUser told;
    told.answer = answer;
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("asking_till"), m_db.name());
        QVERIFY(keepUnknown(relay, till, QStringLiteral("the five"), QStringLiteral("five")));
        relay.setRefusing(false);
        QSqlError error;
        const bool again = insertAs(till, 5, QStringLiteral("the next five"), rows, &error);
        QCOMPARE(told.texts.size(), 1);
        QVERIFY2(told.texts.value(0).endsWith(QLatin1String("the five was saved.")), qPrintable(told.texts.value(0)));
        QCOMPARE(told.asked.size(), rows == QLatin1String("five") ? 1 : 0);
        QVERIFY(told.asked.value(0).contains(QLatin1String("Should the next five be saved as well?"))
                || told.asked.isEmpty());
        QCOMPARE(again, stored.size() == 2);
        QCOMPARE(isNotRepeated(error), !again);
        QCOMPARE(values(), stored);
        // Asked once: what comes after is new work.
        QVERIFY(insertAs(till, 7, QString(), rows));
        QCOMPARE(told.asked.size(), rows == QLatin1String("five") ? 1 : 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("asking_till"));
}

void TransactionTest::toldOutcomeAsksUntilTheSameWorkRuns_data()
{
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("question");
    const QString saved = QStringLiteral("was saved, as you were just told");
    const QString cannotTell = QStringLiteral("may or may not have been saved");
    for (const int found : {int(FoundOutcome::Stored), int(FoundOutcome::CannotTell)}) {
        const QString question = found == FoundOutcome::Stored ? saved : cannotTell;
        const char* const told = found == FoundOutcome::Stored ? "saved" : "can no longer tell";
        QTest::addRow("%s", told) << found << QString() << question;
        QTest::addRow("%s, work on other records first", told) << found << "receipt 3" << question;
        // Other work on the same records (a parked sale taken back) makes the same work new.
        QTest::addRow("%s, other work on the same records first", told) << found << "undo 12 15" << QString();
    }
}

// A kept move is found saved, or can no longer be told (its marker cleaned
// up), as the program opens the database: the same move asked for later
// asks first, also after work on other records ran in between (a goods
// receipt), but not after other work on the same records. Answered, the
// question is not asked again.
void TransactionTest::toldOutcomeAsksUntilTheSameWorkRuns()
{
    QFETCH(int, found);
    QFETCH(QString, between);
    QFETCH(QString, question);
    const bool saved = found == FoundOutcome::Stored;
    // A marker found out once is not looked up again by the same program.
    static int row = 0;
    const QString marker = QString::number(4720 + ++row);
    if (saved)
        QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblCommitMarkers (ID) VALUES (%1)").arg(marker)));
    const QString place =
        m_till.hostName() + QLatin1Char(':') + QString::number(m_till.port()) + QLatin1Char('/') + m_db.name();
    QVERIFY(QDir().mkpath(QFileInfo(keptFile()).path()));
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonArray{QJsonObject{
                                 {QStringLiteral("place"), place},
                                 {QStringLiteral("marker"), marker},
                                 {QStringLiteral("what"), QStringLiteral("the move")},
                                 {QStringLiteral("rows"), QStringLiteral("move 12 15")},
                                 {QStringLiteral("kept"),
                                  QDateTime::currentDateTimeUtc().addDays(saved ? -1 : -59).toString(Qt::ISODate)}}})
                   .toJson());
    file.close();
    TestSupport::ToldToUser told;
    QVERIFY(prepareCommitMarkers(m_till));
    QCOMPARE(told.texts,
             QStringList{foundOutcomeText({QStringLiteral("the move"), QString(), FoundOutcome::Found(found)})});
    if (!between.isEmpty())
        QVERIFY(insertAs(m_till, 7, QStringLiteral("the other work"), between));
    QCOMPARE(told.asked, QStringList());
    QSqlError error;
    const bool ran = insertAs(m_till, 5, QStringLiteral("the move again"), QStringLiteral("move 12 15"), &error);
    QCOMPARE(ran, question.isEmpty());
    QCOMPARE(isNotRepeated(error), !ran);
    QCOMPARE(told.asked.size(), ran ? 0 : 1);
    QVERIFY2(told.asked.value(0).contains(question), qPrintable(told.asked.value(0)));
    QVERIFY(insertAs(m_till, 5, QStringLiteral("the move again"), QStringLiteral("move 12 15")));
    QCOMPARE(told.asked.size(), ran ? 0 : 1);
    QStringList stored{"5"};
    if (ran)
        stored << "5";
    if (!between.isEmpty())
        stored << "7";
    QCOMPARE(values(), stored);
}

void TransactionTest::keptFileThatDoesNotReadIsSaid_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("toldOfFile");
    QTest::newRow("deleted") << "deleted" << QString();
    QTest::newRow("garbage") << "garbage" << "could not be read (";
    QTest::newRow("a folder in its place") << "folder" << "could not be read (it is not a file)";
}

// The file of kept units is lost or damaged while a unit is kept: the user
// is told of a file that does not read (it is set aside, never written
// over), what memory holds stays and is written whole again at once, and
// the unit is found out as it would have been.
void TransactionTest::keptFileThatDoesNotReadIsSaid()
{
    QFETCH(QString, damage);
    QFETCH(QString, toldOfFile);
    TestSupport::ToldToUser told;
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("damaged_till"), m_db.name());
        QVERIFY(keepUnknown(relay, till, QStringLiteral("the kept five"), QString()));
        QVERIFY(QFile::remove(keptFile()));
        if (damage == QLatin1String("garbage")) {
            QFile file(keptFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{garbage");
        } else if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(keptFile()));
        }
        // Still away: nothing runs, and the file holds the unit again.
        setOutcomeWait(500);
        QVERIFY(!insertAs(till, 6, QString(), QString()));
        setOutcomeWait(15000);
        QCOMPARE(told.texts.size(), toldOfFile.isEmpty() ? 0 : 1);
        QVERIFY2(told.texts.value(0).contains(toldOfFile), qPrintable(told.texts.value(0)));
        QFile file(keptFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("the kept five"));
        relay.setRefusing(false);
        QVERIFY(insertAs(till, 7, QString(), QString()));
        QVERIFY2(told.texts.last().endsWith(QLatin1String("the kept five was saved.")), qPrintable(told.texts.last()));
        QCOMPARE(values(), QStringList({"5", "7"}));
    }
    for (const QFileInfo& aside : QDir(QFileInfo(keptFile()).path()).entryInfoList({"*.unreadable-*"}, QDir::AllEntries))
        QVERIFY(aside.isDir() ? QDir(aside.filePath()).removeRecursively() : QFile::remove(aside.filePath()));
    QSqlDatabase::removeDatabase(QStringLiteral("damaged_till"));
}

void TransactionTest::markerCleanedUpReadsCannotTell_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<int>("found");
    QTest::newRow("kept a day ago") << 1 << int(FoundOutcome::NotStored);
    QTest::newRow("kept 59 days ago") << 59 << int(FoundOutcome::CannotTell);
}

// Markers live 60 days. A program started again finds a kept unit whose
// marker is gone: kept lately, it was not saved; kept nearly 60 days ago (a
// till switched off for weeks), the clean-up alone may have taken the
// marker, and it is told as one that can not be told any more.
void TransactionTest::markerCleanedUpReadsCannotTell()
{
    QFETCH(int, daysAgo);
    QFETCH(int, found);
    const QSqlDatabase db = m_db.connection();
    const QString place = db.hostName() + QLatin1Char(':') + QString::number(db.port()) + QLatin1Char('/') + m_db.name();
    QVERIFY(QDir().mkpath(QFileInfo(keptFile()).path()));
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonArray{QJsonObject{
                                 {QStringLiteral("place"), place},
                                 {QStringLiteral("marker"), QStringLiteral("4711")},
                                 {QStringLiteral("what"), QStringLiteral("the old five")},
                                 {QStringLiteral("kept"),
                                  QDateTime::currentDateTimeUtc().addDays(-daysAgo).toString(Qt::ISODate)}}})
                   .toJson());
    file.close();
    const QStringList toldAtStart = TestSupport::toldAtRestart(db);
    QCOMPARE(toldAtStart, QStringList{foundOutcomeText({QStringLiteral("the old five"), QString(),
                                                        FoundOutcome::Found(found)})});
    QCOMPARE(toldAtStart.value(0).contains(QLatin1String("may or may not have been saved")),
             found == FoundOutcome::CannotTell);
}

void TransactionTest::oneTripUnit_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QVariantList>("bound");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("stored");
    const QString insertFirst = QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0); SELECT @unit_value_0; ");
    // Stored, the unit gives its result alone, however often its body selected.
    QTest::newRow("stored") << insertFirst
            + QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_1); SET @unit_result = @unit_value_1;")
                            << QVariantList{1, 2} << true << QStringList{QStringLiteral("2")}
                            << QStringList{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("update of no row")
        << insertFirst + QStringLiteral("UPDATE many SET V = V + 1 WHERE ID = @unit_value_1; IF ROW_COUNT() = 0 THEN "
                                        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no row'; END IF;")
        << QVariantList{1, 999} << false << QStringList{QStringLiteral("1")} << QStringList();
    QTest::newRow("failed statement") << insertFirst + QStringLiteral("INSERT INTO no_such_table VALUES (1);")
                                      << QVariantList{1} << false << QStringList{QStringLiteral("1")} << QStringList();
    // The session's variables are no part of the unit: they count the runs.
    QTest::newRow("deadlocks, then stored")
        << QStringLiteral("SET @runs = COALESCE(@runs, 0) + 1; INSERT INTO t (V) VALUES (@runs); IF @runs < 3 THEN "
                          "SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, MESSAGE_TEXT = 'Deadlock'; END IF; "
                          "SET @unit_result = @runs;")
        << QVariantList() << true << QStringList{QStringLiteral("3")} << QStringList{QStringLiteral("3")};
    QTest::newRow("text with quotes") << QStringLiteral("INSERT INTO t (V) VALUES (LENGTH(@unit_value_0));")
                                      << QVariantList{QStringLiteral("O'Neil \\\" ; --")} << true
                                      << QStringList{QString()}
                                      << QStringList{QStringLiteral("14")};
}

// A unit sent as one statement: stored whole or not at all, run again after a
// deadlock, and the session left with autocommit on.
void TransactionTest::oneTripUnit()
{
    QFETCH(QString, body);
    QFETCH(QVariantList, bound);
    QVERIFY(QSqlQuery(m_till).exec(QStringLiteral("SET @runs = NULL")));
    QVariantList selected;
    QTEST(runInOneTrip(m_till, body, bound, &selected), "done");
    QStringList texts;
    for (const QVariant& value : selected)
        texts << value.toString();
    QTEST(texts, "selected");
    QTEST(values(), "stored");
    QCOMPARE(rows(m_till, QStringLiteral("SELECT @@autocommit")), QStringList{QStringLiteral("1")});
}

// A unit whose random marker id a stored marker holds runs again with another
// id: it is stored once, and the other unit's marker stays.
void TransactionTest::takenMarkerRunsTheUnitAgain()
{
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblCommitMarkers (ID) VALUES (42)")));
    // The server gives the till's next marker the id 42, once: a session's
    // variable counts across rollbacks (a sequence would not do on a cluster).
    QVERIFY(QSqlQuery(m_till).exec(QStringLiteral("SET @marker_draws = 0")));
    QVERIFY(m_db.exec(QStringLiteral("CREATE TRIGGER taken_marker BEFORE INSERT ON tblCommitMarkers FOR EACH ROW "
                                     "BEGIN SET @marker_draws = @marker_draws + 1; "
                                     "IF @marker_draws = 1 THEN SET NEW.ID = 42; END IF; END")));
    QVariantList selected;
    QSqlError error;
    const bool done = runInOneTrip(m_till, QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0);"), {7}, &selected,
                                   &error);
    const QStringList draws = rows(m_till, QStringLiteral("SELECT @marker_draws"));
    QVERIFY(m_db.exec(QStringLiteral("DROP TRIGGER taken_marker")));
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblCommitMarkers WHERE ID = 42")));
    QVERIFY2(done, qPrintable(error.text()));
    QCOMPARE(draws, QStringList{QStringLiteral("2")});
    QCOMPARE(values(), QStringList{QStringLiteral("7")});
}

// The result column comes into a marker table made before it existed, once.
void TransactionTest::markerTableOfAnEarlierBuildGainsItsResultColumn()
{
    TestDatabase earlier;
    QVERIFY2(earlier.create(), qPrintable(earlier.lastError()));
    QVERIFY(earlier.exec(QStringLiteral("CREATE TABLE tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL AUTO_INCREMENT, "
                                        "WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, PRIMARY KEY (ID)) "
                                        "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci")));
    QVERIFY(prepareCommitMarkers(earlier.connection()));
    QVERIFY(prepareCommitMarkers(earlier.connection()));
    QCOMPARE(rows(earlier.connection(),
                  QStringLiteral("SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE FROM information_schema.COLUMNS "
                                 "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION"),
                  {QStringLiteral("tblCommitMarkers")}),
             (QStringList{QStringLiteral("ID|bigint(20) unsigned|NO"), QStringLiteral("WRITTEN|timestamp|NO"),
                          QStringLiteral("RESULT_ID|bigint(20) unsigned|YES")}));
}

void TransactionTest::markerCleanUpNeverRefusesTheDatabase_data()
{
    QTest::addColumn<bool>("tillHoldsAnOldMarker");
    QTest::newRow("nothing in the way") << false;
    QTest::newRow("a till holds an old marker") << true;
}

// Markers older than 60 days go (a till switched off for weeks still finds
// its own), read through an index on their age that a table of an earlier
// build gains; a clean-up that cannot run now is left for later and
// the database is still prepared.
void TransactionTest::markerCleanUpNeverRefusesTheDatabase()
{
    QFETCH(bool, tillHoldsAnOldMarker);
    TestDatabase earlier;
    QVERIFY2(earlier.create(), qPrintable(earlier.lastError()));
    QVERIFY(earlier.exec(QStringLiteral("CREATE TABLE tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL AUTO_INCREMENT, "
                                        "WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, RESULT_ID BIGINT "
                                        "UNSIGNED NULL, PRIMARY KEY (ID)) ENGINE = INNODB CHARACTER SET utf8 COLLATE "
                                        "utf8_unicode_ci")));
    QVERIFY(earlier.exec(QStringLiteral("INSERT INTO tblCommitMarkers (ID, WRITTEN) VALUES "
                                        "(1, NOW() - INTERVAL 62 DAY), (2, NOW() - INTERVAL 61 DAY), "
                                        "(3, NOW() - INTERVAL 59 DAY)")));
    const QString index = QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                                         "DATABASE() AND TABLE_NAME = 'tblCommitMarkers' AND INDEX_NAME <> 'PRIMARY'");
    const QString markers = QStringLiteral("SELECT ID FROM tblCommitMarkers ORDER BY ID");
    {
        QSqlDatabase till = earlier.connection();
        QSqlQuery holding(till);
        if (tillHoldsAnOldMarker) {
            QVERIFY(holding.exec(QStringLiteral("START TRANSACTION")));
            QVERIFY(holding.exec(QStringLiteral("SELECT ID FROM tblCommitMarkers WHERE ID = 2 FOR UPDATE")));
        }
        QSqlDatabase check = QSqlDatabase::cloneDatabase(till, QStringLiteral("check"));
        QVERIFY(check.open());
        QVERIFY(prepareCommitMarkers(check));
        check.close();
        if (tillHoldsAnOldMarker) {
            // On a cluster node the index's change aborts the holding unit and
            // frees its row: there nothing is left for later.
            const bool cluster = rows(till, QStringLiteral("SELECT @@wsrep_on")) == QStringList{QStringLiteral("1")};
            const QStringList left = cluster ? QStringList{"3"} : QStringList{"1", "2", "3"};
            QCOMPARE(rows(till, markers), left);
            QVERIFY(holding.exec(QStringLiteral("ROLLBACK")));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    // The next opening does what was left.
    if (tillHoldsAnOldMarker)
        QVERIFY(prepareCommitMarkers(earlier.connection()));
    QCOMPARE(rows(earlier.connection(), index), QStringList{QStringLiteral("WRITTEN")});
    QCOMPARE(rows(earlier.connection(), markers), QStringList{QStringLiteral("3")});
}

void TransactionTest::statementRunsAfterAReconnect_data()
{
    QTest::addColumn<bool>("reopened");
    QTest::newRow("reconnected by the client library") << false;
    QTest::newRow("closed and opened again") << true;
}

// A statement prepared on a session that was since replaced runs on the new one.
void TransactionTest::statementRunsAfterAReconnect()
{
    QFETCH(bool, reopened);
    const QString name = QStringLiteral("reconnected_till");
    {
        QSqlDatabase till = QSqlDatabase::cloneDatabase(m_till, name);
        QVERIFY(till.open());
        SqlCall read(till, QStringLiteral("SELECT COUNT(*) FROM t WHERE V >= :v"));
        QVERIFY(read.bind(QStringLiteral(":v"), 0).exec());
        read.finish();
        if (reopened) {
            till.close();
            QVERIFY(till.open());
        } else {
            QVERIFY(QSqlQuery(TestDatabase::serverConnection())
                        .exec(QStringLiteral("KILL CONNECTION %1").arg(rows(till, QStringLiteral("SELECT CONNECTION_ID()")).value(0))));
            // The first statement meets the dead connection, the next reconnects.
            QSqlQuery(till).exec(QStringLiteral("SELECT 1"));
        }
        QCOMPARE(rows(till, QStringLiteral("SELECT 2")), QStringList{QStringLiteral("2")});
        QVERIFY(insert(4));
        QVERIFY2(read.bind(QStringLiteral(":v"), 1).exec(), qPrintable(read.failureText()));
        QVERIFY(read.next());
        QCOMPARE(read.value(0).toInt(), 1);
    }
    QSqlDatabase::removeDatabase(name);
}

void TransactionTest::deadNetworkFailsTheConnection_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("server silent at connect") << false;
    QTest::newRow("statement unanswered") << true;
}

// With short timeouts set, a silent network fails the till instead of
// holding it; the watch below only catches a till that never returns.
void TransactionTest::deadNetworkFailsTheConnection()
{
    QFETCH(bool, connected);
    SqlRelay relay;
    relay.setSilent(!connected);
    setConnectionTimeouts(1, 1);
    const QString database = m_db.name();
    std::atomic<int> result{-1};
    std::unique_ptr<QThread> till(QThread::create([&] {
        {
            QSqlDatabase db = relay.connection(QStringLiteral("silent_till"), database);
            relay.arm(SqlRelay::Failure::StallAtStatement);
            result = db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1")) ? 1 : 0;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("silent_till"));
    }));
    till->start();
    const bool returned = till->wait(30000);
    setConnectionTimeouts(5, 60);
    relay.cutAll();
    till->wait();
    QVERIFY2(returned, "the connection waited on a silent network");
    QCOMPARE(result.load(), 0);
}

void TransactionTest::directCallAfterAKill_data()
{
    QTest::addColumn<bool>("killedBeforeTheCall");
    QTest::newRow("killed while idle") << true;
    QTest::newRow("killed after the call ran") << false;
}

// A call on a connection killed before it, or while the call still holds its
// statement: the call after the kill reads at once on a new session, and a
// call whose session is gone closes without harm.
void TransactionTest::directCallAfterAKill()
{
    QFETCH(bool, killedBeforeTheCall);
    const QString name = QStringLiteral("killed_till");
    {
        QSqlDatabase till = QSqlDatabase::cloneDatabase(m_till, name);
        QVERIFY(till.open());
        QSqlQuery killer(TestDatabase::serverConnection());
        for (int round = 0; round < 5; ++round) {
            const QString session = rows(till, QStringLiteral("SELECT CONNECTION_ID()")).value(0);
            auto held = std::make_unique<DirectCall>(till, QByteArrayLiteral("SELECT ID FROM many WHERE ID <= ?"));
            held->bind(3);
            if (killedBeforeTheCall) {
                QVERIFY(killer.exec(QStringLiteral("KILL CONNECTION %1").arg(session)));
                QVERIFY2(held->exec(), qPrintable(sqlErrorText(held->error())));
            } else {
                QVERIFY(held->exec());
                QVERIFY(killer.exec(QStringLiteral("KILL CONNECTION %1").arg(session)));
            }
            // Other statements meet the dead connection and open a new one
            // while the call still holds its statement.
            DirectCall next(till, QByteArrayLiteral("SELECT COUNT(*) FROM many WHERE ID <= ?"));
            QVERIFY2(next.bind(3).exec(), qPrintable(sqlErrorText(next.error())));
            QVERIFY(next.next());
            QCOMPARE(next.value(0).toInt(), 3);
            held.reset();
            QCOMPARE(rows(till, QStringLiteral("SELECT 2")), QStringList{QStringLiteral("2")});
        }
    }
    QSqlDatabase::removeDatabase(name);
}

void TransactionTest::unitBehindALockIsReportedAsStored_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("oneTrip");
    const int cut = int(SqlRelay::Failure::CutLeavingServerOpen);
    const int garbled = int(SqlRelay::Failure::GarbleLeavingServerOpen);
    QTest::newRow("cut, table lock") << cut << kTableLock << true;
    QTest::newRow("cut, global read lock") << cut << kGlobalReadLock << true;
    QTest::newRow("garbled, table lock") << garbled << kTableLock << true;
    QTest::newRow("garbled, global read lock") << garbled << kGlobalReadLock << true;
    // The lock is taken between the unit's statements: its COMMIT waits.
    QTest::newRow("cut, global read lock, COMMIT of its own") << cut << kGlobalReadLock << false;
}

// A unit waits for a lock another session holds on the marker table or on
// the whole server (an ALTER, a dump, a cluster donor) while the till's side
// of the connection drops and the server's stays open (a till's network
// drop), or while its answer comes garbled: the server stores the unit once
// the lock goes unless its session is ended first. Round after round, with
// the lock held 0.5 to 3 s, the unit is reported stored exactly when it is,
// and never stored twice.
void TransactionTest::unitBehindALockIsReportedAsStored()
{
    QFETCH(int, failure);
    QFETCH(QString, lock);
    QFETCH(bool, oneTrip);
    SqlRelay relay;
    {
        QSqlDatabase till = relay.connection(QStringLiteral("locked_till"), m_db.name());
        QVERIFY2(till.isOpen(), qPrintable(till.lastError().text()));
        const int holdsMs[] = {500, 3000, 500, 1000, 500, 1500};
        QStringList wrong;
        for (int round = 0; round < int(std::size(holdsMs)); ++round) {
            const QString tag = QStringLiteral("round %1, lock held %2 ms").arg(round).arg(holdsMs[round]);
            LockHolder holder(m_db.name(), lock, holdsMs[round]);
            relay.arm(SqlRelay::Failure(failure));
            QSqlError error;
            bool done = false;
            if (oneTrip) {
                holder.start();
                holder.taken.acquire();
                QVariantList selected;
                done = runInOneTrip(till,
                                    QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0); "
                                                   "SET @unit_result = LAST_INSERT_ID();"),
                                    {round}, &selected, &error);
            } else {
                done = runInTransaction(
                    till,
                    [&] {
                        if (!SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (:v)"))
                                 .bind(QStringLiteral(":v"), round)
                                 .exec())
                            return false;
                        holder.start();
                        holder.taken.acquire();
                        return true;
                    },
                    &error);
            }
            QVERIFY2(holder.held, qPrintable(tag));
            QVERIFY2(relay.struck(), qPrintable(tag));
            holder.wait();
            // What the server still held has run once the lock went.
            QTRY_COMPARE_WITH_TIMEOUT(unitsRunning(m_db.connection(), m_db.name()), 0, 30000);
            const int stored = rows(m_db.connection(), QStringLiteral("SELECT COUNT(*) FROM t WHERE V = ?"), {round})
                                   .value(0)
                                   .toInt();
            const QString reported = isOutcomeUnknown(error) ? QStringLiteral("unknown")
                : done                                       ? QStringLiteral("stored")
                                                             : QStringLiteral("not stored");
            if (isOutcomeUnknown(error) || stored != (done ? 1 : 0))
                wrong << QStringLiteral("%1: reported %2, stored %3").arg(tag, reported).arg(stored);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locked_till"));
}

void TransactionTest::lockThatOutlastsTheBoundFailsTheUnit_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("oneTrip");
    QTest::newRow("table lock") << kTableLock << false;
    QTest::newRow("global read lock") << kGlobalReadLock << false;
    QTest::newRow("table lock, unit in one trip") << kTableLock << true;
    QTest::newRow("global read lock, unit in one trip") << kGlobalReadLock << true;
}

// A session of the program waits for a table's lock or the global read lock
// only so long (the session's rules, a reconnected session's too): a unit
// behind one held for long fails, says why, and leaves nothing stored.
void TransactionTest::lockThatOutlastsTheBoundFailsTheUnit()
{
    QFETCH(QString, lock);
    QFETCH(bool, oneTrip);
    {
        QSqlDatabase till = openServerConnection(QStringLiteral("bound_till"), m_db.name());
        setSessionRules(till);
        // A session opened again keeps the rules.
        QSqlQuery(till).exec(QStringLiteral("KILL CONNECTION_ID()"));
        LockHolder holder(m_db.name(), lock, 60000);
        holder.start();
        holder.taken.acquire();
        QVERIFY(holder.held);
        QSqlError error;
        QVariantList selected;
        const bool done = oneTrip
            ? runInOneTrip(till, QStringLiteral("INSERT INTO t (V) VALUES (@unit_value_0);"), {5}, &selected, &error)
            : runInTransaction(
                  till, [&] { return SqlCall(till, QStringLiteral("INSERT INTO t (V) VALUES (5)")).exec(); }, &error);
        holder.letGo.release();
        holder.wait();
        QVERIFY(!done);
        QVERIFY2(error.text().contains(QLatin1String("kept the records locked")), qPrintable(error.text()));
        QCOMPARE(values(), QStringList());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bound_till"));
}

void TransactionTest::eventsAreServedWhileAUnitWaitsForALock_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("oneTrip");
    QTest::newRow("table lock") << kTableLock << false;
    QTest::newRow("global read lock") << kGlobalReadLock << false;
    QTest::newRow("table lock, unit in one trip") << kTableLock << true;
}

// A unit waits seconds for a lock another session holds: meanwhile the events
// are served, a statement asked for on the connection fails at once, and a
// busy box names the unit. Then it is stored.
void TransactionTest::eventsAreServedWhileAUnitWaitsForALock()
{
    QFETCH(QString, lock);
    QFETCH(bool, oneTrip);
    TestSupport::ToldToUser told;
    LockHolder holder(m_db.name(), lock, 2000);
    holder.start();
    holder.taken.acquire();
    QVERIFY(holder.held);
    ServedEvents served(m_till);
    int runs = 0;
    QVariantList selected;
    QSqlError error;
    QVERIFY2(insertFive(m_till, oneTrip, QStringLiteral("the locked five"), &runs, &selected, &error),
             qPrintable(error.text()));
    holder.wait();
    QVERIFY2(served.ticks > 0, "the events were not served");
    QCOMPARE(served.refusal, stillWaitingError().text());
    QCOMPARE(told.busy.size(), 1);
    QVERIFY2(told.busy.value(0).contains(QLatin1String("the locked five")), qPrintable(told.busy.value(0)));
    QCOMPARE(values(), QStringList{QStringLiteral("5")});
}

TILLVANE_LOGIC_TEST_MAIN(TransactionTest)
#include "tst_transaction.moc"
