/*
 * Checks that DatabaseManager creates the inventory and sales databases exactly as expected: every
 * column, index, foreign key, engine, collation and seed row is read back from information_schema
 * and compared as text. It also checks that the field widths in ColumnWidth match the created
 * columns, and that recreating under an existing name keeps that database's rows. It checks that
 * bad names and receipt numbers are refused before anything is made, and that a failing statement
 * or a refused login is reported without changing the active-database settings. initTestCase
 * creates the two shared databases once; DropAtEnd objects drop them in cleanupTestCase.
 */
#include "foundation/logic/columnwidths.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "tests/foundation/databasetesthelpers.h"
#include "tests/support/serverids.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSettings>


namespace {

// Every query in this file goes through this connection and reaches the schemas by name, so no
// test depends on which database the connection has selected.
QSqlDatabase server()
{
    return TestDatabase::serverConnection();
}

// Drops a database the test made through the creation scripts.
struct DropAtEnd
{
    QString name;
    // The name is wrapped in backticks without escaping, so it must be a name the test itself
    // produced.
    ~DropAtEnd() { QSqlQuery(server()).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name)); }
};

// "NAME type null|not null [default D] [auto_increment]" per column, in table order.
QStringList columnsOf(const QString& schema, const QString& table)
{
    // CONCAT_WS skips NULL arguments, so a column with no default loses the whole 'default' part
    // and an empty EXTRA is dropped through NULLIF. A NULL default on a nullable column still
    // shows as 'default NULL', because information_schema reports that default as the text NULL.
    return rows(server(),
                "SELECT CONCAT_WS(' ', COLUMN_NAME, COLUMN_TYPE, IF(IS_NULLABLE = 'YES', 'null', 'not null'), "
                "IF(COLUMN_DEFAULT IS NULL, NULL, CONCAT('default ', COLUMN_DEFAULT)), NULLIF(EXTRA, '')) "
                "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? ORDER BY ORDINAL_POSITION",
                {schema, table});
}

// "unique NAME(COLUMN)" / "index NAME(COLUMN)" per index, and "fk NAME(COLUMN) -> TABLE(COLUMN) RULES" per
// foreign key, sorted.
QStringList keysOf(const QString& schema, const QString& table)
{
    // An index over several columns yields one entry per column, for example TIME_STATUS(STATUS)
    // and TIME_STATUS(TIME_STAMP), and the index InnoDB keeps for a foreign key appears here as
    // well as in the fk entry below.
    QStringList keys = rows(server(),
                            "SELECT CONCAT(IF(NON_UNIQUE = 0, 'unique ', 'index '), INDEX_NAME, '(', COLUMN_NAME, ')') "
                            "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
                            {schema, table});
    // The join on the constraint's schema, name and table adds the ON DELETE and ON UPDATE rules;
    // the filter on REFERENCED_TABLE_NAME drops primary and unique key rows, which this view also
    // lists.
    keys += rows(server(),
                 "SELECT CONCAT('fk ', k.CONSTRAINT_NAME, '(', k.COLUMN_NAME, ') -> ', k.REFERENCED_TABLE_NAME, '(', "
                 "k.REFERENCED_COLUMN_NAME, ') ', r.DELETE_RULE, '/', r.UPDATE_RULE) "
                 "FROM information_schema.KEY_COLUMN_USAGE k JOIN information_schema.REFERENTIAL_CONSTRAINTS r "
                 "ON r.CONSTRAINT_SCHEMA = k.CONSTRAINT_SCHEMA AND r.CONSTRAINT_NAME = k.CONSTRAINT_NAME "
                 "AND r.TABLE_NAME = k.TABLE_NAME WHERE k.TABLE_SCHEMA = ? AND k.TABLE_NAME = ? "
                 "AND k.REFERENCED_TABLE_NAME IS NOT NULL",
                 {schema, table});
    // The two queries return no defined order, so the combined list is sorted so it can be
    // compared with the data rows, which are written in that sorted order.
    keys.sort();
    return keys;
}

QStringList tablesOf(const QString& schema)
{
    // Each entry reads 'NAME ENGINE COLLATION'; callers either count the entries or test their
    // ends.
    return rows(server(),
                "SELECT CONCAT_WS(' ', TABLE_NAME, ENGINE, TABLE_COLLATION) FROM information_schema.TABLES "
                "WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME",
                {schema});
}

QString setting(const char* key)
{
    // The settings object is global, so this reads what the last create call stored, or what a
    // test cleared or set by hand.
    return AppContext::instance()->settings->value(QString::fromLatin1(key)).toString();
}

bool databaseExists(const QString& name)
{
    // Exact match on SCHEMA_NAME, so a refused name containing quotes or backticks is looked up as
    // plain text.
    return !rows(server(), "SELECT SCHEMA_NAME FROM information_schema.SCHEMATA WHERE SCHEMA_NAME = ?", {name})
                .isEmpty();
}

} // namespace

class SchemaTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void inventoryTables_data();
    void inventoryTables();
    void inventoryTableOptions();
    void inventorySeedRows();
    void salesTables_data();
    void salesTables();
    void salesSeedRowAndFirstReceipt();
    void columnWidthsAreTheScripts_data();
    void columnWidthsAreTheScripts();
    void existingDatabaseKeepsItsRows();
    void refusesBadInput_data();
    void refusesBadInput();
    void laterStatementFailureIsReported();
    void unreachableServerIsReported();

