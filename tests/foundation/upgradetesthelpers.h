#pragma once

// What the upgrade tests share: the boxes an upgrade shows, the fixtures at
// each older version, a database's contents to compare, and a lock that holds
// an upgrade's statement until it is killed or let go.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "tests/foundation/databasetesthelpers.h"
#include "tests/support/testsupport.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace UpgradeTesting {

inline const QString kInventoryNotice = QStringLiteral(
    "Selected inventory database will be upgraded to latest version, and this may take several minutes depending "
    "upon the size of your database.");
inline const QString kSalesNotice = QStringLiteral(
    "Selected sales database will be upgraded to latest version, and this may take several minutes depending upon "
    "the size of your database.");
inline const QString kQuestionsNotice = QStringLiteral(
    "Your main inventory database has been upgraded successfully. There is a new function in this version. You can "
    "set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of "
    "forgotten password. Please set the security questions now.");
inline const QString kPaymentStatusNotice = QStringLiteral(
    "Your main inventory database has been upgraded successfully. We have added payment status field in purchase "
    "order. Please review your purchase order and update payment status and paid amount fields of purchase orders. ");
// %1 users, %2 their roles.
inline const QString kCarriedRole = QStringLiteral(
    "Users whose role this version did not know: %1. Each such role is kept under its own name and may use no "
    "module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage "
    "Roles. The roles and their users: %2.");
inline const QString kSalesUpgraded = QStringLiteral("Active sales database has been upgraded successfully.");

inline QString box(const char* title, const QString& text)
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
inline CheckOutcome checkAnsweringBoxes(const QString& name, const char* version, int kind, int expectedBoxes)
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

inline bool loadFixture(TestDatabase& db, const char* fileName)
{
    if (!db.create() || !db.execFile(DatabaseTest::fixture(fileName))) {
        qWarning("%s", qPrintable(db.lastError()));
        return false;
    }
    return true;
}

inline bool createCurrentInventory(TestDatabase& db)
{
    QString error;
    if (db.create())
        DatabaseManager::instance()->createInventoryDatabase(db.name(), &error);
    return error.isEmpty() && db.connection().isOpen();
}

inline bool createCurrentSales(TestDatabase& db)
{
    QString error;
    if (db.create())
        DatabaseManager::instance()->createSalesDatabase(db.name(), &error, QStringLiteral("1"));
    return error.isEmpty() && db.connection().isOpen();
}

inline QStringList columnNames(TestDatabase& db, const char* table)
{
    return rows(db.connection(),
                "SELECT COLUMN_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = ? "
                "ORDER BY ORDINAL_POSITION",
                {db.name(), QString::fromLatin1(table)});
}


// A current inventory database with the products and stock the sales fixture's
// lines refer to, made the active one.
inline bool prepareActiveInventory(TestDatabase& inventory)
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


using Step = bool (DatabaseManager::*)(QSqlQuery&, const QString&, const QString&);

struct StepTo
{
    Step step;
    const char* to;
};

// The steps up to the one before the current version, to build a database at
// each older version; a new step adds its predecessor here.
inline const StepTo kInventorySteps[] = {
    {&DatabaseManager::upgradeInventory10To11, "INVENTORY_11.0.0"},
    {&DatabaseManager::upgradeInventory11To12, "INVENTORY_12.0.0"},
    {&DatabaseManager::upgradeInventory12To13, "INVENTORY_13.0.0"},
    {&DatabaseManager::upgradeInventory13To14, "INVENTORY_14.0.0"},
    {&DatabaseManager::upgradeInventory14To15, "INVENTORY_15.0.0"},
    {&DatabaseManager::upgradeInventory15To16, "INVENTORY_16.0.0"},
    {&DatabaseManager::upgradeInventory16To17, "INVENTORY_17.0.0"},
    {&DatabaseManager::upgradeInventory17To18, "INVENTORY_18.0.0"},
    {&DatabaseManager::upgradeInventory18To19, "INVENTORY_19.0.0"},
    {&DatabaseManager::upgradeInventory19To20, "INVENTORY_20.0.0"},
    {&DatabaseManager::upgradeInventory20To21, "INVENTORY_21.0.0"},
    {&DatabaseManager::upgradeInventory21To22, "INVENTORY_22.0.0"},
};

