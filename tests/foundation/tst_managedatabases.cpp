/*
 * Exercises the database management dialog against a live MySQL test server. The dialog lists the
 * server's schemas in an inventory combo and a sales combo. It refuses a picked database of the
 * wrong kind, and otherwise upgrades or opens it. It also creates new inventory and sales
 * databases through nested dialogs. initTestCase builds two inventory databases and one sales
 * database once for the whole run, and init resets settings and points at the test server before
 * each case. A ModalResponder answers every box from its queued answers and records each box's
 * class, title and text, and results are read from the active-database settings, the dialog's line
 * edits and the DatabaseManager singleton.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databaseadministration.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/managedatabases.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/serverlogin.h"
#include "tests/foundation/databasetesthelpers.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryFile>

namespace {

// Reads an application setting as text; an unset key gives an empty string, which the cases use to
// mean that no active database is set.
QString setting(const char* key)
{
    return AppContext::instance()->settings->value(QLatin1String(key)).toString();
}

using TestSupport::setSetting;

// Finds the combo by the object name from the dialog's form and returns the text of every entry,
// in list order.
QStringList comboItems(ManageDatabases& dialog, const char* name)
{
    auto* combo = dialog.findChild<QComboBox*>(QLatin1String(name));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Setting the current index is what makes the dialog act on a pick, through the combo's change of
// index. If the name is not listed, a failure is recorded with the name and the index is left
// alone.
void pick(ManageDatabases& dialog, const char* comboName, const QString& database)
{
    auto* combo = dialog.findChild<QComboBox*>(QLatin1String(comboName));
    const int index = combo->findText(database);
    QVERIFY2(index >= 0, qPrintable(database));
    combo->setCurrentIndex(index);
}

// The dialog writes the active database name, or a placeholder sentence when none is active, into
// these line edits.
QString lineText(ManageDatabases& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
}

// click() emits the button's signal at once, so with direct connections the dialog's slot has run
// before this returns.
void click(QWidget& window, const char* button)
{
    window.findChild<QPushButton*>(QLatin1String(button))->click();
}

// Points the manager at a server that refuses connections.
void useUnreachableServer()
{
    // Keeps every field of the current login except the port, then saves it through the same call
    // init uses. Afterwards the lists come back empty and creation reports that it cannot connect,
    // as unreachableServerListsNothing and createInventoryRefused expect.
    ServerLogin closed = ServerLogin::fromSettings();
    closed.port = QStringLiteral("1");
    saveServerLogin(closed, ServerLogin::fromSettings());
}

} // namespace

// Each private slot is one Qt Test case, and a _data slot feeds table rows to the slot whose name
// it extends. The TestDatabase members live as long as the test object, so the databases made in
// initTestCase serve every case.
class ManageDatabasesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsServerDatabases();
    void unreachableServerListsNothing();
    void tipInNormalModeOnly();
    void pickRefused_data();
    void pickRefused();
    void pickFailedUpgrade_data();
    void pickFailedUpgrade();
    void pickInventory();
    void pickSales();
    void pickNameOutsideTypedRule();
    void createInventory();
    void createInventoryRefused_data();
    void createInventoryRefused();
    void createSales();
    void serverSettingsRefillLists();

private:
    TestDatabase m_inventoryA{QStringLiteral("inva")};
    TestDatabase m_inventoryB{QStringLiteral("invb")};
    TestDatabase m_sales{QStringLiteral("sales")};
    // Only pickNameOutsideTypedRule creates this one, because its hyphen fails isValidDatabaseName
    // and so the typed-name path cannot make it.
    TestDatabase m_hyphenated{QStringLiteral("shop-2024")};
};

void ManageDatabasesTest::initTestCase()
{
    // Sets the manager's server parameters once for the run, so both the fixtures built here and
    // the dialog's connections reach the test server.
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(server.user, server.password, server.port, server.host);
    QString error;
    // Each inventory fixture is created empty first and then given its tables by the manager. The
    // shared error string is checked after every call, so a failure stops the run before any case
    // starts.
    for (TestDatabase* db : {&m_inventoryA, &m_inventoryB}) {
        QVERIFY2(db->create(), qPrintable(db->lastError()));
        manager->createInventoryDatabase(db->name(), &error);
        QCOMPARE(error, QString());
    }
    // The sales fixture follows the same two steps, with its third argument as written here.
    QVERIFY2(m_sales.create(), qPrintable(m_sales.lastError()));
    manager->createSalesDatabase(m_sales.name(), &error, QStringLiteral("1"));
    QCOMPARE(error, QString());
}

void ManageDatabasesTest::init()
{
    // Each case starts from empty settings, so no inventory or sales database is active unless the
    // case writes one, and from the test server's login saved with an empty login as the second
    // argument.
    TestSupport::clearSettings();
    TestDatabase::useServerSettings();
    saveServerLogin(ServerLogin::fromSettings(), ServerLogin());
    // Switching these two flags off keeps their boxes from appearing when a case expects none.
    // tipInNormalModeOnly switches the first one back on.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_18")).show = false;
    MessageSettings::instance()->flag(QStringLiteral("err_msg_21")).show = false;
}

void ManageDatabasesTest::listsServerDatabases()
{
    // false opens the normal mode; the same class built with true, further down, is the change
    // mode with its own title and hidden parts.
    ManageDatabases dialog(nullptr, false);
    // Both combos list every schema on the server, the system schema included. The kind of a
    // database is therefore checked when a name is picked, as pickRefused shows.
    for (const char* combo : {"comboInventoryDatabases", "comboSalesDatabases"}) {
        const QStringList items = comboItems(dialog, combo);
        QVERIFY(items.contains(QStringLiteral("mysql")));
        QVERIFY(items.contains(m_inventoryA.name()));
        QVERIFY(items.contains(m_sales.name()));
        // -1 means no entry is current, so filling the list has not started a pick.
        QCOMPARE(dialog.findChild<QComboBox*>(QLatin1String(combo))->currentIndex(), -1);
    }
    QCOMPARE(lineText(dialog, "lineEditInventoryDB"), QStringLiteral("No Active Inventory Database"));
    QCOMPARE(lineText(dialog, "lineEdit"), QStringLiteral("No Active Sales Database"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("pushSelectDatabase"))->isHidden());
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("pushSelectSalesDB"))->isHidden());
    // Filling the lists selects nothing.
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), QString());
    QCOMPARE(setting(ACTIVE_SALES_DB), QString());

    // With both settings written, change mode shows the two active names instead of the
    // placeholder sentences. It also hides the creation group box and the new-inventory button.
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    setSetting(ACTIVE_SALES_DB, m_sales.name());
    ManageDatabases change(nullptr, true);
    QCOMPARE(lineText(change, "lineEditInventoryDB"), m_inventoryA.name());
    QCOMPARE(lineText(change, "lineEdit"), m_sales.name());
    QCOMPARE(change.windowTitle(), QStringLiteral("Change Database"));
    QVERIFY(change.findChild<QGroupBox*>(QStringLiteral("groupBox"))->isHidden());
    QVERIFY(change.findChild<QPushButton*>(QStringLiteral("pushButtonNewInventoryDB"))->isHidden());
}

void ManageDatabasesTest::unreachableServerListsNothing()
{
    // With the server refusing connections, both lists stay empty and no box shows. The short wait
    // runs the event loop, so a box posted to it would already have been seen.
    useUnreachableServer();
    ModalResponder responder;
    ManageDatabases dialog(nullptr, false);
    QVERIFY(comboItems(dialog, "comboInventoryDatabases").isEmpty());
    QVERIFY(comboItems(dialog, "comboSalesDatabases").isEmpty());
    QTest::qWait(50);
    QVERIFY(responder.seen.isEmpty());
}

void ManageDatabasesTest::tipInNormalModeOnly()
{
    // Turns back on the flag that init switched off, so the tip can show.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_18")).show = true;
    {
        // In change mode the tip must not show: the wait runs the event loop for over a second and
        // still finds no modal window. Leaving the block destroys this dialog before the normal
        // one is built.
        ManageDatabases change(nullptr, true);
        QTest::qWait(1300);
        QVERIFY(!QApplication::activeModalWidget());
    }
    // The responder is made after this constructor returns and still catches the tip, so the tip
    // opens later from the event loop. It is an ErrorDialog titled Databases, given up to three
    // seconds and answered with Ok.
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    QVERIFY(responder.waitDone(3000));
    QCOMPARE(responder.seen.at(0).className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Databases"));
}

void ManageDatabasesTest::pickRefused_data()
{
    // Each row picks a database of the wrong kind in one combo, either the system schema or a
    // fixture of the other kind. title and message are those of the single refusal box.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString inventory = QStringLiteral("Seems like this is not a valid inventory database for this version. Select "
                                             "database from the list, and make sure the MySql server is running.");
    const QString sales = QStringLiteral("Seems like this is not a valid sales database for this version. Select "
                                         "database from the list, and make sure the MySql server is running.");
    QTest::newRow("system schema as inventory") << "comboInventoryDatabases" << "mysql" << "Inventory Database"
                                                << inventory;
    QTest::newRow("sales as inventory") << "comboInventoryDatabases" << m_sales.name() << "Inventory Database"
                                        << inventory;
    QTest::newRow("system schema as sales") << "comboSalesDatabases" << "mysql" << "Sales Database" << sales;
    QTest::newRow("inventory as sales") << "comboSalesDatabases" << m_inventoryA.name() << "Sales Database" << sales;
}

void ManageDatabasesTest::pickRefused()
{
    QFETCH(QString, combo);
    QFETCH(QString, database);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // An inventory is made active first, so the case can show that a refusal leaves it, the empty
    // sales setting and both line edits unchanged.
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // The queued Ok answers the refusal box. Exactly one box is expected, so no upgrade box or
    // success box follows a refusal.
    pick(dialog, qPrintable(combo), database);
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, title);
    QCOMPARE(responder.seen.at(0).text, message);
    // The change flag stays false on a refusal in every row, the sales rows included.
    QVERIFY(!dialog.inventoryDatabaseChanged);
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_inventoryA.name());
    QCOMPARE(setting(ACTIVE_SALES_DB), QString());
    QCOMPARE(lineText(dialog, "lineEditInventoryDB"), m_inventoryA.name());
    QCOMPARE(lineText(dialog, "lineEdit"), QStringLiteral("No Active Sales Database"));
}

// A picked database whose upgrade fails is told of in the upgrade's own box
// alone, whether the server refused a statement or the step refused in words.
void ManageDatabasesTest::pickFailedUpgrade_data()
{
    // Picking the database loaded from each fixture starts a step-by-step upgrade. failedStep is
    // the start of the second upgrade box's text, naming the failed step and the versions on
    // either side of it.
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("change"); // made to the fixture so that a step fails
    QTest::addColumn<QString>("failedStep");
    // The fixture loses this column before the dialog opens, so step 4 of the inventory upgrade
    // fails at the server.
    QTest::newRow("inventory, a statement refused")
        << "comboInventoryDatabases" << "inventory_10.sql" << "ALTER TABLE tblPODetails DROP COLUMN EXPIRY_DATE"
        << "step 4 of 13, from INVENTORY_13.0.0 to INVENTORY_14.0.0, failed: ";
    // The active inventory holds none of the sold products.
    QTest::newRow("sales, its inventory not chosen")
        << "comboSalesDatabases" << "sales_11.sql" << ""
        << "step 4 of 14, from SALES_14.0.0 to SALES_15.0.0, failed: ";
}

void ManageDatabasesTest::pickFailedUpgrade()
{
    QFETCH(QString, combo);
    QFETCH(QString, fixture);
    QFETCH(QString, change);
    QFETCH(QString, failedStep);
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    TestDatabase old(QStringLiteral("oldpick"));
    // Each row gets a fresh database loaded from its fixture; the change statement runs only when
    // the row gives one.
    QVERIFY(old.create() && old.execFile(DatabaseTest::fixture(qPrintable(fixture))));
    QVERIFY(change.isEmpty() || old.exec(change));
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    // One answer more than the boxes expected: a third box shows in the list instead of blocking.
    for (int i = 0; i < 3; ++i)
        responder.answer(QMessageBox::Ok);
    // The box count is checked right after the pick, without waiting, so the upgrade and both of
    // its boxes have finished by the time the pick returns.
    pick(dialog, qPrintable(combo), old.name());

    // Both boxes come from the upgrade: a failed upgrade adds no refusal box or success box, and
    // neither active setting changes.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Database Upgrade"));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Database Upgrade"));
    QVERIFY2(responder.seen.at(1).text.contains(failedStep), qPrintable(responder.seen.at(1).text));
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_inventoryA.name());
    QCOMPARE(setting(ACTIVE_SALES_DB), QString());
}

void ManageDatabasesTest::pickInventory()
{
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    DatabaseManager* manager = DatabaseManager::instance();
    QVERIFY(manager->inventoryDatabase()->isOpen());
    // The connection pointer is kept so the test can show that picking the same database again
    // leaves it untouched.
    QSqlDatabase* before = manager->inventoryDb;

    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    // Picking the database that is already active neither raises the change flag nor replaces the
    // connection.
    pick(dialog, "comboInventoryDatabases", m_inventoryA.name());
    QVERIFY(!dialog.inventoryDatabaseChanged);
    QCOMPARE(manager->inventoryDb, before);

    // Picking the other inventory writes the setting and updates the line edit. It also reopens
    // the manager on that database and raises the change flag, all without a box.
    pick(dialog, "comboInventoryDatabases", m_inventoryB.name());
    QVERIFY(dialog.inventoryDatabaseChanged);
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_inventoryB.name());
    QCOMPARE(lineText(dialog, "lineEditInventoryDB"), m_inventoryB.name());
    QVERIFY(manager->inventoryOpen);
    QCOMPARE(manager->inventoryDb->databaseName(), m_inventoryB.name());
    QVERIFY(responder.seen.isEmpty());
}

void ManageDatabasesTest::pickSales()
{
    DatabaseManager* manager = DatabaseManager::instance();
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    // With no sales database active, a pick writes the setting, shows the name and opens the
    // manager's sales connection.
    pick(dialog, "comboSalesDatabases", m_sales.name());
    QCOMPARE(setting(ACTIVE_SALES_DB), m_sales.name());
    QCOMPARE(lineText(dialog, "lineEdit"), m_sales.name());
    QVERIFY(manager->salesOpen);
    QCOMPARE(manager->salesDb->databaseName(), m_sales.name());

    // Picking it again writes the setting again and reconnects.
    setSetting(ACTIVE_SALES_DB, QString());
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboSalesDatabases"));
    // The index goes back to -1 first because a combo signals only when its current index changes.
    // Choosing the entry that is already current would otherwise do nothing.
    combo->setCurrentIndex(-1);
    pick(dialog, "comboSalesDatabases", m_sales.name());
    QCOMPARE(setting(ACTIVE_SALES_DB), m_sales.name());
    QVERIFY(manager->salesOpen);
    // Sales picks leave the inventory change flag false.
    QVERIFY(!dialog.inventoryDatabaseChanged);
    QVERIFY(responder.seen.isEmpty());
}

// An existing inventory database whose name no typed name could have (made
// here from the creation script) is chosen from the list like any other.
void ManageDatabasesTest::pickNameOutsideTypedRule()
{
    // Checked first so the case still tests a name that the typed-name rule refuses.
    QVERIFY(!isValidDatabaseName(m_hyphenated.name()));
    QVERIFY2(m_hyphenated.create(), qPrintable(m_hyphenated.lastError()));
    // The inventory creation script from the resources names its own database. The copy written to
    // a temporary file names this database instead, so running it builds a full inventory schema
    // there.
    QFile script(QStringLiteral(":/resources/docs/pro_mysql_inventory_db_script.sql"));
    QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
    QTemporaryFile named;
    QVERIFY(named.open());
    named.write(QString::fromUtf8(script.readAll())
                    .replace(QStringLiteral("TillvaneInventory"), m_hyphenated.name())
                    .toUtf8());
    named.close();
    QVERIFY2(m_hyphenated.execFile(named.fileName()), qPrintable(m_hyphenated.lastError()));

    // The pick is accepted with no box. It raises the change flag, writes the setting, fills the
    // line edit and opens the manager on the new database, as for any other listed name.
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    pick(dialog, "comboInventoryDatabases", m_hyphenated.name());
    QVERIFY(responder.seen.isEmpty());
    QVERIFY(dialog.inventoryDatabaseChanged);
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_hyphenated.name());
    QCOMPARE(lineText(dialog, "lineEditInventoryDB"), m_hyphenated.name());
    QVERIFY(DatabaseManager::instance()->inventoryDatabase()->isOpen());
    QCOMPARE(DatabaseManager::instance()->inventoryDb->databaseName(), m_hyphenated.name());
}

void ManageDatabasesTest::createInventory()
{
    TestDatabase created(QStringLiteral("newinv"));
    // The database is created empty first, and the name typed into the dialog then refers to it.
    QVERIFY(created.create());
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    // The first answer types the name into the name dialog and presses its button; the second
    // answer, Ok, closes the success box.
    responder.answerWith([&created](QWidget* window) {
        window->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(created.name());
        window->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonNewInventoryDB");
    QVERIFY(responder.waitDone(10000));

    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Database Name"));
    QVERIFY(responder.seen.at(0).text.contains(QStringLiteral("Inventory Database Name")));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Database"));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("New Inventory Database opened successfully"));
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), created.name());
    QCOMPARE(lineText(dialog, "lineEditInventoryDB"), created.name());
    // Its caller starts over: the database holds no user yet.
    QVERIFY(dialog.inventoryDatabaseChanged);
    DatabaseManager* manager = DatabaseManager::instance();
    QVERIFY(manager->inventoryOpen);
    QCOMPARE(manager->inventoryDb->databaseName(), created.name());
    // The query succeeds only if creation built the schema; the count it returns is not checked.
    QVERIFY(created.exec(QStringLiteral("SELECT COUNT(*) FROM tblUsers")));
}

void ManageDatabasesTest::createInventoryRefused_data()
{
    // The first four rows break the name rule with a hyphen, a leading blank, a backtick followed
    // by a second statement, and a name one character over MySQL's 64-character identifier limit.
    // The last row uses a valid name but a server that refuses connections.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("serverDown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("hyphen") << "shop-inventory" << false << "Database Name" << invalidDatabaseNameText();
    QTest::newRow("blanks") << " inventory" << false << "Database Name" << invalidDatabaseNameText();
    QTest::newRow("backtick") << "x`; DROP DATABASE mysql; --" << false << "Database Name" << invalidDatabaseNameText();
    QTest::newRow("65 characters") << QString(65, QLatin1Char('i')) << false << "Database Name"
                                   << invalidDatabaseNameText();
    QTest::newRow("server down") << "tv_never_created" << true << "Database Error" << "Can not connect to MySql Server.";
}

void ManageDatabasesTest::createInventoryRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, serverDown);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // An inventory is made active so the case can show that it survives the refusal.
    setSetting(ACTIVE_INVENTORY_DB, m_inventoryA.name());
    if (serverDown)
        useUnreachableServer();

    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    // The row's name is captured by value and typed into the name dialog; the queued Ok then
    // answers the refusal box, the second of the two boxes seen.
    responder.answerWith([name](QWidget* window) {
        window->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(name);
        window->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonNewInventoryDB");
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(1).title, title);
    QCOMPARE(responder.seen.at(1).text, message);
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_inventoryA.name());
    // The server list is read through the test's own connection, which still reaches the server in
    // the server-down row because only the saved port was changed. The system schema still being
    // listed shows the backtick row ran no statement, and the name's absence shows nothing was
    // created.
    QSqlQuery query(TestDatabase::serverConnection());
    QVERIFY(query.exec(QStringLiteral("SHOW DATABASES")));
    QStringList after;
    while (query.next())
        after << query.value(0).toString();
    QVERIFY(after.contains(QStringLiteral("mysql")));
    QVERIFY(!after.contains(name));
}

void ManageDatabasesTest::createSales()
{
    TestDatabase created(QStringLiteral("newsales"));
    QVERIFY(created.create());
    ManageDatabases dialog(nullptr, false);
    ModalResponder responder;
    responder.answerWith([&created](QWidget* window) {
        // The sales dialog takes the database name and the first invoice serial; the serial is
        // checked below against the ID of the first sale inserted.
        window->findChild<QLineEdit*>(QStringLiteral("lineSalesDBName"))->setText(created.name());
        window->findChild<QLineEdit*>(QStringLiteral("lineInvoiceSerial"))->setText(QStringLiteral("2147483000"));
        window->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    });
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonOpenNewRegister");
    QVERIFY(responder.waitDone(10000));

    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Sales Database"));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Database"));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("New Sales Database opened successfully"));
    QCOMPARE(setting(ACTIVE_SALES_DB), created.name());
    QCOMPARE(lineText(dialog, "lineEdit"), created.name());
    QVERIFY(DatabaseManager::instance()->salesOpen);

    // The first sale gets the chosen receipt number; a cluster node hands out
    // only ids of its own offset and step, so there the first such at or above it.
    QVERIFY2(created.exec(QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP) VALUES ('t', NOW())")),
             qPrintable(created.lastError()));
    QSqlQuery query(created.connection());
    // The server's auto-increment step and offset decide which IDs it hands out. With MySQL's
    // default step of 1 and offset of 1, the expected ID is the chosen number itself.
    QVERIFY(query.exec(QStringLiteral("SELECT @@auto_increment_increment, @@auto_increment_offset")) && query.next());
    const qint64 step = query.value(0).toLongLong();
    const qint64 offset = query.value(1).toLongLong();
    const qint64 chosen = 2147483000LL;
    QVERIFY(query.exec(QStringLiteral("SELECT MAX(ID) FROM tblSalesTransactions")) && query.next());
    // The double modulo keeps the remainder non-negative, since C++ % takes the sign of its left
    // operand. With step 10 and offset 3: (3 - 2147483000) % 10 is -7, plus 10 gives 3, and % 10
    // gives 3. The expected ID is then 2147483003, the first ID at or above the chosen one that
    // ends in 3.
    QCOMPARE(query.value(0).toLongLong(), chosen + ((offset - chosen) % step + step) % step);

    // A cancelled dialog creates nothing.
    responder.answerText(QStringLiteral("Cancel"));
    click(dialog, "pushButtonOpenNewRegister");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 3);
}

void ManageDatabasesTest::serverSettingsRefillLists()
{
    ManageDatabases dialog(nullptr, false);
    TestDatabase late(QStringLiteral("late"));
    // The lists are filled when the dialog is built, so a database created afterwards is missing
    // until they are filled again.
    QVERIFY(late.create());
    QVERIFY(!comboItems(dialog, "comboInventoryDatabases").contains(late.name()));

    // The same server under a port text written differently counts as a change.
    ModalResponder responder;
    // A leading zero keeps the port number the same but makes its text differ from the saved one;
    // Save is then pressed in the server settings dialog.
    responder.answerWith([](QWidget* window) {
        auto* port = window->findChild<QLineEdit*>(QStringLiteral("linePort"));
        port->setText(QStringLiteral("0") + port->text());
        window->findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();
    });
    click(dialog, "pushMySqlServer");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Server Settings"));
    QVERIFY(comboItems(dialog, "comboInventoryDatabases").contains(late.name()));
    QVERIFY(comboItems(dialog, "comboSalesDatabases").contains(late.name()));
    // Refilling selects nothing in the sales list and writes no active sales database.
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboSalesDatabases"))->currentIndex(), -1);
    QCOMPARE(setting(ACTIVE_SALES_DB), QString());
}

// The moc include that follows is needed because this Q_OBJECT class is declared in a .cpp file.
TILLVANE_TEST_MAIN(ManageDatabasesTest)
#include "tst_managedatabases.moc"
