#pragma once

#include <QMessageBox>

// A message box whose text shows exactly as written, never read as markup: the
// texts of the inventory file's boxes carry stock codes and file paths.
// Returns the button pressed.
QMessageBox::StandardButton plainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text,
                                         QMessageBox::StandardButtons buttons = QMessageBox::Ok);
