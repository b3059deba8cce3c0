/*
 * Defines the program's identity strings, the schema version tags of the two databases and the
 * shared settings keys as Latin-1 char arrays, plus small QString wrappers around them and the
 * search field's style sheet.
 */
#include "foundation/logic/constants.h"

const char ORGANIZATION_NAME[] = "Orbelin";
const char APPLICATION_NAME[] = "TillvaneNetwork";
const char PRODUCT_DISPLAY_NAME[] = "Tillvane Network";
const char APP_VERSION[] = "29.7.0";
const char APP_PRODUCT_CODE[] = "TVN297";
const char PASSWORD_SALT[] = "Rw3pZq8!Lm#Tx5@Kv9)Ns2;e";
const char INVENTORY_DB_VERSION[] = "INVENTORY_23.0.0";
const char SALES_DB_VERSION[] = "SALES_25.0.0";

// The text of each settings key is its own name, so the key stored in the settings matches the
// constant's identifier.
const char REPORT_COMPANY_NAME[] = "REPORT_COMPANY_NAME";
const char REPORT_COMPANY_ADDRESS[] = "REPORT_COMPANY_ADDRESS";
const char REPORT_PHONE_NUMBER[] = "REPORT_PHONE_NUMBER";
const char REPORT_COMPANY_LOGO[] = "REPORT_COMPANY_LOGO";
const char SHOW_IMAGE_ON_POS[] = "SHOW_IMAGE_ON_POS";
const char SUB_ITEMS_MODE[] = "SUB_ITEMS_MODE";
const char CURRENCY_SYMBOL[] = "CURRENCY_SYMBOL";
const char ACTIVE_INVENTORY_DB[] = "ACTIVE_INVENTORY_DB";
const char ACTIVE_SALES_DB[] = "ACTIVE_SALES_DB";
const char SALES_TAX_RATE_A[] = "SALES_TAX_RATE_A";
const char SALES_TAX_RATE_B[] = "SALES_TAX_RATE_B";
const char SALES_TAX_RATE_C[] = "SALES_TAX_RATE_C";
const char SALES_TAX_NAME[] = "SALES_TAX_NAME";
const char SMALL_RECEIPT[] = "SMALL_RECEIPT";

// Built from the Latin-1 array on each call.
QString productCode()
{
    return QString::fromLatin1(APP_PRODUCT_CODE);
}

QString appVersion()
{
    return QString::fromLatin1(APP_VERSION);
}

QString productDisplayName()
{
    return QString::fromLatin1(PRODUCT_DISPLAY_NAME);
}

QString searchFieldStyleSheet()
{
    // A yellow, borderless search field: the search icon sits at the left, and the 20 px left
    // padding starts the typed text after it.
    return QStringLiteral("font-size: 15px;  border: none; background-color: yellow; "
                          "background-image: url(:/resources/images/search.png); "
                          "background-repeat: no-repeat; background-position: left; padding: 2 2 2 20;");
}
