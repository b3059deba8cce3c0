#pragma once

#include <QPushButton>
#include <QString>

// A product button of the sale screen: it carries the stock code it rings up
// ("NOCODE" for a placeholder) and sinks by 3 pixels while it has the focus or
// the pointer, as long as it is enabled.
class CPosButton : public QPushButton
{
    Q_OBJECT

public:
    CPosButton(const QString& code, QWidget* parent = nullptr);

    QString code() const { return m_code; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void grow(int pixels);

    QString m_code;
};
