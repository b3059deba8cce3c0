#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "tests/foundation/databasetesthelpers.h"
#include "tests/support/testsupport.h"

#include <QSettings>


namespace {

const QString kInventoryNotice = QStringLiteral(
    "Selected inventory database will be upgraded to latest version, and this may take several minutes depending "
    "upon the size of your database.");
const QString kSalesNotice = QStringLiteral(
    "Selected sales database will be upgraded to latest version, and this may take several minutes depending upon "
    "the size of your database.");
const QString kQuestionsNotice = QStringLiteral(
    "Your main inventory database has been upgraded successfully. There is a new function in this version. You can "
    "set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of "
    "forgotten password. Please set the security questions now.");
const QString kPaymentStatusNotice = QStringLiteral(
    "Your main inventory database has been upgraded successfully. We have added payment status field in purchase "
    "order. Please review your purchase order and update payment status and paid amount fields of purchase orders. ");
const QString kSalesUpgraded = QStringLiteral("Active sales database has been upgraded successfully.");

QString box(const char* title, const QString& text)
{
    return QString::fromLatin1(title) + QStringLiteral(": ") + text;
}

// What a check gave, with "title: text" of every box it showed.
struct CheckOutcome
{
    bool passed;
    QStringList boxes;
};

// Runs the check answering every box with OK. One answer is kept spare, so that
// a box nobody expected is answered (and shows in the list) rather than
// blocking the test.
CheckOutcome checkAnsweringBoxes(const QString& name, const char* version, int kind, int expectedBoxes)
{
    ModalResponder responder;
    for (int i = 0; i <= expectedBoxes; ++i)
        responder.answer(QMessageBox::Ok);
    const bool passed = DatabaseManager::instance()->checkAndUpgrade(name, QString::fromLatin1(version), kind);
    QStringList boxes;
    for (const ModalResponder::Seen& seen : responder.seen)
        boxes << seen.title + QStringLiteral(": ") + seen.text;
    return {passed, boxes};
}

bool loadFixture(TestDatabase& db, const char* fileName)
{
    if (!db.create() || !db.execFile(DatabaseTest::fixture(fileName))) {
        qWarning("%s", qPrintable(db.lastError()));
        return false;
    }
    return true;
}

bool createCurrentInventory(TestDatabase& db)
{
    QString error;
    if (db.create())
        DatabaseManager::instance()->createInventoryDatabase(db.name(), &error);
    return error.isEmpty() && db.connection().isOpen();
}

bool createCurrentSales(TestDatabase& db)
{
    QString error;
    if (db.create())
        DatabaseManager::instance()->createSalesDatabase(db.name(), &error, QStringLiteral("1"));
    return error.isEmpty() && db.connection().isOpen();
}

QStringList columnNames(TestDatabase& db, const char* table)
{
    return rows(db.connection(),
                "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
                "ORDER BY ORDINAL_POSITION",
                {db.name(), QString::fromLatin1(table)});
}

} // namespace

class UpgradeTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void currentVersionPassesWithoutBox();
    void refused_data();
    void refused();
    void inventoryFromVersion10();
    void failedStepStopsTheLadder();
    void repeatedPasswordStepHashesOnce();
    void salesFromVersion11();
    void salesUpgradeWithoutInventory();
};

void UpgradeTest::init()
{
    TestSupport::clearSettings();
    DatabaseTest::useTestServer();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
}

void UpgradeTest::currentVersionPassesWithoutBox()
{
    TestDatabase inventory(QStringLiteral("cur"));
    TestDatabase sales(QStringLiteral("curs"));
    QVERIFY(createCurrentInventory(inventory));
    QVERIFY(createCurrentSales(sales));
    const CheckOutcome inventoryOutcome = checkAnsweringBoxes(inventory.name(), INVENTORY_DB_VERSION, 1, 0);
    QVERIFY(inventoryOutcome.passed);
    QCOMPARE(inventoryOutcome.boxes, QStringList());
    const CheckOutcome salesOutcome = checkAnsweringBoxes(sales.name(), SALES_DB_VERSION, 2, 0);
    QVERIFY(salesOutcome.passed);
    QCOMPARE(salesOutcome.boxes, QStringList());
}

