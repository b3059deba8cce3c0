#include "foundation/logic/transaction.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QSqlDriver>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>

#include <mysql.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <mutex>

namespace {

using Outcome = Transaction::Outcome;

// A deadlock runs the unit again until it goes through or this long has
// passed since its first attempt, however many attempts that takes: on a
// cluster, whose nodes report their write conflicts as deadlocks, tills at
// sites far apart that sell one batch meet again and again, and each attempt
// waits for the commit's round trip between the sites.
const qint64 kConflictRetryMs = 10000;
// The shortest pause's ceiling, before the attempt's own time is added.
const int kFirstPauseMs = 20;
// The ceiling doubles with each attempt up to this many times the first, so
// that a till in a long run of conflicts is not kept waiting for seconds.
const int kPauseDoublings = 3;
// A server's restart takes 2 to 10 s; a lost answer is looked into that long.
std::atomic<int> outcomeWaitMs{15000};
const int kOutcomePauseMs = 500;
// Not a server's code: a unit whose outcome could not be learnt.
const char UNKNOWN_OUTCOME[] = "unknown outcome";
const char UNKNOWN_OUTCOME_TEXT[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while the change was being saved, and the server "
                   "did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as "
                   "the server answers, before the next change, and you are told then whether it was saved.");
const char WAITING_FOR_OUTCOME[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while a change was being saved. Waiting for the "
                   "server to tell whether %1 was saved...");
const char A_CHANGE[] = QT_TRANSLATE_NOOP("Transaction", "a change");
const char FOUND_TITLE[] = QT_TRANSLATE_NOOP("Transaction", "Earlier change");
const char FOUND_STORED[] = QT_TRANSLATE_NOOP(
    "Transaction", "The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.");
const char FOUND_NOT_STORED[] = QT_TRANSLATE_NOOP(
    "Transaction",
    "The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.");
const char STILL_UNKNOWN[] = QT_TRANSLATE_NOOP(
    "Transaction", "The server has not yet told whether %1 was saved, so nothing more was done. Please try again "
                   "once the server answers.");
const char STILL_WAITING[] = QT_TRANSLATE_NOOP(
    "Transaction", "The program is still waiting for the database server to answer; nothing was done.");

const int kCleanUpAttempts = 3;

QString translate(const char* text)
{
    return QCoreApplication::translate("Transaction", text);
}

// A random pause (backoff with jitter), so that tills in conflict part. Its
// ceiling grows with the attempt and with the time the last attempt took: on
// a cluster mostly the commit's certification round trip, which the other
// sites' change needs to arrive before an attempt can go through.
void pauseBeforeAttempt(int attempt, qint64 lastAttemptMs = 0)
{
    const int first = kFirstPauseMs + static_cast<int>(qBound<qint64>(0, lastAttemptMs, kConflictRetryMs));
    const int ceiling = first << std::min(std::max(attempt - 1, 0), kPauseDoublings);
    QThread::msleep(static_cast<unsigned long>(QRandomGenerator::global()->bounded(first / 2, ceiling + 1)));
}

QSqlError unknownOutcomeError(const QSqlError& error)
{
    return QSqlError(unknownOutcomeText(), error.databaseText(), QSqlError::TransactionError,
                     QLatin1String(UNKNOWN_OUTCOME));
}

// The unit's own id, never 0: chosen here, a lost answer can be looked into
// without any answer from the server, and no id the server hands out again
// after a crash can be mistaken for it.
qulonglong newMarker()
{
    return (QRandomGenerator::system()->generate64() >> 1) | 1u;
}

bool onGuiThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// What a unit is called when its caller gave it no words.
QString unitWords(const QString& what)
{
    return what.isEmpty() ? translate(A_CHANGE) : what;
}

// Connections whose lost answer is being looked into on a thread of their own.
std::mutex waitingMutex;

QSet<const QSqlDriver*>& waitingConnections()
{
    static QSet<const QSqlDriver*> connections;
    return connections;
}

bool isWaiting(const QSqlDriver* driver)
{
    const std::lock_guard<std::mutex> lock(waitingMutex);
    return waitingConnections().contains(driver);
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

// After the answer to a unit's COMMIT was lost, or for a unit kept since:
// whether its marker row was stored. On the GUI thread the wait runs on a
// thread of its own and the events are served meanwhile, under a modal busy
// box that names the unit (user input goes to it, not to the screens).
Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what, QVariant* result = nullptr)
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
    std::shared_ptr<void> busy = UserNotice::busy(nullptr, translate(WAITING_FOR_OUTCOME).arg(unitWords(what)));
    worker->start();
    loop.exec();
    worker->wait();
    busy.reset();
    if (result)
        *result = found;
    return outcome;
}

