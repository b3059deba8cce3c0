#pragma once

#include "settings/settingspage.h"

class QLineEdit;
class QLocale;

namespace Ui {
class TaxPage;
}

// Tax on or off, the tax's name, the rates A, B and C, their decimal places and
// how tax amounts are rounded. Switching tax off sets every product's rate to
// 0 at once, after a question, before and apart from Save.
class TaxPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit TaxPage(QWidget* parent);
    ~TaxPage() override;

    bool save() override;
    void load() override;
    bool check() override;

    // Rewrites the rates shown in the previous number format in the current
    // one, so that a rate left untouched is not refused at Save.
    void rewriteRates(const QLocale& previous);

private slots:
    void on_checkEnableTax_toggled(bool checked);
    void on_pushSalesTaxRoundOff_clicked();

private:
    // Enables or disables the fields that only mean something with tax on.
    void enableTaxFields(bool enabled);
    void showStoredRates();
    void switchTaxOff();
    QList<QLineEdit*> rateFields() const;

    Ui::TaxPage* ui;
};
