#pragma once

#include "settings/settingspage.h"

namespace Ui {
class MySqlPage;
}

// Opens the server connection dialog and the databases dialog; holds no
// settings of its own.
class MySqlPage : public PageWithoutSettings
{
    Q_OBJECT

public:
    explicit MySqlPage(QWidget* parent);
    ~MySqlPage() override;

signals:
    // The databases dialog made another inventory database active.
    void inventoryDatabaseChanged();

private slots:
    void on_pushConfigure_clicked();
    void on_pushDatabases_clicked();

private:
    Ui::MySqlPage* ui;
};
