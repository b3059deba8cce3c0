#pragma once

#include "settings/settingspage.h"

class QCheckBox;

namespace Ui {
class PosPage;
}

// What the sale screen reads when it starts: product buttons, document titles,
// product selection, scanner input, out-of-stock sales, resets and the
// promotional message; with the quick-pay amounts one button away.
class PosPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit PosPage(QWidget* parent);
    ~PosPage() override;

    bool save() override;
    void load() override;

private slots:
    void on_pushMoreHelp_clicked();
    void on_pushQuickPay_clicked();
    void on_pushQuickPayHelp_clicked();

private:
    // In the order of their keys.
    QList<QCheckBox*> switches() const;

    Ui::PosPage* ui;
};
