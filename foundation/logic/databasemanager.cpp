#include "foundation/logic/databasemanager.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databaseadministration.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <limits>

#include <mysql.h>

namespace {

const char kDriver[] = "QMYSQL";
const char kInventoryConnection[] = "INVENTORY_DB";
const char kSalesConnection[] = "SALES_DB";
const char kServerConnection[] = "MYSQL_SERVER";
const int kCheckAttempts = 3;

QString errorText(const QSqlError& error)
{
    return error.databaseText() + QStringLiteral(" : ") + error.driverText();
}

void logError(const QSqlError& error)
{
    qCWarning(lcSql).noquote() << sqlErrorText(error);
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

QString readScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The statements of a creation script: each ends with ';' at the end of a line;
// lines starting with "--" are comments.
QStringList scriptStatements(const QString& script)
{
    QStringList statements;
    QString statement;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            statements << statement.trimmed().chopped(1);
            statement.clear();
        }
    }
    return statements;
}

} // namespace

// A row lock stays with a session whose till went away until the server
// notices, which may take hours; a table's lock or the global read lock may
// be held as long (a dump, an upgrade on another till). A unit waits for
// either a few seconds, within the wait of a statement a cashier waits for
// (ShortWait), and then fails with its reason rather than a lost answer.
// A text longer than its column, or a number out of its range, fails its
// statement whatever the server's own mode, where a server that is not strict
// would cut it without a word. Every session of the connection, a reconnected
// one too, starts with these.
void setSessionRules(const QSqlDatabase& db)
{
    static const char setting[] = "SET SESSION innodb_lock_wait_timeout = 3, lock_wait_timeout = 3, sql_mode = "
                                  "'STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_AUTO_CREATE_USER,"
                                  "NO_ENGINE_SUBSTITUTION'";
    MYSQL* mysql = clientHandle(db.driver());
    mysql_optionsv(mysql, MYSQL_INIT_COMMAND, setting);
    if (mysql_real_query(mysql, setting, sizeof setting - 1) != 0)
        logError(clientError(mysql, QStringLiteral("The session's rules could not be set")));
}

bool openConnection(QSqlDatabase& db, QSqlError* failure)
{
    QSqlError error;
    if (db.open()) {
        // The client library reconnects in the character set the handle holds.
        MYSQL* mysql = clientHandle(db.driver());
        if (mysql_set_character_set(mysql, "utf8mb4") == 0)
            return true;
        error = clientError(mysql, QStringLiteral("The connection's character set could not be set"),
                            QSqlError::ConnectionError);
        db.close();
    } else {
        error = db.lastError();
    }
    if (failure)
        *failure = error;
    return false;
}

QString DatabaseManager::invalidNameText(const QString& name)
{
    return tr("'%1' is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, "
              "the digits 0 to 9 and '_'.")
        .arg(name);
}

namespace {

int connectTimeout = 5;
int readTimeout = 60;

} // namespace

void setConnectionTimeouts(int connectSeconds, int readSeconds)
{
    connectTimeout = connectSeconds;
    readTimeout = readSeconds;
}

QString connectOptions(bool longStatements)
{
    const QString options = QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_FOUND_ROWS;MYSQL_OPT_CONNECT_TIMEOUT=%1")
                                .arg(connectTimeout);
    if (longStatements)
        return options;
    return options + QStringLiteral(";MYSQL_OPT_READ_TIMEOUT=%1;MYSQL_OPT_WRITE_TIMEOUT=%1").arg(readTimeout);
}

QSqlDatabase inventory()
{
    return *DatabaseManager::instance()->inventoryDatabase();
}

QSqlDatabase sales()
{
    return *DatabaseManager::instance()->salesDatabase();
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
    // A server that could not be reached is asked again after a pause, without a second box.
    const bool retrying = inventoryRetry.hasExpired();
    if ((inventoryOpen && !inventoryDb->isOpen()) || retrying)
        resetInventoryConnection();
    if (!inventoryDb) {
        openDatabase(QString::fromLatin1(kInventoryConnection), QString::fromLatin1(ACTIVE_INVENTORY_DB),
                     QString::fromLatin1(INVENTORY_DB_VERSION), 1,
                     &inventoryDb, &inventoryOpen, &inventoryRetry, retrying);
        emit inventoryStatusChanged(inventoryOpen);
    }
    return inventoryDb;
}

