#pragma once

#include "foundation/tillvanedialog.h"
#include "shell/logic/loginresult.h"

namespace Ui {
class LoginDialog;
}

// Asks for user name and password and checks them against the active inventory
// database. The caller lends it a LoginResult and reads the outcome from there.
class LoginDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget* parent);
    ~LoginDialog() override;

private:
    Ui::LoginDialog* ui;

public:
    LoginResult* loginResult = nullptr;

private slots:
    void on_buttonLogin_clicked();
    void on_buttonCancel_clicked();
    void on_pushButtonEditConnection_clicked();
    void on_pushHelp_clicked();
    void on_pushChangeDB_clicked();
    // The way back in for a shop whose administrators' passwords could not be
    // carried over: with the database server's login.
    void on_pushAdministratorPassword_clicked();
    void on_CtrlB();

private:
    // The link handler, connected by the constructor; a plain function, so that
    // the form's connection by name does not take its name for a widget.
    void on_Password_Forgot_Clicked(QString link);

    int failedAttempts = 0;

    void loginFailed(const QString& reason);
};
