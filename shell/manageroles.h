#pragma once

#include "foundation/tillvanedialog.h"

class QSqlRecord;
class QSqlTableModel;

namespace Ui {
class ManageRoles;
}

// Lists, adds, renames and deletes roles and sets the modules each role is
// granted. The system role "ADMINISTRATOR" cannot be changed.
class ManageRoles : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit ManageRoles(QWidget* parent);
    ~ManageRoles() override;

    // The typed name is empty (spaces count as empty).
    bool IsEmptyText();
    // A role of the typed name exists regardless of letter case (or the check
    // failed); an existing name is reported.
    bool IsSameText();

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonClose_clicked();
    void on_pushSetPermissions_clicked();
    void OnCategorySelected();
    void OnPushButtonDeleteClicked();
    void OnPushButtonUpdateClicked();

private:
    QSqlRecord currentRole() const;
    bool reportNoRoleSelected(const QString& title);
    void reload();

    Ui::ManageRoles* ui;
    QSqlTableModel* rolesModel;
    QString selectedRoleId;
};
