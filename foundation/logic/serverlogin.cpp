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

const char kTestConnection[] = "TEST_CONNECTION";
const char kOwnConnection[] = "OWN_CONNECTION";

// The client library's codes for a server it could not talk to: no socket, no
// host, a dropped or timed-out connection, a server shutting down.
bool unreachable(const QSqlError& error)
{
    static const QStringList codes = {QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                      QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("1053")};
    return codes.contains(error.nativeErrorCode());
}

} // namespace

bool withOwnConnection(const ServerLogin& login, const QString& database,
                       const std::function<bool(QSqlDatabase&)>& use)
{
    bool result = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kOwnConnection));
        login.applyTo(db);
        db.setDatabaseName(database);
        result = db.open() && use(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kOwnConnection));
    return result;
}

namespace {

bool writesUsersAndPermissions(QSqlDatabase& db)
{
    // The server checks each statement's privileges whether or not a row matches.
    for (const char* table : {"tblUsers", "tblPermissions"}) {
        for (const char* statement : {"UPDATE %1 SET ID = ID WHERE 1 = 0", "DELETE FROM %1 WHERE 1 = 0",
                                      "INSERT INTO %1 SELECT * FROM %1 WHERE 1 = 0"}) {
            if (!SqlCall(db, QString::fromLatin1(statement).arg(QLatin1String(table))).exec())
                return false;
        }
    }
    return true;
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
    QFile::setPermissions(settings->fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

int ServerLogin::portNumber() const
{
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
    return server == other.server && port == other.port && user == other.user && password == other.password;
}

ServerReply tryServerLogin(const ServerLogin& login)
{
    ServerReply reply = ServerReply::Accepted;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QLatin1String(kTestConnection));
        login.applyTo(db);
        if (!db.open()) {
            qDebug().noquote() << db.lastError().databaseText() + QStringLiteral("    ") + db.lastError().driverText();
            reply = unreachable(db.lastError()) ? ServerReply::Unreachable : ServerReply::Refused;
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
    if (!database.isEmpty())
        return withOwnConnection(login, database, writesUsersAndPermissions);
    QStringList seen;
    withOwnConnection(login, QString(), [&seen](QSqlDatabase& db) {
        SqlCall query(db, QStringLiteral("SELECT TABLE_SCHEMA FROM information_schema.TABLES WHERE TABLE_NAME IN (?, "
                                         "?) GROUP BY TABLE_SCHEMA HAVING COUNT(*) = 2"));
        query.bind(0, QStringLiteral("tblTillvane")).bind(1, QStringLiteral("tblUsers"));
        if (!query.exec())
            return false;
        while (query.next())
            seen << query.value(0).toString();
        return true;
    });
    return std::any_of(seen.cbegin(), seen.cend(), [&login](const QString& name) {
        return withOwnConnection(login, name, writesUsersAndPermissions);
    });
}

ServerLoginInUse::ServerLoginInUse(const ServerLogin& login)
{
    useDroppingConnections(login);
}

ServerLoginInUse::~ServerLoginInUse()
{
    useDroppingConnections(ServerLogin::fromSettings());
}

bool saveServerLogin(const ServerLogin& typed, const ServerLogin& saved)
{
    typed.writeSettings();
    if (typed == saved)
        return false;

    DatabaseManager* manager = DatabaseManager::instance();
    manager->resetInventoryConnection();
    manager->resetSalesConnection();
    if (manager->serverDb) {
        manager->serverDb->close();
        delete manager->serverDb;
        manager->serverDb = nullptr;
    }
    manager->serverOpen = false;
    typed.useForDatabases();
    return true;
}
