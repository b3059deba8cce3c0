/*
 * Manages user accounts of the inventory database in one of two modes. In Users mode it lists the
 * users in a sortable table. Selecting a row fills the form and selectedUserId, and add, update
 * and delete go through UserStore, with reload reselecting the model and clearing the form on
 * success. In FirstAdministrator mode the table and the other buttons are hidden and the role is
 * fixed to ADMINISTRATOR. A successful add then closes the dialog. The dialog also opens
 * ManageRoles, after which both models are reselected, and SecurityQuestions for a selected user.
 */
#include "shell/manageusers.h"
#include "foundation/logic/columnwidths.h"
#include "ui_manageusers.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/namedrows.h"
#include "foundation/errordialog.h"
#include "shell/logic/loginqueries.h"
#include "shell/logic/permissionmodule.h"
#include "shell/manageroles.h"
#include "shell/logic/rolestore.h"
#include "shell/securityquestions.h"
#include "shell/logic/userstore.h"
#include "foundation/yesnoquestion.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QScroller>
#include <QSqlRecord>
#include <QSqlRelationalTableModel>

namespace {

// These positions are used directly as usersModel columns and record field indexes, so they must
// follow the column order of UserStore::listModel.
enum UserColumn {
    ColumnId,
    ColumnFirstName,
    ColumnLastName,
    ColumnLoginName,
    ColumnPassword,
    ColumnRole,
    ColumnRecoveryFailures,
    ColumnRecoveryNextTry
};

} // namespace

ManageUsers::ManageUsers(QMainWindow* parent, Mode mode)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageUsers)
    , usersModel(UserStore::listModel(nullptr, *DatabaseManager::instance()->inventoryDatabase()))
    , rolesModel(NamedRows::model(NamedRows::Table::Roles, this, *DatabaseManager::instance()->inventoryDatabase()))
    , mode(mode)
{
    ui->setupUi(this);
    if (mode == Mode::Users)
        requireModule(USERS_MANAGEMENT);
    for (QLineEdit* name : {ui->editFirstName, ui->editLastName, ui->editLoginName})
        name->setMaxLength(ColumnWidth::PersonName);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);

    // Only Users mode loads the users, so in FirstAdministrator mode the hidden table stays empty.
    if (mode == Mode::Users)
        usersModel->select();
    ui->tableView->setModel(usersModel);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The hidden columns stay in the model: OnUserSelected and the update and delete handlers read
    // ID from the records.
    ui->tableView->hideColumn(ColumnId);
    ui->tableView->hideColumn(ColumnPassword);
    ui->tableView->hideColumn(ColumnRecoveryFailures);
    ui->tableView->hideColumn(ColumnRecoveryNextTry);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->horizontalHeader()->setSortIndicatorShown(true);
    // With sorting on, row numbers change with the sort order, so each handler takes the row from
    // the current index at that moment.
    ui->tableView->setSortingEnabled(true);
    usersModel->setHeaderData(ColumnFirstName, Qt::Horizontal, tr("First Name"));
    usersModel->setHeaderData(ColumnLastName, Qt::Horizontal, tr("Last Name"));
    usersModel->setHeaderData(ColumnLoginName, Qt::Horizontal, tr("Login Name"));
    usersModel->setHeaderData(ColumnRole, Qt::Horizontal, tr("Role"));

    ui->editFirstName->setFocus();
    // The connection is made after setModel, because setting a model gives the view a new
    // selection model.
    connect(ui->tableView->selectionModel(), SIGNAL(currentRowChanged(const QModelIndex&, const QModelIndex&)), this,
            SLOT(OnUserSelected()));
    connect(ui->pushButtonDelete, SIGNAL(clicked()), this, SLOT(OnPushButtonDeleteClicked()));
    connect(ui->pushButtonUpdate, SIGNAL(clicked()), this, SLOT(OnPushButtonUpdateClicked()));

    ui->comboRole->setModel(rolesModel);
    ui->comboRole->setModelColumn(NamedRows::nameColumn(rolesModel));
    // Cleared once the roles are there (the box selects the first role a model
    // brings): a new user gets no role, let alone ADMINISTRATOR, unless chosen.
    rolesModel->select();
    ui->comboRole->setCurrentIndex(-1);
    // This runs after both models are selected, so the column widths fit the loaded names.
    showAllColumns();
    if (mode == Mode::FirstAdministrator)
        limitToFirstAdministrator();
}