private:
    // The random names TestDatabase picked for the two shared databases; the databases themselves
    // are made by DatabaseManager, not by TestDatabase.
    QString m_inventory;
    QString m_sales;
    // Owned here and deleted in cleanupTestCase, which drops both databases once all tests have
    // run.
    QList<DropAtEnd*> m_drops;
};

void SchemaTest::initTestCase()
{
    DatabaseTest::useTestServer();
    TestSupport::clearSettings();
    // The temporary TestDatabase is used only for its generated name; creating the database is
    // left to DatabaseManager.
    m_inventory = TestDatabase(QStringLiteral("schinv")).name();
    m_sales = TestDatabase(QStringLiteral("schsal")).name();
    // Registered before the create calls, so the databases are dropped even if a check below
    // fails.
    m_drops << new DropAtEnd{m_inventory} << new DropAtEnd{m_sales};

    // Presetting the error text proves that a successful call clears it rather than leaving it
    // untouched.
    QString error = QStringLiteral("not cleared");
    DatabaseManager::instance()->createInventoryDatabase(m_inventory, &error);
    QCOMPARE(error, QString());
    // A successful create also makes the new database the active inventory database in the
    // settings.
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), m_inventory);

    error = QStringLiteral("not cleared");
    // The third argument is the first receipt number, checked later in
    // salesSeedRowAndFirstReceipt.
    DatabaseManager::instance()->createSalesDatabase(m_sales, &error, QStringLiteral("1000"));
    QCOMPARE(error, QString());
    QCOMPARE(setting(ACTIVE_SALES_DB), m_sales);
}

void SchemaTest::cleanupTestCase()
{
    qDeleteAll(m_drops);
}

void SchemaTest::init()
{
    // Runs before every test, so each starts on the test server even after a test that points the
    // manager at other server parameters, as unreachableServerIsReported does.
    DatabaseTest::useTestServer();
}