inline const StepTo kSalesSteps[] = {
    {&DatabaseManager::upgradeSales11To12, "SALES_12.0.0"},
    {&DatabaseManager::upgradeSales12To13, "SALES_13.0.0"},
    {&DatabaseManager::upgradeSales13To14, "SALES_14.0.0"},
    {&DatabaseManager::upgradeSales14To15, "SALES_15.0.0"},
    {&DatabaseManager::upgradeSales15To16, "SALES_16.0.0"},
    {&DatabaseManager::upgradeSales16To17, "SALES_17.0.0"},
    {&DatabaseManager::upgradeSales17To18, "SALES_18.0.0"},
    {&DatabaseManager::upgradeSales18To19, "SALES_19.0.0"},
    {&DatabaseManager::upgradeSales19To20, "SALES_20.0.0"},
    {&DatabaseManager::upgradeSales20To21, "SALES_21.0.0"},
    {&DatabaseManager::upgradeSales21To22, "SALES_22.0.0"},
    {&DatabaseManager::upgradeSales22To23, "SALES_23.0.0"},
    {&DatabaseManager::upgradeSales23To24, "SALES_24.0.0"},
};

// The fixture of the kind brought forward by its first steps, one by one.
inline bool databaseAfterSteps(TestDatabase& db, int kind, int steps, bool fewUsers = false)
{
    if (!loadFixture(db, kind == 1 ? "inventory_10.sql" : "sales_11.sql"))
        return false;
    // Each password is hashed and checked at a cost meant to slow a guesser down.
    if (kind == 1 && fewUsers && !db.exec("DELETE FROM tblUsers WHERE ID > 2"))
        return false;
    QSqlQuery query(db.connection());
    for (int i = 0; i < steps; ++i) {
        const StepTo& step = kind == 1 ? kInventorySteps[i] : kSalesSteps[i];
        if (!(DatabaseManager::instance()->*step.step)(query, QStringLiteral("1"), QString::fromLatin1(step.to)))
            return false;
    }
    return true;
}

// The check with the manager pointed at a port (a relay's), every box answered.
inline CheckOutcome checkThroughPort(int port, const QString& name, int kind)
{
    const ServerParameters server = TestDatabase::server();
    DatabaseManager::instance()->setServerParameters(server.user, server.password, port, server.host);
    const CheckOutcome outcome =
        checkAnsweringBoxes(name, kind == 1 ? INVENTORY_DB_VERSION : SALES_DB_VERSION, kind, 5);
    DatabaseTest::useTestServer();
    return outcome;
}

inline CheckOutcome checkKind(const QString& name, int kind)
{
    return checkAnsweringBoxes(name, kind == 1 ? INVENTORY_DB_VERSION : SALES_DB_VERSION, kind, 5);
}

// What a database holds: each table's definition (its next id aside) and rows
// (CHECKSUM TABLE). A password form is salted afresh by each hashing: the users'
// rows are compared without it, and each form must open with the fixture's
// plain password (once hashed, never twice).
inline QStringList contents(TestDatabase& db)
{
    static const QMap<QString, QString> plain{
        {"1", "o'brien\\pw"}, {"2", "pw10"}, {"10", "pw17"}, {"11", "pw37"}, {"12", "000160"}};
    QSqlDatabase c = db.connection();
    QStringList held;
    static const QRegularExpression nextId(QStringLiteral(" AUTO_INCREMENT=[0-9]+"));
    for (const QString& table : rows(c, "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                                        "ORDER BY TABLE_NAME",
                                     {db.name()})) {
        QSqlQuery create(c);
        create.exec(QStringLiteral("SHOW CREATE TABLE `%1`").arg(table));
        held << (create.next() ? create.value(1).toString().remove(nextId) : create.lastError().text());
        if (table == QLatin1String("tblUsers")) {
            const QString others = rows(c, "SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM "
                                           "information_schema.COLUMNS WHERE TABLE_SCHEMA = ? AND TABLE_NAME = "
                                           "'tblUsers' AND COLUMN_NAME <> 'PASSWORD'",
                                        {db.name()})
                                       .value(0);
            held << rows(c, QStringLiteral("SELECT %1 FROM tblUsers ORDER BY ID").arg(others)).join(QLatin1Char('\n'));
            for (const QString& user : rows(c, "SELECT ID, PASSWORD FROM tblUsers ORDER BY ID")) {
                const QString id = user.section(QLatin1Char('|'), 0, 0);
                if (PasswordHash::verify(user.section(QLatin1Char('|'), 1), plain.value(id)) != PasswordHash::Match::Yes)
                    held << QStringLiteral("user %1's password does not open").arg(id);
            }
        } else {
            held << table + QLatin1Char(' ')
                    + rows(c, QStringLiteral("CHECKSUM TABLE `%1`").arg(table)).value(0).section(QLatin1Char('|'), 1);
        }
    }
    return held;
}

