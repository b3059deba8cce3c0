/*
 * Calculator keys stretch to fill their width and enlarge their hint.
 */
#include "pos/button.h"

Button::Button(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral("QPushButton { font-size: 20px;}"));
}

QSize Button::sizeHint() const
{
    // Example: a 30 by 25 hint becomes 45 by 45.
    QSize size = QPushButton::sizeHint();
    size.rheight() += 20;
    size.rwidth() = qMax(size.width(), size.height());
    return size;
}
