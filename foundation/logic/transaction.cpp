#include "foundation/logic/transaction.h"

#include "foundation/logic/sqlcall.h"

#include <QSqlDriver>
#include <QVariant>

#include <mysql.h>

namespace {

const int kDeadlockAttempts = 4;

void setReconnect(const QSqlDatabase& db, bool on)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "MYSQL*") != 0)
        return;
    if (MYSQL* mysql = *static_cast<MYSQL* const*>(handle.data())) {
        my_bool value = on ? 1 : 0;
        mysql_optionsv(mysql, MYSQL_OPT_RECONNECT, &value);
    }
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db) : m_db(db)
{
    SqlCall::clearLastFailure(m_db.connectionName());
    // The start itself may still reconnect a connection dropped while idle.
    m_begun = m_db.transaction();
    if (!m_begun) {
        qCWarning(lcSql).noquote() << "Transaction could not start:" << sqlErrorText(m_db.lastError());
        return;
    }
    setReconnect(m_db, false);
}

Transaction::~Transaction()
{
    if (!m_begun)
        return;
    if (!m_done)
        m_db.rollback();
    setReconnect(m_db, true);
}

bool Transaction::commit()
{
    if (!m_begun || m_done)
        return false;
    m_done = m_db.commit();
    if (!m_done)
        qCWarning(lcSql).noquote() << "Commit failed:" << sqlErrorText(m_db.lastError());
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
