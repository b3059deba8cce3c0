// The version check of the inventory and sales databases and the steps that bring
// an older database up to the current schema, one version at a time.

#include "foundation/logic/databasemanager.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/columnwidths.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/transaction.h"
#include "foundation/logic/usernotice.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

using UpgradeStep = bool (DatabaseManager::*)(QSqlQuery&, const QString&, const QString&);

struct LadderRung
{
    const char* from;
    UpgradeStep step;
    const char* to;
};

// Each rung leads from one version to the next; the inventory and the sales
// ladders each end at the current version of their kind.
const LadderRung kLadder[] = {
    {"INVENTORY_10.0.0", &DatabaseManager::upgradeInventory10To11, "INVENTORY_11.0.0"},
    {"INVENTORY_11.0.0", &DatabaseManager::upgradeInventory11To12, "INVENTORY_12.0.0"},
    {"INVENTORY_12.0.0", &DatabaseManager::upgradeInventory12To13, "INVENTORY_13.0.0"},
    {"INVENTORY_13.0.0", &DatabaseManager::upgradeInventory13To14, "INVENTORY_14.0.0"},
    {"INVENTORY_14.0.0", &DatabaseManager::upgradeInventory14To15, "INVENTORY_15.0.0"},
    {"INVENTORY_15.0.0", &DatabaseManager::upgradeInventory15To16, "INVENTORY_16.0.0"},
    {"INVENTORY_16.0.0", &DatabaseManager::upgradeInventory16To17, "INVENTORY_17.0.0"},
    {"INVENTORY_17.0.0", &DatabaseManager::upgradeInventory17To18, "INVENTORY_18.0.0"},
    {"INVENTORY_18.0.0", &DatabaseManager::upgradeInventory18To19, "INVENTORY_19.0.0"},
    {"INVENTORY_19.0.0", &DatabaseManager::upgradeInventory19To20, "INVENTORY_20.0.0"},
    {"INVENTORY_20.0.0", &DatabaseManager::upgradeInventory20To21, "INVENTORY_21.0.0"},
    {"INVENTORY_21.0.0", &DatabaseManager::upgradeInventory21To22, "INVENTORY_22.0.0"},
    {"SALES_11.0.0", &DatabaseManager::upgradeSales11To12, "SALES_12.0.0"},
    {"SALES_12.0.0", &DatabaseManager::upgradeSales12To13, "SALES_13.0.0"},
    {"SALES_13.0.0", &DatabaseManager::upgradeSales13To14, "SALES_14.0.0"},
    {"SALES_14.0.0", &DatabaseManager::upgradeSales14To15, "SALES_15.0.0"},
    {"SALES_15.0.0", &DatabaseManager::upgradeSales15To16, "SALES_16.0.0"},
    {"SALES_16.0.0", &DatabaseManager::upgradeSales16To17, "SALES_17.0.0"},
    {"SALES_17.0.0", &DatabaseManager::upgradeSales17To18, "SALES_18.0.0"},
    {"SALES_18.0.0", &DatabaseManager::upgradeSales18To19, "SALES_19.0.0"},
    {"SALES_19.0.0", &DatabaseManager::upgradeSales19To20, "SALES_20.0.0"},
    {"SALES_20.0.0", &DatabaseManager::upgradeSales20To21, "SALES_21.0.0"},
    {"SALES_21.0.0", &DatabaseManager::upgradeSales21To22, "SALES_22.0.0"},
    {"SALES_22.0.0", &DatabaseManager::upgradeSales22To23, "SALES_23.0.0"},
};

// Widens a column that holds a password form (PasswordHash) to the current form,
// keeping the old forms byte for byte.
QString passwordColumn(const char* table, const char* column)
{
    return QStringLiteral("ALTER TABLE %1 MODIFY %2 VARCHAR(%3) CHARACTER SET utf8 COLLATE utf8_bin NOT NULL")
        .arg(QLatin1String(table), QLatin1String(column))
        .arg(ColumnWidth::PasswordForm);
}

void logFailure(const QSqlQuery& query)
{
    qCWarning(lcSql).noquote() << "Upgrade statement failed:" << sqlErrorText(query.lastError()) << "|"
                               << query.lastQuery();
}

bool run(QSqlQuery& query, const QString& sql)
{
    if (query.exec(sql))
        return true;
    logFailure(query);
    return false;
}

