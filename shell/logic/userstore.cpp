#include "shell/logic/userstore.h"

#include "foundation/logic/databasemanager.h"
#include "shell/logic/queryexec.h"
#include "shell/logic/recoveryanswers.h"

#include <QSqlQuery>

namespace {

void bindDetails(QSqlQuery* query, const UserDetails& user)
{
    query->bindValue(QStringLiteral(":first"), user.firstName);
    query->bindValue(QStringLiteral(":last"), user.lastName);
    query->bindValue(QStringLiteral(":login"), user.loginName);
    query->bindValue(QStringLiteral(":role"), user.roleId);
}

} // namespace

bool UserStore::loginNameExists(const QString& loginName, const QString& exceptUserId)
{
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = :login AND ID <> :id"));
    query->bindValue(QStringLiteral(":login"), loginName);
    query->bindValue(QStringLiteral(":id"), exceptUserId.isEmpty() ? -1 : exceptUserId.toInt());
    return execOrLog(query) && query->next();
}

bool UserStore::add(const UserDetails& user)
{
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                  "VALUES (:first, :last, :login, :password, :role)"));
    bindDetails(query, user);
    query->bindValue(QStringLiteral(":password"), hashPassword(user.password));
    return execOrLog(query);
}

bool UserStore::update(const QString& userId, const UserDetails& user)
{
    const QString password = user.password.isEmpty() ? QString() : QStringLiteral(", PASSWORD = :password");
    QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
    query->prepare(QStringLiteral("UPDATE tblUsers SET FIRST_NAME = :first, LAST_NAME = :last, LOGIN_NAME = :login, "
                                  "ROLE_ID = :role%1 WHERE ID = :id")
                       .arg(password));
    bindDetails(query, user);
    if (!user.password.isEmpty())
        query->bindValue(QStringLiteral(":password"), hashPassword(user.password));
    query->bindValue(QStringLiteral(":id"), userId);
    return execOrLog(query);
}

bool UserStore::remove(const QString& userId)
{
    // The answers refer to the user's row; a user who stays keeps them.
    return inInventoryTransaction([&userId] {
        if (!RecoveryAnswers(userId).remove())
            return false;
        QSqlQuery* query = DatabaseManager::instance()->inventoryQuery();
        query->prepare(QStringLiteral("DELETE FROM tblUsers WHERE ID = :id"));
        query->bindValue(QStringLiteral(":id"), userId);
        return execOrLog(query) && query->numRowsAffected() == 1;
    });
}