void ManageUsers::limitToFirstAdministrator()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{ui->tableView, ui->pushButtonUpdate, ui->pushButtonDelete,
                                                           ui->pushRolesManagement, ui->pushPasswordRecovery})
        widget->hide();
    // findText gives -1 when no role has that text, which leaves no role chosen, and IsEmptyText
    // then stops every add.
    ui->comboRole->setCurrentIndex(ui->comboRole->findText(QStringLiteral("ADMINISTRATOR")));
    ui->comboRole->setEnabled(false);
}

// The list's columns fit their headings and names, and the dialog is wide
// enough to show them all beside the form, the role too, at 1366x768.
void ManageUsers::showAllColumns()
{
    QTableView* view = ui->tableView;
    view->resizeColumnsToContents();
    // The width adds both frame edges, the row header and a vertical scroll bar to the visible
    // columns, so no horizontal scrolling is needed.
    int width = 2 * view->frameWidth() + view->verticalHeader()->sizeHint().width()
        + view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < usersModel->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            width += view->columnWidth(column);
    }
    view->setMinimumWidth(width);
    // The dialog only grows: its width becomes the larger of the current width and the size hint,
    // and its height is kept.
    resize(qMax(this->width(), sizeHint().width()), height());
}

ManageUsers::~ManageUsers()
{
    delete ui;
    // rolesModel is not deleted here because the dialog owns it as its parent.
    delete usersModel;
}

void ManageUsers::OnUserSelected()
{
    const QModelIndex current = ui->tableView->currentIndex();
    if (!current.isValid())
        return;
    const QSqlRecord user = usersModel->record(current.row());
    selectedUserId = user.value(ColumnId).toString();
    ui->editFirstName->setText(user.value(ColumnFirstName).toString());
    ui->editLastName->setText(user.value(ColumnLastName).toString());
    ui->editLoginName->setText(user.value(ColumnLoginName).toString());
    // The role is matched by its displayed name; a name missing from the combo box leaves no role
    // chosen.
    ui->comboRole->setCurrentIndex(ui->comboRole->findText(user.value(ColumnRole).toString()));
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
}

bool ManageUsers::IsEmptyText(bool update)
{
    for (QLineEdit* field : {ui->editFirstName, ui->editLastName, ui->editLoginName}) {
        // Only empty text counts, so unlike a role name, a field of spaces passes. The first empty
        // field in the order first, last, login name gets the focus.
        if (field->text().isEmpty()) {
            field->setFocus();
            return true;
        }
    }
    // On update an empty password passes, and the stored one is kept.
    if (!update && ui->editPassword->text().isEmpty()) {
        ui->editPassword->setFocus();
        return true;
    }
    if (ui->comboRole->currentIndex() == -1) {
        ui->comboRole->setFocus();
        return true;
    }
    return false;
}

UserDetails ManageUsers::typedUser() const
{
    UserDetails user;
    user.firstName = ui->editFirstName->text();
    user.lastName = ui->editLastName->text();
    user.loginName = ui->editLoginName->text();
    user.password = ui->editPassword->text();
    // The combo box shows rolesModel, so its current index is also the row of the chosen role's
    // record. IsEmptyText rules out index -1 before this is called.
    user.roleId = rolesModel->record(ui->comboRole->currentIndex()).value(QStringLiteral("ID")).toInt();
    return user;
}

bool ManageUsers::administratorChosen() const
{
    // The check uses the role's displayed name, not the record of a selected user.
    return RoleStore::isSystemRole(ui->comboRole->currentText());
}

