#pragma once

#include "settings/settingspage.h"

namespace Ui {
class ProductImagesPage;
}

// The folder that holds the product images the product rows name.
class ProductImagesPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit ProductImagesPage(QWidget* parent);
    ~ProductImagesPage() override;

    bool save() override;
    void load() override;

private slots:
    void on_pushSelectImagesFolder_clicked();

private:
    Ui::ProductImagesPage* ui;
};
