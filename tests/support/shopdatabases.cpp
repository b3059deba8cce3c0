/*
 * Sets up the shop's databases on the test server: useTestServer points the database manager at
 * the TestDatabase server, and each create function first has TestDatabase create an empty
 * database, then has the manager create its schema and reset its connection. ShopDatabases pairs
 * an inventory and a sales database, creating the inventory one first, and can make both the
 * active pair in the settings again or add users to the inventory database.
 */
#include "tests/support/shopdatabases.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

void useTestServer()
{
    TestDatabase::useServerSettings();
    const ServerParameters server = TestDatabase::server();
    DatabaseManager::instance()->setServerParameters(server.user, server.password, server.port, server.host);
}

bool createShopInventory(TestDatabase& db, QString* error)
{
    // Called on every create so the manager uses the test server whatever the caller set before.
    useTestServer();
    if (!db.create()) {
        *error = db.lastError();
        return false;
    }
    DatabaseManager* manager = DatabaseManager::instance();
    manager->closeInventoryDatabase();
    manager->createInventoryDatabase(db.name(), error);
    // Failure is told only by a non-empty *error, so *error must be empty on entry or this returns
    // false.
    if (!error->isEmpty())
        return false;
    manager->resetInventoryConnection();
    // Success also needs the reset connection to be open; otherwise *error is set here.
    if (manager->inventoryDatabase()->isOpen())
        return true;
    *error = QStringLiteral("the inventory database did not open");
    return false;
}

bool createShopSales(TestDatabase& db, const QString& firstReceipt, QString* error)
{
    useTestServer();
    if (!db.create()) {
        *error = db.lastError();
        return false;
    }
    DatabaseManager* manager = DatabaseManager::instance();
    manager->createSalesDatabase(db.name(), error, firstReceipt);
    if (!error->isEmpty())
        return false;
    manager->resetSalesConnection();
    return true;
}

ShopDatabases::ShopDatabases(const QString& prefix)
    : inventory(prefix + QStringLiteral("inv"))
    , sales(prefix + QStringLiteral("sal"))
{
}

bool ShopDatabases::create(QString* error, const QString& firstReceipt)
{
    // Short-circuits: when the inventory fails, sales is not created and *error holds the
    // inventory's message.
    return createShopInventory(inventory, error) && createShopSales(sales, firstReceipt, error);
}

void ShopDatabases::activate()
{
    QSettings* settings = AppContext::instance()->settings;
    // Only the settings change here; no connection is opened or closed.
    settings->setValue(QLatin1String(ACTIVE_INVENTORY_DB), inventory.name());
    settings->setValue(QLatin1String(ACTIVE_SALES_DB), sales.name());
}

bool ShopDatabases::addUser(const QString& login, const QString& password, int roleId)
{
    return addUserWithHash(login, PasswordHash::store(password), roleId);
}

bool ShopDatabases::addUserWithHash(const QString& login, const QString& storedHash, int roleId)
{
    QSqlQuery query(inventory.connection());
    query.prepare(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                 "VALUES ('First', 'Last', :login, :password, :role)"));
    query.bindValue(QStringLiteral(":login"), login);
    query.bindValue(QStringLiteral(":password"), storedHash);
    query.bindValue(QStringLiteral(":role"), roleId);
    if (!query.exec())
        qWarning("%s", qPrintable(query.lastError().text()));
    // True only when exactly one row was inserted; a failed insert is logged and yields false.
    return query.numRowsAffected() == 1;
}
