#pragma once

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

class FetchedRow;
class QSqlDriver;
struct st_mysql;
struct st_mysql_stmt;

Q_DECLARE_LOGGING_CATEGORY(lcSql)

// One bound statement on one connection: prepared once, run as often as the
// caller binds new values, and prepared again when the connection was
// reconnected since (the server forgot the statement with the old session). A failure is written to the log under the call's
// category with the server's text and the statement, and is remembered for the
// connection, so that a transaction can tell a deadlock or a lost connection
// from any other failure. On a connection whose answer another thread awaits
// (isWaitingForOutcome) it fails at once with stillWaitingError(), as
// DirectCall and EarlyCall do.
//
// Connections open with found rows, so rowsAffected() of an UPDATE counts the
// rows it matched, changed or not: matched() false means no row was there.
class SqlCall
{
public:
    SqlCall(const QSqlDatabase& db, const QString& statement, const QLoggingCategory& category = lcSql());

    SqlCall& bind(const QString& placeholder, const QVariant& value);
    // The value of the position-th '?' (from 0).
    SqlCall& bind(int position, const QVariant& value);
    bool exec();

    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    QVariant value(const QString& name) const { return m_query.value(name); }
    int rowsAffected() const { return m_query.numRowsAffected(); }
    bool matched() const { return rowsAffected() > 0; }
    qint64 insertId() const { return m_query.lastInsertId().toLongLong(); }
    // The next row an INSERT ... RETURNING sent back. Qt's driver knows a
    // statement's rows from its preparation, where the server announces none
    // for these, and leaves them unread. Values as DirectCall gives them. The
    // server may fail the statement while it sends them: false, and error() says why.
    bool nextReturned();
    QVariant returnedValue(int column) const { return m_returned.value(column); }
    // Frees the result so the connection can run the next statement.
    void finish() { m_query.finish(); }

    QSqlError error() const { return m_returnedError.isValid() ? m_returnedError : m_query.lastError(); }
    // The server's and the driver's text of the last failure.
    QString failureText() const;
    QSqlQuery& query() { return m_query; }

    // The last failure of any call on the named connection since it was
    // cleared; a Transaction commits no unit that saw one. A unit that handled
    // a failure on purpose (a duplicate code it then avoids) clears it.
    static QSqlError lastFailure(const QString& connectionName);
    static void clearLastFailure(const QString& connectionName);

private:
    // Runs the prepared statement; one of an open unit serves the window while it waits.
    bool run();
    bool fail();
    void remember(const QSqlError& error);
    static bool isOfOldSession(const QSqlError& error);
    bool prepare();
    bool prepareAgain();
    // The server session the statement was prepared on.
    unsigned long session() const;

    QSqlQuery m_query;
    QVariantList m_returned;
    QSqlError m_returnedError;
    QString m_connection;
    QString m_statement;
    bool m_prepared = false;
    bool m_deferred = false; // made while the connection's answer was awaited
    unsigned long m_session = 0;
    const QLoggingCategory& m_category;
};

// One bound statement prepared and run in a single round trip by the client
// library: Qt's driver resets a prepared statement on the server before each
// run, a round trip of its own, which a till far from its server waits for on
// every scan. Values are bound in the order of the statement's '?'; a failure
// is logged and remembered for the connection as SqlCall's are. Outside a
// unit, a call that finds its connection lost opens it again (trying for up
// to ShortWait::kSeconds while the server drops or refuses the new one) and
// runs once more: for reads and the session's own values, which may run twice.
class DirectCall
{
public:
    DirectCall(const QSqlDatabase& db, const QByteArray& statement, const QLoggingCategory& category = lcSql());
    ~DirectCall();
    DirectCall(const DirectCall&) = delete;
    DirectCall& operator=(const DirectCall&) = delete;

    DirectCall& bind(const QVariant& value);
    // Rows come from the server as next() asks for them rather than all at
    // exec(): a reader of a million rows holds one at a time. The connection
    // runs no other statement until the last row is read.
    void setStreamed(bool streamed) { m_streamed = streamed; }
    // Values typed as Qt's driver types them (a null of its column's type, an
    // int or a short, a double of a decimal, a QDate): for rows that code
    // written for QSqlQuery's values uses. Set before exec().
    void setQtTypes(bool qtTypes) { m_qtTypes = qtTypes; }
    bool exec();
    // The next row of the result; its values are integers, doubles, texts or
    // null (or of Qt's types, above). False at the end, or when the rows broke
    // off (error() says why).
    bool next();
    // Built when asked for: a reader of a few of many columns converts those alone.
    QVariant value(int column) const;
    // The result's columns, named and typed as Qt's driver types them (as the
    // values are with setQtTypes()); empty before exec().
    QSqlRecord record() const;
    QSqlError error() const { return m_error; }

private:
    bool run(st_mysql* mysql);
    bool fail();
    void close();

