#include "foundation/serverloginprompt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

bool askServerLogin(QWidget* parent, ServerLogin* typed)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ServerLoginPrompt"));
    dialog.setWindowTitle(QCoreApplication::translate("ServerLoginPrompt", "Database Server Login"));
    auto* layout = new QFormLayout(&dialog);
    auto* note = new QLabel(
        QCoreApplication::translate("ServerLoginPrompt", "Changing the databases needs a login to the database server."),
        &dialog);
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
    if (login.user.isEmpty() || !testServerLogin(login)) {
        QMessageBox::warning(parent, QCoreApplication::translate("ServerLoginPrompt", "Database Server Login"),
                             QCoreApplication::translate("ServerLoginPrompt",
                                                         "The database server refused this login."));
        return false;
    }
    *typed = login;
    return true;
}
