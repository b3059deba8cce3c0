/*
 * Runs the login dialog. It checks the typed name and password through LoginQueries, writes the
 * outcome into the LoginResult the caller lent, and closes. Cancel marks the result cancelled, and
 * a database change marks it DB_CHANGED. A successful login or a verified recovery hands the
 * result to the queries. The saved server login is applied to the databases on construction, and
 * again after the connection dialog. Setting an administrator's password needs its own
 * database-server login and uses a small form built in code.
 */
#include "shell/logindialog.h"
#include "ui_logindialog.h"

#include "foundation/logic/appcontext.h"
#include "foundation/errordialog.h"
#include "foundation/managedatabases.h"
#include "foundation/reportparameterdialog.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/serverloginprompt.h"
#include "foundation/serversettingsdialog.h"
#include "shell/logic/loginqueries.h"
#include "shell/securityquestions.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

namespace {

// The three fields exactly as typed. The prompt does not check them; the caller compares password
// and repeated.
struct NewAdministratorPassword
{
    QString loginName;
    QString password;
    QString repeated;
};

// Asks which ADMINISTRATOR user gets which new password; false when cancelled.
bool askAdministratorPassword(QWidget* parent, NewAdministratorPassword* typed)
{
    // The edits are children of this stack dialog, so their texts are read before it goes out of
    // scope.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AdministratorPasswordPrompt"));
    dialog.setWindowTitle(LoginDialog::tr("Set Administrator Password"));
    dialog.setMinimumWidth(420);
    auto* layout = new QFormLayout(&dialog);
    auto* note = new QLabel(LoginDialog::tr("The ADMINISTRATOR user's login name, and the new password twice."),
                            &dialog);
    note->setWordWrap(true);
    layout->addRow(note);
    // Each call adds one labelled edit row to the form. Secret rows hide the characters typed.
    const auto field = [&dialog, layout](const char* name, const QString& caption, bool secret) {
        auto* edit = new QLineEdit(&dialog);
        edit->setObjectName(QLatin1String(name));
        if (secret)
            edit->setEchoMode(QLineEdit::Password);
        layout->addRow(caption, edit);
        return edit;
    };
    QLineEdit* login = field("lineLoginName", LoginDialog::tr("Login Name"), false);
    QLineEdit* password = field("linePassword", LoginDialog::tr("Password"), true);
    QLineEdit* repeated = field("lineRepeatPassword", LoginDialog::tr("Repeat Password"), true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    login->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *typed = {login->text(), password->text(), repeated->text()};
    return true;
}

} // namespace

LoginDialog::LoginDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::LoginDialog)
{
    ui->setupUi(this);
    ui->editUserName->setFocus();
    ui->buttonLogin->setDefault(true);
    // The saved server login is applied before any credentials are checked, so checkPassword reads
    // from the configured server.
    ServerLogin::fromSettings().useForDatabases();
    connect(ui->label_forgot_password, &QLabel::linkActivated, this, &LoginDialog::on_Password_Forgot_Clicked);
    // The string-based connect works because on_CtrlB is declared as a slot.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_B), this);
    connect(shortcut, SIGNAL(activated()), this, SLOT(on_CtrlB()));
}

LoginDialog::~LoginDialog()
{
    delete ui;
}

void LoginDialog::loginFailed(const QString& reason)
{
    // The count lasts for the dialog's life and is never reset. For example, the third failure
    // shows "Login failed. Please try again (3)".
    ++failedAttempts;
    ui->labelStatus->setText(reason + QStringLiteral(" (") + QString::number(failedAttempts) + QStringLiteral(")"));
}

void LoginDialog::on_buttonLogin_clicked()
{
    // The status is cleared first, so a reason from an earlier attempt never remains beside a new
    // outcome.
    ui->labelStatus->clear();
    // Empty fields count as a failed attempt without querying the database.
    if (ui->editUserName->text().isEmpty() || ui->editPassword->text().isEmpty()) {
        loginFailed(tr("Please enter valid User Name or Password"));
        return;
    }
    // loginResult must already be set by the caller, because checkPassword writes into it. Refused
    // means the credentials are wrong; Unreadable means the users could not be read at all.
    switch (LoginQueries::checkPassword(ui->editUserName->text(), ui->editPassword->text(), loginResult)) {
    case LoginQueries::Check::Accepted:
        close();
        break;
    case LoginQueries::Check::Refused:
        loginFailed(tr("Login failed. Please try again"));
        break;
    case LoginQueries::Check::Unreadable:
        loginFailed(tr("The users can not be read from the inventory database. Please check the database server"));
        break;
    }
}

void LoginDialog::on_buttonCancel_clicked()
{
    // Needs loginResult to be set, like the login path.
    loginResult->cancelled = true;
    close();
}

void LoginDialog::on_CtrlB()
{
    ui->editUserName->setFocus();
    ui->editUserName->selectAll();
}