// Every statement must succeed; stops at the first that fails.
bool runAll(QSqlQuery& query, std::initializer_list<const char*> statements)
{
    for (const char* sql : statements) {
        if (!run(query, QString::fromLatin1(sql)))
            return false;
    }
    return true;
}

void runIgnoringResults(QSqlQuery& query, std::initializer_list<const char*> statements)
{
    for (const char* sql : statements)
        run(query, QString::fromLatin1(sql));
}

// Runs a statement prepared earlier with the values bound in order.
bool runPrepared(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (query.exec())
        return true;
    logFailure(query);
    return false;
}

bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql)) {
        logFailure(query);
        return false;
    }
    return runPrepared(query, values);
}

bool updateVersion(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    return runBound(query, QStringLiteral("UPDATE tblTillvane SET DB_VERSION = ? WHERE ID = ?"),
                    {newVersion, versionId});
}

// The first two columns of every row of a statement, as a map.
bool readMap(QSqlQuery& query, const QString& sql, QMap<QString, QVariant>* map)
{
    if (!run(query, sql))
        return false;
    while (query.next())
        map->insert(query.value(0).toString(), query.value(1));
    query.finish();
    return true;
}

void showNotice(const QString& title, const QString& text)
{
    UserNotice::inform(nullptr, title, text);
}

void showSalesUpgraded()
{
    showNotice(DatabaseManager::tr("Sales Database Upgrade"),
               DatabaseManager::tr("Active sales database has been upgraded successfully."));
}

} // namespace

