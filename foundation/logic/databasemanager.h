#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

class QSqlQuery;

// The options every connection of the program opens with. A long-lived
// connection dropped by the server (timeout, restart, kill) is reconnected by
// the client library on its next statement, outside a transaction (see
// Transaction). Found rows make an UPDATE count the rows it matched, so "no row
// matched" is told apart from "nothing changed". A dead network fails a
// connect or a statement after a timeout instead of blocking the till; a
// connection for long statements (an upgrade's) has the connect timeout only.
QString connectOptions(bool longStatements = false);
// The timeouts of connections opened from now on (by default 5 s to connect,
// 60 s to read or write).
void setConnectionTimeouts(int connectSeconds, int readSeconds);

// The rules every session of an open database's connection starts with, a
// reconnected one too: bounded waits for a row's lock, and for a table's lock
// or the global read lock (3 s each), and strict modes.
void setSessionRules(const QSqlDatabase& db);

// Opens the connection speaking utf8mb4, a reconnected session too: with this
// client library Qt's driver asks for utf8, which holds no character of four
// bytes (the server turns each into '?'). Every connection opens through it.
// A connection that can not take utf8mb4 is closed again, with the reason in
// *failure (if given), as when it could not be opened.
bool openConnection(QSqlDatabase& db, QSqlError* failure = nullptr);

// The active databases' connections by value, for statements of their own.
QSqlDatabase inventory();
QSqlDatabase sales();

// Process-wide owner of the program's MySQL connections: the active inventory
// database ("INVENTORY_DB"), the active sales database ("SALES_DB") and the
// server itself ("MYSQL_SERVER"), with one shared query on each database.
// A database is version-checked (and upgraded) before it is opened. GUI thread only.
class DatabaseManager : public QObject
{
    Q_OBJECT

public:
    static DatabaseManager* instance();

    // Handles, opened on first use and again after a lost connection. A database
    // whose check or open failed is handed out closed until a close or reset,
    // unless the server could not be reached: a request after retryPauseMs
    // tries again, and tells nothing when that fails too.
    QSqlDatabase* inventoryDatabase();
    QSqlDatabase* salesDatabase();
    // The server-level connection; retried on every request until it opens.
    QSqlDatabase* serverDatabase();

    // The shared queries, cleared and set forward-only on every call.
    QSqlQuery* inventoryQuery();
    QSqlQuery* salesQuery();

    // Close the connection and unregister its name.
    void closeInventoryDatabase();
    void closeSalesDatabase();
    // Close the connection and keep its name registered.
    void resetInventoryConnection();
    void resetSalesConnection();

    void setServerParameters(const QString& userName, const QString& password, int port, const QString& hostName);

    // Create a database from the compiled-in scripts and make it the active one.
    // On failure *error holds the reason and the settings are unchanged.
    void createInventoryDatabase(const QString& databaseName, QString* error);
    void createSalesDatabase(const QString& databaseName, QString* error, const QString& firstReceiptNumber);

    // What a database that could not be opened (its check's or connection's
    // failure) is told with: a server that could not be reached, one that
    // answered with an error (refusalText), or no valid database of this version.
    static QString openFailureText(const QString& name, const QSqlError& failure);
    // Whether the server answered with an error (not: could not be reached, or
    // has no such database or table).
    static bool isRefusal(const QSqlError& failure);
    // A server that answered `name` with an error, in the server's own words
    // (a login lacking a right, a failed upgrade step).
    static QString refusalText(const QString& name, const QSqlError& failure);

    // True when the database is of the kind (1 inventory, 2 sales) and at the
    // current version, after upgrading it in place when it is older; otherwise
    // checkFailure holds the failed statement's or connection's error, if any.
    bool checkAndUpgrade(const QString& databaseName, const QString& currentVersion, int kind);
    // While its upgrade steps run (events are served meanwhile), a database's
    // check fails at once with a lost connection's error, to be tried later.
    static bool isBeingUpgraded(const QString& databaseName);

    // Upgrade steps run by checkAndUpgrade on the database being checked; each moves
    // the version row (id versionId) to newVersion by its last statement, and
    // ends the same when run again after it was cut at any statement.
    bool upgradeInventory10To11(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeInventory22To23(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales22To23(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales23To24(QSqlQuery& query, const QString& versionId, const QString& newVersion);
    bool upgradeSales24To25(QSqlQuery& query, const QString& versionId, const QString& newVersion);

    QSqlDatabase* inventoryDb = nullptr;
    QSqlDatabase* salesDb = nullptr;
    QSqlDatabase* serverDb = nullptr;
    QString userName;
    QString password;
    int port = 0;
    QString hostName;
    bool inventoryOpen = false;
    bool salesOpen = false;
    bool serverOpen = false;
    QSqlError checkFailure;
    // The last check's upgrade failed and said why in a box of its own.
    bool upgradeFailureTold = false;
    // The pause before a database the server could not be reached for is asked for again.
    int retryPauseMs = 5000;
    QSqlQuery* sharedInventoryQuery = nullptr;
    QSqlQuery* sharedSalesQuery = nullptr;

    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

signals:
    // Sent after each attempt to open the database: whether it is open now.
    void inventoryStatusChanged(bool open);
    void salesStatusChanged(bool open);

private:
    DatabaseManager() = default;
    ~DatabaseManager();

    QDeadlineTimer inventoryRetry{QDeadlineTimer::Forever};
    QDeadlineTimer salesRetry{QDeadlineTimer::Forever};

    // Gives a connection the manager's user name, password, host name and port.
    void applyLogin(QSqlDatabase& db) const;
    // Checks the database named by the settings key, then adds its connection
    // and opens it when the check passed; with no name there, the connection
    // stays closed without a word. When the check failed for want of the
    // server, *retry expires once a request may try again; quiet: no box then.
    void openDatabase(const QString& connectionName, const QString& settingsKey, const QString& version, int kind,
                      QSqlDatabase** handle, bool* opened, QDeadlineTimer* retry, bool quiet);
    // Reads the version row on the check's connection, tests the kind and runs
    // the upgrade steps from the stored version on.
    bool checkVersion(QSqlDatabase& db, QSqlQuery& query, const QString& currentVersion, int kind);
    // Runs steps rungs of the ladder from firstRung on a thread and a connection
    // of their own while a window says which runs; shows the steps' boxes once
    // all are done, or the step that failed and why.
    bool runLadder(const QSqlDatabase& checked, const QString& versionId, int firstRung, int steps);
    // Runs the statements of a creation script on the server connection, stopping
    // at the first failure.
    bool runCreationScript(const QString& script, QString* error);
    static QString invalidNameText(const QString& name);
};
