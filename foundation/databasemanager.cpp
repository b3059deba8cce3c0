/*
 * Keeps one process-wide set of three named QMYSQL connections: inventory, sales and a bare server
 * login. The inventory and sales connections open on first request, using the credentials stored
 * by setServerParameters(), so those must be set first. A flag per connection records whether it
 * opened. A connection that opened and was later found closed is dropped and rebuilt on the next
 * request. Each database also has one shared forward-only query, which is reused on every request
 * and deleted before its connection whenever that connection is reset.
 */
#include "foundation/databasemanager.h"

#include "foundation/appcontext.h"
#include "foundation/constants.h"
#include "shell/mainwindow.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QMessageBox>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const char kDriver[] = "QMYSQL";
const char kInventoryConnection[] = "INVENTORY_DB";
const char kSalesConnection[] = "SALES_DB";
const char kServerConnection[] = "MYSQL_SERVER";

void logError(const QSqlError& error)
{
    qDebug().noquote() << error.databaseText() + QStringLiteral("    ") + error.driverText();
}

// Closes a handle and its shared query and clears the pointers.
void dropHandle(QSqlDatabase*& db, QSqlQuery*& query)
{
    delete query;
    query = nullptr;
    if (db)
        db->close();
    delete db;
    db = nullptr;
}

} // namespace

// The salt is appended and the bytes are cut at the first NUL. The raw MD5 digest, not hex, is
// also cut at its first zero byte and then read as UTF-8.
QString hashPassword(const QString& text)
{
    QByteArray bytes = (text + QString::fromLatin1(PASSWORD_SALT)).toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    const int digestZero = digest.indexOf('\0');
    if (digestZero >= 0)
        digest.truncate(digestZero);
    return QString::fromUtf8(digest);
}

DatabaseManager* DatabaseManager::instance()
{
    // A function-local static is destroyed at process exit, after main returned.
    static DatabaseManager manager;
    return &manager;
}

DatabaseManager::~DatabaseManager()
{
    resetInventoryConnection();
    resetSalesConnection();
    if (serverDb)
        serverDb->close();
    delete serverDb;
    serverDb = nullptr;
    serverOpen = false;
}

QSqlDatabase* DatabaseManager::inventoryDatabase()
{
    // inventoryOpen is set only together with a live handle, so the pointer is valid here. A
    // handle that opened and has since closed is discarded, and a new one is built below.
    if (inventoryOpen && !inventoryDb->isOpen())
        resetInventoryConnection();
    // A handle that failed to open stays in place with inventoryOpen false and is returned as it
    // is; it is not retried until it is reset. The status window is updated only when a handle is
    // created.
    if (!inventoryDb) {
        inventoryDb = openDatabase(QString::fromLatin1(kInventoryConnection), QString::fromLatin1(ACTIVE_INVENTORY_DB),
                                   QStringLiteral("No Active Inventory Database"), QString::fromLatin1(INVENTORY_DB_VERSION), 1,
                                   &inventoryOpen);
        if (statusWindow)
            statusWindow->setInventoryDbStatus(inventoryOpen);
    }
    return inventoryDb;
}

QSqlDatabase* DatabaseManager::salesDatabase()
{
    // Same rule as for inventory: a handle that opened and has since closed is discarded and
    // rebuilt.
    if (salesOpen && !salesDb->isOpen())
        resetSalesConnection();
    if (!salesDb) {
        salesDb = openDatabase(QString::fromLatin1(kSalesConnection), QString::fromLatin1(ACTIVE_SALES_DB),
                               QStringLiteral("No Active Sales Database"), QString::fromLatin1(SALES_DB_VERSION), 2, &salesOpen);
        if (statusWindow)
            statusWindow->setSalesDbStatus(salesOpen);
    }
    return salesDb;
}

