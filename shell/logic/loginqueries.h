#pragma once

#include "shell/logic/loginresult.h"

struct ServerLogin;

#include <QList>
#include <QString>

// The database side of the login, kept apart from its dialogs.
namespace LoginQueries {

// Users whose role is "ADMINISTRATOR"; -1 when they cannot be counted (the
// database unreachable or its tables unreadable).
int administratorCount();

// Whether the active inventory database holds a shop's data: products or
// batches, or sales in the active sales database beside it. Also true when
// that can not be read: only databases known to be empty are a new shop's.
bool holdsShopData();

enum class Check {
    Accepted,
    Refused,
    // The users could not be read (the statement failed): nobody was checked.
    Unreadable,
};

// The user whose login name matches regardless of case and whose stored password
// form the typed password opens (see PasswordHash). A form of an older build is
// replaced by the current one on that login. When accepted, fills the result's
// name, role and role id and clears its cancelled flag.
Check checkPassword(const QString& userName, const QString& password, LoginResult* result);

// The user with this login name regardless of case, as checkPassword but without
// a password (after the recovery answers were verified).
bool findUser(const QString& userName, LoginResult* result);

// Id and role name of the user with exactly this login name.
struct RecoveryUser
{
    bool found = false;
    QString userId;
    QString roleName;
};
RecoveryUser recoveryUser(const QString& userName);

// Gives the ADMINISTRATOR user of this login name (regardless of case) a new
// password, written with a login to the database server on a connection of its
// own to the active inventory database: the way back in for a shop whose
// administrators' passwords could not be carried over. Refused: that login may
// not write the database (or it could not be reached).
enum class AdministratorPassword { Set, NoSuchAdministrator, Refused };
AdministratorPassword setAdministratorPassword(const ServerLogin& server, const QString& loginName,
                                               const QString& password);

// The module ids granted to a role, in row order; empty when the query fails.
QList<int> permittedModules(const QString& roleId);

} // namespace LoginQueries
