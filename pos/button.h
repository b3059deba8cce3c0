#pragma once

#include <QPushButton>

// A key of the desk calculator: a push button 20 pixels taller than usual and
// at least as wide as it is tall.
class Button : public QPushButton
{
    Q_OBJECT

public:
    explicit Button(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