void UpgradeTest::refused_data()
{
    QTest::addColumn<QString>("base");    // "inventory", "sales", "empty" or "none"
    QTest::addColumn<QString>("version"); // written into the version row when not empty
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("boxes");

    const QString upgrade = QStringLiteral("Database Upgrade: ");
    QTest::newRow("sales checked as inventory") << "sales" << "" << 1 << QStringList();
    QTest::newRow("inventory checked as sales") << "inventory" << "" << 2 << QStringList();
    QTest::newRow("inventory 9") << "inventory" << "INVENTORY_9.0.0" << 1 << QStringList{upgrade + kInventoryNotice};
    QTest::newRow("inventory 19") << "inventory" << "INVENTORY_19.0.0" << 1
                                  << QStringList{upgrade + kInventoryNotice};
    QTest::newRow("sales 10") << "sales" << "SALES_10.0.0" << 2 << QStringList{upgrade + kSalesNotice};
    QTest::newRow("sales 20") << "sales" << "SALES_20.0.0" << 2 << QStringList{upgrade + kSalesNotice};
    QTest::newRow("lower-case kind") << "inventory" << "inventory_18.0.0" << 1 << QStringList();
    QTest::newRow("no version table") << "empty" << "" << 1 << QStringList();
    QTest::newRow("missing database") << "none" << "" << 2 << QStringList();
}

void UpgradeTest::refused()
{
    QFETCH(QString, base);
    QFETCH(QString, version);
    QFETCH(int, kind);
    QFETCH(QStringList, boxes);

    TestDatabase db(QStringLiteral("ref"));
    if (base == QLatin1String("inventory"))
        QVERIFY(createCurrentInventory(db));
    else if (base == QLatin1String("sales"))
        QVERIFY(createCurrentSales(db));
    else if (base == QLatin1String("empty"))
        QVERIFY(db.create());
    if (!version.isEmpty())
        QVERIFY(db.exec(QStringLiteral("UPDATE tblTillvane SET DB_VERSION = '%1'").arg(version)));

    const CheckOutcome outcome =
        checkAnsweringBoxes(db.name(), kind == 1 ? INVENTORY_DB_VERSION : SALES_DB_VERSION, kind, boxes.size());
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.boxes, boxes);
    if (!version.isEmpty())
        QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{version});
}

void UpgradeTest::inventoryFromVersion10()
{
    TestDatabase db(QStringLiteral("inv10"));
    QVERIFY(loadFixture(db, "inventory_10.sql"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 3);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kInventoryNotice), box("Main Database Upgrade", kQuestionsNotice),
                          box("Main Database Upgrade", kPaymentStatusNotice)}));
    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT ID, DB_VERSION FROM tblTillvane"), QStringList{"1|INVENTORY_18.0.0"});

    // 10 to 11: expense tables, categories in the step's order.
    QCOMPARE(rows(c, "SELECT ID, NAME FROM tblExpenseCategories ORDER BY ID"),
             (QStringList{"1|Transport", "2|Wages", "3|Utility Bills"}));
    QCOMPARE(columnNames(db, "tblExpenses"), (QStringList{"ID", "CATEGORY_ID", "DATED", "AMOUNT", "DESCRIPTION"}));
    // 11 to 12, 12 to 13, 15 to 16: new columns with their defaults on the old rows.
    QCOMPARE(rows(c, "SELECT ID, STOCK_ID, RECEIVED_QUANTITY, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY, STOCK_CODE "
                     "FROM tblPODetails ORDER BY ID"),
             (QStringList{"1|-1|0|0|0|0|NULL", "2|-1|0|0|0|0|NULL"}));
    QCOMPARE(rows(c, "SELECT BAR_CODE, QUANTITY, EXPIRY_DATE, REORDER_LEVEL, REORDER_QUANTITY FROM tblInventory "
                     "ORDER BY ID"),
             (QStringList{"S001|24|2030-01-31|0|0", "S002|3|2031-06-30|0|0"}));
    // 13 to 14: expiry dates optional, roles and permissions, role texts become ids.
    QCOMPARE(rows(c, "SELECT TABLE_NAME, IS_NULLABLE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                     "AND COLUMN_NAME = 'EXPIRY_DATE' ORDER BY TABLE_NAME",
                  {db.name()}),
             (QStringList{"tblInventory|YES", "tblPODetails|YES"}));
    QCOMPARE(rows(c, "SELECT ID, NAME FROM tblRoles ORDER BY ID"),
             (QStringList{"1|ADMINISTRATOR", "2|SALES PERSON", "3|PURCHASE MANAGER", "4|MANAGER",
                          "5|ASSISTANT MANAGER"}));
    QCOMPARE(rows(c, "SELECT ROLE_ID, MODULE_ID FROM tblPermissions ORDER BY ID"),
             (QStringList{"2|0", "3|4", "4|1", "4|2", "4|3", "4|4", "4|5", "5|0", "5|1", "5|2"}));
    QCOMPARE(rows(c, "SELECT ID, LOGIN_NAME, ROLE_ID FROM tblUsers ORDER BY ID"),
             (QStringList{"1|ANN|1", "2|SAM|2", "10|ZOE|2", "11|QUINN|1"}));
    QCOMPARE(rows(c, "SELECT REFERENCED_TABLE_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = ? "
                     "AND CONSTRAINT_NAME = 'FK_ROLE_ID_USERS_TABLE'",
                  {db.name()}),
             QStringList{"tblRoles"});
    // 14 to 15: each password hashed once, stored exactly (quotes, backslashes, replacement characters).
    const QStringList plain{"o'brien\\pw", "pw10", "pw17", "pw37"};
    QStringList expected;
    for (const QString& password : plain)
        expected << hashPassword(password);
    QVERIFY(expected.at(1).contains(QLatin1Char('\\')));
    QVERIFY(expected.at(3).contains(QLatin1Char('\'')));
    QCOMPARE(rows(c, "SELECT PASSWORD FROM tblUsers ORDER BY ID"), expected);
    // 16 to 17: recovery answers.
    QCOMPARE(columnNames(db, "tblQuestions"), (QStringList{"ID", "USER_ID", "QUESTION_ID", "ANSWER"}));
    // 17 to 18: status numbers and payment columns.
    QCOMPARE(rows(c, "SELECT ID, STATUS, PAYMENT_STATUS, PAID_AMOUNT, NOTES FROM tblPOrders ORDER BY ID"),
             (QStringList{"1|0|0|0|first", "2|1|0|0|NULL", "3|2|0|0|NULL", "4|3|0|0|NULL", "5|4|0|0|last"}));
    QCOMPARE(rows(c, "SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                     "AND TABLE_NAME = 'tblPOrders' AND COLUMN_NAME = 'STATUS'",
                  {db.name()}),
             QStringList{"int"});
    // Nothing else lost.
    QCOMPARE(rows(c, "SELECT p.NAME, c.NAME, p.TAX_RATE FROM tblProducts p JOIN tblProductCategories c "
                     "ON c.ID = p.CATEGORY_ID ORDER BY p.ID"),
             (QStringList{"Cola|Drinks|5", "Teddy|Kid's \\ Toys|12.5"}));

    // Upgraded once: the next check passes quietly and changes nothing.
    const CheckOutcome again = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 0);
    QVERIFY(again.passed);
    QCOMPARE(again.boxes, QStringList());
    QCOMPARE(rows(c, "SELECT PASSWORD FROM tblUsers ORDER BY ID"), expected);
}

