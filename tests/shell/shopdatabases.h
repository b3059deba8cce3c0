#pragma once

// Fresh databases made active for the tests of the shell, created by the
// database manager from its scripts.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "tests/support/testsupport.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

// Creates `db` through the database manager and makes it the open inventory database.
inline bool openInventory(TestDatabase& db)
{
    if (!db.create())
        return false;
    TestDatabase::useServerSettings();
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(server.user, server.password, server.port, server.host);
    manager->closeInventoryDatabase();
    QString error;
    manager->createInventoryDatabase(db.name(), &error);
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    return manager->inventoryDatabase()->isOpen();
}

class ShopDatabases
{
public:
    TestDatabase inventory{QStringLiteral("inv")};
    TestDatabase sales{QStringLiteral("sal")};

    // Creates both databases, writes the server login and makes them active.
    bool create(QString* error)
    {
        TestDatabase::useServerSettings();
        const ServerParameters server = TestDatabase::server();
        DatabaseManager* manager = DatabaseManager::instance();
        manager->setServerParameters(server.user, server.password, server.port, server.host);
        if (!inventory.create() || !sales.create()) {
            *error = inventory.lastError() + sales.lastError();
            return false;
        }
        manager->createInventoryDatabase(inventory.name(), error);
        if (!error->isEmpty())
            return false;
        manager->createSalesDatabase(sales.name(), error, QStringLiteral("1"));
        if (!error->isEmpty())
            return false;
        QSettings* settings = AppContext::instance()->settings;
        settings->setValue(QStringLiteral("ACTIVE_INVENTORY_DB"), inventory.name());
        settings->setValue(QStringLiteral("ACTIVE_SALES_DB"), sales.name());
        manager->resetInventoryConnection();
        manager->resetSalesConnection();
        return true;
    }

    // Adds a user of a role of the creation script (1 ADMINISTRATOR, 2 SALES PERSON, ...).
    bool addUser(const QString& login, const QString& password, int roleId)
    {
        return addUserWithHash(login, hashPassword(password), roleId);
    }

    // Adds a user whose PASSWORD column holds this text.
    bool addUserWithHash(const QString& login, const QString& storedHash, int roleId)
    {
        QSqlQuery query(inventory.connection());
        query.prepare(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                     "VALUES ('First', 'Last', :login, :password, :role)"));
        query.bindValue(QStringLiteral(":login"), login);
        query.bindValue(QStringLiteral(":password"), storedHash);
        query.bindValue(QStringLiteral(":role"), roleId);
        if (!query.exec())
            qWarning("%s", qPrintable(query.lastError().text()));
        return query.numRowsAffected() == 1;
    }
};
