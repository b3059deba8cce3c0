#include "reports/logic/asideread.h"

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"

#include <QThread>

#include <mysql.h>

namespace {

// How long a report's statement may run before its read is given up.
const int kReadSeconds = 600;

} // namespace

AsideRead::AsideRead(const QSqlDatabase& like)
    : m_like(like)
    , m_name(QStringLiteral("ASIDE_READ_%1").arg(quintptr(this)))
{
    // Made here and opened on the read's thread: a slow server keeps no window waiting.
    m_db = QSqlDatabase::cloneDatabase(like, m_name);
    // A year's statements may run for minutes on a busy server; Cancel stops them sooner.
    m_db.setConnectOptions(connectOptions(true) + QStringLiteral(";MYSQL_OPT_READ_TIMEOUT=%1").arg(kReadSeconds));
}

AsideRead::~AsideRead()
{
    stop();
    waitForWorker();
    m_rows = QSqlQuery();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void AsideRead::waitForWorker()
{
    if (m_worker)
        m_worker->wait();
}

void AsideRead::start(const BoundStatement& statement)
{
    start([statement](const QSqlDatabase& db, QSqlQuery* rows) {
        SqlCall call(db, statement.text);
        const bool succeeded = execBound(&call, statement);
        *rows = call.query();
        return succeeded;
    });
}

void AsideRead::start(const Work& work)
{
    waitForWorker();
    m_succeeded = false;
    m_rows = QSqlQuery();
    {
        const std::lock_guard<std::mutex> lock(m_running);
        m_stopped = false;
        m_ended = false;
    }
    m_worker.reset(QThread::create([this, work] {
        read(work);
        const std::lock_guard<std::mutex> lock(m_running);
        m_ended = true;
    }));
    m_worker->start();
}

void AsideRead::read(const Work& work)
{
    // The connection is this object's, used by one thread at a time; the
    // registry would refuse it to any thread but the one that made it.
    QSqlDatabase& db = m_db;
    QSqlError failure;
    if (!db.isOpen() && !openConnection(db, &failure)) {
        qCWarning(lcSql).noquote() << "A report's connection could not be opened:" << sqlErrorText(failure);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_running);
        if (m_stopped)
            return;
        m_connectionId = mysql_thread_id(clientHandle(db.driver()));
    }
    QSqlQuery rows;
    const bool succeeded = work(db, &rows);
    const std::lock_guard<std::mutex> lock(m_running);
    m_connectionId = 0;
    m_succeeded = succeeded && !m_stopped;
    m_rows = rows;
}

bool AsideRead::failed()
{
    const std::lock_guard<std::mutex> lock(m_running);
    return m_ended && !m_succeeded;
}

void AsideRead::stop()
{
    const std::lock_guard<std::mutex> lock(m_running);
    m_stopped = true;
    if (m_connectionId != 0)
        stopStatementOf(m_connectionId, m_like);
}
