#pragma once

#include <QSqlDatabase>
#include <QString>

// A connection of its own, named connectionName, to the database on the private
// test server (or on a server of the same parameters at another port), with the
// program's options; opened unless that failed.
QSqlDatabase openServerConnection(const QString& connectionName, const QString& database, int port = 0);
