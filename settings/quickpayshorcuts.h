#pragma once

#include "foundation/tillvanedialog.h"

class QLineEdit;
class QLocale;

namespace Ui {
class QuickpayShorcuts;
}

// The nine amounts that Ctrl+1 to Ctrl+9 put into the sale screen's paid box.
// Each is stored as typed, in the notation of the number locale.
class QuickpayShorcuts : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit QuickpayShorcuts(QWidget* parent);
    ~QuickpayShorcuts() override;

    // True when the number locale reads the field's text as a number.
    bool parseAmount(QLineEdit* edit);

private slots:
    void on_pushSave_clicked();
    void on_pushClose_clicked();

private:
    QList<QLineEdit*> amountFields() const;

    Ui::QuickpayShorcuts* ui;
    int decimals;
    QLocale* locale;
};