bool ManageUsers::passwordsDiffer()
{
    // Two empty fields are equal, so an update that leaves the password empty passes.
    if (ui->editPassword->text() == ui->editRepeastPassword->text())
        return false;
    QMessageBox::warning(this, tr("Error"),
                         tr("Password does not match with the 'Repeat Password'. Please double check the value."));
    return true;
}

void ManageUsers::noteAdministratorPassword()
{
    // The note comes before the store call, so it also appears when the add or update then fails.
    if (administratorChosen())
        QMessageBox::information(this, tr("Password"),
                                 tr("Please make a note of your password. In the next LOGIN session you would need "
                                    "to enter this password. Please also set password recovery questions and "
                                    "answers for this user."));
}

void ManageUsers::clearInput()
{
    // Clearing the ID means password recovery needs a new selection.
    selectedUserId.clear();
    for (QLineEdit* field :
         {ui->editFirstName, ui->editLastName, ui->editLoginName, ui->editPassword, ui->editRepeastPassword})
        field->clear();
    ui->comboRole->setCurrentIndex(-1);
}

void ManageUsers::reload()
{
    usersModel->select();
    clearInput();
    ui->tableView->resizeColumnsToContents();
}

void ManageUsers::on_pushButtonAdd_clicked()
{
    // Another till may have added the first administrator meanwhile: that one logs in.
    if (mode == Mode::FirstAdministrator && LoginQueries::administratorCount() != 0) {
        close();
        return;
    }
    if (IsEmptyText(false)) {
        QMessageBox::warning(this, tr("Error"), tr("No data provided. Please enter valid data."));
        return;
    }
    // The login name is checked before the passwords, so a taken name is reported first.
    if (UserStore::loginNameExists(ui->editLoginName->text())) {
        QMessageBox::warning(this, tr("User Name"),
                             tr("This user already exists in the system. Please choose some other user name."));
        return;
    }
    if (passwordsDiffer())
        return;
    noteAdministratorPassword();

    if (!UserStore::add(typedUser())) {
        QMessageBox::warning(this, tr("Error"), tr("This user can not be added to system"));
        // On failure the table is reselected, but the form is kept for correcting.
        usersModel->select();
        return;
    }
    showAddedTip();
    // In FirstAdministrator mode the dialog closes after the tip, and reload is not needed.
    if (mode == Mode::FirstAdministrator)
        close();
    else
        reload();
}

void ManageUsers::showAddedTip()
{
    // The first administrator's editor shows none of the buttons the users' tip names.
    const QString text = mode == Mode::FirstAdministrator
        ? tr("<p>Log in as this ADMINISTRATOR user now.</p><p>Then please set the password recovery questions and "
             "answers of this user in <b>Users</b>: select the user and press <b>'Edit Password Recovery "
             "Questions...'</b>. In case you forget the password of the ADMINISTRATOR user, you would be able to "
             "reset it. For all other users ADMINISTRATOR user can reset their passwords.</p>")
        : tr("<p>You can change the assigned permissions of this role by clicking on <b>'Roles & Permissions "
             "Management'</b> button.</p> <p>This user will have access to only permitted modules assigned to this "
             "user role. Users with the <b>'ADMINISTRATOR'</b> role, or any other user with Role Management "
             "permission can change permissions. </p><p>Please also set the password recovery questions and answers "
             "for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to "
             "reset. For all other users ADMINISTRATOR user can reset their passwords.</p>");
    // The tip is parented to the main window rather than to this dialog, which may close right
    // after.
    ErrorDialog tip(QStringLiteral("err_msg_29"), tr("User Role"), text, AppContext::instance()->mainWindow, false,
                    true);
    tip.exec();
}

