#include "foundation/logic/outcomelookup.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QEventLoop>
#include <QSet>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>

#include <mysql.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using Outcome = Transaction::Outcome;

// A server's restart takes 2 to 10 s; a lost answer is looked into that long.
std::atomic<int> outcomeWaitMs{15000};
const int kOutcomePauseMs = 500;
// How often the server is asked whether a killed session is gone.
const int kSessionPollMs = 20;
// An answer that comes within this is read at once, without a thread or a box.
const int kQuietAnswerMs = 150;
const char WAITING_FOR_OUTCOME[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while a change was being saved. Waiting for the "
                   "server to tell whether %1 was saved...");
const char WAITING_FOR_ANSWER[] =
    QT_TRANSLATE_NOOP("Transaction", "Waiting for the database server to save %1...");
const char WAITING_FOR_OTHER_TILLS[] = QT_TRANSLATE_NOOP(
    "Transaction", "Other tills are changing the same records at the same time. Waiting to save %1...");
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

// The sessions' identities by connection, with the client's id of the session read.
std::mutex sessionsMutex;

QHash<const QSqlDriver*, QPair<unsigned long, UnitSession>>& knownSessions()
{
    static QHash<const QSqlDriver*, QPair<unsigned long, UnitSession>> sessions;
    return sessions;
}

// A statement of the look-up's own: it runs on the connection while others are refused there.
bool lookUpStatement(QSqlQuery* query, const QString& statement, const QVariantList& values = {})
{
    query->setForwardOnly(true);
    if (!query->prepare(statement))
        return false;
    for (const QVariant& value : values)
        query->addBindValue(value);
    return query->exec();
}

UnitSession readSession(QSqlDriver* driver)
{
    QSqlQuery read(driver->createResult());
    UnitSession session;
    if (!lookUpStatement(&read, QStringLiteral("SELECT CONNECTION_ID(), CONCAT(@@hostname, ':', @@port), "
                                               "UNIX_TIMESTAMP() - (SELECT VARIABLE_VALUE FROM "
                                               "information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'UPTIME'), "
                                               "(SELECT IFNULL(IF(MAX(VARIABLE_NAME = 'WSREP_ON' AND VARIABLE_VALUE = "
                                               "'ON'), MAX(IF(VARIABLE_NAME = 'WSREP_NODE_INCOMING_ADDRESS', "
                                               "VARIABLE_VALUE, NULL)), ''), '') FROM information_schema.GLOBAL_VARIABLES "
                                               "WHERE VARIABLE_NAME IN ('WSREP_ON', 'WSREP_NODE_INCOMING_ADDRESS'))"))
        || !read.next()) {
        qCWarning(lcSql).noquote() << "The session could not be named:" << sqlErrorText(read.lastError());
        return session;
    }
    session.id = read.value(0).toULongLong();
    session.node = read.value(1).toString();
    session.started = read.value(2).toLongLong();
    const QString address = read.value(3).toString();
    if (address != QLatin1String("AUTO"))
        session.address = address;
    return session;
}

// Ids and start times read at two moments may differ by a second.
bool sameServerRun(const UnitSession& one, const UnitSession& other)
{
    return one.node == other.node && qAbs(one.started - other.started) <= 2;
}

// Whether the node of the session is no longer among the cluster's, as the
// node the connection reaches lists them: its unit can be stored no more.
bool nodeLeftCluster(QSqlDriver* driver, const UnitSession& session)
{
    if (session.address.isEmpty())
        return false;
    QSqlQuery members(driver->createResult());
    if (!lookUpStatement(&members, QStringLiteral("SHOW GLOBAL STATUS LIKE 'wsrep_incoming_addresses'"))
        || !members.next())
        return false;
    const QStringList addresses = members.value(1).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    return !addresses.isEmpty() && !addresses.contains(session.address);
}

enum class SessionEnd { Gone, Running, Elsewhere };

// Ends the session that sent the unit and waits, until the deadline, for the
// server to no longer list it. A session on another node than the one the
// connection reaches is gone only with its node.
SessionEnd endSession(QSqlDriver* driver, const UnitSession& session, const QDeadlineTimer& deadline)
{
    const UnitSession here = sessionOf(driver);
    if (here.node.isEmpty())
        return SessionEnd::Running;
    if (here.node != session.node)
        return nodeLeftCluster(driver, session) ? SessionEnd::Gone : SessionEnd::Elsewhere;
    // A server started again since holds none of the sessions before.
    if (!sameServerRun(here, session))
        return SessionEnd::Gone;
    QSqlQuery kill(driver->createResult());
    // A session that has ended already is unknown (1094).
    if (!lookUpStatement(&kill, QStringLiteral("KILL CONNECTION ?"), {session.id}))
        qCInfo(lcSql).noquote() << "The unit's session was not killed:" << sqlErrorText(kill.lastError());
    QSqlQuery listed(driver->createResult());
    do {
        if (!lookUpStatement(&listed, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ?"),
                             {session.id})
            || !listed.next())
            return SessionEnd::Running;
        if (listed.value(0).toInt() == 0)
            return SessionEnd::Gone;
        QThread::msleep(kSessionPollMs);
    } while (!deadline.hasExpired());
    return SessionEnd::Running;
}