QSqlDatabase* DatabaseManager::salesDatabase()
{
    // A server that could not be reached is asked again after a pause, without a second box.
    const bool retrying = salesRetry.hasExpired();
    if ((salesOpen && !salesDb->isOpen()) || retrying)
        resetSalesConnection();
    if (!salesDb) {
        openDatabase(QString::fromLatin1(kSalesConnection), QString::fromLatin1(ACTIVE_SALES_DB),
                     QString::fromLatin1(SALES_DB_VERSION), 2, &salesDb,
                     &salesOpen, &salesRetry, retrying);
        emit salesStatusChanged(salesOpen);
    }
    return salesDb;
}

void DatabaseManager::openDatabase(const QString& connectionName, const QString& settingsKey, const QString& version,
                                   int kind, QSqlDatabase** handle, bool* opened, QDeadlineTimer* retry, bool quiet)
{
    const QString name = AppContext::instance()->settings->value(settingsKey).toString();
    // None chosen: a closed handle, and no box about a database that does not exist.
    if (name.isEmpty()) {
        if (QSqlDatabase::contains(connectionName))
            QSqlDatabase::removeDatabase(connectionName);
        *handle = new QSqlDatabase(QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connectionName));
        *opened = false;
        return;
    }
    // Its upgrade runs now, its window showing: asked for again later.
    if (isBeingUpgraded(name)) {
        if (QSqlDatabase::contains(connectionName))
            QSqlDatabase::removeDatabase(connectionName);
        *handle = new QSqlDatabase(QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connectionName));
        *opened = false;
        *retry = QDeadlineTimer(retryPauseMs);
        return;
    }
    // A check that met a dropped connection or a conflict with another till's
    // writes runs again before the database counts as unusable.
    bool usable = false;
    for (int attempt = 0; attempt < kCheckAttempts && !usable; ++attempt) {
        if (attempt > 0)
            QThread::msleep(500);
        usable = checkAndUpgrade(name, version, kind);
        if (!usable && !isConnectionLost(checkFailure) && !isDeadlock(checkFailure))
            break;
    }
    // Timers run while the check's busy box shows; one of them may have asked for
    // this database and opened it meanwhile.
    if (*handle)
        return;

    // A reset leaves the name registered; the new connection takes its place.
    if (QSqlDatabase::contains(connectionName))
        QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase* db = new QSqlDatabase(QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connectionName));
    *handle = db;
    db->setDatabaseName(name);
    applyLogin(*db);
    QSqlError openFailure;
    *opened = usable && openConnection(*db, &openFailure);
    if (*opened) {
        setSessionRules(*db);
        return;
    }
    const QSqlError failure = usable ? openFailure : checkFailure;
    if (failure.isValid())
        logError(failure);
    if (!usable && !quiet && !upgradeFailureTold)
        UserNotice::inform(nullptr, tr("Error"), openFailureText(name, failure));
    // A server that could not be reached is tried again by a request after a
    // pause (set after the box: requests while it shows get the closed
    // handle); a database it refused is handed out closed until a close or reset.
    if (isConnectionLost(failure) || isDeadlock(failure))
        *retry = QDeadlineTimer(retryPauseMs);
}

bool DatabaseManager::isRefusal(const QSqlError& failure)
{
    // A database or table that is not there makes no valid database of this version.
    static const QStringList missing = {QStringLiteral("1049"), QStringLiteral("1146")};
    return failure.isValid() && !isServerUnreachable(failure) && !isConnectionLost(failure)
        && !missing.contains(failure.nativeErrorCode());
}

QString DatabaseManager::openFailureText(const QString& name, const QSqlError& failure)
{
    if (isRefusal(failure))
        return refusalText(name, failure);
    if (!isServerUnreachable(failure) && !isConnectionLost(failure))
        return tr("'%1' is not a valid database for this version. Select a valid database for this version, or "
                  "create a new.")
            .arg(name);
    return tr("Can not connect to '%1'").arg(name)
        + tr(" Please make sure MySql server is running. Select a valid database for this version, or create a new.");
}

QString DatabaseManager::refusalText(const QString& name, const QSqlError& failure)
{
    // The server's own words: which right a login lacks, which upgrade step failed and why.
    const QString words = failure.databaseText().isEmpty() ? failure.driverText() : failure.databaseText();
    return tr("The database server is running, but it refused '%1': %2").arg(name, words);
}

