/*
 * Declares as extern the char arrays that constants.cpp defines, so each one has a single
 * definition that every file including this header shares, and the QString helpers built on three
 * of them.
 */
#pragma once

#include <QString>

// Identity of the program, settings keys shared by several subsystems and the
// schema versions the two databases must have.

extern const char ORGANIZATION_NAME[];
extern const char APPLICATION_NAME[];
extern const char PRODUCT_DISPLAY_NAME[];
extern const char APP_VERSION[];
extern const char APP_PRODUCT_CODE[];
extern const char PASSWORD_SALT[];
extern const char INVENTORY_DB_VERSION[];
extern const char SALES_DB_VERSION[];

// Settings keys: the text of each is its own name.
extern const char REPORT_COMPANY_NAME[];
extern const char REPORT_COMPANY_ADDRESS[];
extern const char REPORT_PHONE_NUMBER[];
extern const char REPORT_COMPANY_LOGO[];
extern const char SHOW_IMAGE_ON_POS[];
extern const char SUB_ITEMS_MODE[];
extern const char CURRENCY_SYMBOL[];
extern const char ACTIVE_INVENTORY_DB[];
extern const char ACTIVE_SALES_DB[];
extern const char SALES_TAX_RATE_A[];
extern const char SALES_TAX_RATE_B[];
extern const char SALES_TAX_RATE_C[];
extern const char SALES_TAX_NAME[];
extern const char SMALL_RECEIPT[];

// Each turns Latin-1 text into a QString for display or settings.
QString productCode();
QString appVersion();
QString productDisplayName();
QString searchFieldStyleSheet();
