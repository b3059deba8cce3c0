#pragma once

#include <QList>
#include <QString>

// The roles of the inventory database (tblRoles) and the modules granted to them
// (tblPermissions). Every value reaches the statements bound.
class RoleStore
{
public:
    // The system role: it passes every module check and cannot be renamed,
    // deleted or restricted.
    static bool isSystemRole(const QString& roleName);

    // The number of roles whose name equals `name` regardless of letter case,
    // -1 when the query failed.
    static int sameNameCount(const QString& name);
    // The number of users with the role, -1 when the query failed.
    static int userCount(const QString& roleId);

    // "Role name" (in the ManageRoles context, for tr()) when the name is longer
    // than its column, with the column's width in *limit; empty when it fits.
    // Add and rename refuse such a name.
    static QString overlongField(const QString& name, int* limit);
    static bool add(const QString& name);
    static bool rename(const QString& roleId, const QString& name);
    // Removes the role's permissions and then the role, or nothing when that fails.
    static bool remove(const QString& roleId);

    static QList<int> grantedModules(const QString& roleId);
    // Replaces the role's permissions with exactly `modules`, or keeps them when that fails.
    static bool setGrantedModules(const QString& roleId, const QList<int>& modules);

private:
    static bool revokeAll(const QString& roleId);
};