QSqlDatabase* DatabaseManager::openDatabase(const QString& connectionName, const QString& settingsKey,
                                            const QString& fallbackName, const QString& version, int kind,
                                            bool* opened)
{
    // The credentials are copied into the handle at creation, so later calls to
    // setServerParameters() do not reach it.
    auto* db = new QSqlDatabase(QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connectionName));
    QString name = AppContext::instance()->settings->value(settingsKey).toString();
    if (name.isEmpty())
        name = fallbackName;
    db->setDatabaseName(name);
    db->setUserName(userName);
    db->setPassword(password);
    db->setHostName(hostName);
    db->setPort(port);
    // When checkAndUpgrade() refuses the database, the user is told and a handle that was never
    // opened is returned. The caller still receives a non-null pointer, with *opened false.
    if (!checkAndUpgrade(name, version, kind)) {
        QMessageBox::information(AppContext::instance()->mainWindow, tr("Error"),
                                 tr("Can not connect to '%1'").arg(name)
                                     + tr(" Please make sure MySql server is running. Select a valid database for "
                                          "this version, or create a new."),
                                 QMessageBox::Ok);
        *opened = false;
        return db;
    }
    *opened = db->open();
    if (!*opened)
        logError(db->lastError());
    return db;
}

QSqlDatabase* DatabaseManager::serverDatabase()
{
    // Only an open server handle is reused; any other is removed from the registry, closed and
    // rebuilt with the current credentials.
    if (serverOpen)
        return serverDb;
    if (serverDb) {
        QSqlDatabase::removeDatabase(QString::fromLatin1(kServerConnection));
        serverDb->close();
        delete serverDb;
    }
    serverDb = new QSqlDatabase(
        QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), QString::fromLatin1(kServerConnection)));
    serverDb->setUserName(userName);
    serverDb->setPassword(password);
    serverDb->setHostName(hostName);
    serverDb->setPort(port);
    // With any credential missing or the port at zero, the connection names a placeholder database
    // instead of none.
    if (userName.isEmpty() || password.isEmpty() || hostName.isEmpty() || port == 0)
        serverDb->setDatabaseName(QStringLiteral("NO LOGIN CREDENTIALS SET"));
    serverOpen = serverDb->open();
    if (!serverOpen)
        logError(serverDb->lastError());
    return serverDb;
}

QSqlQuery* DatabaseManager::inventoryQuery()
{
    // The query is bound to the first handle seen. clear() drops the previous caller's results, so
    // each caller must finish with it before anyone asks again.
    if (!sharedInventoryQuery)
        sharedInventoryQuery = new QSqlQuery(*inventoryDatabase());
    sharedInventoryQuery->clear();
    sharedInventoryQuery->setForwardOnly(true);
    return sharedInventoryQuery;
}

QSqlQuery* DatabaseManager::salesQuery()
{
    if (!sharedSalesQuery)
        sharedSalesQuery = new QSqlQuery(*salesDatabase());
    sharedSalesQuery->clear();
    sharedSalesQuery->setForwardOnly(true);
    return sharedSalesQuery;
}

void DatabaseManager::closeInventoryDatabase()
{
    resetInventoryConnection();
    // Unlike a reset, closing also removes the connection name from Qt's registry.
    QSqlDatabase::removeDatabase(QString::fromLatin1(kInventoryConnection));
}

void DatabaseManager::closeSalesDatabase()
{
    resetSalesConnection();
    QSqlDatabase::removeDatabase(QString::fromLatin1(kSalesConnection));
}

void DatabaseManager::resetInventoryConnection()
{
    dropHandle(inventoryDb, sharedInventoryQuery);
    inventoryOpen = false;
}

void DatabaseManager::resetSalesConnection()
{
    dropHandle(salesDb, sharedSalesQuery);
    salesOpen = false;
}

void DatabaseManager::setServerParameters(const QString& userName, const QString& password, int port,
                                          const QString& hostName)
{
    // Only stored here; connections that already exist keep their old values until they are reset.
    this->userName = userName;
    this->password = password;
    this->port = port;
    this->hostName = hostName;
}

void DatabaseManager::createInventoryDatabase(const QString& databaseName, QString* error)
{
    // The name is ignored and an error is always returned.
    Q_UNUSED(databaseName)
    *error = QStringLiteral("not available yet");
}

void DatabaseManager::createSalesDatabase(const QString& databaseName, QString* error,
                                          const QString& firstReceiptNumber)
{
    // Both arguments are ignored and an error is always returned.
    Q_UNUSED(databaseName)
    Q_UNUSED(firstReceiptNumber)
    *error = QStringLiteral("not available yet");
}
