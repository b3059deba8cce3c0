#include "inventory/logic/generatedcodes.h"

#include "foundation/logic/sqlcall.h"

namespace {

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
    SqlCall level(m_db, QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"));
    if (level.exec())
        m_transaction.emplace(m_db);
}

CodeTransaction::~CodeTransaction()
{
    m_transaction.reset();
    unlock();
}

bool CodeTransaction::lock()
{
    SqlCall query(m_db, QStringLiteral("SELECT GET_LOCK(%1, 30)").arg(QLatin1String(LOCK_NAME)));
    query.bind(QStringLiteral(":name"), m_lockName);
    m_locked = query.exec() && query.next() && query.value(0).toInt() == 1;
    return m_locked;
}

void CodeTransaction::unlock()
{
    if (!m_locked)
        return;
    SqlCall query(m_db, QStringLiteral("SELECT RELEASE_LOCK(%1)").arg(QLatin1String(LOCK_NAME)));
    query.bind(QStringLiteral(":name"), m_lockName).exec();
}

QString boundText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool codeFound(SqlCall& lookup, const QString& code, bool* ok)
{
    *ok = lookup.bind(QStringLiteral(":code"), code).exec();
    return *ok && lookup.next();
}

qint64 firstFreeNumber(SqlCall& lookup, qint64 start, bool* ok)
{
    qint64 number = start;
    while (codeFound(lookup, QString::number(number), ok))
        ++number;
    return number;
}
