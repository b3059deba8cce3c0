#pragma once

#include "settings/settingspage.h"

class QSpinBox;

namespace Ui {
class ReceiptPrinterPage;
}

// The small receipt: its logo and logo size, paper width, margins and the
// printing direction.
class ReceiptPrinterPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit ReceiptPrinterPage(QWidget* parent);
    ~ReceiptPrinterPage() override;

    bool save() override;
    void load() override;

private:
    // In the order of the keys they show.
    QList<QSpinBox*> spinBoxes() const;

    Ui::ReceiptPrinterPage* ui;
};
