#pragma once

#include "foundation/logic/transaction.h"

#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class QSqlDriver;

// The look-up of a unit's lost answer, shared by the units and the kept outcomes.

// The session the connection holds now, read from the server once for each
// session; an empty node when it could not be read.
UnitSession sessionOf(QSqlDriver* driver);

// A text of the units' own, translated.
QString transactionText(const char* text);
// What a unit is called when its caller gave it no words.
QString unitWords(const QString& what);

// Whether a unit's answer on the connection is being waited for, or a lost
// one looked into, on a thread of its own while the events are served; what
// is asked for meanwhile does not run.
bool isWaitingForOutcome(const QSqlDriver* driver);
// The error of a unit asked for meanwhile.
QSqlError stillWaitingError();

// After the answer to a unit's COMMIT was lost, or for a unit kept since:
// whether its marker row was stored; *result, when given, receives the id the
// row keeps. The session that sent the unit is ended first (KILL, from the
// connection opened again, on its node) and the marker read only once the
// server no longer lists it, or once its node left the cluster or started
// again; until then the outcome stays unknown. On the GUI thread the wait runs on a thread of its own and the
// events are served meanwhile, under a modal busy box that names the unit
// (user input goes to it, not to the screens).
Transaction::Outcome lookIntoMarker(QSqlDriver* driver, qulonglong marker, const QString& what,
                                    const UnitSession& session, QVariant* result = nullptr);

// The pauses between a unit's attempts (a conflict with another till). On
// the GUI thread the events are served during each pause while the
// connection takes no other statement, and once the unit has waited longer
// than a moment a modal busy box (UserNotice::busy) names the wait until
// this goes; elsewhere a pause only sleeps.
class RetryWait
{
public:
    RetryWait(const QSqlDriver* driver, const QString& what);
    void pause(int milliseconds);

private:
    const QSqlDriver* m_driver;
    QString m_what;
    QElapsedTimer m_waited;
    bool m_boxShown = false;
    std::shared_ptr<void> m_busy;
};

// Runs work, a step on the connection that may take long (opening it
// again). On the GUI thread it runs on a thread of its own when it takes
// longer than a moment, while the events are served under a modal busy box
// that says busyText; the connection takes no other statement meanwhile.
void runServingEvents(const QSqlDriver* driver, const QString& busyText, const std::function<void()>& work);

// While it lives, a unit named what is open on the connection on the GUI
// thread: its statements run through runUnitStatement.
class OpenUnit
{
public:
    OpenUnit(const QSqlDriver* driver, const QString& what);
    ~OpenUnit();
    OpenUnit(const OpenUnit&) = delete;
    OpenUnit& operator=(const OpenUnit&) = delete;

private:
    const QSqlDriver* m_driver = nullptr;
};

// Runs a statement on the connection. One of a unit open on the GUI thread
// may wait for a lock another till holds: it runs as runServingEvents runs
// its work, under the busy box that names the unit.
void runUnitStatement(const QSqlDriver* driver, const std::function<void()>& statement);

// What the busy box says while the unit named what waits for the server.
QString waitingToSaveText(const QString& what);

// Reads the answer to the statement just sent on the connection that stores
// the unit (its COMMIT), which a server that withholds it makes wait up to
// the connection's read timeout, or a later statement of a unit sent in one
// trip keeps waiting for a lock. On the GUI thread the answer is read on a
// thread of its own; one not read within a moment is waited for while the
// events are served, under a modal busy box that names the unit as the
// look-up's does.
void awaitUnitAnswer(QSqlDriver* driver, const QString& what, const std::function<void()>& read);
