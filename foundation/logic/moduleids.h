#pragma once

// The module ids a role is granted (stored in tblPermissions.MODULE_ID) and
// every dialog and screen checks. Id 16 carries no module; 17 keeps its number.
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