// Each row is tagged with a table name, which inventoryTables reads back through currentDataTag.
// Columns are in table order and keys in sorted order, matching what columnsOf and keysOf return.
void SchemaTest::inventoryTables_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("tblProductCategories")
        << QStringList{"ID int(11) not null auto_increment", "NAME varchar(50) not null"}
        << QStringList{"unique NAME(NAME)", "unique PRIMARY(ID)"};
    // The foreign key on CATEGORY_ID shows twice: once as the fk entry with its rules, and once as
    // the index of the same name that backs it.
    QTest::newRow("tblProducts") << QStringList{"ID int(11) not null auto_increment",
                                                "CATEGORY_ID int(11) not null",
                                                "PRODUCT_CODE varchar(50) not null",
                                                "NAME varchar(150) not null",
                                                "ITEMS_PER_UNIT int(11) not null default 0",
                                                "DESCRIPTION varchar(250) null default NULL",
                                                "IMAGE_FILE varchar(150) null default NULL",
                                                "TAX_RATE double not null default 0",
                                                "UNIT_NAME varchar(45) null default NULL",
                                                "SUB_UNIT_NAME varchar(45) null default NULL",
                                                "PRINT_UNIT_NAME int(11) not null default 0",
                                                "SERVICE_ITEM int(11) not null default 0"}
                                 << QStringList{"fk fk_{A0642C07-12A6-4F15-A81C-AF1FE644790B}(CATEGORY_ID) -> "
                                                "tblProductCategories(ID) RESTRICT/RESTRICT",
                                                "index BY_NAME(NAME)", "index CATEGORY_NAME(CATEGORY_ID)",
                                                "index CATEGORY_NAME(NAME)",
                                                "index fk_{A0642C07-12A6-4F15-A81C-AF1FE644790B}(CATEGORY_ID)",
                                                "unique PRIMARY(ID)", "unique PRODUCT_CODE(PRODUCT_CODE)"};
    QTest::newRow("tblVendors") << QStringList{"ID int(11) not null auto_increment", "NAME varchar(50) not null",
                                               "ADDRESS varchar(200) null default NULL",
                                               "EMAIL varchar(200) null default NULL",
                                               "CONTACT_NUMBER varchar(50) null default NULL"}
                                << QStringList{"unique PRIMARY(ID)"};
    QTest::newRow("tblInventory")
        << QStringList{"ID int(11) not null auto_increment",
                       "PRODUCT_ID int(11) not null",
                       "VENDOR_ID int(11) not null",
                       "BAR_CODE varchar(100) not null",
                       "BATCH_NUMBER varchar(100) not null",
                       "EXPIRY_DATE date null default NULL",
                       "STORAGE_LOCATION varchar(50) null default NULL",
                       "PURCHASE_PRICE double not null",
                       "SALE_PRICE double not null default 0",
                       "QUANTITY int(11) not null default 0",
                       "SUB_ITEMS int(11) not null default 0",
                       "SHOW_ON_POS int(11) not null default 1",
                       "DISCOUNT double not null default 0",
                       "REORDER_LEVEL int(11) not null default 0",
                       "REORDER_QUANTITY int(11) not null default 0"}
        << QStringList{"fk fk_{6334EB7F-14F1-4C90-8923-8FA836660088}(VENDOR_ID) -> tblVendors(ID) RESTRICT/RESTRICT",
                       "fk fk_{EFEE3CBC-864C-45F3-BF85-9C09515AA4F6}(PRODUCT_ID) -> tblProducts(ID) RESTRICT/RESTRICT",
                       "index SHOW_ON_POS(PRODUCT_ID)", "index SHOW_ON_POS(SHOW_ON_POS)",
                       "index fk_{6334EB7F-14F1-4C90-8923-8FA836660088}(VENDOR_ID)",
                       "index fk_{EFEE3CBC-864C-45F3-BF85-9C09515AA4F6}(PRODUCT_ID)", "unique BAR_CODE(BAR_CODE)",
                       "unique PRIMARY(ID)"};
    QTest::newRow("tblRoles") << QStringList{"ID int(11) not null auto_increment", "NAME varchar(100) not null"}
                              << QStringList{"unique NAME(NAME)", "unique PRIMARY(ID)"};
    // ID carries both a unique ID_UNIQUE index and the primary key, and keysOf lists each of them.
    QTest::newRow("tblPermissions")
        << QStringList{"ID int(11) not null auto_increment", "ROLE_ID int(11) not null", "MODULE_ID int(11) not null"}
        << QStringList{"fk FK_ROLE_ID(ROLE_ID) -> tblRoles(ID) NO ACTION/NO ACTION", "index ROLE_ID_idx(ROLE_ID)",
                       "unique ID_UNIQUE(ID)", "unique PRIMARY(ID)"};
    QTest::newRow("tblUsers") << QStringList{"ID int(11) not null auto_increment", "FIRST_NAME varchar(50) not null",
                                             "LAST_NAME varchar(50) not null", "LOGIN_NAME varchar(50) not null",
                                             "PASSWORD varchar(128) not null", "ROLE_ID int(11) not null",
                                             "RECOVERY_FAILURES int(11) not null default 0",
                                             "RECOVERY_NEXT_TRY datetime null default NULL"}
                              << QStringList{"fk FK_ROLE_ID_TBL_USERS(ROLE_ID) -> tblRoles(ID) NO ACTION/NO ACTION",
                                             "index ROLE_ID_idx(ROLE_ID)", "unique LOGIN_NAME(LOGIN_NAME)",
                                             "unique PRIMARY(ID)"};
    QTest::newRow("tblQuestions") << QStringList{"ID int(11) not null auto_increment", "USER_ID int(11) not null",
                                                 "QUESTION_ID int(11) not null", "ANSWER varchar(128) not null"}
                                  << QStringList{"fk FK_USER_ID(USER_ID) -> tblUsers(ID) NO ACTION/NO ACTION",
                                                 "index USER_ID_idx(USER_ID)", "unique ID_UNIQUE(ID)",
                                                 "unique PRIMARY(ID)"};
    QTest::newRow("tblPOrders") << QStringList{"ID int(11) not null auto_increment",
                                               "VENDOR_ID int(11) not null",
                                               "STATUS int(11) not null",
                                               "SENT_DATE date null default NULL",
                                               "DELIVERY_DATE date null default NULL",
                                               "SUB_TOTAL double null default 0",
                                               "SALES_TAX double null default 0",
                                               "TOTAL double null default 0",
                                               "NOTES varchar(250) null default NULL",
                                               "DISABLE_TAX int(11) not null default 1",
                                               "SHIP_TO_COMPANY_ADDRESS int(11) not null default 1",
                                               "SHIPPING_NAME varchar(100) null default NULL",
                                               "SHIPPING_ADDRESS varchar(250) null default NULL",
                                               "SHIPPING_CONTACT varchar(100) null default NULL",
                                               "SHIP_VIA varchar(250) null default NULL",
                                               "LAST_MODIFIED datetime null default NULL",
                                               "PAYMENT_STATUS int(11) not null",
                                               "PAID_AMOUNT double null default 0"}
                                << QStringList{"fk FK_VENDOR_ID(VENDOR_ID) -> tblVendors(ID) NO ACTION/NO ACTION",
                                               "index VENDOR_ID_idx(VENDOR_ID)", "unique ID_UNIQUE(ID)",
                                               "unique PRIMARY(ID)"};
    QTest::newRow("tblPODetails") << QStringList{"ID int(11) not null auto_increment",
                                                 "PORDER_ID int(11) not null",
                                                 "PRODUCT_ID int(11) not null",
                                                 "QUANTITY int(11) not null",
                                                 "UNIT_PRICE double not null default 0",
                                                 "LINE_TOTAL double not null default 0",
                                                 "SALE_PRICE double not null default 0",
                                                 "BATCH_NUMBER varchar(100) not null",
                                                 "EXPIRY_DATE date null default NULL",
                                                 "STORAGE_LOCATION varchar(50) null default NULL",
                                                 "STOCK_ID varchar(50) not null default '-1'",
                                                 "RECEIVED_QUANTITY int(11) not null default 0",
                                                 "DISCOUNT double not null default 0",
                                                 "REORDER_LEVEL int(11) not null default 0",
                                                 "REORDER_QUANTITY int(11) not null default 0",
                                                 "STOCK_CODE varchar(100) null default NULL"}
                                  << QStringList{"fk FK_PORDER_ID(PORDER_ID) -> tblPOrders(ID) NO ACTION/NO ACTION",
                                                 "fk FK_PRODUCT_ID(PRODUCT_ID) -> tblProducts(ID) NO ACTION/NO ACTION",
                                                 "index FK_PORDER_ID_idx(PORDER_ID)",
                                                 "index FK_PRODUCT_ID_idx(PRODUCT_ID)", "unique ID_UNIQUE(ID)",
                                                 "unique PRIMARY(ID)"};
    // The inventory version table has a unique DB_VERSION index, while the sales version table
    // below has only its primary key.
    QTest::newRow("tblTillvane") << QStringList{"ID int(11) not null auto_increment", "DB_VERSION varchar(45) not null"}
                                 << QStringList{"unique DB_VERSION_UNIQUE(DB_VERSION)", "unique ID_UNIQUE(ID)",
                                                "unique PRIMARY(ID)"};
    QTest::newRow("tblCustomers") << QStringList{"ID int(11) not null auto_increment", "NAME varchar(50) not null",
                                                 "ADDRESS varchar(200) null default NULL",
                                                 "EMAIL varchar(200) null default NULL",
                                                 "CONTACT_NUMBER varchar(50) null default NULL"}
                                  << QStringList{"unique PRIMARY(ID)"};
    QTest::newRow("tblExpenseCategories")
        << QStringList{"ID int(11) not null auto_increment", "NAME varchar(100) not null"}
        << QStringList{"unique ID_UNIQUE(ID)", "unique NAME_UNIQUE(NAME)", "unique PRIMARY(ID)"};
    QTest::newRow("tblExpenses") << QStringList{"ID int(11) not null auto_increment", "CATEGORY_ID int(11) not null",
                                                "DATED date not null", "AMOUNT double null default 0",
                                                "DESCRIPTION varchar(250) null default NULL"}
                                 << QStringList{"fk FK_CATEGORY_ID(CATEGORY_ID) -> tblExpenseCategories(ID) NO "
                                                "ACTION/NO ACTION",
                                                "index DATED(DATED)", "index FK_CATEGORY_ID_idx(CATEGORY_ID)",
                                                "unique ID_UNIQUE(ID)",
                                                "unique PRIMARY(ID)"};
}

