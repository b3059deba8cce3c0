/*
 * Gives DatabaseManager its version check and one step for each schema version pair, inventory
 * from 10 to 18 and sales from 11 to 18. Every function here marks its arguments unused and
 * returns false, so none of them runs a statement on the query it is given.
 */
#include "foundation/databasemanager.h"

#include <QSqlQuery>

// Returns false whatever database name, version text and kind are passed; nothing is read from the
// server.
bool DatabaseManager::checkAndUpgrade(const QString& databaseName, const QString& currentVersion, int kind)
{
    Q_UNUSED(databaseName)
    Q_UNUSED(currentVersion)
    Q_UNUSED(kind)
    return false;
}

// Each inventory step names the version it starts from and the one it reaches; it takes the
// caller's query with the versionId and newVersion texts, and hands back false with the query left
// as it came.
bool DatabaseManager::upgradeInventory10To11(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeInventory17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

// The sales steps follow the same pattern one version at a time from 11 to 18, each returning
// false without executing anything through the query.
bool DatabaseManager::upgradeSales11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeSales12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeSales13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeSales14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeSales15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

bool DatabaseManager::upgradeSales16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}

// The last sales step, to 18, is likewise false; the inventory chain also ends at 18, with
// upgradeInventory17To18.
bool DatabaseManager::upgradeSales17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    Q_UNUSED(query)
    Q_UNUSED(versionId)
    Q_UNUSED(newVersion)
    return false;
}
