#include "foundation/serverloginprompt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

bool askServerLogin(QWidget* parent, ServerLogin* typed, const QString& why)
{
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
    if (dialog.exec() != QDialog::Accepted)
        return false;

    ServerLogin login = ServerLogin::fromSettings();
    login.user = user->text();
    login.password = password->text();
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
    *typed = login;
    return true;
}
