#include "tests/foundation/upgradetesthelpers.h"

#include "inventory/logic/categorystore.h"
#include "purchasing/logic/expensestore.h"
#include "shell/logic/rolestore.h"

using namespace UpgradeTesting;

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
    void unknownTextsCarriedOver();
    void lockedPasswordsToldWithALaterFailure();
    void repeatedPasswordStepHashesOnce();
    void inventoryFromVersion18();
    void rolesOnAServerThatStepsIds();
    void salesFromVersion11();
    void salesRefusedWithoutItsInventory_data();
    void salesRefusedWithoutItsInventory();
    void windowSaysTheStep();
    void olderVersions_data();
    void olderVersions();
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
    QTest::newRow("inventory 24") << "inventory" << "INVENTORY_24.0.0" << 1
                                  << QStringList{upgrade + kInventoryNotice};
    QTest::newRow("sales 10") << "sales" << "SALES_10.0.0" << 2 << QStringList{upgrade + kSalesNotice};
    QTest::newRow("sales 26") << "sales" << "SALES_26.0.0" << 2 << QStringList{upgrade + kSalesNotice};
    QTest::newRow("lower-case kind") << "inventory" << "inventory_19.0.0" << 1 << QStringList();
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
    QCOMPARE(rows(c, "SELECT ID, DB_VERSION FROM tblTillvane"), QStringList{"1|INVENTORY_23.0.0"});

    // 10 to 11: expense tables, categories in the step's order.
    QCOMPARE(rows(c, "SELECT NAME FROM tblExpenseCategories ORDER BY ID"),
             (QStringList{"Transport", "Wages", "Utility Bills"}));
    QCOMPARE(columnNames(db, "tblExpenses"), (QStringList{"ID", "CATEGORY_ID", "DATED", "AMOUNT", "DESCRIPTION"}));
    // 19 to 20: a period's expenses are read through an index on their date.
    QCOMPARE(rows(c, "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                     "AND TABLE_NAME = 'tblExpenses' AND COLUMN_NAME = 'DATED'",
                  {db.name()}),
             QStringList{"DATED"});
    // 20 to 21: the sale screen's buttons and product search read through indexes.
    QCOMPARE(rows(c, "SELECT CONCAT(TABLE_NAME, '.', INDEX_NAME, '.', SEQ_IN_INDEX, '.', COLUMN_NAME) FROM "
                     "information_schema.STATISTICS WHERE TABLE_SCHEMA = ? AND INDEX_NAME IN ('SHOW_ON_POS', "
                     "'BY_NAME', 'CATEGORY_NAME') ORDER BY 1",
                  {db.name()}),
             (QStringList{"tblInventory.SHOW_ON_POS.1.SHOW_ON_POS", "tblInventory.SHOW_ON_POS.2.PRODUCT_ID",
                          "tblProducts.BY_NAME.1.NAME", "tblProducts.CATEGORY_NAME.1.CATEGORY_ID",
                          "tblProducts.CATEGORY_NAME.2.NAME"}));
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
    // The roles' ids are the server's; permissions and users name them through them.
    QCOMPARE(rows(c, "SELECT NAME FROM tblRoles ORDER BY ID"),
             (QStringList{"ADMINISTRATOR", "SALES PERSON", "PURCHASE MANAGER", "MANAGER", "ASSISTANT MANAGER"}));
    QCOMPARE(rows(c, "SELECT r.NAME, p.MODULE_ID FROM tblPermissions p JOIN tblRoles r ON r.ID = p.ROLE_ID "
                     "ORDER BY p.ID"),
             (QStringList{"SALES PERSON|0", "PURCHASE MANAGER|4", "MANAGER|1", "MANAGER|2", "MANAGER|3", "MANAGER|4",
                          "MANAGER|5", "ASSISTANT MANAGER|0", "ASSISTANT MANAGER|1", "ASSISTANT MANAGER|2"}));
    QCOMPARE(rows(c, "SELECT u.ID, u.LOGIN_NAME, r.NAME FROM tblUsers u JOIN tblRoles r ON r.ID = u.ROLE_ID "
                     "ORDER BY u.ID"),
             (QStringList{"1|ANN|ADMINISTRATOR", "2|SAM|SALES PERSON", "10|ZOE|SALES PERSON",
                          "11|QUINN|ADMINISTRATOR", "12|FAY|SALES PERSON"}));
    QCOMPARE(rows(c, "SELECT REFERENCED_TABLE_NAME FROM information_schema.KEY_COLUMN_USAGE WHERE TABLE_SCHEMA = ? "
                     "AND CONSTRAINT_NAME = 'FK_ROLE_ID_USERS_TABLE'",
                  {db.name()}),
             QStringList{"tblRoles"});
    // 14 to 15: each password hashed once in the current form, opening with it exactly
    // (quotes, backslashes; FAY's old form would have held a 4-byte character).
    const QStringList plain{"o'brien\\pw", "pw10", "pw17", "pw37", "000160"};
    const QStringList expected = rows(c, "SELECT PASSWORD FROM tblUsers ORDER BY ID");
    QCOMPARE(expected.size(), plain.size());
    for (int i = 0; i < plain.size(); ++i) {
        QCOMPARE(PasswordHash::verify(expected.at(i), plain.at(i)), PasswordHash::Match::Yes);
        QCOMPARE(PasswordHash::verify(expected.at(i), plain.at(i).toUpper() + QLatin1Char('x')), PasswordHash::Match::No);
    }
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
    // A purchase order table without its status: 17 to 18 cannot make it a number.
    TestDatabase db(QStringLiteral("fail"));
    QVERIFY(databaseAfterSteps(db, 1, 0, true));
    QVERIFY(db.exec("INSERT INTO tblUsers (ID, FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE) "
                    "VALUES (10, 'Cas', 'Hier', 'CAS', 'pw17', 'CASHIER')"));
    QVERIFY(db.exec("ALTER TABLE tblPOrders DROP COLUMN STATUS"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 2);
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.boxes.size(), 2);
    QCOMPARE(outcome.boxes.at(0), box("Database Upgrade", kInventoryNotice));
    // The box says which step failed and why, that nothing of it counts, and
    // what the steps done before it did to old rows.
    const QString failure = outcome.boxes.at(1);
    QVERIFY2(failure.startsWith(box("Database Upgrade", QStringLiteral("The database '%1' could not be upgraded: step 8 "
                                                                       "of 13, from INVENTORY_17.0.0 to "
                                                                       "INVENTORY_18.0.0, failed: ")
                                                            .arg(db.name()))),
             qPrintable(failure));
    QVERIFY2(failure.contains(QLatin1String("STATUS")), qPrintable(failure));
    QVERIFY2(failure.endsWith(QStringLiteral("it runs again from its start when the database is opened next.\n\n")
                              + kCarriedRole.arg(1).arg(QStringLiteral("CASHIER: CAS"))),
             qPrintable(failure));
    // The steps before it stay done; the version row stands at the last completed one.
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_17.0.0"});
    QCOMPARE(rows(db.connection(), "SELECT u.LOGIN_NAME, r.NAME FROM tblUsers u JOIN tblRoles r ON r.ID = u.ROLE_ID "
                                   "WHERE u.ID = 10"),
             QStringList{"CAS|CASHIER"});

    // Told once: the next check fails at the same step without it.
    const CheckOutcome again = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 2);
    QVERIFY(!again.passed);
    QVERIFY2(again.boxes.value(1).endsWith(QLatin1String("opened next.")), qPrintable(again.boxes.value(1)));
}