// Pings until the server answers and the unit's session is gone, or the wait
// is over, then reads whether the marker row was stored; *result, when given,
// receives the id the row keeps.
Outcome waitForMarker(QSqlDriver* driver, qulonglong marker, const UnitSession& session, QVariant* result)
{
    MYSQL* mysql = clientHandle(driver);
    setReconnect(mysql, true);
    QElapsedTimer elapsed;
    elapsed.start();
    const QDeadlineTimer deadline(outcomeWaitMs);
    for (int attempt = 0; attempt == 0 || elapsed.elapsed() < outcomeWaitMs; ++attempt) {
        if (attempt > 0)
            QThread::msleep(kOutcomePauseMs);
        if (mysql_ping(mysql) != 0)
            continue;
        // A unit kept by an earlier build names no session.
        const SessionEnd end = session.id == 0 ? SessionEnd::Gone : endSession(driver, session, deadline);
        if (end == SessionEnd::Elsewhere)
            mariadb_reconnect(mysql); // through a proxy, a new connection may reach its node
        if (end != SessionEnd::Gone)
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

UnitSession sessionOf(QSqlDriver* driver)
{
    MYSQL* mysql = clientHandle(driver);
    if (!mysql)
        return UnitSession();
    const unsigned long clientId = mysql_thread_id(mysql);
    {
        const std::lock_guard<std::mutex> lock(sessionsMutex);
        const auto known = knownSessions().constFind(driver);
        if (known != knownSessions().cend() && known->first == clientId)
            return known->second;
    }
    const UnitSession session = readSession(driver);
    if (session.node.isEmpty())
        return session;
    const std::lock_guard<std::mutex> lock(sessionsMutex);
    knownSessions().insert(driver, {mysql_thread_id(mysql), session});
    return session;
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

} // namespace

Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what, const UnitSession& session,
                       QVariant* result)
{
    // A server that accepts the connection and then says nothing fails each step soon.
    const ShortWait shortWait(driver);
    if (!onGuiThread())
        return waitForMarker(driver, marker, session, result);
    Outcome outcome = Outcome::Unknown;
    QVariant found;
    workServingEvents(driver, transactionText(WAITING_FOR_OUTCOME).arg(unitWords(what)),
                      [&] { outcome = waitForMarker(driver, marker, session, &found); });
    if (result)
        *result = found;
    return outcome;
}

RetryWait::RetryWait(const QSqlDriver* driver, const QString& what) : m_driver(driver), m_what(what)
{
    m_waited.start();
}

void RetryWait::pause(int milliseconds)
{
    if (!onGuiThread()) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    if (!m_boxShown && m_waited.elapsed() >= kQuietAnswerMs) {
        m_boxShown = true;
        m_busy = UserNotice::busy(nullptr, transactionText(WAITING_FOR_OTHER_TILLS).arg(unitWords(m_what)));
    }
    const Waiting waiting(m_driver);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void runServingEvents(const QSqlDriver* driver, const QString& busyText, const std::function<void()>& work)
{
    if (!onGuiThread()) {
        work();
        return;
    }
    const Waiting waiting(driver);
    std::unique_ptr<QThread> worker(QThread::create(work));
    worker->start();
    if (worker->wait(kQuietAnswerMs))
        return;
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    std::shared_ptr<void> busy = UserNotice::busy(nullptr, busyText);
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
}

namespace {

// The units open on the GUI thread, by connection, named for their busy box; read and changed on that thread only.
QHash<const QSqlDriver*, QString>& openUnits()
{
    static QHash<const QSqlDriver*, QString> units;
    return units;
}

} // namespace

OpenUnit::OpenUnit(const QSqlDriver* driver, const QString& what)
{
    if (!onGuiThread() || openUnits().contains(driver))
        return;
    m_driver = driver;
    openUnits().insert(driver, what);
}

OpenUnit::~OpenUnit()
{
    if (m_driver)
        openUnits().remove(m_driver);
}

void runUnitStatement(const QSqlDriver* driver, const std::function<void()>& statement)
{
    const auto unit = onGuiThread() ? openUnits().constFind(driver) : openUnits().cend();
    if (unit == openUnits().cend())
        statement();
    else
        runServingEvents(driver, waitingToSaveText(*unit), statement);
}

QString waitingToSaveText(const QString& what)
{
    return transactionText(WAITING_FOR_ANSWER).arg(unitWords(what));
}

void awaitUnitAnswer(QSqlDriver* driver, const QString& what, const std::function<void()>& read)
{
    // The whole answer, not its first result only: a unit sent in one trip
    // answers its first statements at once, and a later one may wait for a lock.
    runServingEvents(driver, waitingToSaveText(what), read);
}

void setOutcomeWait(int milliseconds)
{
    outcomeWaitMs = milliseconds;
}
