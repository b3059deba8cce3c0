#include "shell/qposdialog.h"

#include <QKeyEvent>

QPOSDialog::QPOSDialog(QWidget* parent)
    : QDialog(parent)
{
}

void QPOSDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fullScreen)
        showFullScreen();
}

void QPOSDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
