#include "foundation/logic/databaseadministration.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"

#include <QCoreApplication>
#include <QDebug>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The receipt number is the sales table's INT id.
const qint64 kLargestReceiptNumber = 2147483647;

QString activeSetting(const char* key)
{
    return AppContext::instance()->settings->value(QLatin1String(key)).toString();
}

} // namespace

bool isValidDatabaseName(const QString& name)
{
    // Anchored as a whole: "$" alone would let a trailing newline through.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]{1,64}")));
    return pattern.match(name).hasMatch();
}

QString invalidDatabaseNameText()
{
    return QCoreApplication::translate("ManageDatabases",
                                       "A database name may hold only the letters A to Z and a to z, the digits 0 "
                                       "to 9 and the underscore, and at most 64 characters.");
}

StartingSerialCheck checkStartingSerial(const QString& serial)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,10}")));
    if (!pattern.match(serial).hasMatch() || serial.toLongLong() > kLargestReceiptNumber)
        return StartingSerialCheck::Invalid;
    if (serial == QLatin1String("0"))
        return StartingSerialCheck::Zero;
    return StartingSerialCheck::Valid;
}

bool serverConnectionOpen()
{
    DatabaseManager* manager = DatabaseManager::instance();
    manager->serverDatabase();
    return manager->serverOpen && manager->serverDb;
}

QStringList serverDatabaseNames()
{
    QStringList names;
    SqlCall query(*DatabaseManager::instance()->serverDatabase(), QStringLiteral("SHOW DATABASES"));
    if (!query.exec())
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

InventoryOnServer inventoryDatabasesOnServer(const QString& except)
{
    SqlCall query(*DatabaseManager::instance()->serverDatabase(),
                  QStringLiteral("SELECT TABLE_SCHEMA FROM information_schema.TABLES WHERE TABLE_NAME IN (?, ?) "
                                 "AND TABLE_SCHEMA <> ? GROUP BY TABLE_SCHEMA HAVING COUNT(*) = 2 LIMIT 1"));
    query.bind(0, QStringLiteral("tblTillvane")).bind(1, QStringLiteral("tblUsers")).bind(2, boundText(except));
    if (!query.exec())
        return InventoryOnServer::Unknown;
    return query.next() ? InventoryOnServer::Some : InventoryOnServer::None;
}

InventorySelection selectInventoryDatabase(const QString& name)
{
    DatabaseManager* manager = DatabaseManager::instance();
    // Chosen through a login typed for it, not the till's own: only a database
    // that login may write, as it was asked to write the shop's to get here.
    const ServerLogin inUse = ServerLogin::ofDatabases();
    if (!inUse.sameAccount(ServerLogin::fromSettings()) && !mayWriteInventory(inUse, name))
        return InventorySelection::NotWritable;
    // Any existing database may be chosen: its name only names the connection's
    // database and never goes into SQL text. Only a new database's typed name is checked.
    if (!manager->checkAndUpgrade(name, QString::fromLatin1(INVENTORY_DB_VERSION), 1))
        return InventorySelection::Refused;
    if (name == activeSetting(ACTIVE_INVENTORY_DB))
        return InventorySelection::Unchanged;

    AppContext::instance()->settings->setValue(QLatin1String(ACTIVE_INVENTORY_DB), name);
    manager->resetInventoryConnection();
    manager->inventoryDatabase();
    return InventorySelection::Changed;
}

bool selectSalesDatabase(const QString& name)
{
    DatabaseManager* manager = DatabaseManager::instance();
    if (!manager->checkAndUpgrade(name, QString::fromLatin1(SALES_DB_VERSION), 2))
        return false;

    AppContext::instance()->settings->setValue(QLatin1String(ACTIVE_SALES_DB), name);
    manager->resetSalesConnection();
    manager->salesDatabase();
    return true;
}