void LoginDialog::on_pushButtonEditConnection_clicked()
{
    ServerSettingsDialog server(AppContext::instance()->mainWindow);
    server.setModal(true);
    server.exec();
    // Applied again so that the next login attempt uses the connection just edited.
    ServerLogin::fromSettings().useForDatabases();
}

void LoginDialog::on_pushHelp_clicked()
{
    ErrorDialog help(QString(), tr("Login"),
                     tr("<p>You can change the main inventory database which is currently active by pressing the "
                        "button on left. Inventory database is the main database against which your login credentials "
                        "will be verified. On pressing the button on left, another dialog will be displayed. You will "
                        "be able to select other existing Tillvane inventory database located on your database server "
                        "on your local PC, other PC on network, or even in the cloud..</p>"),
                     AppContext::instance()->mainWindow, true, false);
    help.exec();
}

void LoginDialog::on_pushChangeDB_clicked()
{
    // Any outcome other than NotAsked ends the login, marked DB_CHANGED in place of a role.
    if (changeInventoryWithServerLogin(this) == DatabaseChange::NotAsked)
        return;
    // The main window starts over under whatever databases are active now.
    loginResult->roleName = QStringLiteral("DB_CHANGED");
    // Cleared so the caller does not stop here and goes on to read roleName.
    loginResult->cancelled = false;
    close();
}

void LoginDialog::on_pushAdministratorPassword_clicked()
{
    ServerLogin server;
    // Nothing else is asked until the database-server login is given.
    if (!askServerLogin(this, &server,
                        tr("Setting an ADMINISTRATOR user's password needs a login to the database server that may "
                           "write the inventory database.")))
        return;
    NewAdministratorPassword typed;
    if (!askAdministratorPassword(this, &typed))
        return;
    // Emptiness is checked before the match, so an empty password with an empty repeat gets the
    // no-data message.
    if (typed.loginName.isEmpty() || typed.password.isEmpty()) {
        QMessageBox::warning(this, tr("Error"), tr("No data provided. Please enter valid data."));
        return;
    }
    if (typed.password != typed.repeated) {
        QMessageBox::warning(this, tr("Error"),
                             tr("Password does not match with the 'Repeat Password'. Please double check the value."));
        return;
    }
    // The password is written through the server login typed above, not the saved one.
    switch (LoginQueries::setAdministratorPassword(server, typed.loginName, typed.password)) {
    case LoginQueries::AdministratorPassword::Set:
        QMessageBox::information(this, tr("Set Administrator Password"),
                                 tr("The new password is set. Please log in with it."));
        // The dialog stays open with the login name filled in, ready for the new password.
        ui->editUserName->setText(typed.loginName);
        ui->editPassword->setFocus();
        break;
    case LoginQueries::AdministratorPassword::NoSuchAdministrator:
        QMessageBox::warning(this, tr("Set Administrator Password"),
                             tr("The inventory database has no ADMINISTRATOR user of this login name. Nothing was "
                                "changed."));
        break;
    case LoginQueries::AdministratorPassword::Refused:
        QMessageBox::warning(this, tr("Set Administrator Password"),
                             tr("This login to the database server may not write the inventory database. Nothing "
                                "was changed."));
        break;
    }
}

void LoginDialog::on_Password_Forgot_Clicked(QString link)
{
    Q_UNUSED(link)
    ReportParameterDialog prompt(AppContext::instance()->mainWindow, false);
    prompt.setWindowTitle(tr("Password Recovery"));
    prompt.label->setText(tr("Enter your username"));
    prompt.lineEditValue->setInputMethodHints(Qt::ImhNoPredictiveText);
    prompt.setModal(true);
    // The result of exec is not read, so the value is looked up whether the prompt was accepted or
    // not.
    prompt.exec();
    const QString userName = prompt.value();

    const LoginQueries::RecoveryUser user = LoginQueries::recoveryUser(userName);
    if (!user.found) {
        QMessageBox::information(this, tr("Error"), tr("This user does not exist in the system."), QMessageBox::Ok);
        return;
    }
    // The role name must match exactly; every other role is sent to an administrator.
    if (user.roleName != QLatin1String("ADMINISTRATOR")) {
        QMessageBox::information(this, tr("Password Recovery"),
                                 tr("Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only "
                                    "ADMINISTRATOR user has privileges to change or reset user's password."),
                                 QMessageBox::Ok);
        return;
    }
    QMessageBox::information(this, tr("Password Recovery"),
                             tr("You will asked to answer the security questions which you set at the time of user "
                                "creation. On successful verification, you will be logged into the system."),
                             QMessageBox::Ok);
    SecurityQuestions questions(AppContext::instance()->mainWindow);
    questions.setModal(true);
    // Verify mode and the relabelled button are set before the user is given and the dialog runs.
    questions.verifyMode = true;
    questions.pushSave->setText(tr("Verify"));
    questions.setUser(user.userId, userName);
    questions.exec();
    // The dialog closes only when the answers are verified and findUser fills loginResult;
    // otherwise it stays open.
    if (questions.verified && LoginQueries::findUser(userName, loginResult))
        close();
}