void SchemaTest::inventoryTables()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, keys);
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    // The data tag is the table name, so a missing table gives an empty list and fails the
    // comparison.
    QCOMPARE(columnsOf(m_inventory, table), columns);
    QCOMPARE(keysOf(m_inventory, table), keys);
}

void SchemaTest::inventoryTableOptions()
{
    // Fifteen tables (with the commit markers), all InnoDB with utf8 and its
    // unicode collation, whatever the server's defaults.
    const QStringList tables = tablesOf(m_inventory);
    // The data table above has fourteen rows, so one of the fifteen tables is counted here but has
    // no column check.
    QCOMPARE(tables.size(), 15);
    for (const QString& table : tables) {
        // Matching the end of 'NAME ENGINE COLLATION' checks engine and collation together, and
        // the message names the table that failed.
        QVERIFY2(table.endsWith(QLatin1String(" InnoDB utf8mb4_unicode_ci")), qPrintable(table));
    }
}

void SchemaTest::inventorySeedRows()
{
    QSqlDatabase db = server();
    const QString s = m_inventory;
    // Each row comes back as its columns joined by '|', so '1|NONE' means ID 1 with NAME 'NONE'.
    QCOMPARE(rows(db, QStringLiteral("SELECT ID, DB_VERSION FROM `%1`.tblTillvane").arg(s)),
             QStringList{"1|INVENTORY_23.0.0"});
    QCOMPARE(rows(db, QStringLiteral("SELECT ID, NAME FROM `%1`.tblVendors").arg(s)), QStringList{"1|NONE"});
    QCOMPARE(rows(db, QStringLiteral("SELECT ID, NAME FROM `%1`.tblExpenseCategories ORDER BY ID").arg(s)),
             (QStringList{"1|Wages", "2|Utility Bills", "3|Transport"}));
    QCOMPARE(rows(db, QStringLiteral("SELECT ID, NAME FROM `%1`.tblRoles ORDER BY ID").arg(s)),
             (QStringList{"1|ADMINISTRATOR", "2|SALES PERSON", "3|PURCHASE MANAGER", "4|MANAGER",
                          "5|ASSISTANT MANAGER"}));
    // The seeded pairs are ROLE_ID|MODULE_ID in insert order; role 1 gets no rows.
    QCOMPARE(rows(db, QStringLiteral("SELECT ROLE_ID, MODULE_ID FROM `%1`.tblPermissions ORDER BY ID").arg(s)),
             (QStringList{"2|0", "3|4", "4|0", "4|1", "4|2", "4|3", "4|4", "4|5", "5|0", "5|1", "5|2"}));
    // All other inventory tables start empty.
    for (const char* empty : {"tblUsers", "tblQuestions", "tblProducts", "tblProductCategories", "tblInventory",
                              "tblPOrders", "tblPODetails", "tblCustomers", "tblExpenses"}) {
        QCOMPARE(rows(db, QStringLiteral("SELECT COUNT(*) FROM `%1`.%2").arg(s, QLatin1String(empty))),
                 QStringList{"0"});
    }
}