// Units whose outcome could not be learnt, where a restarted program finds
// them: the user's data folder, readable by the user only.
struct KeptUnit
{
    QString place; // the database's server and name
    qulonglong marker = 0;
    QString what;
};

std::mutex keptMutex;

QList<KeptUnit>& keptUnits()
{
    static QList<KeptUnit> units;
    return units;
}

QString keptFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/unresolved-changes.json");
}

QString placeOf(const QSqlDatabase& db)
{
    return db.hostName() + QLatin1Char(':') + QString::number(db.port()) + QLatin1Char('/') + db.databaseName();
}

// The kept units as the file holds them, when there is a file (another run
// of the program may have found some out). Under keptMutex.
void readKeptUnits()
{
    QFile file(keptFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QList<KeptUnit> units;
    const QJsonArray stored = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& value : stored) {
        const QJsonObject unit = value.toObject();
        units.append({unit.value(QLatin1String("place")).toString(),
                      unit.value(QLatin1String("marker")).toString().toULongLong(),
                      unit.value(QLatin1String("what")).toString()});
    }
    keptUnits() = units;
}

// Under keptMutex. A file that can not be written leaves the units in memory.
void writeKeptUnits()
{
    QJsonArray stored;
    for (const KeptUnit& unit : qAsConst(keptUnits()))
        stored.append(QJsonObject{{QLatin1String("place"), unit.place},
                                  {QLatin1String("marker"), QString::number(unit.marker)},
                                  {QLatin1String("what"), unit.what}});
    const QString path = keptFile();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(stored).toJson()) < 0 || !file.commit())
        qCWarning(lcSql).noquote() << "Units of unknown outcome could not be kept in" << path << file.errorString();
}

void keepUnit(const QSqlDatabase& db, qulonglong marker, const QString& what)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    readKeptUnits();
    keptUnits().append({placeOf(db), marker, unitWords(what)});
    writeKeptUnits();
}

// The kept units of the database; the file is read only when there are some.
QList<KeptUnit> keptUnitsOf(const QSqlDatabase& db)
{
    const QString place = placeOf(db);
    const auto ofPlace = [&place](const KeptUnit& unit) { return unit.place == place; };
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (std::none_of(keptUnits().cbegin(), keptUnits().cend(), ofPlace))
        return {};
    readKeptUnits();
    QList<KeptUnit> units;
    std::copy_if(keptUnits().cbegin(), keptUnits().cend(), std::back_inserter(units), ofPlace);
    return units;
}

void forgetUnit(qulonglong marker)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    readKeptUnits();
    keptUnits().erase(std::remove_if(keptUnits().begin(), keptUnits().end(),
                                     [marker](const KeptUnit& unit) { return unit.marker == marker; }),
                      keptUnits().end());
    writeKeptUnits();
}

void tellFound(const QList<FoundOutcome>& found)
{
    if (found.isEmpty())
        return;
    QStringList texts;
    for (const FoundOutcome& unit : found)
        texts << foundOutcomeText(unit);
    UserNotice::inform(nullptr, translate(FOUND_TITLE), texts.join(QLatin1Char('\n')));
}

