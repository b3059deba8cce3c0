#pragma once

#include <QString>

class QSqlDatabase;

// The login to the MySQL server that holds both databases, as the settings keep it
// ("DB_SERVER", "DB_PORT", "DB_USER", "DB_PASSWORD", all text).
struct ServerLogin
{
    QString server;
    QString port;
    QString user;
    QString password;

    static ServerLogin fromSettings();
    void writeSettings() const;

    // The port as a base-10 number, 0 when it is not one.
    int portNumber() const;
    // Server, port and user are set; an empty password counts as complete.
    bool complete() const;
    // Makes this the login the database manager connects with.
    void useForDatabases() const;
    // A connection of its own connects with this login, as the program's do.
    void applyTo(QSqlDatabase& db) const;

    bool operator==(const ServerLogin& other) const;
    bool operator!=(const ServerLogin& other) const { return !(*this == other); }
};

// How a server answered a login: it let it in, refused it, or could not be
// reached (nothing listens, no route, a timeout).
enum class ServerReply { Accepted, Refused, Unreachable };

// Tries the login on a throw-away connection "TEST_CONNECTION" (no database),
// which is removed again. The database manager is not touched.
ServerReply tryServerLogin(const ServerLogin& login);
bool testServerLogin(const ServerLogin& login);

// Writes `typed` to the settings. When it differs from `saved`, the database
// manager's connections are dropped and it gets the new login, so the next
// database access reconnects with it. Returns whether it differed.
bool saveServerLogin(const ServerLogin& typed, const ServerLogin& saved);