// Sales tables use the same row tags and formats as inventoryTables_data.
void SchemaTest::salesTables_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("tblSalesTransactions") << QStringList{"ID int(11) not null auto_increment",
                                                         "USER_ID varchar(50) not null",
                                                         "CUSTOMER varchar(100) null default NULL",
                                                         "TIME_STAMP datetime not null",
                                                         "GRAND_TOTAL double not null default 0",
                                                         "PAID double not null default 0",
                                                         "AMOUNT_DUE double not null default 0",
                                                         "TOTAL_TAX double not null default 0",
                                                         "INVOICE_MODE int(11) not null default 0",
                                                         "STATUS int(11) not null default 1",
                                                         "SENT_DATE date null default NULL",
                                                         "DUE_DATE date null default NULL",
                                                         "CUSTOMER_ID int(11) null default NULL",
                                                         "SHIP_TO_CUSTOMER_ADDR int(11) null default NULL",
                                                         "SHIP_NAME varchar(45) null default NULL",
                                                         "SHIP_ADDRESS varchar(250) null default NULL",
                                                         "SHIP_CONTACT varchar(45) null default NULL",
                                                         "SHIP_VIA varchar(100) null default NULL",
                                                         "NOTES varchar(250) null default NULL",
                                                         "TOTAL_DISCOUNT double null default 0",
                                                         "PAYMENT_TYPE varchar(50) null default 'CASH'",
                                                         "REFERENCE_NUMBER varchar(100) null default NULL",
                                                         "STORE_ID varchar(100) null default NULL",
                                                         "TERMINAL_ID varchar(50) null default NULL"}
                                          << QStringList{"index CUSTOMER(CUSTOMER)", "index TIME_STAMP(TIME_STAMP)",
                                                         "index TIME_STATUS(STATUS)", "index TIME_STATUS(TIME_STAMP)",
                                                         "unique PRIMARY(ID)"};
    QTest::newRow("tblSalesInvoice") << QStringList{"ID int(11) not null auto_increment",
                                                    "TRANSACTION_ID int(11) not null",
                                                    "ITEM_INDEX int(11) not null",
                                                    "PRODUCT_NAME varchar(150) not null",
                                                    "QUANTITY int(11) not null",
                                                    "PURCHASE_PRICE double not null",
                                                    "SALE_PRICE double not null",
                                                    "SUB_ITEMS varchar(8) not null",
                                                    "DISCOUNT double not null",
                                                    "SUB_TOTAL double not null",
                                                    "PURCHASE_SUB_TOTAL double not null",
                                                    "SUB_TAX double not null",
                                                    "BAR_CODE varchar(100) null default NULL",
                                                    "ITEMS_PER_UNIT int(11) null default NULL",
                                                    "UNIT_NAME varchar(45) null default NULL",
                                                    "SUB_UNIT_NAME varchar(45) null default NULL",
                                                    "PRINT_UNIT_NAME int(11) null default NULL",
                                                    "CATEGORY varchar(100) null default 'NOT SET'",
                                                    "TAX_RATE double null default 0",
                                                    "RETURNED int(11) null default 0"}
                                     << QStringList{"fk tblSalesInvoice_ibfk_1(TRANSACTION_ID) -> "
                                                    "tblSalesTransactions(ID) RESTRICT/RESTRICT",
                                                    "index LINE_TOTALS(CATEGORY)", "index LINE_TOTALS(DISCOUNT)",
                                                    "index LINE_TOTALS(PURCHASE_SUB_TOTAL)",
                                                    "index LINE_TOTALS(QUANTITY)", "index LINE_TOTALS(RETURNED)",
                                                    "index LINE_TOTALS(SUB_ITEMS)", "index LINE_TOTALS(SUB_TAX)",
                                                    "index LINE_TOTALS(SUB_TOTAL)", "index LINE_TOTALS(TRANSACTION_ID)",
                                                    "index TRANSACTION_ID(TRANSACTION_ID)", "unique PRIMARY(ID)"};
    QTest::newRow("tblPendingPayments") << QStringList{"ID int(11) not null auto_increment",
                                                       "TRANSACTION_ID int(11) not null",
                                                       "BUTTON_INDEX int(11) not null",
                                                       "PAYMENT_NAME varchar(50) not null"}
                                        << QStringList{"fk tblPendingPayments_ibfk_1(TRANSACTION_ID) -> "
                                                       "tblSalesTransactions(ID) RESTRICT/RESTRICT",
                                                       "index TRANSACTION_ID(TRANSACTION_ID)", "unique PRIMARY(ID)"};
    // The gram table has no ID: its primary key spans GRAM and CUSTOMER, so it shows once per
    // column, and each gram is stored once per name.
    QTest::newRow("tblSaleCustomerGrams") << QStringList{"GRAM varchar(3) not null", "CUSTOMER varchar(100) not null"}
                                          << QStringList{"unique PRIMARY(CUSTOMER)", "unique PRIMARY(GRAM)"};
    QTest::newRow("tblTillvane") << QStringList{"ID int(11) not null auto_increment", "DB_VERSION varchar(45) not null"}
                                 << QStringList{"unique PRIMARY(ID)"};
}

