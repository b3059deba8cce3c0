#include "foundation/logic/transaction.h"

#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/outcomelookup.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <mysql.h>

#include <algorithm>

namespace {

using Outcome = Transaction::Outcome;

// A deadlock runs the unit again until it goes through or this long has
// passed since its first attempt, however many attempts that takes: on a
// cluster, whose nodes report their write conflicts as deadlocks, tills at
// sites far apart that sell one batch meet again and again, and each attempt
// waits for the commit's round trip between the sites. While the other site's
// till commits back to back, one of its changes is always on its way when
// this one is certified, and this unit goes through only once that till
// pauses: so the bound is long.
const qint64 kConflictRetryMs = 30000;
// The shortest pause's ceiling, before the attempt's own time is added.
const int kFirstPauseMs = 20;
// The ceiling doubles with each attempt up to this many times the first, so
// that a till in a long run of conflicts is not kept waiting for seconds.
const int kPauseDoublings = 3;
// Not a server's code: a unit whose outcome could not be learnt.
const char UNKNOWN_OUTCOME[] = "unknown outcome";
const char UNKNOWN_OUTCOME_TEXT[] = QT_TRANSLATE_NOOP(
    "Transaction", "The connection to the database server was lost while the change was being saved, and the server "
                   "did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as "
                   "the server answers, before the next change, and you are told then whether it was saved.");
const char RECONNECTING[] =
    QT_TRANSLATE_NOOP("Transaction", "Connecting to the database server again to save %1...");
// Not a server's code: a unit the user chose not to run again.
const char NOT_REPEATED_CODE[] = "not repeated";
const char NOT_REPEATED[] = QT_TRANSLATE_NOOP("Transaction", "Nothing was done: %1 was not saved again.");
const char REPEAT_TITLE[] = QT_TRANSLATE_NOOP("Transaction", "Save again?");
const char REPEAT_QUESTION[] = QT_TRANSLATE_NOOP(
    "Transaction", "The earlier change of the same records was saved, as you were just told. Should %1 be saved as "
                   "well?");
const char MAYBE_REPEAT_QUESTION[] = QT_TRANSLATE_NOOP(
    "Transaction", "The earlier change of the same records may or may not have been saved, as you were just told: "
                   "please check it by hand first. Should %1 be saved as well?");

// A random pause (backoff with jitter), so that tills in conflict part. Its
// ceiling grows with the attempt and with the time the last attempt took: on
// a cluster mostly the commit's certification round trip, which the other
// sites' change needs to arrive before an attempt can go through.
int retryPauseMs(int attempt, qint64 lastAttemptMs = 0)
{
    const int first = kFirstPauseMs + static_cast<int>(qBound<qint64>(0, lastAttemptMs, kConflictRetryMs));
    const int ceiling = first << std::min(std::max(attempt - 1, 0), kPauseDoublings);
    return QRandomGenerator::global()->bounded(first / 2, ceiling + 1);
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

// Sends the statement that stores a unit (its COMMIT, or the whole unit in one
// trip) and reads its answer, then its further results (readRest). A slow
// answer is waited for while the events are served (awaitUnitAnswer).
bool storeUnit(QSqlDriver* driver, const QByteArray& statement, const QString& what,
               const std::function<bool(MYSQL*)>& readRest = [](MYSQL*) { return true; })
{
    MYSQL* mysql = clientHandle(driver);
    if (mysql_send_query(mysql, statement.constData(), static_cast<unsigned long>(statement.size())) != 0)
        return false;
    bool stored = false;
    awaitUnitAnswer(driver, what, [&] { stored = mysql_read_query_result(mysql) == 0 && readRest(mysql); });
    return stored;
}

// The unit is kept from the moment its answer is lost until the look-up
// finds it out, so that a program stopped meanwhile leaves it to the next.
Outcome findKeptOutcome(const QSqlDatabase& db, qulonglong marker, const QString& what, const QString& rows,
                        const UnitSession& session, const std::function<Outcome()>& lookUp)
{
    if (db.isValid())
        keepUnit(db, marker, what, rows, session);
    const Outcome outcome = lookUp();
    if (outcome != Outcome::Unknown && db.isValid())
        forgetKeptUnit(marker);
    return outcome;
}

} // namespace

Transaction::Transaction(const QSqlDatabase& db, const QString& what, const QString& rows)
    : m_db(db), m_driver(db.driver()), m_connection(db.connectionName()), m_what(what), m_rows(rows)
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
    if (isWaitingForOutcome(m_driver)) {
        m_error = stillWaitingError();
        m_outcome = Outcome::Failed;
        return;
    }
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
        // Opening it again may take seconds: the window is served meanwhile.
        runServingEvents(m_driver, transactionText(RECONNECTING).arg(unitWords(m_what)), [&] {
            if (mysql_errno(mysql) == 1047)
                mariadb_reconnect(mysql);
            m_begun = startUnit();
        });
    }
    if (!m_begun) {
        fail(QStringLiteral("Transaction could not start:"));
        m_outcome = Outcome::Failed;
        return;
    }
    setReconnect(mysql, false);
    // Noted before anything of the unit is sent: a lost answer is looked into once this session is gone.
    m_session = sessionOf(m_driver);
    // The marker opens the unit: a unit the server ended unseen (a cluster node
    // aborts it between statements) loses the marker with its first statements.
    // It waits for a lock on the table or the global read lock (a dump, an
    // ALTER): the window is served meanwhile.
    runServingEvents(m_driver, waitingToSaveText(m_what), [this] { insertMarker(); });
    m_open = std::make_unique<OpenUnit>(m_driver, m_what);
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
    if (storeUnit(m_driver, QByteArrayLiteral("COMMIT"), m_what)) {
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

namespace {

// A unit the server ended unsaved, as the conflict it was, so that it runs again.
QSqlError endedUnsaved(const char* why)
{
    return QSqlError(
        QCoreApplication::translate("Transaction", "The database server ended the unit before it was saved."),
        QLatin1String(why), QSqlError::TransactionError, QStringLiteral("1213"));
}

} // namespace

void Transaction::endedUnseen()
{
    m_error = endedUnsaved("Deadlock: the unit's first statements were rolled back");
    qCWarning(lcSql).noquote() << "Not committed:" << m_error.databaseText();
}

Transaction::Outcome Transaction::findOutcome()
{
    return findKeptOutcome(m_db, m_marker, m_what, m_rows, m_session,
                           [this] { return lookIntoMarker(m_driver, m_marker, m_what, m_session); });
}

bool isOutcomeUnknown(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String(UNKNOWN_OUTCOME);
}

bool isNotRepeated(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String(NOT_REPEATED_CODE);
}

QString unknownOutcomeText()
{
    return transactionText(UNKNOWN_OUTCOME_TEXT);
}

namespace {

const char CONFLICT[] = QT_TRANSLATE_NOOP("Transaction", "Other tills changed the same records at the same time, "
                                                      "again and again; the change was not saved. Please try again.");
// The records the unit changes, or the tables or the whole server, were
// locked by another session for longer than a session waits (1205).
const char LOCKED_TOO_LONG[] = QT_TRANSLATE_NOOP(
    "Transaction", "Another till or a task on the database server kept the records locked for too long; the change "
                   "was not saved. Please try again.");

// The server's failure, said in the program's words.
QSqlError inWords(const char* text, const QSqlError& error)
{
    return QSqlError(transactionText(text), error.databaseText(), QSqlError::TransactionError,
                     error.nativeErrorCode());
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
bool runAttempts(const QSqlDatabase& db, const QString& what, const std::function<Outcome(QSqlError*)>& attempt,
                 QSqlError* error)
{
    RetryWait wait(db.driver(), what);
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
        wait.pause(retryPauseMs(number, attemptClock.elapsed()));
    }
    if (isDeadlock(failure))
        failure = inWords(CONFLICT, failure);
    else if (failure.nativeErrorCode() == QLatin1String("1205"))
        failure = inWords(LOCKED_TOO_LONG, failure);
    if (error)
        *error = failure;
    return false;
}

// The unit's statements between its marker and COMMIT, as one compound
// statement: a failed statement rolls the unit back and ends it with its error.
// A marker id another unit holds already fails the unit before anything of it
// ran, as a conflict, so that it runs again with a new id; a duplicate key
// met by the body stays the body's failure. The marker keeps @unit_result.
// Its last row, the marker's id and the result, comes only after COMMIT went
// through: an answer that ends without it (a cluster node that replays a
// unit while it stops sends a garbled one) proves nothing.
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
                            "COMMIT; SET autocommit = 1; SELECT @unit_marker, @unit_result; END");
}

