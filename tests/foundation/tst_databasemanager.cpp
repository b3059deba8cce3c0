#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "tests/foundation/databasetesthelpers.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>


namespace {

QString cannotConnect(const QString& name)
{
    return QStringLiteral("Error: Can not connect to '%1' Please make sure MySql server is running. Select a valid "
                          "database for this version, or create a new.")
        .arg(name);
}

QStringList boxesSeen(const ModalResponder& responder)
{
    QStringList boxes;
    for (const ModalResponder::Seen& seen : responder.seen)
        boxes << seen.title + QStringLiteral(": ") + seen.text;
    return boxes;
}

// Answers with OK, one answer spare so that an unexpected box shows in the list.
void answerBoxes(ModalResponder& responder, int count)
{
    for (int i = 0; i <= count; ++i)
        responder.answer(QMessageBox::Ok);
}

// A current inventory database made the active one.
bool createActiveInventory(TestDatabase& db)
{
    QString error;
    if (db.create())
        DatabaseManager::instance()->createInventoryDatabase(db.name(), &error);
    return error.isEmpty() && db.connection().isOpen();
}

int connectionId(QSqlQuery* query)
{
    if (!query->exec(QStringLiteral("SELECT CONNECTION_ID()")) || !query->next())
        return -1;
    return query->value(0).toInt();
}

// A name stored and read back on the connection of the query, as the server
// holds it: a character the session's character set lacks comes back as '?'.
QString storedAndRead(QSqlQuery* query, const QString& name)
{
    if (!query->prepare(QStringLiteral("INSERT INTO tblCustomers (NAME) VALUES (?)")))
        return QString();
    query->addBindValue(name);
    if (!query->exec())
        return query->lastError().text();
    const QVariant id = query->lastInsertId();
    if (!query->prepare(QStringLiteral("SELECT NAME FROM tblCustomers WHERE ID = ?")))
        return QString();
    query->addBindValue(id);
    return query->exec() && query->next() ? query->value(0).toString() : query->lastError().text();
}

} // namespace

class DatabaseManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void noActiveDatabase_data();
    void noActiveDatabase();
    void opensActiveDatabaseAndSharesQueries();
    void wrongVersionIsRefused();
    void refusalSaysWhatTheServerSaid_data();
    void refusalSaysWhatTheServerSaid();
    void lostConnectionIsReopened();
    void unreachedServerIsTriedAgain();
    void closeAndResetRegistration();
    void serverConnection_data();
    void serverConnection();
};

void DatabaseManagerTest::init()
{
    TestSupport::clearSettings();
    DatabaseTest::useTestServer();
    DatabaseManager::instance()->closeInventoryDatabase();
    DatabaseManager::instance()->closeSalesDatabase();
}

void DatabaseManagerTest::noActiveDatabase_data()
{
    QTest::addColumn<bool>("sales");
    QTest::newRow("inventory") << false;
    QTest::newRow("sales") << true;
}

// None chosen: a closed handle without a word, not a box about a database of a
// made-up name.
void DatabaseManagerTest::noActiveDatabase()
{
    QFETCH(bool, sales);
    DatabaseManager* manager = DatabaseManager::instance();
    const auto request = [manager, sales] { return sales ? manager->salesDatabase() : manager->inventoryDatabase(); };

    ModalResponder responder;
    answerBoxes(responder, 1);
    QSqlDatabase* failed = request();
    QVERIFY(failed && !failed->isOpen());
    QVERIFY(!(sales ? manager->salesOpen : manager->inventoryOpen));

    // The closed handle is handed out again.
    QCOMPARE(request(), failed);
    QVERIFY(!(sales ? manager->salesQuery() : manager->inventoryQuery())->exec(QStringLiteral("SELECT 1")));
    sales ? manager->resetSalesConnection() : manager->resetInventoryConnection();
    request();
    QTest::qWait(300);
    QCOMPARE(boxesSeen(responder), QStringList());
}

void DatabaseManagerTest::opensActiveDatabaseAndSharesQueries()
{
    TestDatabase db(QStringLiteral("open"));
    QVERIFY(createActiveInventory(db));
    DatabaseManager* manager = DatabaseManager::instance();
    QSqlDatabase* handle = manager->inventoryDatabase();
    QVERIFY(handle->isOpen());
    QVERIFY(manager->inventoryOpen);
    QCOMPARE(handle->connectionName(), QStringLiteral("INVENTORY_DB"));
    QCOMPARE(handle->databaseName(), db.name());
    QCOMPARE(manager->inventoryDatabase(), handle);

    QSqlQuery* first = manager->inventoryQuery();
    QVERIFY(first->isForwardOnly());
    QVERIFY(first->exec(QStringLiteral("SELECT NAME FROM tblRoles ORDER BY ID")));
    QVERIFY(first->next());
    QCOMPARE(first->value(0).toString(), QStringLiteral("ADMINISTRATOR"));
    // A second request hands out the same query, cleared: the first caller's rows are gone.
    QSqlQuery* second = manager->inventoryQuery();
    QCOMPARE(second, first);
    QVERIFY(!first->isActive());
    QVERIFY(!first->next());
}