// Role and purchase-order status texts no version knows are carried over with
// values that grant and change nothing, said once after the ladder.
void UpgradeTest::unknownTextsCarriedOver()
{
    TestDatabase db(QStringLiteral("carry"));
    QVERIFY(databaseAfterSteps(db, 1, 0, true));
    // A role of the shop's own, twice in two cases; names of the new roles,
    // which the old program knew as no right; none at all.
    QVERIFY(db.exec("INSERT INTO tblUsers (ID, FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE) VALUES "
                    "(20, 'Cas', 'A', 'CAS', 'pw', 'CASHIER'), (21, 'Cat', 'B', 'CAT', 'pw', 'cashier'), "
                    "(22, 'Max', 'C', 'MAX', 'pw', 'MANAGER'), (23, 'Ada', 'D', 'ADA', 'pw', 'ADMINISTRATOR'), "
                    "(24, 'Nia', 'E', 'NIA', 'pw', '')"));
    QVERIFY(db.exec("INSERT INTO tblPOrders (ID, VENDOR_ID, STATUS, NOTES) VALUES (6, 2, 'ON HOLD', 'held'), "
                    "(7, 1, '', NULL)"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 5);
    QVERIFY2(outcome.passed, qPrintable(outcome.boxes.join(QLatin1Char('\n'))));
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kInventoryNotice),
                          box("Main Database Upgrade",
                              kCarriedRole.arg(5).arg(QStringLiteral(
                                  "(old role): NIA; ADMINISTRATOR (old role): ADA; CASHIER: CAS, CAT; MANAGER (old "
                                  "role): MAX"))),
                          box("Main Database Upgrade",
                              QStringLiteral("Purchase orders whose status this version did not know: 2. They are "
                                             "drafts now, which change no stock: please review them and set their "
                                             "status. The orders and their old statuses: 6: 'ON HOLD'; 7: ''.")),
                          box("Main Database Upgrade", kQuestionsNotice),
                          box("Main Database Upgrade", kPaymentStatusNotice)}));
    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT u.LOGIN_NAME, r.NAME FROM tblUsers u JOIN tblRoles r ON r.ID = u.ROLE_ID ORDER BY u.ID"),
             (QStringList{"ANN|ADMINISTRATOR", "SAM|SALES PERSON", "CAS|CASHIER", "CAT|CASHIER",
                          "MAX|MANAGER (old role)", "ADA|ADMINISTRATOR (old role)", "NIA|(old role)"}));
    // The roles carried over may use no module.
    QCOMPARE(rows(c, "SELECT r.NAME, COUNT(p.ID) FROM tblRoles r LEFT JOIN tblPermissions p ON p.ROLE_ID = r.ID "
                     "GROUP BY r.ID, r.NAME ORDER BY r.ID"),
             (QStringList{"ADMINISTRATOR|0", "SALES PERSON|1", "PURCHASE MANAGER|1", "MANAGER|5",
                          "ASSISTANT MANAGER|3", "(old role)|0", "ADMINISTRATOR (old role)|0", "CASHIER|0",
                          "MANAGER (old role)|0"}));
    QCOMPARE(rows(c, "SELECT ID, STATUS, NOTES FROM tblPOrders ORDER BY ID"),
             (QStringList{"1|0|first", "2|1|NULL", "3|2|NULL", "4|3|NULL", "5|4|last", "6|0|held", "7|0|NULL"}));
}