// No unit finds the result of the one before it.
QByteArray valueSetting(int count)
{
    QByteArray setting = QByteArrayLiteral("SET @unit_marker = ?, @unit_result = NULL");
    for (int position = 0; position < count; ++position)
        setting += ", @unit_value_" + QByteArray::number(position) + " = ?";
    return setting;
}

enum class UnitAnswer { Confirmed, Failed, Unconfirmed };

// Runs the compound statement; the first column of each row its SELECTs
// return goes to *selected, also the rows before a failure. The row that
// confirms the commit gives *result instead.
UnitAnswer runUnit(QSqlDriver* driver, const QByteArray& unit, qulonglong marker, QVariantList* selected,
                   QVariant* result, const QString& what)
{
    const QByteArray confirmation = QByteArray::number(marker);
    bool confirmed = false;
    const bool answered = storeUnit(driver, unit, what, [&](MYSQL* mysql) {
        int status = 0;
        while (status == 0) {
            if (MYSQL_RES* rows = mysql_store_result(mysql)) {
                const bool confirming = mysql_num_fields(rows) == 2;
                while (MYSQL_ROW row = mysql_fetch_row(rows)) {
                    const QVariant first = row[0] ? QVariant(QString::fromUtf8(row[0])) : QVariant();
                    if (confirming && row[0] && confirmation == row[0]) {
                        confirmed = true;
                        *result = row[1] ? QVariant(QString::fromUtf8(row[1])) : QVariant();
                    } else {
                        selected->append(first);
                    }
                }
                mysql_free_result(rows);
            }
            status = mysql_next_result(mysql);
        }
        return status == -1;
    });
    if (!answered)
        return UnitAnswer::Failed;
    if (confirmed)
        return UnitAnswer::Confirmed;
    // What is left of the answer would be read as the next statement's: the
    // connection is given up, and the unit looked into on a new one.
    mariadb_cancel(clientHandle(driver));
    return UnitAnswer::Unconfirmed;
}

