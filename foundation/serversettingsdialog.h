#pragma once

#include "foundation/logic/serverlogin.h"
#include "foundation/tillvanedialog.h"

namespace Ui {
class ServerSettingsDialog;
}

// Edits, tests and saves the login to the MySQL server that holds both databases.
class ServerSettingsDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ServerSettingsDialog(QWidget* parent);
    ~ServerSettingsDialog() override;

    // Set by Save when a value differs from the one the dialog opened with.
    bool serverChanged = false;

private slots:
    void on_pushButtonTest_clicked();
    void on_pushButtonSave_clicked();
    void on_pushCancel_clicked();
    void on_checkShowPassword_stateChanged(int state);
    void ShowMessage();

private:
    ServerLogin typedLogin() const;
    // Tests the typed login behind a busy box.
    bool typedLoginConnects();
    // Whether the typed login may take the saved one's place; asks for a
    // proof while no session is open.
    bool mayReplaceSavedLogin();

    Ui::ServerSettingsDialog* ui;
    ServerLogin savedLogin;
};