void SchemaTest::salesTables()
{
    QFETCH(QStringList, columns);
    QFETCH(QStringList, keys);
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(columnsOf(m_sales, table), columns);
    QCOMPARE(keysOf(m_sales, table), keys);
    // For sales tables only the engine, the first word of 'ENGINE COLLATION', is checked; the
    // collation is not compared.
    QCOMPARE(rows(server(), "SELECT CONCAT_WS(' ', ENGINE, TABLE_COLLATION) FROM information_schema.TABLES "
                            "WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ?",
                  {m_sales, table})
                 .value(0)
                 .section(QLatin1Char(' '), 0, 0),
             QStringLiteral("InnoDB"));
}

void SchemaTest::columnWidthsAreTheScripts_data()
{
    QTest::addColumn<bool>("sales");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    // Each entry names the database by a flag, false for inventory and true for sales, plus the
    // table, the column and the ColumnWidth constant the forms use for it.
    const struct
    {
        bool sales;
        const char* table;
        const char* column;
        int width;
    } columns[] = {
        {false, "tblProductCategories", "NAME", ColumnWidth::CategoryName},
        {false, "tblProducts", "PRODUCT_CODE", ColumnWidth::ProductCode},
        {false, "tblProducts", "NAME", ColumnWidth::ProductName},
        {false, "tblProducts", "DESCRIPTION", ColumnWidth::ProductDescription},
        {false, "tblProducts", "UNIT_NAME", ColumnWidth::UnitName},
        {false, "tblProducts", "SUB_UNIT_NAME", ColumnWidth::UnitName},
        {false, "tblInventory", "BAR_CODE", ColumnWidth::StockCode},
        {false, "tblPODetails", "STOCK_CODE", ColumnWidth::StockCode},
        {false, "tblInventory", "BATCH_NUMBER", ColumnWidth::BatchNumber},
        {false, "tblPODetails", "BATCH_NUMBER", ColumnWidth::BatchNumber},
        {false, "tblInventory", "STORAGE_LOCATION", ColumnWidth::StorageLocation},
        {false, "tblPODetails", "STORAGE_LOCATION", ColumnWidth::StorageLocation},
        {false, "tblVendors", "NAME", ColumnWidth::VendorName},
        {false, "tblVendors", "ADDRESS", ColumnWidth::VendorAddress},
        {false, "tblVendors", "EMAIL", ColumnWidth::VendorEmail},
        {false, "tblVendors", "CONTACT_NUMBER", ColumnWidth::VendorContact},
        {false, "tblCustomers", "NAME", ColumnWidth::CustomerName},
        {false, "tblCustomers", "ADDRESS", ColumnWidth::CustomerAddress},
        {false, "tblCustomers", "EMAIL", ColumnWidth::CustomerEmail},
        {false, "tblCustomers", "CONTACT_NUMBER", ColumnWidth::CustomerContact},
        {false, "tblUsers", "FIRST_NAME", ColumnWidth::PersonName},
        {false, "tblUsers", "LAST_NAME", ColumnWidth::PersonName},
        {false, "tblUsers", "LOGIN_NAME", ColumnWidth::PersonName},
        {false, "tblUsers", "PASSWORD", ColumnWidth::PasswordForm},
        {false, "tblQuestions", "ANSWER", ColumnWidth::PasswordForm},
        {false, "tblRoles", "NAME", ColumnWidth::RoleName},
        {false, "tblExpenseCategories", "NAME", ColumnWidth::ExpenseCategoryName},
        {false, "tblExpenses", "DESCRIPTION", ColumnWidth::ExpenseDescription},
        {false, "tblPOrders", "NOTES", ColumnWidth::OrderNotes},
        {false, "tblPOrders", "SHIPPING_NAME", ColumnWidth::ShippingName},
        {false, "tblPOrders", "SHIPPING_ADDRESS", ColumnWidth::ShippingAddress},
        {false, "tblPOrders", "SHIPPING_CONTACT", ColumnWidth::ShippingContact},
        {false, "tblPOrders", "SHIP_VIA", ColumnWidth::ShipVia},
        {true, "tblSalesInvoice", "PRODUCT_NAME", ColumnWidth::SaleLineProductName},
        {true, "tblSalesInvoice", "BAR_CODE", ColumnWidth::SaleLineStockCode},
    };
    for (const auto& c : columns) {
        // Rows are tagged 'table.column', so a failure names the column directly.
        QTest::addRow("%s.%s", c.table, c.column)
            << c.sales << QString::fromLatin1(c.table) << QString::fromLatin1(c.column) << c.width;
    }
}

// The widths the forms limit their fields to are those the scripts create.
void SchemaTest::columnWidthsAreTheScripts()
{
    QFETCH(bool, sales);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, width);
    // CHARACTER_MAXIMUM_LENGTH counts characters, not bytes, so it compares directly with a
    // field's character limit. A missing column gives an empty list and fails.
    QCOMPARE(rows(server(),
                  "SELECT CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND "
                  "TABLE_NAME = ? AND COLUMN_NAME = ?",
                  {sales ? m_sales : m_inventory, table, column}),
             QStringList{QString::number(width)});
}

