#pragma once

#include <QString>

#include <functional>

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
    // The login the database manager connects with now.
    static ServerLogin ofDatabases();
    // The same server, port (as a number), user and password.
    bool sameAccount(const ServerLogin& other) const;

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

class QSqlError;

// The client library's codes for a server it could not talk to: no socket, no
// host, a dropped or timed-out connection, a server shutting down.
bool isServerUnreachable(const QSqlError& error);

// How a server answered a login: it let it in, refused it, or could not be
// reached (nothing listens, no route, a timeout).
enum class ServerReply { Accepted, Refused, Unreachable };

// Tries the login on a throw-away connection "TEST_CONNECTION" (no database),
// which is removed again. The database manager is not touched.
ServerReply tryServerLogin(const ServerLogin& login);
bool testServerLogin(const ServerLogin& login);

// Runs `use` on a connection of its own ("OWN_CONNECTION") with the login, to
// `database` (none when empty), which is removed again; false when it did not
// open, otherwise what `use` returned.
bool withOwnConnection(const ServerLogin& login, const QString& database,
                       const std::function<bool(QSqlDatabase&)>& use);

// Whether the server lets `login` change the users, the roles' permissions, the
// products and the stock of the inventory database `database`; with no name,
// of every inventory database of this program that the saved login sees (the
// shop's, whichever it is), and there is at least one. Asked with statements
// that match no row, so nothing changes.
bool mayWriteInventory(const ServerLogin& login, const QString& database);

// For its lifetime the database manager connects with `login`, and with the
// saved login again afterwards; the open connections are dropped both times,
// so no work of the one runs through the other.
class ServerLoginInUse
{
public:
    explicit ServerLoginInUse(const ServerLogin& login);
    ~ServerLoginInUse();
    ServerLoginInUse(const ServerLoginInUse&) = delete;
    ServerLoginInUse& operator=(const ServerLoginInUse&) = delete;
};

// Writes `typed` to the settings. When it differs from `saved`, the database
// manager's connections are dropped and it gets the new login, so the next
// database access reconnects with it. Returns whether it differed.
bool saveServerLogin(const ServerLogin& typed, const ServerLogin& saved);

