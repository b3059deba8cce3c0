#include "tests/foundation/upgradetesthelpers.h"
#include "tests/support/sqlrelay.h"

using namespace UpgradeTesting;

// An upgrade cut anywhere, by the program's death or on the server, ends as an
// uncut one once the program starts again.
class UpgradeKillTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void killedAtEachStatement_data();
    void killedAtEachStatement();
    void killedOnTheServer_data();
    void killedOnTheServer();
};

void UpgradeKillTest::init()
{
    TestSupport::clearSettings();
    DatabaseTest::useTestServer();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
}

// The program dies at each statement of the check in turn (its connection cut
// just before the statement reaches the server, which is also just after the
// one before it ran) and starts again: each start meets the step the last one
// left half done, runs it again from its start and dies one statement further
// on, until a start is not cut. The database then equals one an uncut upgrade
// gave.
void UpgradeKillTest::killedAtEachStatement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("added"); // rows added to the fixture
    QTest::addColumn<QStringList>("told"); // boxes the start that is not cut shows, once each
    QTest::newRow("inventory from 10") << 1 << "" << QStringList();
    // Role and status texts no version knows, carried over with values of the step's choosing.
    QTest::newRow("inventory from 10, unknown texts")
        << 1
        << "INSERT INTO tblUsers (ID, FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE) VALUES (10, 'Cas', 'A', "
           "'CAS', 'pw17', 'CASHIER'), (11, 'Max', 'B', 'MAX', 'pw37', 'MANAGER'), (12, 'Nia', 'C', 'NIA', "
           "'000160', ''); INSERT INTO tblPOrders (ID, VENDOR_ID, STATUS) VALUES (6, 2, 'ON HOLD')"
        << QStringList{box("Main Database Upgrade",
                           kCarriedRole.arg(3).arg(QStringLiteral("(old role): NIA; CASHIER: CAS; MANAGER (old role): MAX"))),
                       box("Main Database Upgrade",
                           QStringLiteral("Purchase orders whose status this version did not know: 1. They are drafts "
                                          "now, which change no stock: please review them and set their status. The "
                                          "orders and their old statuses: 6: 'ON HOLD'."))};
    QTest::newRow("sales from 11") << 2 << "" << QStringList();
}

