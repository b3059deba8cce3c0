#include "foundation/tillvanedialog.h"

TillvaneDialog::TillvaneDialog(QWidget* parent)
    : QDialog(parent)
{
}

void TillvaneDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    centreOnParent();
}

void TillvaneDialog::showEvent(QShowEvent* event)
{
    activateWindow();
    QDialog::showEvent(event);
    centreOnParent();
}

void TillvaneDialog::centreOnParent()
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return;
    move(parent->x() + parent->width() / 2 - width() / 2, parent->y() + parent->height() / 2 - height() / 2);
}
