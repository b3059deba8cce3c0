/*
 * Gates a module: returns true at once when AppContext grants the permission. Otherwise it shows a
 * modal Module Permission box with one OK button and returns false.
 */
#include "foundation/modulegate.h"

#include "foundation/logic/appcontext.h"

#include <QCoreApplication>
#include <QMessageBox>

bool checkModulePermission(QWidget* parent, int module)
{
    if (AppContext::instance()->hasPermission(module))
        return true;
    QMessageBox::information(parent, QCoreApplication::translate("ModuleGate", "Module Permission"),
                             QCoreApplication::translate("ModuleGate",
                                                         "You are not allowed to access this function. Please contact "
                                                         "ADMINISTRATOR user of Tillvane and request desired permissions."),
                             QMessageBox::Ok);
    // False only after the box was closed, so the caller can simply return.
    return false;
}