namespace {

// The version 10 fixture brought to 13 step by step; *query runs on its connection.
bool upgradeTo13(TestDatabase& db, QSqlQuery* query)
{
    if (!loadFixture(db, "inventory_10.sql"))
        return false;
    *query = QSqlQuery(db.connection());
    DatabaseManager* manager = DatabaseManager::instance();
    return manager->upgradeInventory10To11(*query, "1", "INVENTORY_11.0.0")
        && manager->upgradeInventory11To12(*query, "1", "INVENTORY_12.0.0")
        && manager->upgradeInventory12To13(*query, "1", "INVENTORY_13.0.0");
}

} // namespace

void UpgradeTest::repeatedPasswordStepHashesOnce()
{
    TestDatabase db(QStringLiteral("pw"));
    QSqlQuery query;
    QVERIFY(upgradeTo13(db, &query));
    DatabaseManager* manager = DatabaseManager::instance();
    QVERIFY(manager->upgradeInventory13To14(query, "1", "INVENTORY_14.0.0"));

    QVERIFY(manager->upgradeInventory14To15(query, "1", "INVENTORY_15.0.0"));
    const QStringList once = rows(db.connection(), "SELECT PASSWORD FROM tblUsers ORDER BY ID");
    QCOMPARE(PasswordHash::verify(once.value(0), QStringLiteral("o'brien\\pw")), PasswordHash::Match::Yes);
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

// A database of the last version before the current password form: old forms in a
// narrow utf8 column, customers in a table of the server's default engine.
bool version18WithOldForms(TestDatabase& db)
{
    if (!createCurrentInventory(db))
        return false;
    if (!db.exec("UPDATE tblTillvane SET DB_VERSION = 'INVENTORY_18.0.0'")
        || !db.exec("ALTER TABLE tblUsers MODIFY PASSWORD VARCHAR(50) CHARACTER SET utf8 NOT NULL")
        || !db.exec("ALTER TABLE tblQuestions MODIFY ANSWER VARCHAR(50) CHARACTER SET utf8 NOT NULL")
        || !db.exec("ALTER TABLE tblCustomers ENGINE = MyISAM, CONVERT TO CHARACTER SET latin1"))
        return false;
    QSqlQuery users(db.connection());
    users.prepare(QStringLiteral("INSERT INTO tblUsers (ID, FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                 "VALUES (1, 'Ann', 'A', 'ann', ?, 1), (2, 'Bo', 'B', 'bo', '', 2), "
                                 "(3, 'Cy', 'C', 'cy', '', 2), (4, 'Di', 'D', 'di', ?, 2), (5, 'Ed', 'E', 'ed', ?, 2)"));
    // Whole; lost bytes as U+FFFD, shared with 000288; cut at a zero byte.
    users.addBindValue(PasswordHash::oldForm(QStringLiteral("Old pw 7315")));
    users.addBindValue(PasswordHash::oldForm(QStringLiteral("000052")));
    users.addBindValue(PasswordHash::oldForm(QStringLiteral("pw17")));
    return users.exec();
}

const QString kLockedUsers = QStringLiteral(
    "The passwords of these users could not be carried over: bo, cy, di, ed. They can not log in until an "
    "ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user's password "
    "can be set at the login screen (\"Set Administrator Password...\") by whoever types a login to the database "
    "server that may write this database.");

} // namespace

