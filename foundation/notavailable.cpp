/*
 * Shows a modal Not Available box with one OK button over parent; its texts are translated in the
 * NotAvailable context.
 */
#include "foundation/notavailable.h"

#include <QCoreApplication>
#include <QMessageBox>

void showNotAvailable(QWidget* parent)
{
    QMessageBox::information(parent, QCoreApplication::translate("NotAvailable", "Not Available"),
                             QCoreApplication::translate("NotAvailable", "This function is not available yet."),
                             QMessageBox::Ok);
}
