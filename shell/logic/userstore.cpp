#include "shell/logic/userstore.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/textlimits.h"
#include "foundation/logic/transaction.h"
#include "shell/logic/recoveryanswers.h"

#include <QSqlQuery>

namespace {

void bindDetails(SqlCall& query, const UserDetails& user)
{
    query.bind(QStringLiteral(":first"), user.firstName);
    query.bind(QStringLiteral(":last"), user.lastName);
    query.bind(QStringLiteral(":login"), user.loginName);
    query.bind(QStringLiteral(":role"), user.roleId);
}

} // namespace

bool UserStore::loginNameExists(const QString& loginName, const QString& exceptUserId)
{
    SqlCall query(inventory(), QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = :login AND ID <> :id"));
    query.bind(QStringLiteral(":login"), loginName);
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
    return !form.isEmpty() && query.exec();
}

bool UserStore::update(const QString& userId, const UserDetails& user)
{
    int limit = 0;
    if (!overlongField(user, &limit).isEmpty())
        return false;
    const QString password = user.password.isEmpty() ? QString() : QStringLiteral(", PASSWORD = :password");
    SqlCall query(inventory(), QStringLiteral("UPDATE tblUsers SET FIRST_NAME = :first, LAST_NAME = :last, "
                                              "LOGIN_NAME = :login, ROLE_ID = :role%1 WHERE ID = :id")
                                   .arg(password));
    bindDetails(query, user);
    if (!user.password.isEmpty()) {
        const QString form = PasswordHash::store(user.password);
        if (form.isEmpty())
            return false;
        query.bind(QStringLiteral(":password"), form);
    }
    query.bind(QStringLiteral(":id"), userId);
    return query.exec();
}

bool UserStore::remove(const QString& userId)
{
    // The answers refer to the user's row; a user who stays keeps them.
    const ShortWait wait(inventory());
    return runInTransaction(inventory(), [&userId] {
        if (!RecoveryAnswers(userId).remove())
            return false;
        SqlCall query(inventory(), QStringLiteral("DELETE FROM tblUsers WHERE ID = :id"));
        query.bind(QStringLiteral(":id"), userId);
        return query.exec() && query.rowsAffected() == 1;
    });
}
