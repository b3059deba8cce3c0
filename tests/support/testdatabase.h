#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct ServerParameters
{
    QString host;
    int port = 0;
    QString user;
    QString password;
};

// A uniquely named, throw-away database on the private test server, dropped when
// the object goes. Tests that need the server fail when it cannot be reached.
class TestDatabase
{
public:
    explicit TestDatabase(const QString& prefix = QStringLiteral("t"));
    ~TestDatabase();

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The private server's parameters from TILLVANE_TEST_DB_HOST, _PORT, _USER and _PASSWORD.
    static ServerParameters server();
    // Writes "DB_SERVER", "DB_PORT", "DB_USER" and "DB_PASSWORD" of the private
    // server into the application context's settings.
    static void useServerSettings();
    // A connection of its own to the server, without a database.
    static QSqlDatabase serverConnection();

    QString name() const { return m_name; }
    // Creates the (empty) database; false with lastError() when that failed.
    bool create();
    // A connection of its own on this database.
    QSqlDatabase connection();
    // Runs one statement on connection().
    bool exec(const QString& sql);
    // Runs a file of statements separated by ';' at line ends (comments with --).
    bool execFile(const QString& path);
    QString lastError() const { return m_lastError; }

private:
    QString m_name;
    QString m_connectionName;
    QString m_lastError;
    bool m_created = false;
};

// Every row of a statement with its columns joined by '|' (NULL shows as "NULL");
// a failed statement gives one row with its error.
QStringList rows(QSqlDatabase db, const QString& sql, const QVariantList& values = {});

// The rows the server has sent on the connection's session so far (each call
// adds the one row of its own question).
qint64 rowsSent(QSqlDatabase db);
