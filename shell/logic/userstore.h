#pragma once

#include <QSqlDatabase>
#include <QString>

class QObject;
class QSqlRelationalTableModel;

// A user's row in tblUsers as the users dialog edits it.
struct UserDetails
{
    QString firstName;
    QString lastName;
    QString loginName;
    QString password; // as typed; stored only as its hash
    int roleId = -1;
};

// The users of the inventory database. Every value reaches the statements bound.
class UserStore
{
public:
    // A model of the users, not yet selected, that shows each user's role by
    // its name in place of its id.
    static QSqlRelationalTableModel* listModel(QObject* parent, const QSqlDatabase& db);

    // Whether another user (not `exceptUserId`) has this login name; the column
    // ignores letter case. A failed query counts as no such user.
    static bool loginNameExists(const QString& loginName, const QString& exceptUserId = QString());

    // The first name longer than its column (in the ManageUsers context, for
    // tr()), with the column's width in *limit; empty when all fit.
    static QString overlongField(const UserDetails& user, int* limit);

    // What became of a change to a user: the last ADMINISTRATOR keeps that
    // role and stays, or nobody could manage the shop any more.
    enum class Change { Done, LastAdministrator, Failed };

    // Both refuse a user whose names do not fit their columns.
    static bool add(const UserDetails& user);
    // An empty password keeps the stored one.
    static Change update(const QString& userId, const UserDetails& user);
    // Removes the user's recovery answers and then the user; Done only when the
    // user's row is gone, otherwise nothing is removed.
    static Change remove(const QString& userId);
};
