#pragma once

#include "reports/logic/reportstatements.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QThread;

// A report's statement read on a thread of its own, on a connection of its
// own (a copy of the settings of the connection given), so that the window
// stays live while the server works and the statements of one report run at
// once. The connection opens at the first read and serves the next ones; it
// closes with this object, which stops a statement still under way.
class AsideRead
{
public:
    explicit AsideRead(const QSqlDatabase& like);
    ~AsideRead();
    AsideRead(const AsideRead&) = delete;
    AsideRead& operator=(const AsideRead&) = delete;

    // Runs the statement on the read's thread; every row comes to this side
    // before the thread ends.
    void start(const BoundStatement& statement);
    // Runs the work on the read's thread and connection: its statements (a
    // unit's), the rows it gives and whether it succeeded.
    using Work = std::function<bool(const QSqlDatabase& db, QSqlQuery* rows)>;
    void start(const Work& work);
    // The thread of the read under way or of the last one; null before the first.
    QThread* worker() const { return m_worker.get(); }
    // From the starting thread: the server stops the statement (KILL QUERY,
    // sent on the connection given at construction); a read not yet begun is not
    // begun. The read then ends failed.
    void stop();
    // After the thread finished: whether the statement succeeded, and its rows.
    bool succeeded() const { return m_succeeded; }
    QSqlQuery rows() const { return m_rows; }
    // From any thread: whether the read ended without its rows (stopped too).
    bool failed();

private:
    void read(const Work& work);
    void waitForWorker();

    const QSqlDatabase m_like;
    const QString m_name;
    QSqlDatabase m_db;
    std::unique_ptr<QThread> m_worker;
    QSqlQuery m_rows;
    bool m_succeeded = false;
    // The server's id of the connection while its statement runs (0: none),
    // and whether the read was stopped.
    std::mutex m_running;
    unsigned long m_connectionId = 0;
    bool m_stopped = false;
    bool m_ended = false;
};
