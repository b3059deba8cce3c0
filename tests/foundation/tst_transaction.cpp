// The transaction guard against a real server: a unit commits whole or not at
// all, a connection killed between two statements of a unit fails the unit
// (nothing autocommitted behind it) and is usable again for the next one, and
// a deadlock runs the unit again instead of failing it.

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "tests/support/testsupport.h"

#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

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

private:
    bool insert(int value);
    QStringList values();

    TestDatabase m_db;
    QSqlDatabase m_till;
};

void TransactionTest::initTestCase()
{
    QVERIFY2(m_db.create(), qPrintable(m_db.lastError()));
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE t (ID INT PRIMARY KEY AUTO_INCREMENT, V INT) ENGINE=InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE many (ID INT PRIMARY KEY, V INT) ENGINE=InnoDB")));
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

TILLVANE_TEST_MAIN(TransactionTest)
#include "tst_transaction.moc"
