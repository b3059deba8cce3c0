/*
 * Adds, updates, lists and removes users of the inventory database, keeping at least one user in
 * the ADMINISTRATOR role. Update and remove go through changeUser, which opens a transaction,
 * locks the administrators' rows with soleAdministratorRole and only then runs the change, so the
 * check and the write see the same rows. The result tells a refusal for the last administrator
 * apart from any other failure. Passwords are stored only as PasswordHash forms.
 */
#include "shell/logic/userstore.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/textlimits.h"
#include "foundation/logic/transaction.h"
#include "shell/logic/recoveryanswers.h"

#include <QSqlQuery>
#include <QSqlRelationalTableModel>

namespace {

// These are the four placeholders both the insert and the update use; each statement binds its own
// password and id.
void bindDetails(SqlCall& query, const UserDetails& user)
{
    query.bind(QStringLiteral(":first"), user.firstName);
    query.bind(QStringLiteral(":last"), user.lastName);
    query.bind(QStringLiteral(":login"), user.loginName);
    query.bind(QStringLiteral(":role"), user.roleId);
}

// The ADMINISTRATOR role's id when `userId` is the one user left in that role,
// otherwise 0; -1 when the administrators could not be read. Their rows stay
// locked until the unit ends, so two tills can not each remove one of the last two.
int soleAdministratorRole(const QString& userId)
{
    SqlCall query(inventory(), QStringLiteral("SELECT u.ID, u.ROLE_ID FROM tblUsers u JOIN tblRoles r ON u.ROLE_ID = "
                                              "r.ID WHERE r.NAME = :role FOR UPDATE"));
    query.bind(QStringLiteral(":role"), QStringLiteral("ADMINISTRATOR"));
    if (!query.exec())
        return -1;
    if (!query.next())
        return 0;
    // Administrators 4 and 9 give 0 for either of them; administrator 4 alone gives its role id
    // for user 4 and 0 for user 9.
    const bool sole = query.value(0).toString() == userId;
    const int role = query.value(1).toInt();
    return sole && !query.next() ? role : 0;
}

// Runs a unit that changes the user, refused when `leavesNoAdministrator`
// says so for the sole administrator's role id.
template <typename Unit, typename Refuse>
UserStore::Change changeUser(const QString& userId, Refuse leavesNoAdministrator, Unit unit)
{
    const ShortWait wait(inventory());
    bool lastAdministrator = false;
    const bool done = runInTransaction(inventory(), [&] {
        const int role = soleAdministratorRole(userId);
        // Captured outside the lambda so a refusal is reported as LastAdministrator rather than
        // Failed; -1 from the lock query aborts as Failed, and unit runs only when neither
        // applies.
        lastAdministrator = role > 0 && leavesNoAdministrator(role);
        return role >= 0 && !lastAdministrator && unit();
    });
    if (done)
        return UserStore::Change::Done;
    return lastAdministrator ? UserStore::Change::LastAdministrator : UserStore::Change::Failed;
}

} // namespace

QSqlRelationalTableModel* UserStore::listModel(QObject* parent, const QSqlDatabase& db)
{
    // The ROLE_ID column shows the role's NAME through the relation; the model is parented to the
    // caller's object and holds no rows until select() is called.
    auto* users = new QSqlRelationalTableModel(parent, db);
    users->setTable(QStringLiteral("tblUsers"));
    users->setRelation(users->fieldIndex(QStringLiteral("ROLE_ID")),
                       QSqlRelation(QStringLiteral("tblRoles"), QStringLiteral("ID"), QStringLiteral("NAME")));
    return users;
}

bool UserStore::loginNameExists(const QString& loginName, const QString& exceptUserId)
{
    SqlCall query(inventory(), QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = :login AND ID <> :id"));
    query.bind(QStringLiteral(":login"), loginName);
    // An empty id binds -1 for the ID <> test, the case of a user not yet stored; the login name
    // is compared with a plain =, not through LOWER.
    query.bind(QStringLiteral(":id"), exceptUserId.isEmpty() ? -1 : exceptUserId.toInt());
    return query.exec() && query.next();
}

QString UserStore::overlongField(const UserDetails& user, int* limit)
{
    return firstOverlong({
        {QT_TRANSLATE_NOOP("ManageUsers", "First Name"), user.firstName, ColumnWidth::PersonName},
        {QT_TRANSLATE_NOOP("ManageUsers", "Last Name"), user.lastName, ColumnWidth::PersonName},
        {QT_TRANSLATE_NOOP("ManageUsers", "Login Name"), user.loginName, ColumnWidth::PersonName},
    }, limit);
}

bool UserStore::add(const UserDetails& user)
{
    int limit = 0;
    if (!overlongField(user, &limit).isEmpty())
        return false;
    SqlCall query(inventory(), QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, "
                                              "ROLE_ID) VALUES (:first, :last, :login, :password, :role)"));
    bindDetails(query, user);
    const QString form = PasswordHash::store(user.password);
    query.bind(QStringLiteral(":password"), form);
    // An empty form means hashing failed, and the insert then does not run.
    return !form.isEmpty() && query.exec();
}

UserStore::Change UserStore::update(const QString& userId, const UserDetails& user)
{
    int limit = 0;
    if (!overlongField(user, &limit).isEmpty())
        return Change::Failed;
    // An empty password leaves the stored one as it is: the PASSWORD clause and its binding are
    // added only for a typed one.
    const QString password = user.password.isEmpty() ? QString() : QStringLiteral(", PASSWORD = :password");
    SqlCall query(inventory(), QStringLiteral("UPDATE tblUsers SET FIRST_NAME = :first, LAST_NAME = :last, "
                                              "LOGIN_NAME = :login, ROLE_ID = :role%1 WHERE ID = :id")
                                   .arg(password));
    bindDetails(query, user);
    if (!user.password.isEmpty()) {
        const QString form = PasswordHash::store(user.password);
        if (form.isEmpty())
            return Change::Failed;
        query.bind(QStringLiteral(":password"), form);
    }
    query.bind(QStringLiteral(":id"), userId);
    return changeUser(
        userId, [&user](int administratorRole) { return user.roleId != administratorRole; },
        [&query] { return query.exec(); });
}

UserStore::Change UserStore::remove(const QString& userId)
{
    // The answers refer to the user's row; a user who stays keeps them.
    return changeUser(
        userId, [](int) { return true; },
        [&userId] {
            if (!RecoveryAnswers(userId).remove())
                return false;
            SqlCall query(inventory(), QStringLiteral("DELETE FROM tblUsers WHERE ID = :id"));
            query.bind(QStringLiteral(":id"), userId);
            // An unknown id deletes no row and fails, which undoes the deletion of the answers.
            return query.exec() && query.rowsAffected() == 1;
        });
}
