#pragma once

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

Q_DECLARE_LOGGING_CATEGORY(lcSql)

// One bound statement on one connection: prepared once, run as often as the
// caller binds new values, and prepared again when the connection was
// reconnected since (the server forgot the statement with the old session). A failure is written to the log under the call's
// category with the server's text and the statement, and is remembered for the
// connection, so that a transaction can tell a deadlock or a lost connection
// from any other failure.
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
    // Frees the result so the connection can run the next statement.
    void finish() { m_query.finish(); }

    QSqlError error() const { return m_query.lastError(); }
    // The server's and the driver's text of the last failure.
    QString failureText() const;
    QSqlQuery& query() { return m_query; }

    // The last failure of any call on the named connection since it was
    // cleared; a Transaction commits no unit that saw one. A unit that handled
    // a failure on purpose (a duplicate code it then avoids) clears it.
    static QSqlError lastFailure(const QString& connectionName);
    static void clearLastFailure(const QString& connectionName);

private:
    bool fail();
    static bool isOfOldSession(const QSqlError& error);
    bool prepareAgain();

    QSqlQuery m_query;
    QString m_connection;
    QString m_statement;
    bool m_prepared = false;
    const QLoggingCategory& m_category;
};

// The server's and the driver's text of an error, as the log and boxes show it.
QString sqlErrorText(const QSqlError& error);
