#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

class SqlCall;

// Writes that choose a generated code (product or stock) insert their row under
// a placeholder code, search the first free number and set it, in one unit. No
// lock keeps other tills out: on a cluster a named lock holds only on the node
// that took it. The unique index on the code decides instead: when another till,
// on this server or on another node, took the number first, the unit fails with
// a duplicate key (or, between nodes, a deadlock at its commit) and runs again,
// after a short random pause, choosing the next free number. Read committed lets
// the search see the codes others committed meanwhile. On failure nothing of the
// unit stays and *error, when given, holds the reason. what and rows name the
// unit as for runInTransaction.
bool runWithGeneratedCode(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error = nullptr,
                          const QString& what = QString(), const QString& rows = QString());

// Whether the look-up (a statement with the placeholder :code) finds a row for the
// code. A failed statement sets *ok false.
bool codeFound(SqlCall& lookup, const QString& code, bool* ok);

// The smallest number, not below start, that the look-up finds no row for.
qint64 firstFreeNumber(SqlCall& lookup, qint64 start, bool* ok);