void UpgradeTest::failedStepStopsTheLadder()
{
    // A role text that names no role: 13 to 14 cannot make it a role id.
    TestDatabase db(QStringLiteral("fail"));
    QVERIFY(loadFixture(db, "inventory_10.sql"));
    QVERIFY(db.exec("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE) "
                    "VALUES ('Cas', 'Hier', 'CAS', 'pw', 'CASHIER')"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 1);
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.boxes, QStringList{box("Database Upgrade", kInventoryNotice)});
    // The steps before it stay done; the version row stands at the last completed one.
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_13.0.0"});
    QCOMPARE(rows(db.connection(), "SELECT PASSWORD FROM tblUsers WHERE ID = 2"), QStringList{"pw10"});
}

void UpgradeTest::repeatedPasswordStepHashesOnce()
{
    TestDatabase db(QStringLiteral("pw"));
    QVERIFY(loadFixture(db, "inventory_10.sql"));
    DatabaseManager* manager = DatabaseManager::instance();
    QSqlQuery query(db.connection());
    QVERIFY(manager->upgradeInventory10To11(query, "1", "INVENTORY_11.0.0"));
    QVERIFY(manager->upgradeInventory11To12(query, "1", "INVENTORY_12.0.0"));
    QVERIFY(manager->upgradeInventory12To13(query, "1", "INVENTORY_13.0.0"));
    QVERIFY(manager->upgradeInventory13To14(query, "1", "INVENTORY_14.0.0"));

    QVERIFY(manager->upgradeInventory14To15(query, "1", "INVENTORY_15.0.0"));
    const QStringList once = rows(db.connection(), "SELECT PASSWORD FROM tblUsers ORDER BY ID");
    QCOMPARE(once.value(0), hashPassword(QStringLiteral("o'brien\\pw")));
    // A second run (a repeated check, another till) finds the version moved on.
    QVERIFY(!manager->upgradeInventory14To15(query, "1", "INVENTORY_15.0.0"));
    QCOMPARE(rows(db.connection(), "SELECT PASSWORD FROM tblUsers ORDER BY ID"), once);
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_15.0.0"});

    // The check goes on from there: two steps, each with its box.
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 3);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kInventoryNotice), box("Main Database Upgrade", kQuestionsNotice),
                          box("Main Database Upgrade", kPaymentStatusNotice)}));
    QCOMPARE(rows(db.connection(), "SELECT PASSWORD FROM tblUsers ORDER BY ID"), once);
}

