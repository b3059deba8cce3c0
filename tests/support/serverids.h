#pragma once

#include <QSqlDatabase>
#include <QString>

// The id the server hands the next row inserted into the table: its counter,
// stepped as the connection's server steps ids (a cluster node by the cluster
// size from its own offset). 0 when it could not be read.
qint64 nextInsertId(QSqlDatabase db, const QString& table);

// The first id at or above the counter that the connection's server hands out:
// the counter on one server, on a cluster node the next one of its offset's.
qint64 firstIdAtOrAbove(QSqlDatabase db, qint64 counter);

// How far apart the ids the connection's server hands out are.
qint64 idStep(QSqlDatabase db);
