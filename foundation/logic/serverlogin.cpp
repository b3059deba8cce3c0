/*
 * Keeps the MySQL server login in the settings, gives it to the database manager, and tries it on
 * short-lived named connections. Each probe opens a connection under a fixed name inside a block
 * and removes it after the block ends, so the name is free for the next probe. mayWriteInventory
 * runs writesInventory's no-op statements on one named database, or on every inventory database
 * the saved login lists. saveServerLogin and ServerLoginInUse reset the manager's open connections
 * before handing it a login.
 */
#include "foundation/logic/serverlogin.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>
#include <functional>

namespace {

// Fixed names: addDatabase under a name already in use replaces that connection, so probes of one
// kind must not nest.
const char kTestConnection[] = "TEST_CONNECTION";
const char kOwnConnection[] = "OWN_CONNECTION";

} // namespace

bool isServerUnreachable(const QSqlError& error)
{
    static const QStringList codes = {QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                      QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("1053")};
    // The code is compared as text; any other code, or an empty one, counts as a refusal in
    // tryServerLogin.
    return codes.contains(error.nativeErrorCode());
}

bool withOwnConnection(const ServerLogin& login, const QString& database,
                       const std::function<bool(QSqlDatabase&)>& use)
{
    bool result = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kOwnConnection));
        login.applyTo(db);
        // An empty name connects to the server without choosing a database, which
        // inventoriesSeenBy relies on.
        db.setDatabaseName(database);
        result = openConnection(db) && use(db);
        db.close();
    }
    // Only after the block: once db has gone out of scope, no QSqlDatabase still refers to the
    // connection that removeDatabase drops.
    QSqlDatabase::removeDatabase(QLatin1String(kOwnConnection));
    return result;
}

namespace {

bool writesInventory(QSqlDatabase& db)
{
    // The server checks each statement's privileges whether or not a row matches.
    // The users and the roles' permissions, and what a shop keeps: its products and stock.
    for (const char* table : {"tblUsers", "tblPermissions", "tblProducts", "tblInventory"}) {
        // WHERE 1 = 0 matches nothing, so nothing changes. The INSERT reads the table into itself,
        // so it needs both read and insert rights. The UPDATE needs an ID column in each table.
        for (const char* statement : {"UPDATE %1 SET ID = ID WHERE 1 = 0", "DELETE FROM %1 WHERE 1 = 0",
                                      "INSERT INTO %1 SELECT * FROM %1 WHERE 1 = 0"}) {
            // The first failure ends the check; all twelve statements (4 tables × 3) must succeed.
            if (!SqlCall(db, QString::fromLatin1(statement).arg(QLatin1String(table))).exec())
                return false;
        }
    }
    return true;
}

// The inventory databases of this program (the version row and the users) that `login` sees.
QStringList inventoriesSeenBy(const ServerLogin& login)
{
    QStringList seen;
    withOwnConnection(login, QString(), [&seen](QSqlDatabase& db) {
        // GROUP BY gives one row per schema, and HAVING COUNT(*) = 2 keeps only the schemas where
        // both table names matched.
        SqlCall query(db, QStringLiteral("SELECT TABLE_SCHEMA FROM information_schema.TABLES WHERE TABLE_NAME IN (?, "
                                         "?) GROUP BY TABLE_SCHEMA HAVING COUNT(*) = 2"));
        query.bind(0, QStringLiteral("tblTillvane")).bind(1, QStringLiteral("tblUsers"));
        if (!query.exec())
            return false;
        while (query.next())
            seen << query.value(0).toString();
        return true;
    });
    // Empty when the connection does not open or the query fails, because the lambda's false is
    // dropped.
    return seen;
}

void useDroppingConnections(const ServerLogin& login)
{
    DatabaseManager* manager = DatabaseManager::instance();
    manager->resetInventoryConnection();
    manager->resetSalesConnection();
    login.useForDatabases();
}

} // namespace

ServerLogin ServerLogin::fromSettings()
{
    const QSettings* settings = AppContext::instance()->settings;
    ServerLogin login;
    // A missing key gives an empty string, which complete() counts as unset for everything but the
    // password.
    login.server = settings->value(QStringLiteral("DB_SERVER")).toString();
    login.port = settings->value(QStringLiteral("DB_PORT")).toString();
    login.user = settings->value(QStringLiteral("DB_USER")).toString();
    login.password = settings->value(QStringLiteral("DB_PASSWORD")).toString();
    return login;
}