// How many rows of the information_schema table name the marker table's
// column or index; -1 when they could not be counted.
int markerTableParts(const QSqlDatabase& db, const QString& schemaTable, const QString& nameColumn,
                     const QString& name)
{
    SqlCall count(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.%1 WHERE TABLE_SCHEMA = DATABASE() "
                                     "AND TABLE_NAME = :table AND %2 = :name")
                          .arg(schemaTable, nameColumn));
    if (!count.bind(QStringLiteral(":table"), QStringLiteral("tblCommitMarkers"))
             .bind(QStringLiteral(":name"), name)
             .exec()
        || !count.next())
        return -1;
    return count.value(0).toInt();
}

// A table of an earlier build lacks the column a unit's result is kept in. It
// is looked for first: an ALTER, even one that changes nothing, waits for
// every unit in progress and runs on every node of a cluster.
bool addResultColumn(const QSqlDatabase& db)
{
    const int found = markerTableParts(db, QStringLiteral("COLUMNS"), QStringLiteral("COLUMN_NAME"),
                                       QStringLiteral("RESULT_ID"));
    return found > 0
        || (found == 0
            && SqlCall(db, QStringLiteral("ALTER TABLE tblCommitMarkers ADD COLUMN RESULT_ID BIGINT UNSIGNED NULL"))
                   .exec());
}

// The clean-up reads markers by age; a table of an earlier build has no index
// for it. Added once, while no unit holds the table for long: otherwise later.
bool addWrittenIndex(const QSqlDatabase& db)
{
    const int found = markerTableParts(db, QStringLiteral("STATISTICS"), QStringLiteral("INDEX_NAME"),
                                       QStringLiteral("WRITTEN_INDEX"));
    return found > 0
        || (found == 0
            && SqlCall(db, QStringLiteral("SET STATEMENT lock_wait_timeout = 2 FOR ALTER TABLE tblCommitMarkers "
                                          "ADD INDEX WRITTEN_INDEX (WRITTEN)"))
                   .exec());
}

// Markers older than a day are of no use. Tills write markers all the time
// (on a cluster, from other nodes too) and may meet the clean-up on a lock:
// it gives up soon, and runs again a few times.
bool dropOldMarkers(const QSqlDatabase& db)
{
    for (int attempt = 0; attempt < kCleanUpAttempts; ++attempt) {
        if (attempt > 0)
            pauseBeforeAttempt(attempt);
        if (SqlCall(db, QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 1 FOR DELETE FROM tblCommitMarkers "
                                       "WHERE WRITTEN < NOW() - INTERVAL 1 DAY"))
                .exec())
            return true;
    }
    return false;
}

} // namespace

bool prepareCommitMarkers(const QSqlDatabase& db)
{
    // As the creation scripts make it.
    if (!SqlCall(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL "
                                    "AUTO_INCREMENT, WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
                                    "RESULT_ID BIGINT UNSIGNED NULL, PRIMARY KEY (ID), INDEX WRITTEN_INDEX (WRITTEN)) "
                                    "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci"))
             .exec()
        || !addResultColumn(db))
        return false;
    // A program run before may have kept units of unknown outcome.
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        readKeptUnits();
    }
    // Their markers must outlive the clean-up until they are found out.
    const bool allFound = lookUpEarlierOutcomes(db);
    // Housekeeping never refuses a database: what fails now is done at a later opening.
    if (!addWrittenIndex(db) || !allFound || !dropOldMarkers(db))
        SqlCall::clearLastFailure(db.connectionName());
    return true;
}

Transaction::Transaction(const QSqlDatabase& db, const QString& what)
    : m_driver(db.driver()), m_connection(db.connectionName()), m_what(what)
{
    begin();
}

Transaction::Transaction(const QSqlQuery& query) : m_driver(const_cast<QSqlDriver*>(query.driver()))
{
    begin();
}

