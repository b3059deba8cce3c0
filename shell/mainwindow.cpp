#include "shell/mainwindow.h"

#include "foundation/constants.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(productDisplayName());
    resize(1024, 768);
}

void MainWindow::setInventoryDbStatus(bool open)
{
    Q_UNUSED(open)
}

void MainWindow::setSalesDbStatus(bool open)
{
    Q_UNUSED(open)
}