void ServerLogin::writeSettings() const
{
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("DB_SERVER"), server);
    settings->setValue(QStringLiteral("DB_PORT"), port);
    settings->setValue(QStringLiteral("DB_USER"), user);
    settings->setValue(QStringLiteral("DB_PASSWORD"), password);
    // The file holds the server's password; it is rewritten with the mode it has.
    settings->sync();
    // Applied after sync, so the file on disk exists; it becomes readable and writable by its
    // owner only.
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

int ServerLogin::portNumber() const
{
    // For example, "3306" gives 3306, while "33o6" and "" give 0.
    return port.toInt(nullptr, 10);
}

bool ServerLogin::complete() const
{
    return !server.isEmpty() && !port.isEmpty() && !user.isEmpty();
}

void ServerLogin::useForDatabases() const
{
    DatabaseManager::instance()->setServerParameters(user, password, portNumber(), server);
}

void ServerLogin::applyTo(QSqlDatabase& db) const
{
    db.setHostName(server);
    db.setPort(portNumber());
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(connectOptions());
}

bool ServerLogin::operator==(const ServerLogin& other) const
{
    // The port is compared as text: "03306" and "3306" differ here but are the same account for
    // sameAccount.
    return server == other.server && port == other.port && user == other.user && password == other.password;
}

ServerReply tryServerLogin(const ServerLogin& login)
{
    ServerReply reply = ServerReply::Accepted;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kTestConnection));
        login.applyTo(db);
        QSqlError failure;
        if (!openConnection(db, &failure)) {
            qDebug().noquote() << failure.databaseText() + QStringLiteral("    ") + failure.driverText();
            // Unreachable is chosen only for the codes isServerUnreachable lists; any other open
            // failure is Refused.
            reply = isServerUnreachable(failure) ? ServerReply::Unreachable : ServerReply::Refused;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kTestConnection));
    return reply;
}

bool testServerLogin(const ServerLogin& login)
{
    return tryServerLogin(login) == ServerReply::Accepted;
}

bool mayWriteInventory(const ServerLogin& login, const QString& database)
{
    // With a name given, only that database is checked.
    if (!database.isEmpty())
        return withOwnConnection(login, database, writesInventory);
    // None chosen: the shop's inventory is one of those the till's own login
    // reaches, and which one can not be told. A login that may write only an
    // inventory of its own (with its own administrator) would otherwise choose
    // that one, to be opened beside the shop's sales through the saved login.
    const ServerLogin saved = ServerLogin::fromSettings();
    // Listed with the saved login, not with `login`, so the candidates are the databases the till
    // itself reaches.
    const QStringList shop = inventoriesSeenBy(saved);
    QStringList refused;
    for (const QString& name : shop) {
        if (!withOwnConnection(login, name, writesInventory))
            refused << name;
    }
    // This also covers an empty list: with 0 seen and 0 refused, the result is false.
    if (refused.size() == shop.size())
        return false;
    if (refused.isEmpty())
        return true;
    // A database dropped meanwhile is no shop's.
    const QStringList still = inventoriesSeenBy(saved);
    // For example, with A and B seen and B refused, the result is true only if B is missing from
    // the second listing.
    return std::none_of(refused.cbegin(), refused.cend(), [&still](const QString& name) { return still.contains(name); });
}

ServerLogin ServerLogin::ofDatabases()
{
    const DatabaseManager* manager = DatabaseManager::instance();
    ServerLogin login;
    login.server = manager->hostName;
    // The number goes back to decimal text, for example 3306 to "3306".
    login.port = QString::number(manager->port);
    login.user = manager->userName;
    login.password = manager->password;
    return login;
}

bool ServerLogin::sameAccount(const ServerLogin& other) const
{
    return server == other.server && portNumber() == other.portNumber() && user == other.user
        && password == other.password;
}

ServerLoginInUse::ServerLoginInUse(const ServerLogin& login)
{
    useDroppingConnections(login);
}

ServerLoginInUse::~ServerLoginInUse()
{
    // The settings are read when the object dies, not when it was made.
    useDroppingConnections(ServerLogin::fromSettings());
}

bool saveServerLogin(const ServerLogin& typed, const ServerLogin& saved)
{
    // Written before the comparison, so the settings are rewritten even when nothing changed.
    typed.writeSettings();
    if (typed == saved)
        return false;

    DatabaseManager* manager = DatabaseManager::instance();
    manager->resetInventoryConnection();
    manager->resetSalesConnection();
    // The server connection is also closed, deleted and marked unopened here, which
    // useDroppingConnections leaves alone.
    if (manager->serverDb) {
        manager->serverDb->close();
        delete manager->serverDb;
        manager->serverDb = nullptr;
    }
    manager->serverOpen = false;
    typed.useForDatabases();
    return true;
}