void Transaction::begin()
{
    SqlCall::clearLastFailure(m_connection);
    MYSQL* mysql = clientHandle(m_driver);
    if (!mysql || !m_driver->isOpen()) {
        m_error = QSqlError(
            QCoreApplication::translate("Transaction", "The connection to the database server is not open."), QString(),
            QSqlError::ConnectionError, QStringLiteral("2006"));
        qCWarning(lcSql).noquote() << "Transaction could not start:" << sqlErrorText(m_error);
        m_outcome = Outcome::Failed;
        return;
    }
    // A connection dropped while idle fails its next statement and reconnects
    // on the one after.
    m_begun = startUnit();
    if (!m_begun && isConnectionLost(mysql_errno(mysql))) {
        // A node that is not ready keeps its connection: a new one may reach another.
        if (mysql_errno(mysql) == 1047)
            mariadb_reconnect(mysql);
        m_begun = startUnit();
    }
    if (!m_begun) {
        fail(QStringLiteral("Transaction could not start:"));
        m_outcome = Outcome::Failed;
        return;
    }
    setReconnect(mysql, false);
    // The marker opens the unit: a unit the server ended unseen (a cluster node
    // aborts it between statements) loses the marker with its first statements.
    insertMarker();
}

bool Transaction::startUnit()
{
    return mysql_autocommit(clientHandle(m_driver), 0) == 0;
}

Transaction::~Transaction()
{
    if (!m_begun)
        return;
    MYSQL* mysql = clientHandle(m_driver);
    // Autocommit comes back on only after the unit ended: switching it on
    // commits whatever is open. A session that cannot roll back is replaced.
    const bool ended = m_outcome != Outcome::Open || mysql_rollback(mysql) == 0;
    if (ended)
        mysql_autocommit(mysql, 1);
    setReconnect(mysql, true);
    if (!ended && !isConnectionLost(mysql_errno(mysql)))
        mariadb_reconnect(mysql);
}

void Transaction::fail(const QString& what)
{
    m_error = clientError(clientHandle(m_driver), what, QSqlError::TransactionError);
    qCWarning(lcSql).noquote() << what << m_error.databaseText();
}

bool Transaction::insertMarker()
{
    const qulonglong marker = newMarker();
    QSqlQuery insert(m_driver->createResult());
    if (insert.prepare(QStringLiteral("INSERT INTO tblCommitMarkers (ID) VALUES (?)"))) {
        insert.addBindValue(marker);
        if (insert.exec()) {
            m_marker = marker;
            return true;
        }
    }
    // A database without the table still works; a lost answer then stays unknown.
    if (insert.lastError().nativeErrorCode() == QLatin1String("1146")) {
        qCWarning(lcSql) << "No table tblCommitMarkers: a lost commit answer cannot be looked into";
        return true;
    }
    m_error = insert.lastError();
    qCWarning(lcSql).noquote() << "The unit's marker could not be written:" << sqlErrorText(m_error);
    return false;
}

bool Transaction::commit()
{
    if (!m_begun || m_outcome != Outcome::Open)
        return false;
    // A failed statement may have ended the transaction on the server; what
    // ran after it is no longer the unit.
    const QSqlError seen = SqlCall::lastFailure(m_connection);
    if (seen.isValid()) {
        m_error = seen;
        qCWarning(lcSql).noquote() << "Not committed: a statement of the unit failed:" << sqlErrorText(seen);
        return false;
    }
    if (m_error.isValid() || !markerHeld())
        return false;
    MYSQL* mysql = clientHandle(m_driver);
    if (mysql_commit(mysql) == 0) {
        m_outcome = Outcome::Committed;
        return true;
    }
    fail(QStringLiteral("Commit failed:"));
    if (!isConnectionLost(m_error.nativeErrorCode().toUInt())) {
        m_outcome = Outcome::Failed;
        return false;
    }
    m_outcome = m_marker == 0 ? Outcome::Unknown : findOutcome();
    if (m_outcome == Outcome::Committed)
        m_error = QSqlError();
    else if (m_outcome == Outcome::Unknown)
        m_error = unknownOutcomeError(m_error);
    return m_outcome == Outcome::Committed;
}