void ManageUsers::OnPushButtonUpdateClicked()
{
    const QModelIndex current = ui->tableView->currentIndex();
    if (!current.isValid()) {
        ErrorDialog tip(QStringLiteral("err_msg_33"), tr("Update User"),
                        tr("<p>Please select a user from the table first and then update the data.</p><p>If you do "
                           "not want to change the password of selected user, then leave it empty. In case you want "
                           "to change the password of existing user, then please enter new password as well.</p>."),
                        this, false, true);
        tip.exec();
        return;
    }
    if (IsEmptyText(true)) {
        QMessageBox::warning(this, tr("Error"),
                             tr("No data provided. Please enter valid data. If you do not want to change the "
                                "password, please leave it empty."));
        return;
    }
    if (passwordsDiffer())
        return;
    const QSqlRecord user = usersModel->record(current.row());
    const QString userId = user.value(ColumnId).toString();
    // Uniqueness is checked only when the login name changed, and the user's own ID is passed
    // along with the name.
    if (ui->editLoginName->text() != user.value(ColumnLoginName).toString()
        && UserStore::loginNameExists(ui->editLoginName->text(), userId)) {
        QMessageBox::warning(this, tr("User Name"),
                             tr("This user already exists in the system. Please choose some other."));
        return;
    }
    noteAdministratorPassword();

    // Only Done reloads and returns. Both refusals fall through to reselect the table and keep the
    // typed form.
    switch (UserStore::update(userId, typedUser())) {
    case UserStore::Change::Done:
        reload();
        return;
    case UserStore::Change::LastAdministrator:
        QMessageBox::warning(this, tr("Update User"),
                             tr("This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody "
                                "could manage the users any more. Please give another user the ADMINISTRATOR role "
                                "first."));
        break;
    case UserStore::Change::Failed:
        QMessageBox::warning(this, tr("Error"), tr("This user can not be updated"));
        break;
    }
    usersModel->select();
}

void ManageUsers::OnPushButtonDeleteClicked()
{
    // The question comes before the selection check, so with no current row nothing is removed,
    // whatever the answer.
    const bool remove =
        askYesNo(this, tr("Delete User"), tr("Are you sure you want to remove this user from system?"));
    const QModelIndex current = ui->tableView->currentIndex();
    if (remove && current.isValid()) {
        const UserStore::Change removed =
            UserStore::remove(usersModel->record(current.row()).value(ColumnId).toString());
        // The list is reloaded before the message whatever the outcome, so it shows what the store
        // now holds.
        reload();
        if (removed == UserStore::Change::Done)
            QMessageBox::information(this, tr("Delete User"), tr("User deleted from the system."));
        else if (removed == UserStore::Change::LastAdministrator)
            QMessageBox::warning(this, tr("Delete User"),
                                 tr("This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage "
                                    "the users any more. Please give another user the ADMINISTRATOR role first."));
        else
            QMessageBox::warning(this, tr("Delete User"), tr("This user can not be deleted from the system."));
    }
    ui->tableView->resizeColumnsToContents();
}

void ManageUsers::on_pushPasswordRecovery_clicked()
{
    // The role is read from the combo box, which the selection filled but the user may since have
    // changed.
    if (!administratorChosen() || selectedUserId.isEmpty()) {
        QMessageBox::information(this, tr("Recovery Questions"),
                                 tr("Please select the user first from the above table. The  user must be of "
                                    "ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type "
                                    "user, While ADMINISTRATOR type user can set password for all other users."));
        return;
    }
    SecurityQuestions questions(AppContext::instance()->mainWindow);
    // The login name is taken from the edit field, not from the stored record.
    questions.setUser(selectedUserId, ui->editLoginName->text());
    questions.setModal(true);
    questions.exec();
}

void ManageUsers::on_pushRolesManagement_clicked()
{
    ManageRoles roles(AppContext::instance()->mainWindow);
    roles.exec();
    // Roles may have been renamed or removed, so both models are reselected. The form is cleared
    // because the combo box's indices may now point at other roles.
    rolesModel->select();
    usersModel->select();
    clearInput();
    ui->tableView->resizeColumnsToContents();
}

void ManageUsers::on_pushButtonClose_clicked()
{
    close();
}
