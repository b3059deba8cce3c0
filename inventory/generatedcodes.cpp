/*
 * Implements the transaction guard and look-up helpers behind generated codes. CodeTransaction
 * sets read committed, begins a transaction, and rolls back on destruction unless commit ran.
 * firstFreeNumber probes numbers upward through codeFound until one has no row.
 */
#include "inventory/generatedcodes.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

CodeTransaction::CodeTransaction(QSqlDatabase db)
    : m_db(db)
{
    // Applies to the next transaction only; the connection keeps its own level.
    QSqlQuery level(m_db);
    if (!level.exec(QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"))) {
        qDebug() << level.lastError().databaseText() << level.lastError().driverText();
        return;
    }
    // m_begun stays false when setting the level or beginning fails, so the destructor then rolls
    // nothing back.
    m_begun = m_db.transaction();
    if (!m_begun)
        qDebug() << m_db.lastError().databaseText() << m_db.lastError().driverText();
}

CodeTransaction::~CodeTransaction()
{
    if (m_begun && !m_done)
        m_db.rollback();
}

bool CodeTransaction::commit()
{
    // This is set before committing, so after a failed commit the destructor does not roll back a
    // second time.
    m_done = true;
    if (m_db.commit())
        return true;
    qDebug() << m_db.lastError().databaseText() << m_db.lastError().driverText();
    m_db.rollback();
    return false;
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
    // A failed statement also ends the loop, returning the number it failed on with *ok false, so
    // callers must check ok before using the result.
    while (codeFound(lookup, QString::number(number), ok))
        ++number;
    return number;
}