bool DatabaseManager::checkAndUpgrade(const QString& databaseName, const QString& currentVersion, int kind)
{
    // A sales step opens the inventory database, which runs a check of its own while
    // this one's connection is in use: each nesting level has a connection of its own.
    static int depth = 0;
    const QString connectionName = depth == 0 ? QStringLiteral("TEST") : QStringLiteral("TEST_%1").arg(depth);
    ++depth;
    bool usable = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        applyLogin(db);
        // An upgrade step may take minutes.
        db.setConnectOptions(connectOptions(true));
        db.setDatabaseName(databaseName);
        // No busy box: the check takes milliseconds, less than building and painting one.
        SqlCall::clearLastFailure(connectionName);
        if (db.open()) {
            QSqlQuery query(db);
            usable = checkVersion(query, currentVersion, kind) && prepareCommitMarkers(db);
            checkFailure = query.lastError().isValid() ? query.lastError() : SqlCall::lastFailure(connectionName);
        } else {
            checkFailure = db.lastError();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    --depth;
    return usable;
}

bool DatabaseManager::checkVersion(QSqlQuery& query, const QString& currentVersion, int kind)
{
    if (!query.exec(QStringLiteral("SELECT DB_VERSION, ID FROM tblTillvane")) || !query.next())
        return false;
    const QString version = query.value(QStringLiteral("DB_VERSION")).toString();
    const QString versionId = query.value(QStringLiteral("ID")).toString();
    query.finish();

    const QLatin1String kindMarker(kind == 1 ? "INVENTORY" : "SALES");
    if ((kind != 1 && kind != 2) || !version.contains(kindMarker))
        return false;
    if (version == currentVersion)
        return true;

    showNotice(tr("Database Upgrade"),
               kind == 1 ? tr("Selected inventory database will be upgraded to latest version, and this may take "
                              "several minutes depending upon the size of your database.")
                         : tr("Selected sales database will be upgraded to latest version, and this may take "
                              "several minutes depending upon the size of your database."));

    // From the rung that starts at the stored version, one rung after the other up
    // to the current version; no rung leads on from an older or a newer version.
    const auto end = std::end(kLadder);
    auto rung = std::find_if(std::begin(kLadder), end,
                             [&version](const LadderRung& r) { return version == QLatin1String(r.from); });
    if (rung == end)
        return false;
    QString reached = version;
    for (; rung != end && reached == QLatin1String(rung->from); ++rung) {
        reached = QString::fromLatin1(rung->to);
        if (!(this->*rung->step)(query, versionId, reached))
            return false;
    }
    return true;
}

bool DatabaseManager::upgradeInventory10To11(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    runIgnoringResults(query, {
        " CREATE TABLE IF NOT EXISTS tblExpenseCategories ( `ID` INT NOT NULL AUTO_INCREMENT, `NAME` VARCHAR(100) NOT "
        "NULL, PRIMARY KEY (`ID`), UNIQUE INDEX `ID_UNIQUE` (`ID` ASC), UNIQUE INDEX `NAME_UNIQUE` (`NAME` ASC))",
        "INSERT INTO tblExpenseCategories ( NAME) VALUES ( 'Transport')",
        "INSERT INTO tblExpenseCategories ( NAME) VALUES ( 'Wages')",
        "INSERT INTO tblExpenseCategories ( NAME) VALUES ( 'Utility Bills')",
    });
    return runAll(query, {
               "CREATE TABLE IF NOT EXISTS tblExpenses ( `ID` INT NOT NULL AUTO_INCREMENT, `CATEGORY_ID` INT NOT "
               "NULL, `DATED` DATE NOT NULL, `AMOUNT` DOUBLE NULL DEFAULT 0, `DESCRIPTION` VARCHAR(250) NULL, "
               "PRIMARY KEY (`ID`), UNIQUE INDEX `ID_UNIQUE` (`ID` ASC), INDEX `FK_CATEGORY_ID_idx` (`CATEGORY_ID` "
               "ASC), CONSTRAINT `FK_CATEGORY_ID` FOREIGN KEY (`CATEGORY_ID`) REFERENCES tblExpenseCategories "
               "(`ID`) ON DELETE NO ACTION ON UPDATE NO ACTION) ",
           })
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    return runAll(query, {"ALTER TABLE tblPODetails ADD COLUMN STOCK_ID VARCHAR(50) NOT NULL DEFAULT '-1' "})
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    return runAll(query, {
               "ALTER TABLE tblInventory ADD COLUMN REORDER_LEVEL INT NOT NULL DEFAULT 0 ",
               "ALTER TABLE tblInventory ADD COLUMN REORDER_QUANTITY INT NOT NULL DEFAULT 0 ",
           })
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    runIgnoringResults(query, {
        "ALTER TABLE tblInventory MODIFY EXPIRY_DATE DATE DEFAULT NULL",
        "ALTER TABLE tblPODetails MODIFY EXPIRY_DATE DATE DEFAULT NULL",
        "CREATE TABLE IF NOT EXISTS tblRoles ( `ID` INT NOT NULL AUTO_INCREMENT, `NAME` VARCHAR(100) NOT NULL, "
        "UNIQUE INDEX (`NAME` ASC), PRIMARY KEY (`ID`))",
        "CREATE TABLE IF NOT EXISTS tblPermissions ( `ID` INT NOT NULL AUTO_INCREMENT, `ROLE_ID`  INT NOT NULL, "
        "`MODULE_ID` INT NOT NULL, PRIMARY KEY (`ID`), UNIQUE INDEX `ID_UNIQUE` (`ID` ASC), INDEX `ROLE_ID_idx` "
        "(`ROLE_ID` ASC), CONSTRAINT `FK_ROLE_ID` FOREIGN KEY (`ROLE_ID`) REFERENCES tblRoles (`ID`) ON DELETE NO "
        "ACTION ON UPDATE NO ACTION) ",
        "INSERT INTO tblRoles (NAME) VALUES('ADMINISTRATOR')",
        "INSERT INTO tblRoles (NAME) VALUES('SALES PERSON')",
        "INSERT INTO tblRoles (NAME) VALUES('PURCHASE MANAGER')",
        "INSERT INTO tblRoles (NAME) VALUES('MANAGER')",
        "INSERT INTO tblRoles (NAME) VALUES('ASSISTANT MANAGER')",
        // Unlike a new database, the MANAGER role of an upgraded one starts without the point of sale.
        // The roles' ids are the server's (a cluster node steps them by its size), so they are read back by name.
        "INSERT INTO tblPermissions (ROLE_ID, MODULE_ID) SELECT r.ID, m.MODULE_ID FROM tblRoles r JOIN ("
        "SELECT 'SALES PERSON' AS NAME, 0 AS MODULE_ID UNION ALL SELECT 'PURCHASE MANAGER', 4 "
        "UNION ALL SELECT 'MANAGER', 1 UNION ALL SELECT 'MANAGER', 2 UNION ALL SELECT 'MANAGER', 3 "
        "UNION ALL SELECT 'MANAGER', 4 UNION ALL SELECT 'MANAGER', 5 UNION ALL SELECT 'ASSISTANT MANAGER', 0 "
        "UNION ALL SELECT 'ASSISTANT MANAGER', 1 UNION ALL SELECT 'ASSISTANT MANAGER', 2) m ON m.NAME = r.NAME",
    });
    // The users' role texts become role ids: 'ADMIN' the administrator, 'SALES PERSON' the sales person.
    return runAll(query, {
               "UPDATE tblUsers SET ROLE = (SELECT ID FROM tblRoles WHERE NAME = 'ADMINISTRATOR') WHERE ROLE = 'ADMIN'",
               "UPDATE tblUsers SET ROLE = (SELECT ID FROM tblRoles WHERE NAME = 'SALES PERSON') "
               "WHERE ROLE = 'SALES PERSON'",
               "ALTER TABLE tblUsers CHANGE COLUMN `ROLE` `ROLE_ID` INT NOT NULL, ADD INDEX "
               "`FK_ROLE_ID_USERS_TABLE_idx` (`ROLE_ID` ASC)",
               "ALTER TABLE tblUsers ADD CONSTRAINT `FK_ROLE_ID_USERS_TABLE` FOREIGN KEY (`ROLE_ID`) REFERENCES "
               "tblRoles (`ID`)",
           })
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // The plain passwords go straight to the current form, in a column wide enough for it.
    if (!run(query, passwordColumn("tblUsers", "PASSWORD")))
        return false;

    // The passwords are hashed and the version moved in one transaction, with the
    // version row locked first: a repeated or concurrent run finds the version
    // moved on and hashes nothing a second time.
    Transaction transaction(query);
    if (!transaction.begun())
        return false;
    if (!runBound(query, QStringLiteral("SELECT DB_VERSION FROM tblTillvane WHERE ID = ? FOR UPDATE"), {versionId})
        || !query.next() || query.value(0).toString() != QLatin1String("INVENTORY_14.0.0"))
        return false;
    QMap<QString, QVariant> passwords;
    if (!readMap(query, QStringLiteral("SELECT ID, PASSWORD FROM tblUsers FOR UPDATE"), &passwords))
        return false;
    if (!query.prepare(QStringLiteral("UPDATE tblUsers SET PASSWORD = ? WHERE ID = ?")))
        return false;
    for (auto user = passwords.cbegin(); user != passwords.cend(); ++user) {
        const QString form = PasswordHash::store(user.value().toString());
        if (form.isEmpty() || !runPrepared(query, {form, user.key()}))
            return false;
    }
    return updateVersion(query, versionId, newVersion) && transaction.commit();
}

bool DatabaseManager::upgradeInventory15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    return runAll(query, {
               "ALTER TABLE tblPODetails ADD COLUMN RECEIVED_QUANTITY INT NOT NULL DEFAULT 0 ",
               "ALTER TABLE tblPODetails ADD COLUMN DISCOUNT DOUBLE NOT NULL DEFAULT 0 ",
               "ALTER TABLE tblPODetails ADD COLUMN REORDER_LEVEL INT NOT NULL DEFAULT 0 ",
               "ALTER TABLE tblPODetails ADD COLUMN REORDER_QUANTITY INT NOT NULL DEFAULT 0 ",
               "ALTER TABLE tblPODetails ADD COLUMN STOCK_CODE VARCHAR(100) NULL  ",
               "ALTER TABLE tblPOrders ADD COLUMN LAST_MODIFIED DATETIME NULL ",
           })
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    const bool upgraded =
        runAll(query, {
                   "CREATE TABLE IF NOT EXISTS tblQuestions (ID INT NOT NULL AUTO_INCREMENT, USER_ID  INT NOT NULL, "
                   "QUESTION_ID INT NOT NULL, ANSWER VARCHAR(50) NOT NULL, PRIMARY KEY (ID), UNIQUE INDEX ID_UNIQUE "
                   "(ID ASC), INDEX USER_ID_idx (USER_ID ASC), CONSTRAINT FK_USER_ID FOREIGN KEY (USER_ID) "
                   "REFERENCES tblUsers (ID) ON DELETE NO ACTION ON UPDATE NO ACTION) ENGINE = INNODB CHARACTER SET "
                   "utf8 COLLATE utf8_unicode_ci",
               })
        && updateVersion(query, versionId, newVersion);
    if (upgraded) {
        showNotice(tr("Main Database Upgrade"),
                   tr("Your main inventory database has been upgraded successfully. There is a new function in this "
                      "version. You can set the security questions for ADMINISTRATOR user from Users dialog. This "
                      "will help you to login in the case of forgotten password. Please set the security questions "
                      "now."));
    }
    return upgraded;
}

