/*
 * Gives CPosButton its press-in effect. Focus or hover shrinks an enabled button by 3 pixels in
 * width and height, losing them grows it back, and a disabled button keeps its size.
 */
#include "pos/cposbutton.h"

CPosButton::CPosButton(const QString& code, QWidget* parent)
    : QPushButton(parent)
    , m_code(code)
{
}

void CPosButton::grow(int pixels)
{
    if (isEnabled())
        resize(width() + pixels, height() + pixels);
}

void CPosButton::focusInEvent(QFocusEvent* event)
{
    grow(-3);
    QPushButton::focusInEvent(event);
}

void CPosButton::focusOutEvent(QFocusEvent* event)
{
    grow(3);
    QPushButton::focusOutEvent(event);
}

void CPosButton::enterEvent(QEvent* event)
{
    grow(-3);
    QPushButton::enterEvent(event);
}

void CPosButton::leaveEvent(QEvent* event)
{
    grow(3);
    QPushButton::leaveEvent(event);
}