void UpgradeTest::inventoryFromVersion18()
{
    TestDatabase db(QStringLiteral("inv18"));
    QVERIFY(version18WithOldForms(db));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 2);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kInventoryNotice), box("Main Database Upgrade", kLockedUsers)}));
    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_23.0.0"});
    // Every user starts with no wrong recovery answers counted.
    QCOMPARE(rows(c, "SELECT COUNT(*) FROM tblUsers WHERE RECOVERY_FAILURES = 0 AND RECOVERY_NEXT_TRY IS NULL"),
             QStringList{"5"});
    // Old forms kept byte for byte, to be replaced at their users' next login.
    QCOMPARE(rows(c, "SELECT PASSWORD FROM tblUsers WHERE ID = 1"),
             QStringList{PasswordHash::oldForm(QStringLiteral("Old pw 7315"))});
    QCOMPARE(rows(c, "SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH, COLLATION_NAME FROM "
                     "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND COLUMN_NAME IN ('PASSWORD', 'ANSWER') "
                     "ORDER BY TABLE_NAME",
                  {db.name()}),
             (QStringList{"tblQuestions|ANSWER|128|utf8mb4_bin", "tblUsers|PASSWORD|128|utf8mb4_bin"}));
    QCOMPARE(rows(c, "SELECT ENGINE, TABLE_COLLATION FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                     "TABLE_NAME = 'tblCustomers'",
                  {db.name()}),
             QStringList{"InnoDB|utf8mb4_unicode_ci"});
}

// The users locked out by 18 to 19 are told even when a later step fails.
void UpgradeTest::lockedPasswordsToldWithALaterFailure()
{
    TestDatabase db(QStringLiteral("lock18"));
    QVERIFY(version18WithOldForms(db));
    QVERIFY(db.exec("ALTER TABLE tblExpenses DROP COLUMN DATED"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), INVENTORY_DB_VERSION, 1, 2);
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.boxes.size(), 2);
    const QString failure = outcome.boxes.at(1);
    QVERIFY2(failure.contains(QLatin1String("step 2 of 5, from INVENTORY_19.0.0 to INVENTORY_20.0.0, failed: "))
                 && failure.endsWith(QStringLiteral("opened next.\n\n") + kLockedUsers),
             qPrintable(failure));
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_19.0.0"});
}

// A cluster node hands out ids in steps of the cluster size from its own offset:
// the upgrade links users and permissions to the roles it added, whatever ids they got.
void UpgradeTest::rolesOnAServerThatStepsIds()
{
    TestDatabase db(QStringLiteral("step"));
    QSqlQuery query;
    QVERIFY(upgradeTo13(db, &query));
    QVERIFY(query.exec(QStringLiteral("SET SESSION auto_increment_increment = 3, auto_increment_offset = 2")));
    QVERIFY(DatabaseManager::instance()->upgradeInventory13To14(query, "1", "INVENTORY_14.0.0"));

    QSqlDatabase c = db.connection();
    // The server stepped the ids (a cluster node keeps its own offset and step).
    QVERIFY(rows(c, "SELECT GROUP_CONCAT(ID ORDER BY ID) FROM tblRoles") != QStringList{"1,2,3,4,5"});
    QCOMPARE(rows(c, "SELECT u.LOGIN_NAME, r.NAME FROM tblUsers u JOIN tblRoles r ON r.ID = u.ROLE_ID ORDER BY u.ID"),
             (QStringList{"ANN|ADMINISTRATOR", "SAM|SALES PERSON", "ZOE|SALES PERSON", "QUINN|ADMINISTRATOR",
                          "FAY|SALES PERSON"}));
    QCOMPARE(rows(c, "SELECT r.NAME, GROUP_CONCAT(p.MODULE_ID ORDER BY p.MODULE_ID) FROM tblPermissions p "
                     "JOIN tblRoles r ON r.ID = p.ROLE_ID GROUP BY r.NAME ORDER BY r.NAME"),
             (QStringList{"ASSISTANT MANAGER|0,1,2", "MANAGER|1,2,3,4,5", "PURCHASE MANAGER|4", "SALES PERSON|0"}));
    QCOMPARE(rows(c, "SELECT DB_VERSION FROM tblTillvane"), QStringList{"INVENTORY_14.0.0"});
}