bool DatabaseManager::upgradeInventory17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    if (!runAll(query, {
            "ALTER TABLE tblPOrders ADD COLUMN PAYMENT_STATUS INT NOT NULL DEFAULT 0 ",
            "ALTER TABLE tblPOrders ADD COLUMN PAID_AMOUNT DOUBLE NULL DEFAULT 0 ",
        }))
        return false;
    // Purchase-order status texts become status numbers.
    runIgnoringResults(query, {
        "UPDATE tblPOrders SET STATUS = '0' WHERE STATUS = 'DRAFT'",
        "UPDATE tblPOrders SET STATUS = '1' WHERE STATUS = 'SENT'",
        "UPDATE tblPOrders SET STATUS = '2' WHERE STATUS = 'PARTIALLY RECEIVED'",
        "UPDATE tblPOrders SET STATUS = '3' WHERE STATUS = 'RECEIVED'",
    });
    if (!runAll(query, {
            "UPDATE tblPOrders SET STATUS = '4' WHERE STATUS = 'CLOSED'",
            "ALTER TABLE tblPOrders CHANGE COLUMN `STATUS` `STATUS` INT NOT NULL ",
        })
        || !updateVersion(query, versionId, newVersion))
        return false;
    showNotice(tr("Main Database Upgrade"),
               tr("Your main inventory database has been upgraded successfully. We have added payment status field "
                  "in purchase order. Please review your purchase order and update payment status and paid amount "
                  "fields of purchase orders. "));
    return true;
}

