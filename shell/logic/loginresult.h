#pragma once

#include <QString>

// The outcome of the login dialog, owned by the caller and lent to the dialog.
struct LoginResult
{
    bool cancelled = true; // no login happened
    QString loginName;     // tblUsers.LOGIN_NAME
    QString roleName;      // tblRoles.NAME, or "DB_CHANGED" after a database switch
    QString roleId;        // tblUsers.ROLE_ID as text
};