void SchemaTest::salesSeedRowAndFirstReceipt()
{
    QSqlDatabase db = server();
    // Eight sales tables, three more than salesTables_data covers.
    QCOMPARE(tablesOf(m_sales).size(), 8);
    QCOMPARE(rows(db, QStringLiteral("SELECT ID, DB_VERSION FROM `%1`.tblTillvane").arg(m_sales)),
             QStringList{"1|SALES_25.0.0"});
    QSqlQuery insert(db);
    // The insert goes through the server connection with the schema-qualified table name, so
    // lastInsertId is the receipt number the server assigned.
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO `%1`.tblSalesTransactions (USER_ID, TIME_STAMP) "
                                       "VALUES ('ANN', NOW())")
                            .arg(m_sales)));
    // Receipts start at 1000, or on a cluster node at the first number above it of the node's offset.
    QCOMPARE(insert.lastInsertId().toLongLong(), firstIdAtOrAbove(db, 1000));
}

void SchemaTest::existingDatabaseKeepsItsRows()
{
    // The database is created empty first, so the first create call below builds its tables inside
    // an existing schema.
    TestDatabase existing(QStringLiteral("exist"));
    QVERIFY2(existing.create(), qPrintable(existing.lastError()));
    QString error;
    DatabaseManager::instance()->createInventoryDatabase(existing.name(), &error);
    QCOMPARE(error, QString());

    // The shop's own rows, changed seed rows and a table lost since.
    QVERIFY(existing.exec("INSERT INTO tblVendors (NAME) VALUES ('Acme')"));
    QVERIFY(existing.exec("UPDATE tblRoles SET NAME = 'CASHIER' WHERE ID = 2"));
    QVERIFY(existing.exec("DELETE FROM tblPermissions WHERE ROLE_ID = 5"));
    QVERIFY(existing.exec("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                          "VALUES ('Ann', 'Admin', 'ANN', 'x', 1)"));
    // tblCustomers is dropped before the snapshot and is not part of it; the table count after the
    // second create shows it is made again.
    QVERIFY(existing.exec("DROP TABLE tblCustomers"));
    // Captures every row of the tables whose contents were changed, plus the version row, so any
    // overwrite, reseed or duplicate shows up as a difference.
    const auto snapshot = [&existing] {
        QStringList all;
        for (const char* table : {"tblVendors", "tblRoles", "tblPermissions", "tblUsers", "tblExpenseCategories",
                                  "tblTillvane"})
            all << rows(existing.connection(), QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
        return all;
    };
    const QStringList before = snapshot();

    // Clearing the settings checks that the second create sets the active database again, not that
    // it survives from the first call.
    TestSupport::clearSettings();
    error = QStringLiteral("not cleared");
    DatabaseManager::instance()->createInventoryDatabase(existing.name(), &error);
    QCOMPARE(error, QString());
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), existing.name());
    QCOMPARE(snapshot(), before);
    QCOMPARE(tablesOf(existing.name()).size(), 15);

    // A sales database under an existing name keeps its sales and their numbering.
    TestDatabase sales(QStringLiteral("exsal"));
    QVERIFY(sales.create());
    DatabaseManager::instance()->createSalesDatabase(sales.name(), &error, QStringLiteral("50"));
    QCOMPARE(error, QString());
    // The first number at or above 50 that the server's step allows.
    const qint64 first = nextInsertId(sales.connection(), QStringLiteral("tblSalesTransactions"));
    QVERIFY(first >= 50);
    QVERIFY(sales.exec("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP) VALUES ('ANN', NOW())"));
    // A first receipt of 7 on an existing sales database must leave both the stored sale and its
    // ID unchanged.
    DatabaseManager::instance()->createSalesDatabase(sales.name(), &error, QStringLiteral("7"));
    QCOMPARE(error, QString());
    QCOMPARE(rows(sales.connection(), "SELECT ID, USER_ID FROM tblSalesTransactions"),
             QStringList{QStringLiteral("%1|ANN").arg(first)});
    // A single version row shows the seed row was not inserted a second time.
    QCOMPARE(rows(sales.connection(), "SELECT DB_VERSION FROM tblTillvane"), QStringList{"SALES_25.0.0"});
}

void SchemaTest::refusesBadInput_data()
{
    QTest::addColumn<bool>("sales");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("firstReceipt");
    QTest::addColumn<QString>("error");

    // Both rules are checked as the exact text shown to the user, with the refused input quoted as
    // given.
    const QString nameRule = QStringLiteral(
        "'%1' is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the "
        "digits 0 to 9 and '_'.");
    const QString receiptRule =
        QStringLiteral("The first receipt number '%1' is not valid. Please enter a whole number of digits only, not "
                       "above 2147483647.");
    QTest::newRow("empty name") << false << "" << "" << nameRule.arg("");
    // Surrounding blanks are refused, not trimmed away, even though the trimmed name would be
    // valid.
    QTest::newRow("blanks around") << true << " shop " << "1" << nameRule.arg(" shop ");
    QTest::newRow("hyphen") << false << "my-shop" << "" << nameRule.arg("my-shop");
    // A name carrying a statement is refused by the character rule before any SQL is built from
    // it.
    QTest::newRow("backtick") << false << "a`; DROP DATABASE mysql; -- " << ""
                              << nameRule.arg("a`; DROP DATABASE mysql; -- ");
    QTest::newRow("quote") << true << "o'shop" << "1" << nameRule.arg("o'shop");
    // 65 characters is one over the 64 the rule allows.
    QTest::newRow("65 characters") << false << QString(65, QLatin1Char('a')) << ""
                                   << nameRule.arg(QString(65, QLatin1Char('a')));
    // One above 2147483647, the largest value the receipt column's int(11) type holds.
    QTest::newRow("beyond INT") << true << "tv_refused_sales" << "2147483648" << receiptRule.arg("2147483648");
    // Eleven digits are refused even though their value is 1, so the length is checked apart from
    // the value.
    QTest::newRow("eleven digits") << true << "tv_refused_sales" << "00000000001" << receiptRule.arg("00000000001");
    QTest::newRow("sign") << true << "tv_refused_sales" << "-5" << receiptRule.arg("-5");
    // Text after a valid number is refused as a whole, not cut down to the leading digits.
    QTest::newRow("statement") << true << "tv_refused_sales" << "1 ENGINE=MyISAM"
                               << receiptRule.arg("1 ENGINE=MyISAM");
    // The sales rows use a valid name, so the only reason left for refusal is the receipt number.
    QTest::newRow("empty number") << true << "tv_refused_sales" << "" << receiptRule.arg("");
}

void SchemaTest::refusesBadInput()
{
    QFETCH(bool, sales);
    QFETCH(QString, name);
    QFETCH(QString, firstReceipt);
    QFETCH(QString, error);

    // Cleared first, so any active-database setting found afterwards could only have come from
    // this refused call.
    TestSupport::clearSettings();
    QString reported;
    if (sales)
        DatabaseManager::instance()->createSalesDatabase(name, &reported, firstReceipt);
    else
        DatabaseManager::instance()->createInventoryDatabase(name, &reported);
    QCOMPARE(reported, error);
    QVERIFY(!AppContext::instance()->settings->contains(ACTIVE_INVENTORY_DB));
    QVERIFY(!AppContext::instance()->settings->contains(ACTIVE_SALES_DB));
    // Checked under the trimmed name as well, so the ' shop ' row also shows that no 'shop'
    // database was made.
    QVERIFY(!databaseExists(name.trimmed()));
}

void SchemaTest::laterStatementFailureIsReported()
{
    // The version table of this database lacks its column: every statement up to
    // the seed row succeeds, the seed row fails.
    TestDatabase broken(QStringLiteral("broken"));
    QVERIFY(broken.create());
    QVERIFY(broken.exec("CREATE TABLE tblTillvane (ID INT NOT NULL)"));
    TestSupport::clearSettings();
    // A known earlier value, so the test can show that a failed create leaves it as it was.
    AppContext::instance()->settings->setValue(ACTIVE_INVENTORY_DB, "previous");

    QString error;
    DatabaseManager::instance()->createInventoryDatabase(broken.name(), &error);
    // The failing seed row names the missing column, and ' : ' separates the parts of the reported
    // error.
    QVERIFY2(error.contains(QLatin1String("DB_VERSION")), qPrintable(error));
    QVERIFY(error.contains(QLatin1String(" : ")));
    QCOMPARE(setting(ACTIVE_INVENTORY_DB), QStringLiteral("previous"));

    // The server connection comes back with the session's checks in force.
    QSqlDatabase* serverDb = DatabaseManager::instance()->serverDatabase();
    QVERIFY(DatabaseManager::instance()->serverOpen);
    // '1|1' means both foreign-key and unique checks are on for the session after the failed
    // create.
    QCOMPARE(rows(*serverDb, "SELECT @@FOREIGN_KEY_CHECKS, @@UNIQUE_CHECKS"), QStringList{"1|1"});
}

void SchemaTest::unreachableServerIsReported()
{
    const ServerParameters params = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    // Only the password is wrong, so the server answers with its own login refusal rather than a
    // connection error.
    manager->setServerParameters(params.user, QStringLiteral("wrong password"), params.port, params.host);
    // Marking the connection closed makes the next create call connect with the wrong password
    // instead of using a connection opened earlier.
    manager->serverOpen = false;
    TestSupport::clearSettings();

    QString error;
    manager->createSalesDatabase(QStringLiteral("tv_never_created"), &error, QStringLiteral("1"));
    QVERIFY2(error.contains(QLatin1String("Access denied")), qPrintable(error));
    QVERIFY(!AppContext::instance()->settings->contains(ACTIVE_SALES_DB));
    // The failed login leaves the connection marked closed, and neither a database nor a setting
    // is created.
    QVERIFY(!manager->serverOpen);
    QVERIFY(!databaseExists(QStringLiteral("tv_never_created")));
}

TILLVANE_LOGIC_TEST_MAIN(SchemaTest)
#include "tst_schema.moc"