bool DatabaseManager::upgradeInventory18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    if (!run(query, passwordColumn("tblUsers", "PASSWORD"))
        || !run(query, passwordColumn("tblQuestions", "ANSWER"))
        || !runAll(query, {"ALTER TABLE tblCustomers ENGINE = INNODB, CONVERT TO CHARACTER SET utf8 COLLATE "
                           "utf8_unicode_ci"}))
        return false;
    // An old form that lost bytes (empty, cut at a zero or holding U+FFFD) is
    // shared by many passwords and opens nothing now: its user needs a new password.
    QMap<QString, QVariant> forms;
    if (!readMap(query, QStringLiteral("SELECT LOGIN_NAME, PASSWORD FROM tblUsers"), &forms)
        || !updateVersion(query, versionId, newVersion))
        return false;
    QStringList locked;
    for (auto user = forms.cbegin(); user != forms.cend(); ++user) {
        if (PasswordHash::isLostOldForm(user.value().toString()))
            locked << user.key();
    }
    if (!locked.isEmpty()) {
        showNotice(tr("Main Database Upgrade"),
                   tr("The passwords of these users could not be carried over: %1. They can not log in until an "
                      "ADMINISTRATOR user sets a new password for each of them in the Users dialog. An "
                      "ADMINISTRATOR user's password can be set at the login screen (\"Set Administrator "
                      "Password...\") by whoever types a login to the database server that may write this "
                      "database.")
                       .arg(locked.join(QStringLiteral(", "))));
    }
    return true;
}

