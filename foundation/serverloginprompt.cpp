/*
 * Asks for a database server login in a modal form and accepts it only once it is known to work
 * and to be allowed to write inventory. The typed user and password go onto the stored settings'
 * server and port, so only the credentials come from the user. A login equal to known skips the
 * server; any other is tried, then its right to write the active inventory database is checked,
 * and each failure is shown in a warning box. Only on success is *typed written; on every false
 * return it keeps what the caller put there.
 */
#include "foundation/serverloginprompt.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

bool askServerLogin(QWidget* parent, ServerLogin* typed, const QString& why, const ServerLogin* known)
{
    // A stack dialog: the layout, labels, edits and buttons are its children, so they all go when
    // the function returns.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ServerLoginPrompt"));
    dialog.setWindowTitle(QCoreApplication::translate("ServerLoginPrompt", "Database Server Login"));
    auto* layout = new QFormLayout(&dialog);
    const QString changing = QCoreApplication::translate("ServerLoginPrompt",
                                                         "Changing the databases needs a login to the database server.");
    auto* note = new QLabel(why.isEmpty() ? changing : why, &dialog);
    note->setWordWrap(true);
    layout->addRow(note);
    auto* user = new QLineEdit(&dialog);
    user->setObjectName(QStringLiteral("lineUserName"));
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("lineUserPassword"));
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QCoreApplication::translate("ServerLoginPrompt", "User Name"), user);
    layout->addRow(QCoreApplication::translate("ServerLoginPrompt", "Password"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    user->setFocus();
    // Cancel, Escape or closing the window ends here with false.
    if (dialog.exec() != QDialog::Accepted)
        return false;

    ServerLogin login = ServerLogin::fromSettings();
    login.user = user->text();
    login.password = password->text();
    // Both fields must match known exactly: known root/pw with typed root/pw returns true at once,
    // with no trial and no rights check.
    if (known && login.user == known->user && login.password == known->password) {
        *typed = login;
        return true;
    }
    // An empty user name counts as refused, so the server is never contacted for it.
    const ServerReply reply = login.user.isEmpty() ? ServerReply::Refused : tryServerLogin(login);
    if (reply != ServerReply::Accepted) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("ServerLoginPrompt", "Database Server Login"),
            reply == ServerReply::Refused
                ? QCoreApplication::translate("ServerLoginPrompt", "The database server refused this login.")
                : QCoreApplication::translate("ServerLoginPrompt",
                                              "The database server at %1, port %2 can not be reached. Please make "
                                              "sure it is running and the connection settings name it.")
                      .arg(login.server, login.port));
        return false;
    }
    // The login unlocks only what it may do itself: a login the server merely
    // lets in (one with no rights) unlocks nothing.
    const QString active =
        AppContext::instance()->settings->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString();
    // Checked against the active inventory name from the settings; an empty name picks the longer
    // message.
    if (!mayWriteInventory(login, active)) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("ServerLoginPrompt", "Database Server Login"),
            active.isEmpty()
                ? QCoreApplication::translate("ServerLoginPrompt",
                                              "This login to the database server may not write the shop's inventory "
                                              "database. With none chosen on this computer, it must be able to write "
                                              "each inventory database this computer's saved login reaches.")
                : QCoreApplication::translate("ServerLoginPrompt",
                                              "This login to the database server may not write the inventory "
                                              "database."));
        return false;
    }
    *typed = login;
    return true;
}