void UpgradeTest::salesFromVersion11()
{
    TestDatabase inventory(QStringLiteral("sinv"));
    QVERIFY(prepareActiveInventory(inventory));
    QVERIFY(!DatabaseManager::instance()->inventoryDb);
    TestDatabase db(QStringLiteral("sal11"));
    QVERIFY(loadFixture(db, "sales_11.sql"));

    // The sales database's own statements read the inventory; success is said
    // once, after the last step.
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), SALES_DB_VERSION, 2, 2);
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.boxes,
             (QStringList{box("Database Upgrade", kSalesNotice), box("Sales Database Upgrade", kSalesUpgraded)}));

    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT ID, DB_VERSION FROM tblTillvane"), QStringList{"1|SALES_25.0.0"});
    // 18 to 19: a line holds the inventory's whole stock code and product name.
    QCOMPARE(rows(c, "SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE "
                     "TABLE_SCHEMA = ? AND TABLE_NAME = 'tblSalesInvoice' AND COLUMN_NAME IN ('BAR_CODE', "
                     "'PRODUCT_NAME') ORDER BY COLUMN_NAME",
                  {db.name()}),
             (QStringList{"BAR_CODE|100", "PRODUCT_NAME|150"}));
    // 18 to 19 and 19 to 20: the sales' times and customer names are indexed;
    // 20 to 21: a period's sums read two indexes alone; 22 to 23: the lines'
    // index holds their category and sub-items too, for the groupings.
    QCOMPARE(rows(c, "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                     "AND TABLE_NAME = 'tblSalesTransactions' AND COLUMN_NAME IN ('TIME_STAMP', 'CUSTOMER') "
                     "ORDER BY INDEX_NAME",
                  {db.name()}),
             (QStringList{"CUSTOMER", "TIME_STAMP", "TIME_STATUS"}));
    QCOMPARE(rows(c, "SELECT CONCAT(TABLE_NAME, '.', INDEX_NAME, '.', SEQ_IN_INDEX, '.', COLUMN_NAME) FROM "
                     "information_schema.STATISTICS WHERE TABLE_SCHEMA = ? AND INDEX_NAME IN ('TIME_STATUS', "
                     "'LINE_TOTALS') ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX",
                  {db.name()}),
             (QStringList{"tblSalesInvoice.LINE_TOTALS.1.TRANSACTION_ID", "tblSalesInvoice.LINE_TOTALS.2.RETURNED",
                          "tblSalesInvoice.LINE_TOTALS.3.SUB_TOTAL", "tblSalesInvoice.LINE_TOTALS.4.SUB_TAX",
                          "tblSalesInvoice.LINE_TOTALS.5.DISCOUNT",
                          "tblSalesInvoice.LINE_TOTALS.6.PURCHASE_SUB_TOTAL",
                          "tblSalesInvoice.LINE_TOTALS.7.QUANTITY", "tblSalesInvoice.LINE_TOTALS.8.CATEGORY",
                          "tblSalesInvoice.LINE_TOTALS.9.SUB_ITEMS", "tblSalesTransactions.TIME_STATUS.1.TIME_STAMP",
                          "tblSalesTransactions.TIME_STATUS.2.STATUS"}));
    // 23 to 24: the kept totals of closed days, none kept yet.
    QCOMPARE(rows(c, "SELECT (SELECT COUNT(*) FROM tblKeptDays) + (SELECT COUNT(*) FROM tblKeptDayTotals)"),
             QStringList{"0"});
    // 21 to 22: the grams of the names the sales were stored under, one to three characters from each position.
    QCOMPARE(rows(c, "SELECT CONCAT(GRAM, '|', CUSTOMER) FROM tblSaleCustomerGrams ORDER BY GRAM COLLATE utf8mb4_bin"),
             (QStringList{"-in|Walk-in", "Wal|Walk-in", "alk|Walk-in", "in|Walk-in", "k-i|Walk-in", "lk-|Walk-in",
                          "n|Walk-in"}));
    QCOMPARE(columnNames(db, "tblSalesTransactions").mid(20),
             (QStringList{"PAYMENT_TYPE", "REFERENCE_NUMBER", "STORE_ID", "TERMINAL_ID"}));
    QCOMPARE(rows(c, "SELECT COLUMN_NAME, IS_NULLABLE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? "
                     "AND TABLE_NAME LIKE 'tblSales%' AND COLUMN_NAME IN ('TIME_STAMP', 'DISCOUNT') ORDER BY COLUMN_NAME",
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

// The lines' categories come from the inventory of their products or from none:
// without it the step refuses in words and nothing of it counts.
void UpgradeTest::salesRefusedWithoutItsInventory_data()
{
    QTest::addColumn<QString>("inventory"); // "none", "empty" or "missing"
    QTest::addColumn<QString>("why");
    QTest::newRow("none chosen") << "none" << "No inventory database is chosen.";
    QTest::newRow("another shop's") << "empty" << "The inventory database '%1' holds none of the products sold.";
    QTest::newRow("missing") << "missing" << "The server holds no inventory database '%1'.";
}

void UpgradeTest::salesRefusedWithoutItsInventory()
{
    QFETCH(QString, inventory);
    QFETCH(QString, why);
    TestDatabase other(QStringLiteral("oinv"));
    if (inventory == QLatin1String("empty"))
        QVERIFY(createCurrentInventory(other));
    if (inventory != QLatin1String("none"))
        AppContext::instance()->settings->setValue(ACTIVE_INVENTORY_DB, other.name());
    TestDatabase db(QStringLiteral("salnoinv"));
    QVERIFY(loadFixture(db, "sales_11.sql"));
    const CheckOutcome outcome = checkAnsweringBoxes(db.name(), SALES_DB_VERSION, 2, 2);
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.boxes.size(), 2);
    const QString failure = outcome.boxes.at(1);
    QVERIFY2(failure.contains(QStringLiteral("step 4 of 14, from SALES_14.0.0 to SALES_15.0.0, failed: "))
                 && failure.contains(why.arg(other.name())),
             qPrintable(failure));
    QCOMPARE(rows(db.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"SALES_14.0.0"});
    QCOMPARE(rows(db.connection(), "SELECT ID, CATEGORY FROM tblSalesInvoice ORDER BY ID"),
             (QStringList{"1|NOT SET", "2|NOT SET", "3|NOT SET", "10|NOT SET"}));

    // With the inventory of its products chosen, it goes on from there.
    TestDatabase own(QStringLiteral("owninv"));
    QVERIFY(prepareActiveInventory(own));
    QVERIFY(checkAnsweringBoxes(db.name(), SALES_DB_VERSION, 2, 2).passed);
    QCOMPARE(rows(db.connection(), "SELECT ID, CATEGORY, TAX_RATE FROM tblSalesInvoice ORDER BY ID"),
             (QStringList{"1|Drinks|5", "2|Kid's \\ Toys|12.5", "3||0", "10|Drinks|5"}));
}


void UpgradeTest::windowSaysTheStep()
{
    TestDatabase inventory(QStringLiteral("winv"));
    QVERIFY(prepareActiveInventory(inventory));
    TestDatabase db(QStringLiteral("win"));
    QVERIFY(databaseAfterSteps(db, 2, 0));
    ServerKill waitAtStatuses(
        QStringLiteral("SELECT ID FROM `%1`.tblSalesTransactions WHERE ID = 503 FOR UPDATE").arg(db.name()), QString(),
        db.name(), QStringLiteral("UPDATE tblSalesTransactions SET TIME_STAMP"));
    QVERIFY(waitAtStatuses.locked());
    // The first statement to wait for the sale is the time stamps' of step 1.
    QVERIFY(checkKind(db.name(), 2).passed);
    QVERIFY(waitAtStatuses.killed());
    QCOMPARE(waitAtStatuses.windowTexts,
             QStringList{QStringLiteral("Upgrading the database '%1': step 1 of 14, from SALES_11.0.0 to SALES_12.0.0. "
                                        "Please wait...")
                             .arg(db.name())});
}

// A database at each older version, with texts in other scripts (and at
// version 11 a sale without a time): every text reads as before, and
// afterwards an expense, its category and a role in Cyrillic, Arabic,
// Devanagari and characters of four bytes store, in every table's and
// column's character set (utf8mb4).
void UpgradeTest::olderVersions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stepsBefore");
    // Every version a step leads on from, the fixture's and each step's.
    for (int steps = 0; steps <= int(std::size(kInventorySteps)); ++steps)
        QTest::addRow("inventory %d", 10 + steps) << 1 << steps;
    for (int steps = 0; steps <= int(std::size(kSalesSteps)); ++steps)
        QTest::addRow("sales %d", 11 + steps) << 2 << steps;
}

