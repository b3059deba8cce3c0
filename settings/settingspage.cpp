/*
 * Gives every settings page its scroll-area base and the application's shared settings store.
 */
#include "settings/settingspage.h"

#include "foundation/logic/appcontext.h"

SettingsPage::SettingsPage(QWidget* parent)
    : QScrollArea(parent)
{
}

QSettings* SettingsPage::settings()
{
    return AppContext::instance()->settings;
}
