#include "foundation/logic/outcomelookup.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QSqlDriver>
#include <QThread>

#include <mysql.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using Outcome = Transaction::Outcome;

// A server's restart takes 2 to 10 s; a lost answer is looked into that long.
std::atomic<int> outcomeWaitMs{15000};
const int kOutcomePauseMs = 500;
const char WAITING_FOR_OUTCOME[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while a change was being saved. Waiting for the "
                   "server to tell whether %1 was saved...");
const char A_CHANGE[] = QT_TRANSLATE_NOOP("Transaction", "a change");
const char STILL_WAITING[] = QT_TRANSLATE_NOOP(
    "Transaction", "The program is still waiting for the database server to answer; nothing was done.");

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Connections whose lost answer is being looked into on a thread of their own.
std::mutex waitingMutex;

QSet<const QSqlDriver*>& waitingConnections()
{
    static QSet<const QSqlDriver*> connections;
    return connections;
}

// Marks the connection as waiting while it lives.
class Waiting
{
public:
    explicit Waiting(const QSqlDriver* driver) : m_driver(driver)
    {
        const std::lock_guard<std::mutex> lock(waitingMutex);
        waitingConnections().insert(driver);
    }
    ~Waiting()
    {
        const std::lock_guard<std::mutex> lock(waitingMutex);
        waitingConnections().remove(m_driver);
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

private:
    const QSqlDriver* m_driver;
};

// Pings until the server answers or the wait is over, then reads whether the
// marker row was stored; *result, when given, receives the id the row keeps.
Outcome waitForMarker(QSqlDriver* driver, qulonglong marker, QVariant* result)
{
    MYSQL* mysql = clientHandle(driver);
    setReconnect(mysql, true);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int attempt = 0; attempt == 0 || elapsed.elapsed() < outcomeWaitMs; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kOutcomePauseMs);
        if (mysql_ping(mysql) != 0)
            continue;
        // The locking read waits while the old session still holds the row;
        // a cluster node first applies what the others committed.
        QSqlQuery read(driver->createResult());
        read.setForwardOnly(true);
        if (read.prepare(QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 10 FOR "
                                        "SELECT RESULT_ID FROM tblCommitMarkers WHERE ID = ? LOCK IN SHARE MODE"))) {
            read.addBindValue(marker);
            if (read.exec()) {
                const bool stored = read.next();
                qCInfo(lcSql) << "The unit's outcome was looked up; it was" << (stored ? "stored" : "not stored");
                if (stored && result)
                    *result = read.value(0);
                return stored ? Outcome::Committed : Outcome::Failed;
            }
        }
        qCWarning(lcSql).noquote() << "The unit's marker could not be read:" << sqlErrorText(read.lastError());
        if (read.lastError().nativeErrorCode() == QLatin1String("1047"))
            mariadb_reconnect(mysql);
    }
    qCWarning(lcSql) << "The outcome of a unit could not be learnt in" << elapsed.elapsed() << "ms";
    return Outcome::Unknown;
}

} // namespace

QString transactionText(const char* text)
{
    return QCoreApplication::translate("Transaction", text);
}

QString unitWords(const QString& what)
{
    return what.isEmpty() ? transactionText(A_CHANGE) : what;
}

bool isWaitingForOutcome(const QSqlDriver* driver)
{
    const std::lock_guard<std::mutex> lock(waitingMutex);
    return waitingConnections().contains(driver);
}

QSqlError stillWaitingError()
{
    return QSqlError(transactionText(STILL_WAITING), QString(), QSqlError::ConnectionError);
}

Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what, QVariant* result)
{
    // A server that accepts the connection and then says nothing fails each step soon.
    const ShortWait shortWait(driver);
    if (!onGuiThread())
        return waitForMarker(driver, marker, result);
    const Waiting waiting(driver);
    Outcome outcome = Outcome::Unknown;
    QVariant found;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] { outcome = waitForMarker(driver, marker, &found); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // At once: a scan that arrives meanwhile waits for the box to close.
    std::shared_ptr<void> busy = UserNotice::busy(nullptr, transactionText(WAITING_FOR_OUTCOME).arg(unitWords(what)));
    worker->start();
    loop.exec();
    worker->wait();
    busy.reset();
    if (result)
        *result = found;
    return outcome;
}

void setOutcomeWait(int milliseconds)
{
    outcomeWaitMs = milliseconds;
}