QSqlError unconfirmedError()
{
    return QSqlError(QString(), QStringLiteral("The unit's answer ended before its commit was confirmed"),
                     QSqlError::TransactionError, QStringLiteral("2013"));
}

Outcome attemptOneTrip(const QSqlDatabase& db, const QByteArray& unit, const QVariantList& values,
                       QVariantList* selected, QSqlError* failure, const QString& what, const QString& rows)
{
    const qulonglong marker = newMarker();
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
    const UnitSession session = sessionOf(db.driver());
    selected->clear();
    QVariant result;
    Outcome outcome = Outcome::Committed;
    const UnitAnswer answer = runUnit(db.driver(), unit, marker, selected, &result, what);
    if (answer != UnitAnswer::Confirmed) {
        *failure = answer == UnitAnswer::Unconfirmed ? unconfirmedError()
                                                     : clientError(mysql, QString(), QSqlError::TransactionError);
        qCWarning(lcSql).noquote() << "Not committed:" << sqlErrorText(*failure) << "|" << unit;
        outcome = isConnectionLost(*failure)
            ? findKeptOutcome(db, marker, what, rows, session,
                              [&] { return lookIntoMarker(db.driver(), marker, what, session, &result); })
            : Outcome::Failed;
        if (outcome == Outcome::Unknown)
            *failure = unknownOutcomeError(*failure);
        // A cluster node that replays a unit it aborted on a conflict answers
        // it garbled; found unsaved, it runs again as any conflict does.
        else if (outcome == Outcome::Failed && answer == UnitAnswer::Unconfirmed)
            *failure = endedUnsaved("Deadlock: the unit's answer ended unconfirmed and it was not saved");
    }
    // The result is the committed one's: a body replayed by a cluster node selects again.
    if (outcome == Outcome::Committed)
        *selected = {result};
    setReconnect(mysql, true);
    return outcome;
}

// After the user was told that an earlier unit of the same rows was saved,
// or that it can no longer be told, they are asked whether this one is to
// run as well, once, whatever ran in between on other records; false when not.
bool repeatAllowed(const QSqlDatabase& db, const QString& what, const QString& rows)
{
    if (rows.isEmpty())
        return true;
    const FoundOutcome::Found told = toldOutcome(db, rows);
    // Answered, the question is not asked again.
    forgetTold(db, rows);
    return told == FoundOutcome::NotStored
        || UserNotice::ask(nullptr, transactionText(REPEAT_TITLE),
                           transactionText(told == FoundOutcome::Stored ? REPEAT_QUESTION : MAYBE_REPEAT_QUESTION)
                               .arg(unitWords(what)));
}

// Runs a unit's attempts once the units of unknown outcome on its database
// are found out; a unit whose answer is lost is kept from then on until it
// is found out (see findKeptOutcome).
bool runKept(const QSqlDatabase& db, const QString& what, const QString& rows,
             const std::function<Outcome(QSqlError*)>& attempt, QSqlError* error)
{
    QSqlError failure;
    if (isWaitingForOutcome(db.driver()))
        failure = stillWaitingError();
    else if (lookUpEarlierOutcomes(db, nullptr, &failure) && !repeatAllowed(db, what, rows))
        failure = QSqlError(transactionText(NOT_REPEATED).arg(unitWords(what)), QString(), QSqlError::UnknownError,
                            QLatin1String(NOT_REPEATED_CODE));
    if (failure.isValid()) {
        qCWarning(lcSql).noquote() << "The unit did not run:" << failure.text();
        if (error)
            *error = failure;
        return false;
    }
    if (runAttempts(db, what, attempt, &failure))
        return true;
    if (error)
        *error = failure;
    return false;
}

} // namespace

bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error, const QString& what,
                      const QString& rows)
{
    return runKept(
        db, what, rows,
        [&](QSqlError* failure) {
            Transaction transaction(db, what, rows);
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
                  QSqlError* error, const QString& what, const QString& rows)
{
    const QByteArray unit = oneTripUnit(body);
    return runKept(
        db, what, rows,
        [&](QSqlError* failure) { return attemptOneTrip(db, unit, values, selected, failure, what, rows); },
        error);
}
