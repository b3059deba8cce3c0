#include "foundation/logic/sqlcall.h"

#include <QHash>

Q_LOGGING_CATEGORY(lcSql, "tillvane.sql")

namespace {

QHash<QString, QSqlError>& failures()
{
    static QHash<QString, QSqlError> byConnection;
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
    return m_query.exec() || fail();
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
