#pragma once

#include "settings/settingspage.h"

namespace Ui {
class CompanyPage;
}

// The company details printed on receipts, invoices, reports and purchase
// orders, the store and terminal ids, and the logo with its printed size.
class CompanyPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit CompanyPage(QWidget* parent);
    ~CompanyPage() override;

    bool save() override;
    void load() override;

private slots:
    void on_selectImage_clicked();
    void on_horizontalSlider_valueChanged(int value);

private:
    Ui::CompanyPage* ui;
};
