/*
 * Runs the login screen's database work on the inventory database: password checks, user and role
 * lookups, the administrator count and password reset, permissions, and whether the shop already
 * holds data. Queries go through SqlCall, and login names are upper-cased before binding except in
 * recoveryUser. checkPassword rewrites a password stored in an old form into the current
 * PasswordHash form once it has matched. setAdministratorPassword uses a connection of its own,
 * named ADMINISTRATOR_PASSWORD and opened with the given server login, and removes it before
 * returning.
 */
#include "shell/logic/loginqueries.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QDebug>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace LoginQueries {

namespace {

// Reads one user row: ID, LOGIN_NAME, PASSWORD, role NAME, ROLE_ID.
const char USER_BY_LOGIN[] = "SELECT u.ID, u.LOGIN_NAME, u.PASSWORD, r.NAME, u.ROLE_ID FROM tblUsers as u, tblRoles as r "
                             "WHERE UPPER(LOGIN_NAME) = :login AND u.ROLE_ID = r.ID";

// Copies the columns read by USER_BY_LOGIN; only checkPassword reads the ID column.
void fill(const SqlCall& query, LoginResult* result)
{
    result->loginName = query.value(QStringLiteral("LOGIN_NAME")).toString();
    result->roleName = query.value(QStringLiteral("NAME")).toString();
    result->roleId = query.value(QStringLiteral("ROLE_ID")).toString();
    // Marks a user as found, so the result reports a login rather than a cancel.
    result->cancelled = false;
}

// The old form opened the account once: it is replaced by the current one. Only
// the row still holding that form is changed, so a password set meanwhile stays.
void replaceOldForm(const QString& userId, const QString& oldForm, const QString& password)
{
    // An empty form means hashing gave nothing; the old form is then kept, and the login still
    // succeeds.
    const QString form = PasswordHash::store(password);
    if (form.isEmpty())
        return;
    // BINARY compares byte for byte, so the update matches only the exact old form.
    SqlCall update(inventory(), QStringLiteral("UPDATE tblUsers SET PASSWORD = :form WHERE ID = :id AND "
                                               "BINARY PASSWORD = BINARY :old"));
    update.bind(QStringLiteral(":form"), form);
    update.bind(QStringLiteral(":id"), userId);
    update.bind(QStringLiteral(":old"), oldForm);
    // The outcome is not checked; if the update fails, the old form stays and verifies again as
    // the old form next time.
    update.exec();
}

} // namespace

AdministratorPassword setAdministratorPassword(const ServerLogin& server, const QString& loginName,
                                               const QString& password)
{
    const QString form = PasswordHash::store(password);
    // The password is hashed before connecting, so an empty form refuses without touching the
    // server.
    if (form.isEmpty())
        return AdministratorPassword::Refused;
    const QString connectionName = QStringLiteral("ADMINISTRATOR_PASSWORD");
    AdministratorPassword outcome = AdministratorPassword::Refused;
    // Cleared so that a failure recorded by an earlier call under this name is not taken for this
    // call's.
    SqlCall::clearLastFailure(connectionName);
    {
        // Scoped so that db is destroyed before removeDatabase, which expects no live handle to
        // the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        server.applyTo(db);
        // The database named as active in the settings, opened on this separate connection rather
        // than the till's own.
        db.setDatabaseName(AppContext::instance()->settings->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString());
        bool matched = false;
        // Set needs an open connection, an update that ran and matched a row, and success from
        // runInTransaction. NoSuchAdministrator needs an open connection, no match and no failure
        // recorded under this name. Anything else is Refused.
        if (openConnection(db) && runInTransaction(db, [&] {
                SqlCall update(db, QStringLiteral("UPDATE tblUsers u JOIN tblRoles r ON u.ROLE_ID = r.ID SET "
                                                  "u.PASSWORD = :form WHERE UPPER(u.LOGIN_NAME) = :login AND "
                                                  "r.NAME = :role"));
                update.bind(QStringLiteral(":form"), form);
                update.bind(QStringLiteral(":login"), loginName.toUpper());
                update.bind(QStringLiteral(":role"), QStringLiteral("ADMINISTRATOR"));
                if (!update.exec())
                    return false;
                // Zero, for example, when the login exists but its role is not ADMINISTRATOR.
                matched = update.matched();
                // Nothing matched: nothing to commit, and nothing was set.
                return matched;
            }))
            outcome = AdministratorPassword::Set;
        else if (db.isOpen() && !matched && !SqlCall::lastFailure(connectionName).isValid())
            outcome = AdministratorPassword::NoSuchAdministrator;
        db.close();
    }
    // Removed only after db has gone out of scope.
    QSqlDatabase::removeDatabase(connectionName);
    return outcome;
}