// A version no rung leads on from: the server runs, the database is no valid one.
void DatabaseManagerTest::wrongVersionIsRefused()
{
    TestDatabase db(QStringLiteral("v22"));
    QVERIFY(createActiveInventory(db));
    QVERIFY(db.exec("UPDATE tblTillvane SET DB_VERSION = 'INVENTORY_24.0.0'"));
    ModalResponder responder;
    answerBoxes(responder, 2);
    QVERIFY(!DatabaseManager::instance()->inventoryDatabase()->isOpen());
    QCOMPARE(boxesSeen(responder),
             (QStringList{"Database Upgrade: Selected inventory database will be upgraded to latest version, and "
                          "this may take several minutes depending upon the size of your database.",
                          QStringLiteral("Error: '%1' is not a valid database for this version. Select a valid "
                                         "database for this version, or create a new.")
                              .arg(db.name())}));
    QVERIFY(!DatabaseManager::instance()->inventoryOpen);
}

void DatabaseManagerTest::refusalSaysWhatTheServerSaid_data()
{
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("serverWords");
    QTest::addColumn<QString>("opening");
    QTest::newRow("login without rights") << "database" << "Access denied for user 'tv_limited'"
                                          << "Error: The database server is running, but it refused '%1': ";
    // The upgrade's own box names the step and the server's words, and no other box follows it.
    QTest::newRow("upgrade step refused") << "upgrade" << "ALTER command denied to user 'tv_limited'"
                                          << "Database Upgrade: The database '%1' could not be upgraded: step 1 of 2";
}

