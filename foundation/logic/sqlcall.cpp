#include "foundation/logic/sqlcall.h"

#include <QHash>

Q_LOGGING_CATEGORY(lcSql, "tillvane.sql")

namespace {

// Per thread, as a connection belongs to the thread that opened it.
QHash<QString, QSqlError>& failures()
{
    thread_local QHash<QString, QSqlError> byConnection;
    return byConnection;
}

} // namespace

QString sqlErrorText(const QSqlError& error)
{
    return error.databaseText() + QStringLiteral("    ") + error.driverText();
}

SqlCall::SqlCall(const QSqlDatabase& db, const QString& statement, const QLoggingCategory& category)
    : m_query(db), m_connection(db.connectionName()), m_statement(statement), m_category(category)
{
    m_prepared = m_query.prepare(statement);
    if (!m_prepared)
        fail();
}

SqlCall& SqlCall::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

SqlCall& SqlCall::bind(int position, const QVariant& value)
{
    m_query.bindValue(position, value);
    return *this;
}

bool SqlCall::exec()
{
    // A statement that could not be prepared was logged already.
    if (!m_prepared)
        return false;
    if (m_query.exec())
        return true;
    return (isOfOldSession(m_query.lastError()) && prepareAgain() && m_query.exec()) || fail();
}

bool SqlCall::isOfOldSession(const QSqlError& error)
{
    // 1243: unknown statement id; 2056: closed by the client's reconnect.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("1243") || code == QLatin1String("2056");
}

bool SqlCall::prepareAgain()
{
    // The statement never ran: prepared anew on the connection's new session,
    // it runs with the values bound before.
    const int count = m_query.boundValues().size();
    QVariantList values;
    for (int position = 0; position < count; ++position)
        values << m_query.boundValue(position);
    m_prepared = m_query.prepare(m_statement);
    for (int position = 0; m_prepared && position < count; ++position)
        m_query.bindValue(position, values.at(position));
    return m_prepared;
}

QString SqlCall::failureText() const
{
    return sqlErrorText(m_query.lastError());
}

bool SqlCall::fail()
{
    const QSqlError error = m_query.lastError();
    failures().insert(m_connection, error);
    qCWarning(m_category).noquote() << sqlErrorText(error) << "|" << m_statement;
    return false;
}

QSqlError SqlCall::lastFailure(const QString& connectionName)
{
    return failures().value(connectionName);
}

void SqlCall::clearLastFailure(const QString& connectionName)
{
    failures().remove(connectionName);
}
