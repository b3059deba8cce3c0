#include "shell/logic/rolestore.h"

#include "foundation/logic/databasemanager.h"
#include "shell/logic/queryexec.h"

#include <QSqlQuery>

namespace {

QSqlQuery* prepared(const QString& statement)
{
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(statement);
    return query;
}

int countOf(QSqlQuery* query)
{
    if (!execOrLog(query) || !query->next())
        return -1;
    return query->value(0).toInt();
}

} // namespace

bool RoleStore::isSystemRole(const QString& roleName)
{
    return roleName == QLatin1String("ADMINISTRATOR");
}

int RoleStore::sameNameCount(const QString& name)
{
    QSqlQuery* query = prepared(QStringLiteral("SELECT COUNT(*) FROM tblRoles WHERE LOWER(NAME) = LOWER(:name)"));
    query->bindValue(QStringLiteral(":name"), name);
    return countOf(query);
}

int RoleStore::userCount(const QString& roleId)
{
    QSqlQuery* query = prepared(QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE ROLE_ID = :id"));
    query->bindValue(QStringLiteral(":id"), roleId);
    return countOf(query);
}

bool RoleStore::add(const QString& name)
{
    QSqlQuery* query = prepared(QStringLiteral("INSERT INTO tblRoles (NAME) VALUES (:name)"));
    query->bindValue(QStringLiteral(":name"), name);
    return execOrLog(query);
}

bool RoleStore::rename(const QString& roleId, const QString& name)
{
    QSqlQuery* query = prepared(QStringLiteral("UPDATE tblRoles SET NAME = :name WHERE ID = :id"));
    query->bindValue(QStringLiteral(":name"), name);
    query->bindValue(QStringLiteral(":id"), roleId);
    return execOrLog(query);
}

bool RoleStore::revokeAll(const QString& roleId)
{
    // No subquery on tblPermissions itself: MySQL refuses that form (error 1093).
    QSqlQuery* query = prepared(QStringLiteral("DELETE FROM tblPermissions WHERE ROLE_ID = :id"));
    query->bindValue(QStringLiteral(":id"), roleId);
    return execOrLog(query);
}

bool RoleStore::remove(const QString& roleId)
{
    return inInventoryTransaction([&roleId] {
        if (!revokeAll(roleId))
            return false;
        QSqlQuery* query = prepared(QStringLiteral("DELETE FROM tblRoles WHERE ID = :id"));
        query->bindValue(QStringLiteral(":id"), roleId);
        return execOrLog(query) && query->numRowsAffected() == 1;
    });
}

QList<int> RoleStore::grantedModules(const QString& roleId)
{
    QList<int> modules;
    QSqlQuery* query = prepared(QStringLiteral("SELECT MODULE_ID FROM tblPermissions WHERE ROLE_ID = :id"));
    query->bindValue(QStringLiteral(":id"), roleId);
    if (execOrLog(query)) {
        while (query->next())
            modules << query->value(0).toInt();
    }
    return modules;
}

bool RoleStore::setGrantedModules(const QString& roleId, const QList<int>& modules)
{
    // A failed grant leaves the role with the modules it had.
    return inInventoryTransaction([&roleId, &modules] {
        if (!revokeAll(roleId))
            return false;
        for (int module : modules) {
            QSqlQuery* query =
                prepared(QStringLiteral("INSERT INTO tblPermissions (ROLE_ID, MODULE_ID) VALUES (:role, :module)"));
            query->bindValue(QStringLiteral(":role"), roleId);
            query->bindValue(QStringLiteral(":module"), module);
            if (!execOrLog(query))
                return false;
        }
        return true;
    });
}
