#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

struct UnitSession;

// Units whose outcome could not be learnt when they ran, kept until the
// server tells what became of them, and the markers' clean-up that must not
// take a kept one's marker away.

// A unit whose outcome could not be learnt when it ran, found out later.
struct FoundOutcome
{
    // CannotTell: its marker is gone and may have been cleaned up for its age.
    enum Found { Stored, NotStored, CannotTell };

    QString what; // what the unit did, in the words its caller gave
    QString rows; // its kind and rows, as its caller gave them
    Found found = NotStored;
};

// Keeps the unit of the connection's database under its marker, words,
// rows and the session that sent it, in memory and in the file, from the moment its answer was lost; a
// file that does not read or write is said in words. The database is the one
// its server names (a cluster's, whatever node or address reached it), as
// read when the connection was prepared.
void keepUnit(const QSqlDatabase& db, qulonglong marker, const QString& what, const QString& rows,
              const UnitSession& session);
// The unit was found out at once: it is kept no more.
void forgetKeptUnit(qulonglong marker);
// What the user was told of an earlier unit of these rows on the database
// whose outcome was unknown, until a unit of the same records runs
// (forgetTold): Stored, CannotTell, or NotStored when nothing was told that
// asks first.
FoundOutcome::Found toldOutcome(const QSqlDatabase& db, const QString& rows);
// A unit of these rows runs (their first word is the unit's kind, the rest
// names its records): what was told of an earlier unit of the same records,
// of whatever kind, is answered.
void forgetTold(const QSqlDatabase& db, const QString& rows);

// Units on the connection's database whose outcome could not be learnt (kept
// in the user's data folder, so that a restarted program finds them too) are
// looked up now, each as a lost answer is; the user is told what became of
// each (UserNotice), and *found, when given, receives them. A unit found out
// is never looked up again: what runs next is new work. False when one still
// could not be told: *error then says so, and nothing is to run meanwhile. A
// caller that shows what is stored calls this before it reads it.
bool lookUpEarlierOutcomes(const QSqlDatabase& db, QList<FoundOutcome>* found = nullptr, QSqlError* error = nullptr);
// The words the user is told about a unit found out.
QString foundOutcomeText(const FoundOutcome& found);

// Creates the marker table in the connection's database when it is missing
// (or its result column, in a table of an earlier build); false when that
// failed. Then looks up the units a program before a restart could not learn
// the outcome of (lookUpEarlierOutcomes) and, as far as it can at the moment,
// adds the index on WRITTEN to a table of an earlier build and drops markers
// older than 60 days, but never while a kept one is still unknown.
bool prepareCommitMarkers(const QSqlDatabase& db);