Transaction::Marker Transaction::readMarker(QSqlError* error)
{
    if (m_marker == 0)
        return Marker::Held;
    QSqlQuery read(m_driver->createResult());
    read.setForwardOnly(true);
    if (read.prepare(QStringLiteral("SELECT ID FROM tblCommitMarkers WHERE ID = ?"))) {
        read.addBindValue(m_marker);
        if (read.exec())
            return read.next() ? Marker::Held : Marker::Gone;
    }
    *error = read.lastError();
    return Marker::Unread;
}

// The unit still holds the marker it wrote first; otherwise the statements
// since then ran in a transaction of their own and COMMIT would store part of
// the unit.
bool Transaction::markerHeld()
{
    QSqlError error;
    switch (readMarker(&error)) {
    case Marker::Held:
        return true;
    case Marker::Gone:
        endedUnseen();
        return false;
    case Marker::Unread:
        break;
    }
    m_error = error;
    qCWarning(lcSql).noquote() << "The unit's marker could not be read:" << sqlErrorText(error);
    return false;
}

void Transaction::gaveUp()
{
    QSqlError unread;
    if (m_begun && m_outcome == Outcome::Open && readMarker(&unread) == Marker::Gone)
        endedUnseen();
}

// Reported as the conflict it was, so the unit runs again.
void Transaction::endedUnseen()
{
    m_error = QSqlError(
        QCoreApplication::translate("Transaction", "The database server ended the unit before it was saved."),
        QStringLiteral("Deadlock: the unit's first statements were rolled back"), QSqlError::TransactionError,
        QStringLiteral("1213"));
    qCWarning(lcSql).noquote() << "Not committed:" << m_error.databaseText();
}

Transaction::Outcome Transaction::findOutcome()
{
    return lookIntoMarker(m_driver, m_marker, m_what);
}

bool lookUpEarlierOutcomes(const QSqlDatabase& db, QList<FoundOutcome>* found, QSqlError* error)
{
    QList<FoundOutcome> learnt;
    bool allFound = true;
    const QList<KeptUnit> kept = keptUnitsOf(db);
    // Asked for while the connection waits for the server (a timer served meanwhile): it waits once.
    if (!kept.isEmpty() && isWaiting(db.driver())) {
        if (error)
            *error = QSqlError(translate(STILL_WAITING), QString(), QSqlError::ConnectionError);
        return false;
    }
    for (const KeptUnit& unit : kept) {
        const Outcome outcome = lookIntoMarker(db.driver(), unit.marker, unit.what);
        if (outcome == Outcome::Unknown) {
            if (error)
                *error = QSqlError(translate(STILL_UNKNOWN).arg(unit.what), QString(), QSqlError::ConnectionError);
            allFound = false;
            break;
        }
        forgetUnit(unit.marker);
        learnt.append({unit.what, outcome == Outcome::Committed});
    }
    tellFound(learnt);
    if (found)
        *found += learnt;
    return allFound;
}

QString foundOutcomeText(const FoundOutcome& found)
{
    return translate(found.stored ? FOUND_STORED : FOUND_NOT_STORED).arg(found.what);
}

bool isOutcomeUnknown(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String(UNKNOWN_OUTCOME);
}

QString unknownOutcomeText()
{
    return translate(UNKNOWN_OUTCOME_TEXT);
}

void setOutcomeWait(int milliseconds)
{
    outcomeWaitMs = milliseconds;
}

bool isDeadlock(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("1213");
}

bool isConnectionLost(unsigned int code)
{
    switch (code) {
    case 1047: // a cluster node that is not ready
    case 1053: // server shutdown
    case 1158: // the server's reading or writing failed
    case 1159:
    case 1160:
    case 1161:
    case 1927: // connection killed
    case 2002: // no connection could be made
    case 2003:
    case 2006: // server gone
    case 2013: // lost during a statement
    case 2055: // lost at reading
    case 5013: // the socket failed at reading
    case 5014: // or at writing
    // A connection the client library reconnected in the middle of a call
    // answers out of turn: its statement is of the old session, its packets
    // out of order.
    case 1243: // unknown statement id
    case 2014: // commands out of sync
    case 2027: // malformed packet
    case 2034: // invalid parameter number
    case 2056: // statement closed by a reconnect
        return true;
    default:
        return false;
    }
}