// The lines of two contents' lists that differ, for a readable failure.
inline QString differences(const QStringList& got, const QStringList& expected)
{
    QStringList lines;
    for (int i = 0; i < std::max(got.size(), expected.size()); ++i) {
        if (got.value(i) != expected.value(i))
            lines << QStringLiteral("got: %1\nexpected: %2").arg(got.value(i), expected.value(i));
    }
    return lines.join(QLatin1Char('\n'));
}


// Holds a lock on its own connection that a statement of the upgrade will wait
// for, then kills that statement on the server while it waits, mid-statement.
class ServerKill : public QObject
{
public:
    // The statement that waits begins with statementStart: seen running, it
    // cannot end while the lock is held.
    ServerKill(const QString& lockStatement, const QString& killWhat, const QString& database,
               const QString& statementStart)
        : m_statementStart(statementStart)
        , m_lock(QSqlDatabase::cloneDatabase(TestDatabase::serverConnection(), QStringLiteral("UPGRADE_LOCK")))
        , m_killWhat(killWhat)
        , m_database(database)
    {
        m_lock.open();
        QSqlQuery query(m_lock);
        m_locked = query.exec(QStringLiteral("START TRANSACTION")) && query.exec(lockStatement) && query.next();
        connect(&m_poll, &QTimer::timeout, this, &ServerKill::poll);
        m_poll.start(20);
    }
    ~ServerKill() override
    {
        m_lock.close();
        m_lock = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("UPGRADE_LOCK"));
    }
    // Run instead of the KILL once the statement is seen waiting (the server killed itself).
    std::function<void()> instead;
    bool locked() const { return m_locked; }
    bool killed() const { return m_killed; }
    // The texts of the steps window while the statement waited.
    QStringList windowTexts;

private:
    void poll()
    {
        QSqlQuery waiting(m_lock);
        waiting.prepare(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE DB = ? AND ID <> "
                                       "CONNECTION_ID() AND INFO LIKE CONCAT(?, '%')"));
        waiting.addBindValue(m_database);
        waiting.addBindValue(m_statementStart);
        if (!waiting.exec() || !waiting.next())
            return;
        const QString id = waiting.value(0).toString();
        m_poll.stop();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == QLatin1String("Database Upgrade")) {
                for (QLabel* label : window->findChildren<QLabel*>())
                    windowTexts << label->text();
            }
        }
        if (instead) {
            instead();
            m_killed = true;
            return;
        }
        QSqlQuery kill(m_lock);
        m_killed = m_killWhat.isEmpty() || kill.exec(QStringLiteral("KILL %1 %2").arg(m_killWhat, id));
        if (!m_killed)
            qWarning("%s", qPrintable(kill.lastError().text()));
        kill.exec(QStringLiteral("ROLLBACK"));
    }

    QString m_statementStart;
    QSqlDatabase m_lock;
    QString m_killWhat;
    QString m_database;
    QTimer m_poll;
    bool m_locked = false;
    bool m_killed = false;
};

} // namespace UpgradeTesting
