#include "inventory/logic/generatedcodes.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void logError(const QSqlError& error)
{
    qDebug() << error.databaseText() << error.driverText();
}

// The lock belongs to the server, so its name carries the database's.
const char LOCK_NAME[] = "CONCAT(LEFT(DATABASE(), 48), '.', :name)";

} // namespace

CodeTransaction::CodeTransaction(QSqlDatabase db, const QString& lockName)
    : m_db(db)
    , m_lockName(lockName)
{
    if (!lock())
        return;
    // Applies to the next transaction only; the connection keeps its own level.
    QSqlQuery level(m_db);
    if (!level.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"))) {
        logError(level.lastError());
        return;
    }
    m_begun = m_db.transaction();
    if (!m_begun)
        logError(m_db.lastError());
}

CodeTransaction::~CodeTransaction()
{
    if (m_begun && !m_done)
        m_db.rollback();
    unlock();
}

bool CodeTransaction::commit()
{
    m_done = true;
    if (m_db.commit())
        return true;
    logError(m_db.lastError());
    m_db.rollback();
    return false;
}

bool CodeTransaction::lock()
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT GET_LOCK(%1, 30)").arg(QLatin1String(LOCK_NAME)));
    query.bindValue(QStringLiteral(":name"), m_lockName);
    m_locked = execLogged(query) && query.next() && query.value(0).toInt() == 1;
    return m_locked;
}

void CodeTransaction::unlock()
{
    if (!m_locked)
        return;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(QLatin1String(LOCK_NAME)));
    query.bindValue(QStringLiteral(":name"), m_lockName);
    execLogged(query);
}

QString boundText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool execLogged(QSqlQuery& query)
{
    if (query.exec())
        return true;
    qDebug() << query.lastError().databaseText() << query.lastError().driverText() << query.lastQuery();
    return false;
}

bool codeFound(QSqlQuery& lookup, const QString& code, bool* ok)
{
    lookup.bindValue(QStringLiteral(":code"), code);
    *ok = execLogged(lookup);
    return *ok && lookup.next();
}

qint64 firstFreeNumber(QSqlQuery& lookup, qint64 start, bool* ok)
{
    qint64 number = start;
    while (codeFound(lookup, QString::number(number), ok))
        ++number;
    return number;
}