int administratorCount()
{
    // Counts users whose role is ADMINISTRATOR; -1 means the count could not be read, which is
    // distinct from 0 administrators.
    SqlCall query(inventory(), QStringLiteral("SELECT COUNT(*) FROM tblUsers as u, tblRoles as r "
                                              "WHERE r.NAME = 'ADMINISTRATOR' AND u.ROLE_ID = r.ID"));
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool holdsShopData()
{
    // A batch always belongs to a product.
    SqlCall stock(inventory(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblProducts)"));
    // A failed query or any product row returns true; only an empty product table goes on to the
    // sales check.
    if (!stock.exec() || !stock.next() || stock.value(0).toBool())
        return true;
    const QString sales = AppContext::instance()->settings->value(QLatin1String(ACTIVE_SALES_DB)).toString();
    // With no products and no sales database configured, the shop holds no data.
    if (sales.isEmpty())
        return false;
    // On a connection of its own: the till's sales connection stays closed.
    bool noSales = false;
    // Opens the named sales database with the settings' server login; the lambda returns true in
    // every case.
    withOwnConnection(ServerLogin::fromSettings(), sales, [&noSales](QSqlDatabase& db) {
        SqlCall query(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblSalesTransactions)"));
        // noSales is set only when the query ran and found no row; a failure leaves it false, so
        // the function again answers true.
        noSales = query.exec() && query.next() && !query.value(0).toBool();
        return true;
    });
    return !noSales;
}

Check checkPassword(const QString& userName, const QString& password, LoginResult* result)
{
    SqlCall query(inventory(), QString::fromLatin1(USER_BY_LOGIN));
    query.bind(QStringLiteral(":login"), userName.toUpper());
    if (!query.exec())
        return Check::Unreadable;
    // Every row with the upper-cased name is tried, and the first whose stored form verifies wins.
    while (query.next()) {
        const QString stored = query.value(QStringLiteral("PASSWORD")).toString();
        const PasswordHash::Match match = PasswordHash::verify(stored, password);
        if (match == PasswordHash::Match::No)
            continue;
        fill(query, result);
        // The rewrite runs after fill, and its result does not change the Accepted answer.
        if (match == PasswordHash::Match::YesOldForm)
            replaceOldForm(query.value(QStringLiteral("ID")).toString(), stored, password);
        return Check::Accepted;
    }
    // Also returned for a name with no row, so the caller cannot tell an unknown user from a wrong
    // password.
    return Check::Refused;
}

bool findUser(const QString& userName, LoginResult* result)
{
    SqlCall query(inventory(), QString::fromLatin1(USER_BY_LOGIN));
    query.bind(QStringLiteral(":login"), userName.toUpper());
    // Looks the user up without a password; only the first row is used.
    if (!query.exec() || !query.next())
        return false;
    fill(query, result);
    return true;
}

RecoveryUser recoveryUser(const QString& userName)
{
    RecoveryUser user;
    SqlCall query(inventory(), QStringLiteral("SELECT u.ID, r.NAME FROM tblUsers as u, tblRoles as r "
                                              "WHERE u.ROLE_ID = r.ID AND u.LOGIN_NAME = :login"));
    // Bound as typed, not upper-cased as in checkPassword and findUser.
    query.bind(QStringLiteral(":login"), userName);
    // A failed query and a missing user both leave found false.
    if (query.exec() && query.next()) {
        user.found = true;
        user.userId = query.value(QStringLiteral("ID")).toString();
        user.roleName = query.value(QStringLiteral("NAME")).toString();
    }
    return user;
}

QList<int> permittedModules(const QString& roleId)
{
    QList<int> modules;
    SqlCall query(inventory(), QStringLiteral("SELECT MODULE_ID FROM tblPermissions WHERE ROLE_ID = :role"));
    query.bind(QStringLiteral(":role"), roleId);
    // A failed query returns an empty list, the same as a role with no permissions.
    if (!query.exec())
        return modules;
    while (query.next())
        modules.append(query.value(0).toInt());
    return modules;
}

} // namespace LoginQueries
