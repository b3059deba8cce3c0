#include "foundation/logic/transaction.h"

#include "foundation/logic/sqlcall.h"

#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>

namespace {

const int kDeadlockAttempts = 4;

void setReconnect(const QSqlDriver* driver, bool on)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "MYSQL*") != 0)
        return;
    if (MYSQL* mysql = *static_cast<MYSQL* const*>(handle.data())) {
        my_bool value = on ? 1 : 0;
        mysql_optionsv(mysql, MYSQL_OPT_RECONNECT, &value);
    }
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db) : m_driver(db.driver()), m_connection(db.connectionName())
{
    begin();
}

Transaction::Transaction(const QSqlQuery& query) : m_driver(const_cast<QSqlDriver*>(query.driver()))
{
    begin();
}

void Transaction::begin()
{
    SqlCall::clearLastFailure(m_connection);
    // The start itself may still reconnect a connection dropped while idle.
    m_begun = m_driver && m_driver->isOpen() && m_driver->beginTransaction();
    if (!m_begun) {
        qCWarning(lcSql).noquote() << "Transaction could not start:"
                                   << (m_driver ? sqlErrorText(m_driver->lastError()) : QString());
        return;
    }
    setReconnect(m_driver, false);
}

Transaction::~Transaction()
{
    if (!m_begun)
        return;
    if (!m_done)
        m_driver->rollbackTransaction();
    setReconnect(m_driver, true);
}

bool Transaction::commit()
{
    if (!m_begun || m_done)
        return false;
    m_done = m_driver->commitTransaction();
    if (!m_done)
        qCWarning(lcSql).noquote() << "Commit failed:" << sqlErrorText(m_driver->lastError());
    return m_done;
}

bool isDeadlock(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("1213");
}

bool isConnectionLost(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("2006") || code == QLatin1String("2013");
}

bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error)
{
    QSqlError failure;
    for (int attempt = 0; attempt < kDeadlockAttempts; ++attempt) {
        {
            Transaction transaction(db);
            if (transaction.begun() && unit() && transaction.commit())
                return true;
            failure = SqlCall::lastFailure(db.connectionName());
            if (!failure.isValid())
                failure = db.lastError();
        }
        if (!isDeadlock(failure))
            break;
        qCInfo(lcSql) << "Deadlock; the unit runs again";
    }
    if (error)
        *error = failure;
    return false;
}