QSqlDatabase* DatabaseManager::serverDatabase()
{
    if (serverOpen)
        return serverDb;
    if (serverDb) {
        serverDb->close();
        delete serverDb;
        QSqlDatabase::removeDatabase(QString::fromLatin1(kServerConnection));
    }
    serverDb = new QSqlDatabase(
        QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), QString::fromLatin1(kServerConnection)));
    applyLogin(*serverDb);
    if (userName.isEmpty() || password.isEmpty() || hostName.isEmpty() || port == 0)
        serverDb->setDatabaseName(QStringLiteral("NO LOGIN CREDENTIALS SET"));
    QSqlError failure;
    serverOpen = openConnection(*serverDb, &failure);
    if (!serverOpen)
        logError(failure);
    return serverDb;
}

QSqlQuery* DatabaseManager::inventoryQuery()
{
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
    inventoryRetry = QDeadlineTimer(QDeadlineTimer::Forever);
}

void DatabaseManager::resetSalesConnection()
{
    dropHandle(salesDb, sharedSalesQuery);
    salesOpen = false;
    salesRetry = QDeadlineTimer(QDeadlineTimer::Forever);
}

void DatabaseManager::applyLogin(QSqlDatabase& db) const
{
    db.setUserName(userName);
    db.setPassword(password);
    db.setHostName(hostName);
    db.setPort(port);
    db.setConnectOptions(connectOptions());
}

void DatabaseManager::setServerParameters(const QString& userName, const QString& password, int port,
                                          const QString& hostName)
{
    const bool changed =
        userName != this->userName || password != this->password || port != this->port || hostName != this->hostName;
    this->userName = userName;
    this->password = password;
    this->port = port;
    this->hostName = hostName;
    // The server connection belongs to the old login: the next use opens one with the new.
    if (changed && serverOpen) {
        serverDb->close();
        serverOpen = false;
    }
}

void DatabaseManager::createInventoryDatabase(const QString& databaseName, QString* error)
{
    if (!isValidDatabaseName(databaseName)) {
        *error = invalidNameText(databaseName);
        return;
    }
    QString script = readScript(QStringLiteral(":/resources/docs/pro_mysql_inventory_db_script.sql"));
    script.replace(QStringLiteral("TillvaneInventory"), databaseName);
    if (runCreationScript(script, error))
        AppContext::instance()->settings->setValue(QString::fromLatin1(ACTIVE_INVENTORY_DB), databaseName);
}

void DatabaseManager::createSalesDatabase(const QString& databaseName, QString* error,
                                          const QString& firstReceiptNumber)
{
    if (!isValidDatabaseName(databaseName)) {
        *error = invalidNameText(databaseName);
        return;
    }
    // The number becomes the AUTO_INCREMENT of the INT receipt id column.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    const qint64 firstReceipt = firstReceiptNumber.toLongLong();
    if (!digits.match(firstReceiptNumber).hasMatch() || firstReceipt > std::numeric_limits<qint32>::max()) {
        *error = tr("The first receipt number '%1' is not valid. Please enter a whole number of digits only, not "
                    "above %2.")
                     .arg(firstReceiptNumber)
                     .arg(std::numeric_limits<qint32>::max());
        return;
    }
    QString script = readScript(QStringLiteral(":/resources/docs/pro_mysql_sales_db_script.sql"));
    script.replace(QStringLiteral("tillvanesales"), databaseName);
    script.replace(QStringLiteral("RECEIPT_NO_OFFSET"), QString::number(firstReceipt));
    if (runCreationScript(script, error))
        AppContext::instance()->settings->setValue(QString::fromLatin1(ACTIVE_SALES_DB), databaseName);
}

bool DatabaseManager::runCreationScript(const QString& script, QString* error)
{
    const QStringList statements = scriptStatements(script);
    if (statements.isEmpty()) {
        *error = tr("The database creation script could not be read.");
        return false;
    }
    QSqlDatabase* server = serverDatabase();
    if (!serverOpen) {
        *error = errorText(server->lastError());
        return false;
    }
    QSqlQuery query(*server);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            *error = errorText(query.lastError());
            logError(query.lastError());
            // The script relaxed the session's checks and modes; a fresh session
            // restores them for whatever runs next on the server connection.
            query.clear();
            server->close();
            serverOpen = false;
            return false;
        }
    }
    error->clear();
    return true;
}
