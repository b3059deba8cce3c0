#pragma once

#include "foundation/logic/columnvisibilitylist.h"

#include <QList>
#include <QString>

// The module ids a role is granted (stored in tblPermissions.MODULE_ID). Id 16
// carries no module; 17 keeps its number.
enum PermissionModule {
    POINT_OF_SALE = 0,
    PRODUCT_MANAGEMENT = 1,
    INVENTORY_MANAGEMENT = 2,
    SALES_MANAGEMENT = 3,
    PURCHASE_MANAGEMENT = 4,
    EXPENSE_MANAGEMENT = 5,
    ROLES_MANAGEMENT = 6,
    CATEGORIES_MANAGEMENT = 7,
    REPORTS_MANAGEMENT = 8,
    CUSTOMERS_MANAGEMENT = 9,
    VENDORS_MANAGEMENT = 10,
    USERS_MANAGEMENT = 11,
    DATABASE_MANAGEMENT = 12,
    SETTINGS = 13,
    BARCODE_GENERATOR = 14,
    BACKUP = 15,
    SALES_INVENTORY_OVERVIEW = 17
};

// Every module id a role can be granted, in id order.
QList<int> permissionModuleIds();

// The module's name as the permission list shows it (translated), or an empty
// text for an id that carries no module.
QString permissionModuleName(int moduleId);

// The permission list handed to Selector: one entry per module id, in id order,
// ticked when the id is among `granted`. Ids outside the list are ignored.
ColumnVisibilityList permissionList(const QList<int>& granted);

// The module ids whose entries are ticked; `list` is in the order permissionList made it.
QList<int> grantedModules(const ColumnVisibilityList& list);
