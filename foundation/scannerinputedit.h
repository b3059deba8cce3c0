#pragma once

#include <QLineEdit>

// The line edit a barcode scanner types into; it announces focus changes so
// that the sale screen can show whether the scanner is ready.
class ScannerInputEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ScannerInputEdit(QWidget* parent = nullptr);

signals:
    void focussed(bool hasFocus);
    void SetCheckedScannerReady(bool hasFocus);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