// The server runs but refuses: the box passes on its words, and sends nobody to
// start a server that runs.
void DatabaseManagerTest::refusalSaysWhatTheServerSaid()
{
    QFETCH(QString, refused);
    QFETCH(QString, serverWords);
    QFETCH(QString, opening);
    TestDatabase db(QStringLiteral("refuse"));
    QVERIFY(createActiveInventory(db));
    QSqlQuery server(TestDatabase::serverConnection());
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_limited'@'%' IDENTIFIED BY 'limited pw'")));
    const auto dropUser = qScopeGuard(
        [] { QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS 'tv_limited'@'%'")); });
    if (refused == QLatin1String("upgrade")) {
        // A step back on the ladder, whose step alters a table this login may only write rows of.
        QVERIFY(server.exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO 'tv_limited'@'%'")
                                .arg(db.name())));
        QVERIFY(db.exec("UPDATE tblTillvane SET DB_VERSION = 'INVENTORY_21.0.0'"));
    }
    const ServerParameters parameters = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(QStringLiteral("tv_limited"), QStringLiteral("limited pw"), parameters.port,
                                 parameters.host);
    const auto restore = qScopeGuard([manager, parameters] {
        manager->setServerParameters(parameters.user, parameters.password, parameters.port, parameters.host);
    });
    manager->resetInventoryConnection();
    ModalResponder responder;
    answerBoxes(responder, 2);
    QVERIFY(!manager->inventoryDatabase()->isOpen());
    const QStringList seen = boxesSeen(responder);
    // The last box says why; an upgrade tells that it starts first.
    const QString said = seen.value(seen.size() - 1);
    QVERIFY2(said.startsWith(opening.arg(db.name())) && said.contains(serverWords), qPrintable(said));
    QVERIFY(seen.filter(QStringLiteral("make sure MySql server is running")).isEmpty());
}

void DatabaseManagerTest::lostConnectionIsReopened()
{
    TestDatabase db(QStringLiteral("lost"));
    QVERIFY(createActiveInventory(db));
    DatabaseManager* manager = DatabaseManager::instance();
    const int before = connectionId(manager->inventoryQuery());
    QVERIFY(before > 0);
    // Characters of four bytes, in and out, before the drop and after it.
    const QString cart = QStringLiteral("Cart \U0001F6D2");
    QCOMPARE(storedAndRead(manager->inventoryQuery(), cart), cart);

    // Killed by the server: the next statement runs on a new connection.
    QSqlQuery killer(TestDatabase::serverConnection());
    QVERIFY(killer.exec(QStringLiteral("KILL %1").arg(before)));
    const int after = connectionId(manager->inventoryQuery());
    QVERIFY(after > 0);
    QVERIFY(after != before);
    QVERIFY(manager->inventoryOpen);
    QCOMPARE(storedAndRead(manager->inventoryQuery(), cart), cart);

    // Closed under the manager: the next request resets, checks and opens anew.
    manager->inventoryDb->close();
    QSqlDatabase* reopened = manager->inventoryDatabase();
    QVERIFY(reopened->isOpen());
    QVERIFY(manager->inventoryOpen);
    QVERIFY(connectionId(manager->inventoryQuery()) > 0);
}

// The connection drops during the check: the check runs again and the
// database opens without a word. A server that cannot be reached at all is
// reported once, and a request after a pause tries again.
void DatabaseManagerTest::unreachedServerIsTriedAgain()
{
    TestDatabase db(QStringLiteral("reach"));
    QVERIFY(createActiveInventory(db));
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    SqlRelay relay;
    manager->setServerParameters(server.user, server.password, relay.port(), server.host);
    manager->resetInventoryConnection();
    ModalResponder responder;
    answerBoxes(responder, 1);

    relay.arm(SqlRelay::Failure::CutAtStatement, 2);
    QVERIFY(manager->inventoryDatabase()->isOpen());
    QVERIFY(relay.struck());
    QCOMPARE(boxesSeen(responder), QStringList());

    // Cut at a statement of the open connection: the next one reconnects, in utf8mb4 again.
    relay.arm(SqlRelay::Failure::CutAtStatement, 1);
    QCOMPARE(connectionId(manager->inventoryQuery()), -1);
    QVERIFY(relay.struck());
    const QString cart = QStringLiteral("Cart \U0001F6D2");
    QCOMPARE(storedAndRead(manager->inventoryQuery(), cart), cart);

    manager->resetInventoryConnection();
    manager->retryPauseMs = 0;
    const auto pause = qScopeGuard([manager] { manager->retryPauseMs = 5000; });
    relay.setRefusing(true);
    QVERIFY(!manager->inventoryDatabase()->isOpen());
    QCOMPARE(boxesSeen(responder), QStringList{cannotConnect(db.name())});
    // Asked again while the server is still away: no second box.
    QVERIFY(!manager->inventoryDatabase()->isOpen());
    relay.setRefusing(false);
    QVERIFY(manager->inventoryDatabase()->isOpen());
    QVERIFY(manager->inventoryOpen);
    QCOMPARE(responder.seen.size(), 1);
}

void DatabaseManagerTest::closeAndResetRegistration()
{
    TestDatabase db(QStringLiteral("close"));
    QVERIFY(createActiveInventory(db));
    DatabaseManager* manager = DatabaseManager::instance();
    QVERIFY(manager->inventoryDatabase()->isOpen());
    manager->inventoryQuery();

    manager->resetInventoryConnection();
    QVERIFY(!manager->inventoryDb && !manager->sharedInventoryQuery && !manager->inventoryOpen);
    QVERIFY(QSqlDatabase::contains(QStringLiteral("INVENTORY_DB")));

    QVERIFY(manager->inventoryDatabase()->isOpen());
    manager->closeInventoryDatabase();
    QVERIFY(!manager->inventoryDb && !manager->sharedInventoryQuery && !manager->inventoryOpen);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("INVENTORY_DB")));
}

void DatabaseManagerTest::serverConnection_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("complete");

    const ServerParameters server = TestDatabase::server();
    QTest::newRow("complete") << server.user << server.password << server.port << server.host << true;
    QTest::newRow("no user") << "" << server.password << server.port << server.host << false;
    QTest::newRow("no password") << server.user << "" << server.port << server.host << false;
    QTest::newRow("no port") << server.user << server.password << 0 << server.host << false;
    QTest::newRow("no host") << server.user << server.password << server.port << "" << false;
}

void DatabaseManagerTest::serverConnection()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, port);
    QFETCH(QString, host);
    QFETCH(bool, complete);

    DatabaseManager* manager = DatabaseManager::instance();
    // The previous row's connection stays open: new parameters must not reuse it.
    manager->setServerParameters(user, password, port, host);
    QSqlDatabase* server = manager->serverDatabase();
    QCOMPARE(server->isOpen(), complete);
    QCOMPARE(manager->serverOpen, complete);
    QCOMPARE(server->databaseName(), complete ? QString() : QStringLiteral("NO LOGIN CREDENTIALS SET"));
    if (complete) {
        QCOMPARE(manager->serverDatabase(), server);
        return;
    }
    // A failed server connection is retried on the next request.
    DatabaseTest::useTestServer();
    QVERIFY(manager->serverDatabase()->isOpen());
    QVERIFY(manager->serverOpen);
}

TILLVANE_TEST_MAIN(DatabaseManagerTest)
#include "tst_databasemanager.moc"
