#include "foundation/logic/serverlogin.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"

#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

const char kTestConnection[] = "TEST_CONNECTION";

// The client library's codes for a server it could not talk to: no socket, no
// host, a dropped or timed-out connection, a server shutting down.
bool unreachable(const QSqlError& error)
{
    static const QStringList codes = {QStringLiteral("2002"), QStringLiteral("2003"), QStringLiteral("2005"),
                                      QStringLiteral("2006"), QStringLiteral("2013"), QStringLiteral("1053")};
    return codes.contains(error.nativeErrorCode());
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