bool isConnectionLost(const QSqlError& error)
{
    bool number = false;
    const unsigned int code = error.nativeErrorCode().toUInt(&number);
    return number && isConnectionLost(code);
}

namespace {

QSqlError conflictError(const QSqlError& error)
{
    return QSqlError(QCoreApplication::translate(
                         "Transaction",
                         "Other tills changed the same records at the same time, again and again; the change "
                         "was not saved. Please try again."),
                     error.databaseText(), QSqlError::TransactionError, error.nativeErrorCode());
}

// A cluster node that stops or leaves the cluster refuses the unit (1047 not
// ready, 1053 shutting down) before anything of it is stored: it runs again,
// on a connection opened to another node.
bool refusedByLeavingNode(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("1047") || error.nativeErrorCode() == QLatin1String("1053");
}

// Runs the attempt until it commits, fails for another reason than a
// deadlock or a leaving node, ends without its outcome known, or such
// failures outlast kConflictRetryMs.
bool runAttempts(const std::function<Outcome(QSqlError*)>& attempt, QSqlError* error)
{
    QSqlError failure;
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    for (int number = 1;; ++number) {
        QElapsedTimer attemptClock;
        attemptClock.start();
        const Outcome outcome = attempt(&failure);
        if (outcome == Outcome::Committed)
            return true;
        // A unit whose COMMIT went out is never run again.
        if (outcome == Outcome::Unknown || !(isDeadlock(failure) || refusedByLeavingNode(failure))
            || sinceFirst.elapsed() >= kConflictRetryMs)
            break;
        qCInfo(lcSql).noquote() << sqlErrorText(failure) << "; the unit runs again";
        pauseBeforeAttempt(number, attemptClock.elapsed());
    }
    if (isDeadlock(failure))
        failure = conflictError(failure);
    if (error)
        *error = failure;
    return false;
}

// The unit's statements between its marker and COMMIT, as one compound
// statement: a failed statement rolls the unit back and ends it with its error.
// A marker id another unit holds already fails the unit before anything of it
// ran, as a conflict, so that it runs again with a new id; a duplicate key
// met by the body stays the body's failure. The marker keeps @unit_result.
QByteArray oneTripUnit(const QString& body)
{
    return QByteArrayLiteral("BEGIN NOT ATOMIC DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; "
                             "SET autocommit = 1; RESIGNAL; END; SET autocommit = 0; "
                             "BEGIN DECLARE EXIT HANDLER FOR 1062 SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, "
                             "MESSAGE_TEXT = 'Deadlock: the unit''s marker id is taken'; "
                             "INSERT INTO tblCommitMarkers (ID) VALUES (@unit_marker); END; ")
        + body.toUtf8()
        + QByteArrayLiteral(" UPDATE tblCommitMarkers SET RESULT_ID = @unit_result WHERE ID = @unit_marker; "
                            "IF NOT EXISTS (SELECT ID FROM tblCommitMarkers WHERE ID = @unit_marker) THEN "
                            "SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213, MESSAGE_TEXT = "
                            "'Deadlock: the unit''s first statements were rolled back'; END IF; "
                            "COMMIT; SET autocommit = 1; END");
}

// No unit finds the result of the one before it.
QByteArray valueSetting(int count)
{
    QByteArray setting = QByteArrayLiteral("SET @unit_marker = ?, @unit_result = NULL");
    for (int position = 0; position < count; ++position)
        setting += ", @unit_value_" + QByteArray::number(position) + " = ?";
    return setting;
}

// Runs the compound statement; the first column of each row its SELECTs
// return goes to *selected, also the rows before a failure.
bool runUnit(MYSQL* mysql, const QByteArray& unit, QVariantList* selected)
{
    int status = mysql_real_query(mysql, unit.constData(), static_cast<unsigned long>(unit.size()));
    while (status == 0) {
        if (MYSQL_RES* result = mysql_store_result(mysql)) {
            while (MYSQL_ROW row = mysql_fetch_row(result))
                selected->append(row[0] ? QVariant(QString::fromUtf8(row[0])) : QVariant());
            mysql_free_result(result);
        }
        status = mysql_next_result(mysql);
    }
    return status == -1;
}

Outcome attemptOneTrip(const QSqlDatabase& db, const QByteArray& unit, const QVariantList& values,
                       QVariantList* selected, QSqlError* failure, qulonglong* unitMarker, const QString& what)
{
    const qulonglong marker = newMarker();
    *unitMarker = marker;
    DirectCall setting(db, valueSetting(values.size()));
    setting.bind(marker);
    for (const QVariant& value : values)
        setting.bind(value);
    if (!setting.exec()) {
        *failure = setting.error();
        return Outcome::Failed;
    }
    MYSQL* mysql = clientHandle(db.driver());
    // The unit runs on the session that holds its values, or fails.
    setReconnect(mysql, false);
    selected->clear();
    Outcome outcome = Outcome::Committed;
    if (!runUnit(mysql, unit, selected)) {
        *failure = clientError(mysql, QString(), QSqlError::TransactionError);
        qCWarning(lcSql).noquote() << "Not committed:" << sqlErrorText(*failure) << "|" << unit;
        QVariant result;
        outcome = isConnectionLost(*failure) ? lookIntoMarker(db.driver(), marker, what, &result) : Outcome::Failed;
        // What the body selected may not have come: its result comes from the marker.
        if (outcome == Outcome::Committed)
            *selected = {result};
        if (outcome == Outcome::Unknown)
            *failure = unknownOutcomeError(*failure);
    }
    setReconnect(mysql, true);
    return outcome;
}

// Runs a unit's attempts once the units of unknown outcome on its database
// are found out; a unit whose outcome stays unknown is kept under what.
bool runKept(const QSqlDatabase& db, const QString& what,
             const std::function<Outcome(QSqlError*, qulonglong*)>& attempt, QSqlError* error)
{
    QSqlError failure;
    if (isWaiting(db.driver()))
        failure = QSqlError(translate(STILL_WAITING), QString(), QSqlError::ConnectionError);
    else
        lookUpEarlierOutcomes(db, nullptr, &failure);
    if (failure.isValid()) {
        qCWarning(lcSql).noquote() << "The unit did not run:" << failure.text();
        if (error)
            *error = failure;
        return false;
    }
    qulonglong marker = 0;
    if (runAttempts([&](QSqlError* attemptFailure) { return attempt(attemptFailure, &marker); }, &failure))
        return true;
    if (isOutcomeUnknown(failure) && marker != 0)
        keepUnit(db, marker, what);
    if (error)
        *error = failure;
    return false;
}

} // namespace

bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error, const QString& what)
{
    return runKept(
        db, what,
        [&](QSqlError* failure, qulonglong* marker) {
            Transaction transaction(db, what);
            *marker = transaction.marker();
            if (transaction.begun()) {
                if (unit()) {
                    if (transaction.commit())
                        return Outcome::Committed;
                } else {
                    transaction.gaveUp();
                }
            }
            *failure = transaction.error();
            if (!failure->isValid())
                *failure = SqlCall::lastFailure(db.connectionName());
            if (!failure->isValid())
                *failure = db.lastError();
            return transaction.outcome() == Outcome::Unknown ? Outcome::Unknown : Outcome::Failed;
        },
        error);
}

bool runInOneTrip(const QSqlDatabase& db, const QString& body, const QVariantList& values, QVariantList* selected,
                  QSqlError* error, const QString& what)
{
    const QByteArray unit = oneTripUnit(body);
    return runKept(
        db, what,
        [&](QSqlError* failure, qulonglong* marker) {
            return attemptOneTrip(db, unit, values, selected, failure, marker, what);
        },
        error);
}
