#include "shell/qposdialog.h"

#include <QKeyEvent>
#include <QScreen>

QPOSDialog::QPOSDialog(QWidget* parent)
    : QDialog(parent)
{
}

void QPOSDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fullScreen) {
        showFullScreen();
        // A till in a kiosk session has no window manager to honour the
        // full-screen state: cover the screen ourselves.
        if (QScreen* display = screen())
            setGeometry(display->geometry());
    }
}

void QPOSDialog::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}
