#include "foundation/modulegate.h"

#include "foundation/logic/appcontext.h"

#include <QMessageBox>

bool checkModulePermission(QWidget* parent, int module)
{
    if (AppContext::instance()->hasPermission(module))
        return true;
    QMessageBox::information(parent, QStringLiteral("Module Permission"),
                             QStringLiteral("You are not allowed to access this function. Please contact ADMINISTRATOR "
                                            "user of Tillvane and request desired permissions."),
                             QMessageBox::Ok);
    return false;
}
