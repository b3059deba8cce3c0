/*
 * Maps module ids to the names the role permission list shows, and converts between a role's
 * granted ids and that ticked list. One table, kModules, fixes the order for all four functions.
 * permissionList builds its entries in that order, and grantedModules reads the ticks back by
 * position against permissionModuleIds, so the two agree only while both walk the same table.
 */
#include "shell/logic/permissionmodule.h"

#include <QCoreApplication>

namespace {

struct ModuleName
{
    int id;
    const char* name;
};

// Each row pairs an id with its untranslated name, marked for extraction in the ManageRoles
// context and translated only when a list or name is built.
const ModuleName kModules[] = {
    {POINT_OF_SALE, QT_TRANSLATE_NOOP("ManageRoles", "POINT OF SALE")},
    {PRODUCT_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "PRODUCT MANAGEMENT")},
    {INVENTORY_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "INVENTORY MANAGEMENT")},
    {SALES_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "SALES MANAGEMENT")},
    {PURCHASE_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "PURCHASE MANAGEMENT")},
    {EXPENSE_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "EXPENSE MANAGEMENT")},
    {ROLES_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "ROLES MANAGEMENT")},
    {CATEGORIES_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "CATEGORIES MANAGEMENT")},
    {REPORTS_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "REPORTS MANAGEMENT")},
    {CUSTOMERS_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "CUSTOMERS MANAGEMENT")},
    {VENDORS_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "VENDORS MANAGEMENT")},
    {USERS_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "USERS MANAGEMENT")},
    {DATABASE_MANAGEMENT, QT_TRANSLATE_NOOP("ManageRoles", "DATABASE MANAGEMENT")},
    {SETTINGS, QT_TRANSLATE_NOOP("ManageRoles", "SETTINGS")},
    {BARCODE_GENERATOR, QT_TRANSLATE_NOOP("ManageRoles", "BARCODE GENERATOR")},
    {BACKUP, QT_TRANSLATE_NOOP("ManageRoles", "BACKUP")},
    {SALES_INVENTORY_OVERVIEW, QT_TRANSLATE_NOOP("ManageRoles", "SALES & INVENTORY OVERVIEW")},
};

} // namespace

QList<int> permissionModuleIds()
{
    QList<int> ids;
    for (const ModuleName& module : kModules)
        ids << module.id;
    return ids;
}

// This is a linear search over the table; the name is translated at call time, so it follows the
// language loaded then.
QString permissionModuleName(int moduleId)
{
    for (const ModuleName& module : kModules) {
        if (module.id == moduleId)
            return QCoreApplication::translate("ManageRoles", module.name);
    }
    return QString();
}

ColumnVisibilityList permissionList(const QList<int>& granted)
{
    ColumnVisibilityList list;
    for (const ModuleName& module : kModules)
        list.append({QCoreApplication::translate("ManageRoles", module.name), granted.contains(module.id)});
    return list;
}

// Entry i stands for the i-th id of the table: with entries 0 and 2 ticked, the result is
// POINT_OF_SALE and INVENTORY_MANAGEMENT. Entries beyond the table's length are ignored.
QList<int> grantedModules(const ColumnVisibilityList& list)
{
    QList<int> granted;
    const QList<int> ids = permissionModuleIds();
    for (int i = 0; i < list.size() && i < ids.size(); ++i) {
        if (list.at(i).shown)
            granted << ids.at(i);
    }
    return granted;
}
