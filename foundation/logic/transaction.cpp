#include "foundation/logic/transaction.h"

#include "foundation/logic/sqlcall.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>

#include <mysql.h>

namespace {

// Enough for four tills scanning one batch on a cluster, whose nodes report
// their write conflicts as deadlocks.
const int kDeadlockAttempts = 12;
const int kOutcomeAttempts = 3;

MYSQL* handleOf(const QSqlDriver* driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "MYSQL*") != 0)
        return nullptr;
    return *static_cast<MYSQL* const*>(handle.data());
}

void setReconnect(MYSQL* mysql, bool on)
{
    my_bool value = on ? 1 : 0;
    mysql_optionsv(mysql, MYSQL_OPT_RECONNECT, &value);
}

QSqlError clientError(MYSQL* mysql, const QString& what)
{
    return QSqlError(what, QString::fromUtf8(mysql_error(mysql)), QSqlError::TransactionError,
                     QString::number(mysql_errno(mysql)));
}

QString translate(const char* text)
{
    return QCoreApplication::translate("Transaction", text);
}

// A random pause that grows with the attempt, so that tills in conflict part.
void pauseBeforeAttempt(int attempt)
{
    QThread::msleep(QRandomGenerator::global()->bounded(5u, 20u + 15u * static_cast<unsigned>(attempt)));
}

} // namespace

bool prepareCommitMarkers(const QSqlDatabase& db)
{
    // As the creation scripts make it.
    return SqlCall(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL "
                                      "AUTO_INCREMENT, WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
                                      "PRIMARY KEY (ID)) ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci"))
               .exec()
        && SqlCall(db, QStringLiteral("DELETE FROM tblCommitMarkers WHERE WRITTEN < NOW() - INTERVAL 1 DAY")).exec();
}

Transaction::Transaction(const QSqlDatabase& db) : m_driver(db.driver()), m_connection(db.connectionName())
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
    MYSQL* mysql = handleOf(m_driver);
    if (!mysql || !m_driver->isOpen()) {
        m_error = QSqlError(translate("The connection to the database server is not open."), QString(),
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
    return mysql_autocommit(handleOf(m_driver), 0) == 0;
}

Transaction::~Transaction()
{
    if (!m_begun)
        return;
    MYSQL* mysql = handleOf(m_driver);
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
    m_error = clientError(handleOf(m_driver), what);
    qCWarning(lcSql).noquote() << what << m_error.databaseText();
}

bool Transaction::insertMarker()
{
    MYSQL* mysql = handleOf(m_driver);
    static const char insert[] = "INSERT INTO tblCommitMarkers () VALUES ()";
    if (mysql_real_query(mysql, insert, sizeof insert - 1) == 0) {
        m_marker = mysql_insert_id(mysql);
        return true;
    }
    // A database without the table still works; a lost answer then stays unknown.
    if (mysql_errno(mysql) == 1146) {
        qCWarning(lcSql) << "No table tblCommitMarkers: a lost commit answer cannot be looked into";
        return true;
    }
    fail(QStringLiteral("The unit's marker could not be written:"));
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
    MYSQL* mysql = handleOf(m_driver);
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
        m_error = QSqlError(
            translate("The connection to the database server was lost while the change was saved, and whether it "
                      "was saved could not be found out. Please look at the stored records before entering it again."),
            m_error.databaseText(), QSqlError::TransactionError, m_error.nativeErrorCode());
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
    m_error = QSqlError(translate("The database server ended the unit before it was saved."),
                        QStringLiteral("Deadlock: the unit's first statements were rolled back"),
                        QSqlError::TransactionError, QStringLiteral("1213"));
    qCWarning(lcSql).noquote() << "Not committed:" << m_error.databaseText();
}

Transaction::Outcome Transaction::findOutcome()
{
    MYSQL* mysql = handleOf(m_driver);
    setReconnect(mysql, true);
    for (int attempt = 0; attempt < kOutcomeAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(500);
        if (mysql_ping(mysql) != 0)
            continue;
        // The locking read waits while the old session still holds the row;
        // a cluster node first applies what the others committed.
        QSqlQuery read(m_driver->createResult());
        read.setForwardOnly(true);
        if (read.prepare(QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 10 FOR "
                                        "SELECT ID FROM tblCommitMarkers WHERE ID = ? LOCK IN SHARE MODE"))) {
            read.addBindValue(m_marker);
            if (read.exec()) {
                const bool stored = read.next();
                qCInfo(lcSql) << "The answer to COMMIT was lost; the unit was" << (stored ? "stored" : "not stored");
                return stored ? Outcome::Committed : Outcome::Failed;
            }
        }
        qCWarning(lcSql).noquote() << "The unit's marker could not be read:" << sqlErrorText(read.lastError());
        if (read.lastError().nativeErrorCode() == QLatin1String("1047"))
            mariadb_reconnect(mysql);
    }
    return Outcome::Unknown;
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
    case 1927: // connection killed
    case 2006: // server gone
    case 2013: // lost during a statement
    case 2055: // lost at reading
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
    return QSqlError(translate("Other tills changed the same records at the same time, again and again; the change "
                               "was not saved. Please try again."),
                     error.databaseText(), QSqlError::TransactionError, error.nativeErrorCode());
}

} // namespace

bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error)
{
    QSqlError failure;
    for (int attempt = 0; attempt < kDeadlockAttempts; ++attempt) {
        if (attempt > 0)
            pauseBeforeAttempt(attempt);
        Transaction::Outcome outcome = Transaction::Outcome::Failed;
        {
            Transaction transaction(db);
            if (transaction.begun()) {
                if (unit()) {
                    if (transaction.commit())
                        return true;
                } else {
                    transaction.gaveUp();
                }
            }
            outcome = transaction.outcome();
            failure = transaction.error();
            if (!failure.isValid())
                failure = SqlCall::lastFailure(db.connectionName());
            if (!failure.isValid())
                failure = db.lastError();
        }
        // A unit whose COMMIT went out is never run again.
        if (outcome == Transaction::Outcome::Unknown || !isDeadlock(failure))
            break;
        qCInfo(lcSql) << "Deadlock; the unit runs again";
    }
    if (isDeadlock(failure))
        failure = conflictError(failure);
    if (error)
        *error = failure;
    return false;
}
