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
#include <poll.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using Outcome = Transaction::Outcome;

// A server's restart takes 2 to 10 s; a lost answer is looked into that long.
std::atomic<int> outcomeWaitMs{15000};
const int kOutcomePauseMs = 500;
// An answer that comes within this is read at once, without a thread or a box.
const int kQuietAnswerMs = 150;
const char WAITING_FOR_OUTCOME[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while a change was being saved. Waiting for the "
                   "server to tell whether %1 was saved...");
const char WAITING_FOR_ANSWER[] =
    QT_TRANSLATE_NOOP("Transaction", "Waiting for the database server to save %1...");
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

// Marks the connection as waiting while it lives: a thread of its own uses it.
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

namespace {

// Runs work on a thread of its own while the GUI thread serves the events
// under a modal busy box: user input goes to the box (a scan waits for it to
// close), not to the screens.
void workServingEvents(const QSqlDriver* driver, const QString& busyText, const std::function<void()>& work)
{
    const Waiting waiting(driver);
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // At once: a scan that arrives meanwhile waits for the box to close.
    std::shared_ptr<void> busy = UserNotice::busy(nullptr, busyText);
    worker->start();
    loop.exec();
    worker->wait();
}

// Whether the answer (or the connection's end) arrived within milliseconds.
bool answerArrives(MYSQL* mysql, int milliseconds)
{
    pollfd socket{static_cast<int>(mysql_get_socket(mysql)), POLLIN, 0};
    return socket.fd < 0 || ::poll(&socket, 1, milliseconds) != 0;
}

} // namespace

Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what, QVariant* result)
{
    // A server that accepts the connection and then says nothing fails each step soon.
    const ShortWait shortWait(driver);
    if (!onGuiThread())
        return waitForMarker(driver, marker, result);
    Outcome outcome = Outcome::Unknown;
    QVariant found;
    workServingEvents(driver, transactionText(WAITING_FOR_OUTCOME).arg(unitWords(what)),
                      [&] { outcome = waitForMarker(driver, marker, &found); });
    if (result)
        *result = found;
    return outcome;
}

void awaitUnitAnswer(QSqlDriver* driver, const QString& what, const std::function<void()>& read)
{
    if (!onGuiThread() || answerArrives(clientHandle(driver), kQuietAnswerMs))
        read();
    else
        workServingEvents(driver, transactionText(WAITING_FOR_ANSWER).arg(unitWords(what)), read);
}

void setOutcomeWait(int milliseconds)
{
    outcomeWaitMs = milliseconds;
}
