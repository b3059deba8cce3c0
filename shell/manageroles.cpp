/*
 * Shows the roles table of the inventory database and lets the user add, rename and delete roles
 * and choose the modules each role may use. Selecting a row copies its name into the line edit and
 * keeps its ID in selectedRoleId. Add, update and delete check the typed name and the selection,
 * call RoleStore, and on success call reload, which reselects the model and clears both the edit
 * and selectedRoleId. Roles that RoleStore::isSystemRole accepts are refused for renaming,
 * deleting and setting permissions.
 */
#include "shell/manageroles.h"
#include "foundation/logic/columnwidths.h"
#include "ui_manageroles.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/namedrows.h"
#include "foundation/selector.h"
#include "shell/logic/permissionmodule.h"
#include "shell/logic/rolestore.h"

#include <QMessageBox>
#include <QScroller>
#include <QSqlRecord>
#include <QSqlTableModel>

ManageRoles::ManageRoles(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageRoles)
    , rolesModel(NamedRows::model(NamedRows::Table::Roles, nullptr, *DatabaseManager::instance()->inventoryDatabase()))
{
    ui->setupUi(this);
    requireModule(ROLES_MANAGEMENT);
    ui->lineEdit->setMaxLength(ColumnWidth::RoleName);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);

    rolesModel->setHeaderData(NamedRows::nameColumn(rolesModel), Qt::Horizontal, tr("Roles"));
    ui->tableView->setModel(rolesModel);
    rolesModel->select();
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The ID column is only hidden, not removed, because currentRole's records still read "ID"
    // from it.
    ui->tableView->hideColumn(rolesModel->fieldIndex(QStringLiteral("ID")));
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);

    ui->lineEdit->setFocus();
    // The connection is made after setModel, because setting a model gives the view a new
    // selection model.
    connect(ui->tableView->selectionModel(), SIGNAL(currentRowChanged(const QModelIndex&, const QModelIndex&)), this,
            SLOT(OnCategorySelected()));
    connect(ui->pushButtonDelete, SIGNAL(clicked()), this, SLOT(OnPushButtonDeleteClicked()));
    connect(ui->pushButtonUpdate, SIGNAL(clicked()), this, SLOT(OnPushButtonUpdateClicked()));
    ui->tableView->show();
}

ManageRoles::~ManageRoles()
{
    delete ui;
    delete rolesModel;
}

QSqlRecord ManageRoles::currentRole() const
{
    // A current index that is not valid gives row -1, so callers check validity before relying on
    // the record's values.
    return rolesModel->record(ui->tableView->currentIndex().row());
}

void ManageRoles::OnCategorySelected()
{
    if (!ui->tableView->currentIndex().isValid())
        return;
    const QSqlRecord role = currentRole();
    ui->lineEdit->setText(role.value(QStringLiteral("NAME")).toString());
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonUpdate->setEnabled(true);
    selectedRoleId = role.value(QStringLiteral("ID")).toString();
}

bool ManageRoles::IsEmptyText()
{
    // Only spaces are stripped: "   " counts as empty, but a tab does not.
    return ui->lineEdit->text().remove(QLatin1Char(' ')).isEmpty();
}

bool ManageRoles::IsSameText()
{
    const int count = RoleStore::sameNameCount(ui->lineEdit->text());
    // A negative count means the lookup failed; it counts as a clash, so add and rename stop
    // without a message.
    if (count < 0)
        return true;
    if (count != 0) {
        QMessageBox::warning(this, tr("Error"), tr("Role already exists in the system"));
        return true;
    }
    return false;
}

void ManageRoles::reload()
{
    rolesModel->select();
    ui->lineEdit->clear();
    // Clearing the ID means Set Permissions needs a fresh selection after every change.
    selectedRoleId.clear();
    ui->tableView->resizeColumnsToContents();
}

bool ManageRoles::reportNoRoleSelected(const QString& title)
{
    if (ui->tableView->currentIndex().isValid())
        return false;
    QMessageBox::information(this, title, tr("No role selected. Please select a role first."));
    return true;
}

void ManageRoles::on_pushButtonAdd_clicked()
{
    // IsSameText runs only for text that is not empty, so an empty name stops silently.
    if (IsEmptyText() || IsSameText())
        return;
    if (!RoleStore::add(ui->lineEdit->text())) {
        QMessageBox::warning(this, tr("Error"), tr("This role can not be added to the system."));
        return;
    }
    reload();
}

void ManageRoles::OnPushButtonUpdateClicked()
{
    // The name check comes first, so a role whose typed name is unchanged counts as already
    // existing and is reported.
    if (IsEmptyText() || IsSameText() || reportNoRoleSelected(tr("Update Role")))
        return;
    const QSqlRecord role = currentRole();
    if (RoleStore::isSystemRole(role.value(QStringLiteral("NAME")).toString())) {
        QMessageBox::information(this, tr("Update Role"), tr("This is system role and can not be edited."));
        return;
    }
    if (!RoleStore::rename(role.value(QStringLiteral("ID")).toString(), ui->lineEdit->text())) {
        QMessageBox::warning(this, tr("Error"), tr("This role can not be updated."));
        return;
    }
    reload();
}

void ManageRoles::OnPushButtonDeleteClicked()
{
    if (reportNoRoleSelected(tr("Delete Role")))
        return;
    const QSqlRecord role = currentRole();
    if (RoleStore::isSystemRole(role.value(QStringLiteral("NAME")).toString())) {
        QMessageBox::information(this, tr("Delete Role"), tr("This is system role and can not be deleted."));
        return;
    }
    const QString roleId = role.value(QStringLiteral("ID")).toString();
    // userCount returns above zero when users hold the role, and below zero when the count failed.
    const int users = RoleStore::userCount(roleId);
    if (users > 0) {
        QMessageBox::warning(this, tr("Error"),
                             tr("Role can not be deleted because users exist for this role in the system"));
        return;
    }
    if (users < 0 || !RoleStore::remove(roleId)) {
        QMessageBox::warning(this, tr("Error"), tr("This role can not be deleted."));
        return;
    }
    reload();
}

void ManageRoles::on_pushSetPermissions_clicked()
{
    // This check uses selectedRoleId rather than the current index, so it follows the last
    // selection since the last reload.
    if (selectedRoleId.isEmpty()) {
        QMessageBox::information(this, tr("Set Permissions"), tr("No role selected. Please select a role first."));
        return;
    }
    if (RoleStore::isSystemRole(currentRole().value(QStringLiteral("NAME")).toString())) {
        QMessageBox::information(this, tr("Set Permissions"), tr("This is system role and has access to all modules."));
        return;
    }

    // The list is passed to the selector by address and read again after exec, so the saved set
    // comes from its state when the selector closes.
    ColumnVisibilityList modules = permissionList(RoleStore::grantedModules(selectedRoleId));
    Selector selector(AppContext::instance()->mainWindow);
    selector.setItems(&modules, tr("Please check all the modules which are allowed for this role"),
                      tr("Module Permissions"));
    selector.exec();
    // A cancelled selector saves nothing and keeps the stored permissions.
    if (selector.isCancelled)
        return;
    if (!RoleStore::setGrantedModules(selectedRoleId, grantedModules(modules)))
        QMessageBox::warning(this, tr("Error"), tr("The permissions of this role can not be saved."));
}

void ManageRoles::on_pushButtonClose_clicked()
{
    close();
}
