#pragma once

#include "tests/support/serverconnection.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <chrono>
#include <thread>

// A read the server stops, as a dropped connection or the read wait would: on
// a connection and a thread of its own, it locks a table (WRITE), then stops
// (KILL QUERY) the first `stops` statements of other sessions that wait for
// it, and holds the lock until release() or a bounded wait ends. A program
// that waits for its other statements therefore ends all the same, later.
class LockedTableStop
{
public:
    LockedTableStop(const QString& database, const QString& table, int stops = 1)
        : m_thread([this, database, table, stops] { run(database, table, stops); })
    {
        while (!m_ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~LockedTableStop()
    {
        release();
        m_thread.join();
    }
    LockedTableStop(const LockedTableStop&) = delete;
    LockedTableStop& operator=(const LockedTableStop&) = delete;

    void release() { m_release = true; }
    bool locked() const { return m_locked && !m_unlocked; }
    int stopped() const { return m_stopped; }

private:
    void run(const QString& database, const QString& table, int stops)
    {
        const QString name = QStringLiteral("LOCKED_TABLE_STOP_%1").arg(quintptr(this));
        {
            QSqlDatabase db = openServerConnection(name, database);
            QSqlQuery query(db);
            m_locked = query.exec(QStringLiteral("LOCK TABLES `%1` WRITE").arg(table));
            m_ready = true;
            // Bounded: a program that never gets to the statement leaves the test waiting no longer.
            // The statement stopped last shows until its session has taken the stop.
            QVariant stoppedId = 0;
            QString stoppedText;
            for (int poll = 0; m_locked && poll < 600 && m_stopped < stops && !m_release; ++poll) {
                query.prepare(QStringLiteral("SELECT ID, INFO FROM information_schema.PROCESSLIST WHERE DB = ? AND STATE = "
                                             "'Waiting for table metadata lock' AND ID <> CONNECTION_ID() AND NOT (ID = ? "
                                             "AND INFO <=> ?) LIMIT 1"));
                query.addBindValue(database);
                query.addBindValue(stoppedId);
                query.addBindValue(stoppedText);
                if (query.exec() && query.next()) {
                    stoppedId = query.value(0);
                    stoppedText = query.value(1).toString();
                    if (query.exec(QStringLiteral("KILL QUERY %1").arg(stoppedId.toULongLong())))
                        ++m_stopped;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            }
            for (int wait = 0; wait < 400 && !m_release; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            query.exec(QStringLiteral("UNLOCK TABLES"));
            m_unlocked = true;
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_locked{false};
    std::atomic<bool> m_unlocked{false};
    std::atomic<bool> m_release{false};
    std::atomic<int> m_stopped{0};
    std::thread m_thread;
};
