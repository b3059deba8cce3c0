#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <memory>

class OpenUnit;

class QSqlDriver;

// The server session a unit is sent on, noted before it is sent: its lost
// answer is looked into only once that session is gone, as until then the
// server may still store the unit (it waits for a lock).
struct UnitSession
{
    qulonglong id = 0; // CONNECTION_ID(); 0 when not known (a unit kept by an earlier build)
    QString node;      // the server that holds it, as @@hostname:@@port
    qint64 started = 0; // when that server started (Unix seconds): ids start again with it
    QString address;   // the node's address as its cluster lists it; empty off a cluster
};

// A transaction on one connection: begun by the constructor, rolled back by
// the destructor unless commit() worked.
//
// Autocommit is off for the unit: should the server end the transaction on
// its own (a cluster node aborting it), the statements after that cannot
// store anything by themselves. The client library reconnects a dropped
// connection on its next statement; while a Transaction lives it does not, so
// a lost connection fails every further statement of the unit.
//
// The unit's first statement inserts a marker row (tblCommitMarkers), read
// back before COMMIT: a unit the server ended unseen no longer holds it. When
// the connection drops while COMMIT is on its way, commit() reconnects, ends
// the unit's session (noted as the unit began) and reads that row once the
// server no longer lists the session: the row is there exactly when the unit
// was stored.
class Transaction
{
public:
    // How the unit ended.
    enum class Outcome { Open, Committed, Failed, Unknown };

    // what names the unit for the busy box while a lost answer is looked into.
    // rows as for runInTransaction.
    explicit Transaction(const QSqlDatabase& db, const QString& what = QString(), const QString& rows = QString());
    // On the connection the query runs on.
    explicit Transaction(const QSqlQuery& query);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begun() const { return m_begun; }
    // Commits unless a statement of the unit failed (see SqlCall::lastFailure);
    // true when the unit is stored, also when only the answer to COMMIT was lost.
    bool commit();
    Outcome outcome() const { return m_outcome; }
    // The unit's marker row, 0 when it has none.
    qulonglong marker() const { return m_marker; }
    // The unit gave up. When the server had ended it unseen (its later
    // statements then matched nothing), error() becomes that conflict (1213).
    void gaveUp();
    // Why the transaction could not begin or commit.
    QSqlError error() const { return m_error; }

private:
    void begin();
    bool startUnit();
    bool insertMarker();
    enum class Marker { Held, Gone, Unread };
    Marker readMarker(QSqlError* error);
    bool markerHeld();
    void endedUnseen();
    // After the answer to COMMIT was lost: whether the marker row was stored.
    Outcome findOutcome();
    void fail(const QString& what);

    QSqlDatabase m_db; // invalid for a unit on a query's connection, which is not kept
    QSqlDriver* m_driver;
    QString m_connection;
    QString m_what;
    QString m_rows;
    UnitSession m_session;
    bool m_begun = false;
    Outcome m_outcome = Outcome::Open;
    qulonglong m_marker = 0;
    QSqlError m_error;
    // Its statements are served on the GUI thread from the marker on.
    std::unique_ptr<OpenUnit> m_open;
};

// Runs unit in one transaction and commits when it returns true. A deadlock
// (two tills meeting on one row, or a write conflict between cluster nodes)
// rolls the unit back and runs it again after a short random pause, several
// times, before it counts as failed. A unit whose COMMIT answer was lost is
// never run again: true when it was stored. On failure nothing of the unit
// stays (or, when the outcome could not be learnt, *error says so, see
// isOutcomeUnknown) and *error, when given, holds the reason in words.
//
// what names the unit in the user's words ("the line of 1 x Cola on sale
// 42"): the busy box says it while a lost answer is looked into, and a unit
// whose outcome stays unknown is kept under it until it is found out (see
// lookUpEarlierOutcomes), which every unit on the database does before it runs.
//
// rows names the unit's kind and the rows it changes ("move 12 15"), for a
// unit that done twice would double what it does: when the user was told
// that a unit of the same rows was saved (or that it can no longer be told),
// they are asked first whether this one is to run as well (default No), also
// after other work ran in between, until a unit of the same records (of any
// kind: "claim 7" after "park 7") is asked for; declined, it fails with an
// error that isNotRepeated.
bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error = nullptr,
                      const QString& what = QString(), const QString& rows = QString());

// The same for a unit a till waits for, in two round trips: the values go to
// the session's variables @unit_value_0, @unit_value_1, ... (in their order)
// by one bound statement, then body runs as one compound statement between
// the unit's marker and its COMMIT, with autocommit off, and reads them. A
// failed statement of the body, or a SIGNAL it raises, rolls the unit back;
// an UPDATE that must match a row checks ROW_COUNT() itself. The first column
// of each row its SELECTs return goes to *selected, also when a later
// statement failed. An id the body leaves in @unit_result is kept in the
// unit's marker row: when the answer was lost and the marker shows the unit
// stored, *selected holds that id alone. A marker id that another unit holds
// runs the unit again with a new one. what and rows work as for runInTransaction.
bool runInOneTrip(const QSqlDatabase& db, const QString& body, const QVariantList& values, QVariantList* selected,
                  QSqlError* error = nullptr, const QString& what = QString(), const QString& rows = QString());

// The unit's COMMIT went out and its outcome could not be learnt: it may be
// stored. The error's text says so in words.
bool isOutcomeUnknown(const QSqlError& error);
// The words a screen shows for such a unit.
QString unknownOutcomeText();
// The user chose not to run the unit again (see runInTransaction's rows).
bool isNotRepeated(const QSqlError& error);

// How long a lost answer to COMMIT is looked into, about what a server's
// restart takes (15 s unless set). On the GUI thread the look-up runs on a
// thread of its own while a busy box (UserNotice::busy, modal) says what is
// waited for, and events are served meanwhile; a unit asked for on the same
// connection meanwhile fails at once.
void setOutcomeWait(int milliseconds);
