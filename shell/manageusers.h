#pragma once

#include "foundation/tillvanedialog.h"

class QMainWindow;
class QSqlRecord;
class QSqlRelationalTableModel;
class QSqlTableModel;
struct UserDetails;

namespace Ui {
class ManageUsers;
}

// Lists, adds, updates and deletes the users of the system with their login,
// password and role; opens the roles dialog and an administrator's recovery questions.
// For an inventory database without an administrator it does one thing: it
// adds the first administrator, showing no other user, and closes.
class ManageUsers : public TillvaneDialog
{
    Q_OBJECT

public:
    enum class Mode { Users, FirstAdministrator };
    explicit ManageUsers(QMainWindow* parent, Mode mode = Mode::Users);
    ~ManageUsers() override;

    // Focuses the first missing input and returns true when there is one. The
    // password may stay empty on update (the stored one is kept).
    bool IsEmptyText(bool update);
    bool IsEmptyText() { return IsEmptyText(false); }

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonClose_clicked();
    void on_pushRolesManagement_clicked();
    void on_pushPasswordRecovery_clicked();
    void OnUserSelected();
    void OnPushButtonDeleteClicked();
    void OnPushButtonUpdateClicked();

private:
    UserDetails typedUser() const;
    bool administratorChosen() const;
    bool passwordsDiffer();
    void noteAdministratorPassword();
    void showAddedTip();
    void clearInput();
    void reload();
    void limitToFirstAdministrator();
    void showAllColumns();

    Ui::ManageUsers* ui;
    QSqlRelationalTableModel* usersModel;
    QSqlTableModel* rolesModel;
    QString selectedUserId;
    Mode mode;
};
