#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Units whose outcome could not be learnt when they ran, kept until the
// server tells what became of them, and the markers' clean-up that must not
// take a kept one's marker away.

// A unit whose outcome could not be learnt when it ran, found out later.
struct FoundOutcome
{
    QString what; // what the unit did, in the words its caller gave
    bool stored = false;
};

// Keeps the unit of the connection's database under its marker and words.
void keepUnit(const QSqlDatabase& db, qulonglong marker, const QString& what);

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
// older than a day, but never while a kept one is still unknown.
bool prepareCommitMarkers(const QSqlDatabase& db);
