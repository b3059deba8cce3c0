#include "foundation/serversettingsdialog.h"
#include "ui_serversettingsdialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/errordialog.h"
#include "foundation/progress.h"
#include "foundation/serverloginprompt.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScroller>
#include <QTimer>

namespace {

void processPendingEvents(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ServerSettingsDialog::ServerSettingsDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::ServerSettingsDialog)
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);

    // One server login per installation: the connection name is not used.
    ui->label_3->hide();
    ui->lineConnectionName->hide();

    savedLogin = ServerLogin::fromSettings();
    ui->lineServerAddress->setText(savedLogin.server);
    ui->linePort->setText(savedLogin.port);
    ui->lineUserName->setText(savedLogin.user);
    // What the owner types first is the server's address.
    ui->lineServerAddress->setFocus();
    // The stored password opens both databases past every role: it never comes
    // back into the field, and is kept unless a new one is typed.

    QTimer::singleShot(500, this, SLOT(ShowMessage()));
}

ServerSettingsDialog::~ServerSettingsDialog()
{
    delete ui;
}

ServerLogin ServerSettingsDialog::typedLogin() const
{
    ServerLogin login;
    login.server = ui->lineServerAddress->text();
    login.port = ui->linePort->text();
    login.user = ui->lineUserName->text();
    // The saved password belongs to the saved server and user: another address,
    // port or user gets only what is typed, or a stranger's server would receive it.
    const bool sameServer = login.server == savedLogin.server && login.portNumber() == savedLogin.portNumber()
        && login.user == savedLogin.user;
    login.password = ui->lineUserPassword->isModified() || !sameServer ? ui->lineUserPassword->text()
                                                                        : savedLogin.password;
    return login;
}

void ServerSettingsDialog::ShowMessage()
{
    const QString text = tr(
        "<p>Tillvane Network keeps its data on a <b>MySQL database server</b>. The server must be installed and "
        "running, either on this computer or on another computer of your network or hosted elsewhere.</p>"
        "<p><b>Server Address:</b> the IP address or computer name of the server. Enter <b>localhost</b> or "
        "<b>127.0.0.1</b> when the server runs on this computer.</p>"
        "<p><b>Server Port:</b> the port the server listens on; the default port is <b>3306</b>.</p>"
        "<p><b>User Name:</b> a MySQL user; the default user is <b>root</b>.</p>"
        "<p><b>Password:</b> the password chosen for this user when the server was installed.</p>"
        "<p>Please press <b>Test</b> to check the connection and then <b>Save</b>.</p>"
        "<p>How to install a MySQL server: <a href=\"https://dev.mysql.com/doc/refman/8.0/en/installing.html\">"
        "MySQL Installation Guide</a></p>");
    ErrorDialog message(QStringLiteral("err_msg_21"), tr("Server Settings"), text, AppContext::instance()->mainWindow,
                        false, true);
    message.exec();
}

void ServerSettingsDialog::on_checkShowPassword_stateChanged(int state)
{
    ui->lineUserPassword->setEchoMode(state == Qt::Checked ? QLineEdit::Normal : QLineEdit::Password);
}

bool ServerSettingsDialog::typedLoginConnects()
{
    Progress busy(AppContext::instance()->mainWindow, tr("Connecting to database..."));
    busy.show();
    processPendingEvents(3);
    const bool connected = testServerLogin(typedLogin());
    processPendingEvents(2);
    busy.close();
    return connected;
}

void ServerSettingsDialog::on_pushButtonTest_clicked()
{
    if (typedLoginConnects())
        QMessageBox::information(this, tr("Server Connection"), tr("Connection to server SUCCEEDED!"));
    else
        QMessageBox::information(this, tr("Server Connection"),
                                 tr("Connection to server FAILED!. Please check all parameters."));
}

void ServerSettingsDialog::on_pushButtonSave_clicked()
{
    // The saved login opens the shop's databases: only one that connects
    // replaces it, whoever types it.
    if (!typedLoginConnects()) {
        QMessageBox::warning(this, tr("Server Connection"),
                             tr("Connection to server FAILED! with these settings, and they were not saved. Please "
                                "check all parameters."));
        return;
    }
    if (!mayReplaceSavedLogin())
        return;
    serverChanged = saveServerLogin(typedLogin(), savedLogin);
    close();
}

bool ServerSettingsDialog::mayReplaceSavedLogin()
{
    // The saved login opens the shop's databases, and a till rings its sales
    // into whatever server it names: before anyone has logged in, only whoever
    // knows it, or a login that may manage the databases, puts another in its place.
    const ServerLogin typed = typedLogin();
    const bool sameLogin = typed.server == savedLogin.server && typed.portNumber() == savedLogin.portNumber()
        && typed.user == savedLogin.user && typed.password == savedLogin.password;
    if (AppContext::instance()->sessionOpen || savedLogin == ServerLogin() || sameLogin)
        return true;
    ServerLogin proof;
    return askServerLogin(this, &proof,
                          tr("Saving another login to the database server before anyone has logged in needs the "
                             "saved login's password, or a login to the database server that may write the "
                             "inventory database."),
                          &savedLogin);
}

void ServerSettingsDialog::on_pushCancel_clicked()
{
    close();
}