void UpgradeTest::olderVersions()
{
    QFETCH(int, kind);
    QFETCH(int, stepsBefore);
    const QString cyrillic = QStringLiteral("Аренда магазина");
    const QString arabic = QStringLiteral("إيجار المحل");
    const QString devanagari = QStringLiteral("दुकान का किराया");
    // Characters of four bytes, which utf8 (utf8mb3) refuses.
    const QString fourBytes = QStringLiteral("Shop \U0001F6D2 \U00011005");

    TestDatabase inventory(QStringLiteral("oinv"));
    TestDatabase db(QStringLiteral("old"));
    if (kind == 2) {
        QVERIFY(prepareActiveInventory(inventory));
        QVERIFY(inventory.exec(QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (3, '%1')").arg(devanagari)));
        QVERIFY(inventory.exec(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, TAX_RATE) "
                                              "VALUES (3, 3, 'P003', '%1', 7)").arg(arabic)));
        QVERIFY(loadFixture(db, "sales_11.sql"));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, "
                                       "GRAND_TOTAL, PAID) VALUES (504, 'ANN', '%1', NULL, 3, 3)").arg(cyrillic)));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblSalesInvoice (ID, TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, "
                                       "QUANTITY, PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, "
                                       "PURCHASE_SUB_TOTAL, SUB_TAX, BAR_CODE) VALUES (11, 504, 0, '%1', 1, 1, 3, "
                                       "'0', NULL, 3, 1, 0, 'S003')").arg(arabic)));
        // Names a no-pad binary collation holds apart and a padding one, or one
        // without case, holds equal: each has grams of its own.
        QVERIFY(db.exec("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID) "
                        "VALUES (505, 'ANN', 'Ann', '2026-12-01', 0, 0), (506, 'ANN', 'ann ', '2026-12-01', 0, 0)"));
        QSqlQuery query(db.connection());
        // A version-11 sale may have no time; a database that got past version 11
        // did so on a server that was not strict, which gave it the zero time
        // (kept as it is: the history reads as before).
        if (stepsBefore > 0) {
            QVERIFY(query.exec(QStringLiteral("SET SESSION sql_mode = ''")));
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE tblSalesTransactions MODIFY TIME_STAMP DATETIME NOT NULL")));
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE tblSalesInvoice MODIFY DISCOUNT DOUBLE NOT NULL")));
            QVERIFY(query.exec(QStringLiteral("UPDATE tblTillvane SET DB_VERSION = 'SALES_12.0.0'")));
        }
        for (int i = 1; i < stepsBefore; ++i)
            QVERIFY((DatabaseManager::instance()->*kSalesSteps[i].step)(query, QStringLiteral("1"),
                                                                         QString::fromLatin1(kSalesSteps[i].to)));
        // The grams as the versions that made them made them, in utf8.
        if (stepsBefore >= 11)
            QVERIFY(db.exec("ALTER TABLE tblSaleCustomerGrams DEFAULT CHARACTER SET utf8 COLLATE utf8_unicode_ci, "
                            "MODIFY GRAM VARCHAR(3) CHARACTER SET utf8 COLLATE utf8_unicode_nopad_ci NOT NULL, "
                            "MODIFY CUSTOMER VARCHAR(100) CHARACTER SET utf8 COLLATE utf8_nopad_bin NOT NULL"));
    } else {
        QVERIFY(databaseAfterSteps(db, 1, stepsBefore, true));
        // The password forms as the versions that widened them left them, in utf8.
        if (stepsBefore >= 9) {
            QVERIFY(db.exec("ALTER TABLE tblUsers MODIFY PASSWORD VARCHAR(128) CHARACTER SET utf8 COLLATE utf8_bin "
                            "NOT NULL"));
            QVERIFY(db.exec("ALTER TABLE tblQuestions MODIFY ANSWER VARCHAR(128) CHARACTER SET utf8 COLLATE "
                            "utf8_bin NOT NULL"));
        }
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (3, '%1')").arg(devanagari)));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblCustomers (ID, NAME) VALUES (2, '%1')").arg(cyrillic)));
        // The tables earlier versions made took the server's default character set.
        for (const char* table : {"tblExpenseCategories", "tblExpenses", "tblRoles", "tblPermissions"}) {
            if (!rows(db.connection(), "SELECT 1 FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                       "TABLE_NAME = ?",
                      {db.name(), QLatin1String(table)})
                     .isEmpty())
                QVERIFY(db.exec(QStringLiteral("ALTER TABLE %1 CONVERT TO CHARACTER SET latin1").arg(QLatin1String(table))));
        }
    }

    const CheckOutcome outcome = checkKind(db.name(), kind);
    QVERIFY2(outcome.passed, qPrintable(outcome.boxes.join(QLatin1Char('\n'))));
    QSqlDatabase c = db.connection();
    QCOMPARE(rows(c, "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND TABLE_COLLATION "
                     "<> 'utf8mb4_unicode_ci'",
                  {db.name()}),
             QStringList());
    // Every text column too, but the kept totals' group keys: digests, in ascii.
    QCOMPARE(rows(c, "SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', CHARACTER_SET_NAME) FROM "
                     "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND CHARACTER_SET_NAME <> 'utf8mb4'",
                  {db.name()}),
             kind == 2 ? QStringList{"tblKeptDayTotals.GROUP_KEY ascii"} : QStringList());
    // Each column of a collation of its own keeps its kind.
    QCOMPARE(rows(c, "SELECT CONCAT(TABLE_NAME, '.', COLUMN_NAME, ' ', COLLATION_NAME) FROM information_schema.COLUMNS "
                     "WHERE TABLE_SCHEMA = ? AND COLLATION_NAME <> 'utf8mb4_unicode_ci' AND CHARACTER_SET_NAME = "
                     "'utf8mb4' ORDER BY TABLE_NAME, COLUMN_NAME",
                  {db.name()}),
             kind == 2 ? (QStringList{"tblSaleCustomerGrams.CUSTOMER utf8mb4_nopad_bin",
                                      "tblSaleCustomerGrams.GRAM utf8mb4_unicode_nopad_ci"})
                       : (QStringList{"tblQuestions.ANSWER utf8mb4_bin", "tblUsers.PASSWORD utf8mb4_bin"}));
    if (stepsBefore == 0)
        qInfo().noquote() << "tables and their collations after the ladder (columns of another collation):"
                          << rows(c, "SELECT CONCAT(t.TABLE_NAME, ' ', t.TABLE_COLLATION, COALESCE(CONCAT(' (', "
                                     "GROUP_CONCAT(CONCAT(c.COLUMN_NAME, ' ', c.COLLATION_NAME) ORDER BY "
                                     "c.ORDINAL_POSITION SEPARATOR ', '), ')'), '')) FROM information_schema.TABLES t "
                                     "LEFT JOIN information_schema.COLUMNS c ON c.TABLE_SCHEMA = t.TABLE_SCHEMA AND "
                                     "c.TABLE_NAME = t.TABLE_NAME AND c.COLLATION_NAME <> t.TABLE_COLLATION WHERE "
                                     "t.TABLE_SCHEMA = ? GROUP BY t.TABLE_NAME, t.TABLE_COLLATION ORDER BY "
                                     "t.TABLE_NAME",
                                  {db.name()})
                                 .join(QStringLiteral("; "));
    if (kind == 2) {
        QCOMPARE(rows(c, "SELECT CUSTOMER, CAST(TIME_STAMP AS CHAR) FROM tblSalesTransactions WHERE ID = 504"),
                 QStringList{cyrillic + (stepsBefore == 0 ? QStringLiteral("|1970-01-01 00:00:00")
                                                          : QStringLiteral("|0000-00-00 00:00:00"))});
        if (stepsBefore == 0) {
            QVERIFY2(outcome.boxes.contains(box("Sales Database Upgrade",
                                                "Sales stored without a time: 1. They now carry the time "
                                                "1970-01-01 00:00:00, outside every period the reports ask for, as "
                                                "they were before.")),
                     qPrintable(outcome.boxes.join(QLatin1Char('\n'))));
        }
        if (stepsBefore <= 3)
            QCOMPARE(rows(c, "SELECT PRODUCT_NAME, CATEGORY, DISCOUNT FROM tblSalesInvoice WHERE ID = 11"),
                     QStringList{arabic + QLatin1Char('|') + devanagari + QStringLiteral("|0")});
        QCOMPARE(rows(c, "SELECT CONCAT('[', GRAM, '|', CUSTOMER, ']') FROM tblSaleCustomerGrams WHERE CUSTOMER IN "
                         "('Ann', 'ann ') ORDER BY CUSTOMER COLLATE utf8mb4_bin, GRAM COLLATE utf8mb4_bin"),
                 (QStringList{"[Ann|Ann]", "[n|Ann]", "[nn|Ann]", "[ |ann ]", "[ann|ann ]", "[n |ann ]",
                              "[nn |ann ]"}));
        QVERIFY(db.exec(
            QStringLiteral("UPDATE tblSalesTransactions SET CUSTOMER = '%1' WHERE ID = 504").arg(fourBytes)));
        QCOMPARE(rows(c, "SELECT CUSTOMER FROM tblSalesTransactions WHERE ID = 504"), QStringList{fourBytes});
        return;
    }
    QCOMPARE(rows(c, "SELECT NAME FROM tblProductCategories WHERE ID = 3"), QStringList{devanagari});
    QCOMPARE(rows(c, "SELECT NAME FROM tblCustomers WHERE ID = 2"), QStringList{cyrillic});
    // Stored as the screens store them, on the program's own connection.
    AppContext::instance()->settings->setValue(ACTIVE_INVENTORY_DB, db.name());
    DatabaseManager::instance()->resetInventoryConnection();
    const QSqlDatabase program = ::inventory();
    QVERIFY(program.isOpen());
    CategoryStore categories(program, CategoryStore::ExpenseCategories);
    const ExpenseStore expenses(program);
    for (const QString& text : {cyrillic, arabic, devanagari, fourBytes}) {
        QVERIFY2(categories.add(text), qPrintable(categories.failureText()));
        ExpenseFields expense;
        expense.categoryId = expenses.findOrCreateCategory(text);
        expense.dated = QDate(2026, 12, 1);
        expense.amount = 10;
        expense.description = text;
        QVERIFY(expense.categoryId > 0);
        QVERIFY(expenses.add(expense) > 0);
        QVERIFY(RoleStore::add(text));
    }
    QCOMPARE(rows(c, "SELECT CONCAT(c.NAME, '/', e.DESCRIPTION, '/', r.NAME) FROM tblExpenses e JOIN "
                     "tblExpenseCategories c ON c.ID = e.CATEGORY_ID JOIN tblRoles r ON r.NAME = c.NAME ORDER BY e.ID"),
             (QStringList{QStringList{cyrillic, cyrillic, cyrillic}.join(QLatin1Char('/')),
                          QStringList{arabic, arabic, arabic}.join(QLatin1Char('/')),
                          QStringList{devanagari, devanagari, devanagari}.join(QLatin1Char('/')),
                          QStringList{fourBytes, fourBytes, fourBytes}.join(QLatin1Char('/'))}));
}

TILLVANE_TEST_MAIN(UpgradeTest)
#include "tst_upgrade.moc"
