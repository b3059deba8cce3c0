/*
 * Reads and writes roles and their granted modules in the inventory database through bound SqlCall
 * statements. Counts come back as -1 when their query fails, so callers can tell an error from
 * zero. Removing a role and replacing its grants both call revokeAll first inside one transaction,
 * so a failure at any step leaves the role and its permissions as they were.
 */
#include "shell/logic/rolestore.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/textlimits.h"
#include "foundation/logic/transaction.h"

namespace {

// Gives -1 both when the statement fails and when it yields no row; COUNT(*) always yields a row,
// so in practice -1 marks a failure.
int countOf(SqlCall& query)
{
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

bool RoleStore::isSystemRole(const QString& roleName)
{
    // The comparison is exact and case-sensitive: only the name ADMINISTRATOR itself is the system
    // role.
    return roleName == QLatin1String("ADMINISTRATOR");
}

int RoleStore::sameNameCount(const QString& name)
{
    // LOWER on both sides makes Shop and SHOP count as the same name.
    SqlCall query(inventory(), QStringLiteral("SELECT COUNT(*) FROM tblRoles WHERE LOWER(NAME) = LOWER(:name)"));
    query.bind(QStringLiteral(":name"), name);
    return countOf(query);
}

int RoleStore::userCount(const QString& roleId)
{
    SqlCall query(inventory(), QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE ROLE_ID = :id"));
    query.bind(QStringLiteral(":id"), roleId);
    return countOf(query);
}

QString RoleStore::overlongField(const QString& name, int* limit)
{
    return firstOverlong({{QT_TRANSLATE_NOOP("ManageRoles", "Role name"), name, ColumnWidth::RoleName}}, limit);
}

bool RoleStore::add(const QString& name)
{
    // The limit only matters to a caller's message; here an overlong name refuses the insert
    // without running it.
    int limit = 0;
    if (!overlongField(name, &limit).isEmpty())
        return false;
    SqlCall query(inventory(), QStringLiteral("INSERT INTO tblRoles (NAME) VALUES (:name)"));
    query.bind(QStringLiteral(":name"), name);
    return query.exec();
}

bool RoleStore::rename(const QString& roleId, const QString& name)
{
    int limit = 0;
    if (!overlongField(name, &limit).isEmpty())
        return false;
    SqlCall query(inventory(), QStringLiteral("UPDATE tblRoles SET NAME = :name WHERE ID = :id"));
    query.bind(QStringLiteral(":name"), name);
    query.bind(QStringLiteral(":id"), roleId);
    return query.exec();
}

bool RoleStore::revokeAll(const QString& roleId)
{
    // No subquery on tblPermissions itself: MySQL refuses that form (error 1093).
    SqlCall query(inventory(), QStringLiteral("DELETE FROM tblPermissions WHERE ROLE_ID = :id"));
    query.bind(QStringLiteral(":id"), roleId);
    return query.exec();
}

bool RoleStore::remove(const QString& roleId)
{
    const ShortWait wait(inventory());
    return runInTransaction(inventory(), [&roleId] {
        if (!revokeAll(roleId))
            return false;
        SqlCall query(inventory(), QStringLiteral("DELETE FROM tblRoles WHERE ID = :id"));
        query.bind(QStringLiteral(":id"), roleId);
        // An id with no row deletes nothing and counts as a failure, which also undoes the
        // permission delete.
        return query.exec() && query.rowsAffected() == 1;
    });
}

QList<int> RoleStore::grantedModules(const QString& roleId)
{
    QList<int> modules;
    SqlCall query(inventory(), QStringLiteral("SELECT MODULE_ID FROM tblPermissions WHERE ROLE_ID = :id"));
    query.bind(QStringLiteral(":id"), roleId);
    // A failed query gives an empty list, the same as a role with no grants; the order is as the
    // rows come, with no ORDER BY.
    if (query.exec()) {
        while (query.next())
            modules << query.value(0).toInt();
    }
    return modules;
}

bool RoleStore::setGrantedModules(const QString& roleId, const QList<int>& modules)
{
    // A failed grant leaves the role with the modules it had.
    const ShortWait wait(inventory());
    return runInTransaction(inventory(), [&roleId, &modules] {
        if (!revokeAll(roleId))
            return false;
        SqlCall query(inventory(),
                      QStringLiteral("INSERT INTO tblPermissions (ROLE_ID, MODULE_ID) VALUES (:role, :module)"));
        // An empty list leaves the role with no modules; the first failed insert stops the loop
        // and undoes the revoke and the earlier inserts.
        for (int module : modules) {
            query.bind(QStringLiteral(":role"), roleId);
            query.bind(QStringLiteral(":module"), module);
            if (!query.exec())
                return false;
        }
        return true;
    });
}
