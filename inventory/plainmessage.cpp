/*
 * Shows a modal message box whose text is never read as markup.
 */
#include "inventory/plainmessage.h"

QMessageBox::StandardButton plainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::NoButton);
    // exec() returns the pressed button's value, cast back to the enum.
    return QMessageBox::StandardButton(box.exec());
}
