#include "settings/securitypage.h"
#include "ui_securitypage.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/moduleids.h"
#include "foundation/modulegate.h"

namespace {

std::function<void(QWidget*)>& rolesDialog()
{
    static std::function<void(QWidget*)> run;
    return run;
}

} // namespace

SecurityPage::SecurityPage(QWidget* parent)
    : PageWithoutSettings(parent)
    , ui(new Ui::SecurityPage)
{
    setUpForm(ui);
}

SecurityPage::~SecurityPage()
{
    delete ui;
}

void SecurityPage::setRolesDialog(std::function<void(QWidget*)> run)
{
    rolesDialog() = std::move(run);
}

void SecurityPage::on_pushUserRoles_clicked()
{
    // The settings module alone does not grant the roles dialog, where a role
    // could grant itself every module.
    if (!checkModulePermission(this, ROLES_MANAGEMENT))
        return;
    // The shell installs the dialog; a page without it (a test) opens nothing.
    if (rolesDialog())
        rolesDialog()(AppContext::instance()->mainWindow);
}
