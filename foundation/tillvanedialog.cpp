#include "foundation/tillvanedialog.h"

#include "foundation/modulegate.h"

TillvaneDialog::TillvaneDialog(QWidget* parent)
    : QDialog(parent)
{
}

bool TillvaneDialog::mayOpen()
{
    // Refused once, it stays shut: a caller that shows and then runs it gets one box.
    if (!m_refused && m_module >= 0)
        m_refused = !checkModulePermission(parentWidget(), m_module);
    return !m_refused;
}

int TillvaneDialog::exec()
{
    if (!mayOpen())
        return Rejected;
    return QDialog::exec();
}

void TillvaneDialog::setVisible(bool visible)
{
    // Already open, it was checked when it opened.
    if (visible && !isVisible() && !mayOpen())
        return;
    QDialog::setVisible(visible);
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
