#include "settings/mysqlpage.h"
#include "ui_mysqlpage.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/moduleids.h"
#include "foundation/managedatabases.h"
#include "foundation/modulegate.h"
#include "foundation/serversettingsdialog.h"

MySqlPage::MySqlPage(QWidget* parent)
    : PageWithoutSettings(parent)
    , ui(new Ui::MySqlPage)
{
    setUpForm(ui);
}

MySqlPage::~MySqlPage()
{
    delete ui;
}

void MySqlPage::on_pushConfigure_clicked()
{
    // The server login opens every database: it belongs to database management.
    if (!checkModulePermission(this, DATABASE_MANAGEMENT))
        return;
    ServerSettingsDialog dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    dialog.exec();
}

void MySqlPage::on_pushDatabases_clicked()
{
    // The settings module alone does not open the databases.
    if (!checkModulePermission(this, DATABASE_MANAGEMENT))
        return;
    ManageDatabases dialog(AppContext::instance()->mainWindow, false);
    dialog.setModal(true);
    dialog.exec();
    if (dialog.inventoryDatabaseChanged)
        emit inventoryDatabaseChanged();
}