bool DatabaseManager::upgradeInventory19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // A period's expense total reads its days through an index, not every expense ever booked.
    return run(query, QStringLiteral("ALTER TABLE tblExpenses ADD INDEX IF NOT EXISTS DATED (DATED)"))
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // The sale screen reads one page of product buttons, and its product search
    // the names typed, through indexes instead of every batch.
    return runAll(query, {"ALTER TABLE tblInventory ADD INDEX IF NOT EXISTS SHOW_ON_POS (SHOW_ON_POS, PRODUCT_ID)",
                          "ALTER TABLE tblProducts ADD INDEX IF NOT EXISTS BY_NAME (NAME), ADD INDEX IF NOT EXISTS "
                          "CATEGORY_NAME (CATEGORY_ID, NAME)"})
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeInventory21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // Wrong recovery answers are counted with the user, for every run and till.
    return run(query, QStringLiteral("ALTER TABLE tblUsers ADD COLUMN IF NOT EXISTS RECOVERY_FAILURES INT NOT NULL "
                                     "DEFAULT 0, ADD COLUMN IF NOT EXISTS RECOVERY_NEXT_TRY DATETIME NULL"))
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    const bool altered =
        run(query, QStringLiteral("alter table tblSalesTransactions modify TIME_STAMP DATETIME NOT NULL"));
    run(query, QStringLiteral("alter table tblSalesInvoice modify DISCOUNT DOUBLE NOT NULL"));
    return altered && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    const bool altered =
        run(query, QStringLiteral("ALTER TABLE tblSalesTransactions ADD COLUMN PAYMENT_TYPE VARCHAR(50) NULL;"));
    run(query, QStringLiteral("alter table tblSalesInvoice modify DISCOUNT DOUBLE NOT NULL"));
    return altered
        && runAll(query, {"ALTER TABLE tblSalesTransactions ADD COLUMN REFERENCE_NUMBER VARCHAR(100) NULL;"})
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    return runAll(query, {
               "ALTER TABLE tblSalesTransactions ADD COLUMN STORE_ID VARCHAR(100) NULL;",
               "ALTER TABLE tblSalesTransactions ADD COLUMN TERMINAL_ID VARCHAR(50) NULL;",
           })
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    if (!runAll(query, {"ALTER TABLE tblSalesInvoice ADD COLUMN CATEGORY VARCHAR(100) NULL DEFAULT 'NOT SET' "}))
        return false;
    const bool versionMoved = updateVersion(query, versionId, newVersion);

    // Each line takes the category of its product in the active inventory database;
    // a line whose product is gone gets an empty category.
    QMap<QString, QVariant> categoryOfProduct;
    if (!readMap(*inventoryQuery(),
                 QStringLiteral("SELECT p.NAME, c.NAME FROM tblProductCategories as c, tblProducts as p WHERE c.ID = "
                                "p.CATEGORY_ID"),
                 &categoryOfProduct)) {
        // Without the inventory nothing is known: the lines keep 'NOT SET'.
        return versionMoved;
    }
    QMap<QString, QVariant> productOfLine;
    readMap(query, QStringLiteral("SELECT ID, PRODUCT_NAME FROM tblSalesInvoice"), &productOfLine);
    if (query.prepare(QStringLiteral("UPDATE tblSalesInvoice SET CATEGORY = ? WHERE ID = ?"))) {
        for (auto line = productOfLine.cbegin(); line != productOfLine.cend(); ++line) {
            const QVariant category = categoryOfProduct.value(line.value().toString(), QStringLiteral(""));
            runPrepared(query, {category, line.key()});
        }
    }
    return versionMoved;
}

bool DatabaseManager::upgradeSales15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    if (!runAll(query, {
            "ALTER TABLE tblSalesInvoice ADD COLUMN TAX_RATE DOUBLE NULL DEFAULT 0.0 ",
            "CREATE TABLE IF NOT EXISTS tblPendingPayments( ID INT(11) NOT NULL AUTO_INCREMENT, TRANSACTION_ID INT(11) "
            "NOT NULL, BUTTON_INDEX INT(11) NOT NULL , PAYMENT_NAME VARCHAR(50) NOT NULL , PRIMARY KEY (ID), INDEX "
            "TRANSACTION_ID (TRANSACTION_ID ASC), CONSTRAINT tblPendingPayments_ibfk_1 FOREIGN KEY (TRANSACTION_ID) "
            "REFERENCES tblSalesTransactions (ID)) ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci",
        }))
        return false;
    const bool versionMoved = updateVersion(query, versionId, newVersion);

    // Each line takes the tax rate of the product of its stock code in the active
    // inventory database; a line whose stock is gone keeps the rate 0.
    QMap<QString, QVariant> rateOfStock;
    readMap(*inventoryQuery(),
            QStringLiteral("SELECT i.BAR_CODE, p.TAX_RATE FROM tblProducts as p, tblInventory as i WHERE "
                           "i.PRODUCT_ID = p.ID"),
            &rateOfStock);
    QMap<QString, QVariant> stockOfLine;
    readMap(query, QStringLiteral("SELECT ID, BAR_CODE FROM tblSalesInvoice"), &stockOfLine);
    if (query.prepare(QStringLiteral("UPDATE tblSalesInvoice SET TAX_RATE = ? WHERE ID = ?"))) {
        for (auto line = stockOfLine.cbegin(); line != stockOfLine.cend(); ++line) {
            const QString stockCode = line.value().toString();
            if (rateOfStock.contains(stockCode))
                runPrepared(query, {rateOfStock.value(stockCode).toDouble(), line.key()});
        }
    }
    if (versionMoved)
        showSalesUpgraded();
    return versionMoved;
}