namespace {

// A current inventory database with the products and stock the sales fixture's
// lines refer to, made the active one.
bool prepareActiveInventory(TestDatabase& inventory)
{
    if (!createCurrentInventory(inventory))
        return false;
    const bool filled =
        inventory.exec("INSERT INTO tblProductCategories (ID, NAME) VALUES (1, 'Drinks'), (2, 'Kid''s \\\\ Toys')")
        && inventory.exec("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, TAX_RATE) "
                          "VALUES (1, 1, 'P001', 'Cola', 5), (2, 2, 'P002', 'Teddy', 12.5)")
        && inventory.exec("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE) "
                          "VALUES (1, 1, 'S001', 'B1', 0.5), (2, 1, 'S002', 'B2', 4)");
    AppContext::instance()->settings->setValue(ACTIVE_INVENTORY_DB, inventory.name());
    return filled;
}

} // namespace

void UpgradeTest::salesFromVersion11()
{
    TestDatabase inventory(QStringLiteral("sinv"));
    QVERIFY(prepareActiveInventory(inventory));
    QVERIFY(!DatabaseManager::instance()->inventoryDb);
    TestDatabase db(QStringLiteral("sal11"));
    QVERIFY(loadFixture(db, "sales_11.sql"));

    // The category step opens the inventory database, whose own check runs while
    // this check's connection is in use.
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), SALES_DB_VERSION, 2, 3);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kSalesNotice), box("Sales Database Upgrade", kSalesUpgraded),
                          box("Sales Database Upgrade", kSalesUpgraded)}));
    QVERIFY(DatabaseManager::instance()->inventoryOpen);

    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT ID, DB_VERSION FROM tblTillvane"), QStringList{"1|SALES_19.0.0"});
    QCOMPARE(rows(c, "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                     "AND TABLE_NAME = 'tblSalesTransactions' AND COLUMN_NAME = 'TIME_STAMP'",
                  {db.name()}),
             QStringList{"TIME_STAMP"});
    QCOMPARE(columnNames(db, "tblSalesTransactions").mid(20),
             (QStringList{"PAYMENT_TYPE", "REFERENCE_NUMBER", "STORE_ID", "TERMINAL_ID"}));
    QCOMPARE(rows(c, "SELECT COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                     "AND COLUMN_NAME IN ('TIME_STAMP', 'DISCOUNT') ORDER BY COLUMN_NAME",
                  {db.name()}),
             (QStringList{"DISCOUNT|NO", "TIME_STAMP|NO"}));
    QCOMPARE(columnNames(db, "tblPendingPayments"),
             (QStringList{"ID", "TRANSACTION_ID", "BUTTON_INDEX", "PAYMENT_NAME"}));
    // Statuses: paid, partly paid, unpaid; the refund ends unpaid (the last statement wins).
    QCOMPARE(rows(c, "SELECT ID, STATUS, GRAND_TOTAL, CAST(TIME_STAMP AS CHAR) FROM tblSalesTransactions ORDER BY ID"),
             (QStringList{"500|2|100|2020-03-01 10:00:00", "501|1|100|2020-03-02 11:30:00",
                          "502|0|100|2020-03-03 12:00:00", "503|0|-10|2020-03-04 09:15:00"}));
    // Lines: category by product name, tax rate by stock code, negative lines returned;
    // a product that is gone leaves an empty category and the rate 0.
    QCOMPARE(rows(c, "SELECT ID, PRODUCT_NAME, CATEGORY, TAX_RATE, RETURNED, SUB_TOTAL FROM tblSalesInvoice "
                     "ORDER BY ID"),
             (QStringList{"1|Cola|Drinks|5|0|10", "2|Teddy|Kid's \\ Toys|12.5|0|20", "3|Gone product||0|0|100",
                          "10|Cola|Drinks|5|1|-10"}));
}

void UpgradeTest::salesUpgradeWithoutInventory()
{
    // No active inventory: its box shows once, the sales ladder completes and the
    // lines keep the category 'NOT SET' and the rate 0.
    TestDatabase db(QStringLiteral("salnoinv"));
    QVERIFY(loadFixture(db, "sales_11.sql"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), SALES_DB_VERSION, 2, 4);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kSalesNotice),
                          box("Error", "Can not connect to 'No Active Inventory Database' Please make sure MySql "
                                       "server is running. Select a valid database for this version, or create a new."),
                          box("Sales Database Upgrade", kSalesUpgraded),
                          box("Sales Database Upgrade", kSalesUpgraded)}));
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"SALES_19.0.0"});
    QCOMPARE(rows(db.connection(), "SELECT ID, CATEGORY, TAX_RATE, RETURNED FROM tblSalesInvoice ORDER BY ID"),
             (QStringList{"1|NOT SET|0|0", "2|NOT SET|0|0", "3|NOT SET|0|0", "10|NOT SET|0|1"}));
}

TILLVANE_TEST_MAIN(UpgradeTest)
#include "tst_upgrade.moc"