    QSqlDatabase m_db;
    QByteArray m_statement;
    QVariantList m_values;
    std::unique_ptr<FetchedRow> m_row; // bound to m_stmt at its first row
    st_mysql_stmt* m_stmt = nullptr;
    bool m_streamed = false;
    bool m_qtTypes = false;
    QSqlError m_error;
    const QLoggingCategory& m_category;
};

// A statement without values, sent to the server as it is made and answered
// when asked: the server works on it while the caller builds a screen. Until
// the answer is read (givesRow(), or the call's end) the connection runs
// nothing else, so the caller runs no statement in between. An answer that
// does not come, the connection lost meanwhile, is asked for again as a
// DirectCall, which opens the connection again outside a unit.
class EarlyCall
{
public:
    EarlyCall(const QSqlDatabase& db, const QByteArray& statement);
    ~EarlyCall();
    EarlyCall(const EarlyCall&) = delete;
    EarlyCall& operator=(const EarlyCall&) = delete;

    // Whether the statement gave a row; false too when it failed (error()
    // says why), which is logged and remembered as a DirectCall's failure is.
    bool givesRow();
    QSqlError error() const { return m_error; }

private:
    bool readAnswer();
    bool askAgain();

    QSqlDatabase m_db;
    QByteArray m_statement;
    st_mysql* m_waiting = nullptr; // the connection, while the answer is on its way
    bool m_answered = false;
    bool m_row = false;
    QSqlError m_error;
};

// While it lives, statements on the connection that a cashier waits for give
// up on a server that does not answer after a few seconds, rather than after
// the connection's own read timeout; on a session opened again meanwhile too.
class ShortWait
{
public:
    explicit ShortWait(const QSqlDatabase& db);
    explicit ShortWait(const QSqlDriver* driver);
    ~ShortWait();
    ShortWait(const ShortWait&) = delete;
    ShortWait& operator=(const ShortWait&) = delete;

    static const unsigned int kSeconds = 5;

private:
    void apply(unsigned int readSeconds, unsigned int writeSeconds);

    st_mysql* m_mysql;
    unsigned int m_readSeconds = 0;
    unsigned int m_writeSeconds = 0;
};

// The client library's handle of an open QMYSQL connection; null for another driver.
st_mysql* clientHandle(const QSqlDriver* driver);
// Whether the client library reconnects a dropped connection by itself on its
// next statement; on for the program's connections except during a unit.
bool reconnectsItself(st_mysql* mysql);
void setReconnect(st_mysql* mysql, bool on);
// The error the client library holds for the connection, as Qt's driver reports one.
QSqlError clientError(st_mysql* mysql, const QString& what, QSqlError::ErrorType type = QSqlError::StatementError);

// Stops on the server the statement that runs on the connection of this id
// (KILL QUERY, sent on from, another connection); the connection stays. False
// when the server refused.
bool stopStatementOf(unsigned long connectionId, const QSqlDatabase& from);
// The same from a connection opened for it, a copy of busy's settings: for a
// connection whose own thread waits for rows that are no longer wanted.
bool stopStatementOf(const QSqlDatabase& busy);

// The connection's database name quoted as an identifier, for a statement that
// reads it from a connection to the other database of the pair.
QString quotedDatabaseName(const QSqlDatabase& db);

// "?, ?, ?": count placeholders, for an IN list.
QString placeholderList(int count);
// "(?, ?), (?, ?)": rows rows of values placeholders, for a multi-row INSERT.
QString placeholderRows(int rows, int values);

// The server's and the driver's text of an error, as the log and boxes show it.
QString sqlErrorText(const QSqlError& error);

// Server and client error codes a unit may meet.
bool isDeadlock(const QSqlError& error);
// Also a cluster node that is not ready (1047): the connection must go elsewhere.
bool isConnectionLost(const QSqlError& error);
bool isConnectionLost(unsigned int errorCode);