bool DatabaseManager::upgradeSales16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // Later statements override earlier ones on the rows they both match.
    runIgnoringResults(query, {
        "UPDATE tblSalesTransactions SET status = 2 WHERE AMOUNT_DUE <= 0.0",
        "UPDATE tblSalesTransactions SET status = 1 WHERE AMOUNT_DUE > 0.0 AND AMOUNT_DUE < GRAND_TOTAL AND PAID != "
        "0.0",
        "UPDATE tblSalesTransactions SET status = 0 WHERE  AMOUNT_DUE >= GRAND_TOTAL",
    });
    if (!updateVersion(query, versionId, newVersion))
        return false;
    showSalesUpgraded();
    return true;
}

bool DatabaseManager::upgradeSales17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    if (!run(query, QStringLiteral("ALTER TABLE tblSalesInvoice ADD COLUMN RETURNED INT(11) NULL DEFAULT 0 ")))
        return false;
    const bool versionMoved = updateVersion(query, versionId, newVersion);
    // Lines with a negative amount are returns.
    run(query, QStringLiteral("UPDATE tblSalesInvoice SET RETURNED = 1 WHERE SUB_TOTAL < 0"));
    return versionMoved;
}

bool DatabaseManager::upgradeSales18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // A sale line holds the whole stock code and product name of the inventory, so
    // that its deletion and return find the batch again; short-period reports read
    // their period through the index on the sale's time instead of the whole history.
    return runAll(query, {"ALTER TABLE tblSalesInvoice MODIFY BAR_CODE VARCHAR(100) NULL, MODIFY PRODUCT_NAME "
                          "VARCHAR(150) NOT NULL",
                          "ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS TIME_STAMP (TIME_STAMP)"})
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // The sales list's search by customer reads the stored names and then the
    // sales of the names found, through an index, instead of every sale.
    return run(query, QStringLiteral("ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS CUSTOMER (CUSTOMER)"))
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // A period's sums read the sales' times and statuses and their lines'
    // amounts from two indexes alone, never the rows: a year of five million
    // lines took a third of the time.
    return runAll(query, {"ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS TIME_STATUS (TIME_STAMP, STATUS)",
                          "ALTER TABLE tblSalesInvoice ADD INDEX IF NOT EXISTS LINE_TOTALS (TRANSACTION_ID, RETURNED, "
                          "SUB_TOTAL, SUB_TAX, DISCOUNT, PURCHASE_SUB_TOTAL, QUANTITY)"})
        && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // The sales list's search by customer finds the names that contain the
    // typed text through their grams: reading every name along the index on
    // CUSTOMER took a tenth of a second at 20,000 names, growing with them.
    return run(query, QStringLiteral("CREATE TABLE IF NOT EXISTS tblSaleCustomerGrams (GRAM VARCHAR(3) CHARACTER SET "
                                     "utf8 COLLATE utf8_unicode_nopad_ci NOT NULL, CUSTOMER VARCHAR(100) CHARACTER "
                                     "SET utf8 COLLATE utf8_nopad_bin NOT NULL, PRIMARY KEY (GRAM, CUSTOMER)) ENGINE "
                                     "= INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci"))
        && run(query, SaleCustomerGrams::fillFromSalesStatement()) && updateVersion(query, versionId, newVersion);
}

bool DatabaseManager::upgradeSales22To23(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    // The lines' totals index holds their category and sub-items too, so that a
    // period's grouping by category reads it alone, as the sums do, and never the
    // rows: one index, widened, for a sale line to write rather than two.
    return run(query, QStringLiteral("ALTER TABLE tblSalesInvoice DROP INDEX IF EXISTS LINE_TOTALS, ADD INDEX "
                                     "LINE_TOTALS (TRANSACTION_ID, RETURNED, SUB_TOTAL, SUB_TAX, DISCOUNT, "
                                     "PURCHASE_SUB_TOTAL, QUANTITY, CATEGORY, SUB_ITEMS)"))
        && updateVersion(query, versionId, newVersion);
}
