#pragma once

#include "foundation/logic/serverlogin.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The widget-free half of the backup dialog: one run of the MySQL/MariaDB dump
// tool per database, all at once, each writing one SQL file into the backup
// folder, and the verdict on each file.

// One database to back up and, after the run, how its dump ended.
struct DatabaseDump
{
    QString kind;       // what the messages call it: "Inventory" or "Sales"
    QString database;   // the database's name on the server
    QString fileSuffix; // "tillvane_inventory.sql" or "tillvane_sales.sql"
    QString file;       // the dump file, named when the dump starts
    bool succeeded = false;
    QString error;      // why it failed: the tool's own text when it gave one
};

// "<folder>/yyyy-MM-dd-HH-mm-ss-<suffix>".
QString backupFilePath(const QString& folder, const QDateTime& startedAt, const QString& suffix);

// The tool's arguments: "--add-drop-table", "--single-transaction",
// "--plugin-dir=<pluginFolder>", "-u<user>", "-h<server>", "-P<port>",
// "-r<file>", "--", the database; values left out when they are empty.
// The password is never among them: the tool gets it through its environment.
QStringList dumpArguments(const ServerLogin& login, const QString& database, const QString& file,
                          const QString& pluginFolder);

// Whether the path names an executable file, i.e. something that can be started
// as the dump tool.
bool isDumpTool(const QString& path);

// The folder a typed or chosen path names, cleaned (blanks around it dropped);
// empty when it is not an existing folder given from the root, which a backup
// needs (a relative one would depend on where the program was started).
QString backupFolder(const QString& typed);

// Starts the tool for every dump at once and returns when all of them have
// ended, however long that takes; a running dump is never stopped. Meanwhile
// events other than user input are processed, so a busy box stays painted.
// A dump succeeded when the tool exited with status 0 and its file exists and
// is not empty; the file of a failed dump is removed, so it cannot be taken
// for a backup later, and only a file this run made (never one that was
// there). The files are readable by their owner only. Every database name is
// backed up, whatever characters it holds. The tool finds no plugin that
// would send the password in clear (see dumpArguments' plugin folder): a
// server that asks for one gets no password and no dump.
void runDumps(const QString& toolPath, const ServerLogin& login, const QString& folder, QList<DatabaseDump>* dumps);

// What the user is told: the completion message when every dump succeeded,
// otherwise which databases failed and why.
QString backupReport(const QList<DatabaseDump>& dumps);
