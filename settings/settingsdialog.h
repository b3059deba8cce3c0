#pragma once

#include "foundation/tillvanedialog.h"

class GeneralPage;
class QListWidgetItem;
class SettingsPage;

namespace Ui {
class SettingsDialog;
}

// The settings dialog: a list of pages on the left, the chosen page on the
// right, Save and Close below. Save checks every page that was shown and
// writes only when all of them accept; a refusing page is shown instead.
class SettingsDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    // Rows of the page list.
    enum Page {
        GENERAL, COMPANY, CURRENCY, TAX, PRINTING, SMALL_RECEIPT, POINT_OF_SALE, POLE_DISPLAY, SECURITY,
        PRODUCT_IMAGES, MYSQL_SERVER
    };

    explicit SettingsDialog(QWidget* parent);
    ~SettingsDialog() override;

    // Opens the dialog on another page; called before exec().
    void setCurrentPage(int row);

    // True once a Save succeeded on every page.
    bool settingsChanged = false;
    // True when the databases dialog, opened from the MySql Server page, made
    // another inventory database active: the caller logs out afterwards.
    bool inventoryDatabaseChanged = false;

    Ui::SettingsDialog* ui;

public slots:
    void ChangePage(QListWidgetItem* current, QListWidgetItem* previous);
    void on_pushSave_clicked();
    void on_pushClose_clicked();

private:
    SettingsPage* page(int index) const;
    void addPages();

    GeneralPage* generalPage = nullptr;
};