void UpgradeKillTest::killedAtEachStatement()
{
    QFETCH(int, kind);
    QFETCH(QString, added);
    QFETCH(QStringList, told);
    TestDatabase inventory(QStringLiteral("kinv"));
    if (kind == 2)
        QVERIFY(prepareActiveInventory(inventory));
    TestDatabase reference(QStringLiteral("kref"));
    QVERIFY(databaseAfterSteps(reference, kind, 0, true));
    for (const QString& statement : added.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY(reference.exec(statement));
    QVERIFY(checkKind(reference.name(), kind).passed);
    const QStringList expected = contents(reference);

    TestDatabase db(QStringLiteral("kill"));
    QVERIFY(databaseAfterSteps(db, kind, 0, true));
    for (const QString& statement : added.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY(db.exec(statement));
    SqlRelay relay;
    QString version = rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane").value(0);
    QStringList table{version + QLatin1Char(':')};
    QStringList seen;
    // The first statement a start sends is its check connection's at opening,
    // which the client library sends again on a new connection by itself.
    for (int statement = 2;; ++statement) {
        QVERIFY2(statement < 100, "a start that never ends");
        relay.arm(SqlRelay::Failure::CutAtStatement, statement);
        const CheckOutcome outcome = checkThroughPort(relay.port(), db.name(), kind);
        seen << outcome.boxes;
        if (!relay.struck()) {
            QVERIFY(outcome.passed);
            break;
        }
        table.last() += QLatin1Char(' ') + QString::number(statement);
        const QString now = rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane").value(0);
        // A step done: the next start begins at the one after it, cut from its first statement on.
        if (now != version) {
            version = now;
            table << version + QLatin1Char(':');
            statement = 1;
        }
    }
    qInfo().noquote() << "stored version: statements of a start cut in turn:" << table.join(QStringLiteral("; "));
    // What became of old rows is told once, whichever start did it.
    for (const QString& box : qAsConst(told))
        QVERIFY2(seen.count(box) == 1, qPrintable(seen.join(QLatin1Char('\n'))));
    const QStringList got = contents(db);
    QVERIFY2(got == expected, qPrintable(differences(got, expected)));
}

// A statement killed on the server while it runs (waiting for a row or a
// table another session holds): the check says the step failed, and the next
// one ends with the database an uninterrupted upgrade gives.
void UpgradeKillTest::killedOnTheServer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("lock"); // %1 the database
    QTest::addColumn<QString>("kill");
    QTest::addColumn<QString>("statement"); // the start of the one killed
    QTest::addColumn<QString>("failedStep");

    const QString statuses = QStringLiteral("SELECT ID FROM `%1`.tblSalesTransactions WHERE ID = 503 FOR UPDATE");
    const QString lines = QStringLiteral("SELECT ID FROM `%1`.tblSalesInvoice WHERE ID = 10 FOR UPDATE");
    const QString stock = QStringLiteral("SELECT ID FROM `%1`.tblInventory WHERE ID = 2 FOR UPDATE");
    const QString statusUpdate = QStringLiteral("UPDATE tblSalesTransactions SET STATUS");
    // The statuses' statement waits for the fourth sale, maybe after changing three.
    QTest::newRow("sales 16-17 statuses, query") << 2 << 5 << statuses << "QUERY" << statusUpdate
                                                 << "step 1 of 9, from SALES_16.0.0";
    QTest::newRow("sales 16-17 statuses, connection") << 2 << 5 << statuses << "CONNECTION" << statusUpdate << "";
    QTest::newRow("sales 14-15 category column, query")
        << 2 << 3 << lines << "QUERY" << "ALTER TABLE tblSalesInvoice ADD COLUMN IF NOT EXISTS CATEGORY"
        << "step 1 of 11, from SALES_14.0.0";
    QTest::newRow("sales 11-12 time stamps, connection")
        << 2 << 0 << statuses << "CONNECTION" << "UPDATE tblSalesTransactions SET TIME_STAMP" << "";
    QTest::newRow("inventory 13-14 expiry dates, query")
        << 1 << 3 << stock << "QUERY" << "ALTER TABLE tblInventory MODIFY EXPIRY_DATE"
        << "step 1 of 10, from INVENTORY_13.0.0";
    QTest::newRow("inventory 12-13 reorder columns, connection")
        << 1 << 2 << stock << "CONNECTION" << "ALTER TABLE tblInventory ADD COLUMN IF NOT EXISTS REORDER_LEVEL" << "";
    // The widening to utf8mb4 waits for a table after converting those before it.
    QTest::newRow("inventory 22-23 four-byte texts, query")
        << 1 << 12 << stock << "QUERY" << "ALTER TABLE `tblInventory` DEFAULT" << "step 1 of 1, from INVENTORY_22.0.0";
    QTest::newRow("sales 24-25 four-byte texts, connection")
        << 2 << 13 << lines << "CONNECTION" << "ALTER TABLE `tblSalesInvoice` DEFAULT" << "";
}

void UpgradeKillTest::killedOnTheServer()
{
    QFETCH(int, kind);
    QFETCH(int, stepsBefore);
    QFETCH(QString, lock);
    QFETCH(QString, kill);
    QFETCH(QString, statement);
    QFETCH(QString, failedStep);
    TestDatabase inventory(QStringLiteral("sinv"));
    if (kind == 2)
        QVERIFY(prepareActiveInventory(inventory));
    // What an uncut upgrade of the kind gives, made once.
    static QMap<int, QStringList> uncut;
    if (!uncut.contains(kind)) {
        TestDatabase reference(QStringLiteral("sref"));
        QVERIFY(databaseAfterSteps(reference, kind, 0, true));
        QVERIFY(checkKind(reference.name(), kind).passed);
        uncut.insert(kind, contents(reference));
    }
    const QStringList expected = uncut.value(kind);

    TestDatabase db(QStringLiteral("skill"));
    QVERIFY(databaseAfterSteps(db, kind, stepsBefore, true));
    CheckOutcome outcome;
    {
        ServerKill serverKill(lock.arg(db.name()), kill, db.name(), statement);
        QVERIFY(serverKill.locked());
        outcome = checkKind(db.name(), kind);
        QVERIFY(serverKill.killed());
    }
    QVERIFY(!outcome.passed);
    // A killed query is a failed step, said with its reason; a killed connection
    // is a lost one, tried again by the program before it says anything.
    if (!failedStep.isEmpty()) {
        QCOMPARE(outcome.boxes.size(), 2);
        QVERIFY2(outcome.boxes.at(1).contains(failedStep)
                     && outcome.boxes.at(1).contains(QLatin1String("interrupted")),
                 qPrintable(outcome.boxes.at(1)));
    }
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"),
             QStringList{QString::fromLatin1(stepsBefore == 0 ? (kind == 1 ? "INVENTORY_10.0.0" : "SALES_11.0.0")
                                             : (kind == 1 ? kInventorySteps : kSalesSteps)[stepsBefore - 1].to)});
    QVERIFY(checkKind(db.name(), kind).passed);
    const QStringList got = contents(db);
    QVERIFY2(got == expected, qPrintable(differences(got, expected)));
}

// While a step runs, its window says which of how many, and the screens'
// thread serves events (the timer that reads the window runs meanwhile).

TILLVANE_TEST_MAIN(UpgradeKillTest)
#include "tst_upgradekills.moc"
