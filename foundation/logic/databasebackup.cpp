#include "foundation/logic/databasebackup.h"

#include "foundation/logic/textdirection.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <mariadb_version.h>

#include <memory>
#include <vector>

namespace {

const char kWorkbenchDownload[] = "https://dev.mysql.com/downloads/workbench/";

// Why a dump that has ended is no backup; empty when it is one.
QString dumpFailure(QProcess& process, const QString& file)
{
    if (process.error() == QProcess::FailedToStart)
        return QCoreApplication::translate("Backupdialog", "The dump tool could not be started: %1")
            .arg(process.errorString());
    const QString toolText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (process.exitStatus() == QProcess::CrashExit)
        return toolText.isEmpty() ? QCoreApplication::translate("Backupdialog", "The dump tool stopped unexpectedly.")
                                  : toolText;
    if (process.exitCode() != 0)
        return toolText.isEmpty()
            ? QCoreApplication::translate("Backupdialog", "The dump tool ended with exit code %1.")
                  .arg(process.exitCode())
            : toolText;
    if (QFileInfo(file).size() <= 0)
        return QCoreApplication::translate("Backupdialog", "The dump tool wrote no backup file.");
    return QString();
}

// The dump tool writes into the file it finds and keeps its mode: a shop's
// data is readable by its owner only. Made new: a file already there (another
// backup's of the same second) is neither overwritten nor, on failure, removed.
bool createPrivateFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Fills the dump tool's folder of authentication plugins. The client library
// loads the plugins that would send the password itself (mysql_clear_password,
// dialog) from its folder when a server asks for them: from this one it finds
// none, and the login fails. The ed25519 plugin, which sends only a signature,
// is linked in when the library has it.
bool fillPluginFolder(const QString& folder)
{
    const QString ed25519 = QStringLiteral(MARIADB_PLUGINDIR "/client_ed25519.so");
    return !QFileInfo::exists(ed25519) || QFile::link(ed25519, folder + QStringLiteral("/client_ed25519.so"));
}

} // namespace

QString backupFilePath(const QString& folder, const QDateTime& startedAt, const QString& suffix)
{
    return folder + QLatin1Char('/') + startedAt.toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss-")) + suffix;
}

QStringList dumpArguments(const ServerLogin& login, const QString& database, const QString& file,
                          const QString& pluginFolder)
{
    // One consistent point of the database while tills go on selling.
    QStringList arguments{QStringLiteral("--add-drop-table"), QStringLiteral("--single-transaction"),
                          QStringLiteral("--plugin-dir=") + pluginFolder};
    if (!login.user.isEmpty())
        arguments << QStringLiteral("-u") + login.user;
    if (!login.server.isEmpty())
        arguments << QStringLiteral("-h") + login.server;
    if (login.portNumber() > 0)
        arguments << QStringLiteral("-P") + QString::number(login.portNumber());
    // The name last, after the end of the options: any name the server holds
    // (a hyphen in it, or at its start) is a database, never an option.
    arguments << QStringLiteral("-r") + file << QStringLiteral("--") << database;
    return arguments;
}

bool isDumpTool(const QString& path)
{
    const QFileInfo tool(path);
    return !path.isEmpty() && tool.isFile() && tool.isExecutable();
}

QString backupFolder(const QString& typed)
{
    const QFileInfo folder(typed.trimmed());
    return folder.isAbsolute() && folder.isDir() ? QDir::cleanPath(folder.absoluteFilePath()) : QString();
}

void runDumps(const QString& toolPath, const ServerLogin& login, const QString& folder, QList<DatabaseDump>* dumps)
{
    // The environment is readable only by the same user, unlike the command
    // line; a set (even empty) password keeps the tool from asking for one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MYSQL_PWD"), login.password);
    // Nothing but the tool's own option names its plugins.
    for (const char* variable : {"LIBMYSQL_PLUGINS", "LIBMYSQL_PLUGIN_DIR", "MARIADB_PLUGIN_DIR",
                                 "LIBMYSQL_ENABLE_CLEARTEXT_PLUGIN"})
        environment.remove(QLatin1String(variable));
    const QTemporaryDir pluginFolder;
    const bool pluginsReady = pluginFolder.isValid() && fillPluginFolder(pluginFolder.path());

    QEventLoop loop;
    int running = 0;
    const auto ended = [&running, &loop] {
        if (--running == 0)
            loop.quit();
    };
    std::vector<std::unique_ptr<QProcess>> processes;
    for (DatabaseDump& dump : *dumps) {
        dump.file = backupFilePath(folder, QDateTime::currentDateTime(), dump.fileSuffix);
        processes.push_back(nullptr);
        if (dump.database.isEmpty()) {
            dump.error = QCoreApplication::translate("Backupdialog", "No valid database is selected.");
            continue;
        }
        if (!pluginsReady) {
            dump.error = QCoreApplication::translate("Backupdialog", "The dump tool's folder of login plugins could "
                                                                     "not be made. Please try again.");
            continue;
        }
        if (!createPrivateFile(dump.file)) {
            dump.error = QCoreApplication::translate("Backupdialog", "The backup file \"%1\" could not be made new "
                                                                     "(one of that name exists already, or the folder "
                                                                     "can not be written). Please try again.")
                             .arg(dump.file);
            continue;
        }
        auto process = std::make_unique<QProcess>();
        process->setProgram(toolPath);
        process->setArguments(dumpArguments(login, dump.database, dump.file, pluginFolder.path()));
        process->setProcessEnvironment(environment);
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, ended);
        QObject::connect(process.get(), &QProcess::errorOccurred, &loop, [ended](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) // then finished() never comes
                ended();
        });
        ++running;
        process->start();
        processes.back() = std::move(process);
    }
    if (running > 0)
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    for (int i = 0; i < dumps->size(); ++i) {
        DatabaseDump& dump = (*dumps)[i];
        if (processes[i])
            dump.error = dumpFailure(*processes[i], dump.file);
        dump.succeeded = dump.error.isEmpty();
        // A process was made only for a file this run created.
        if (!dump.succeeded && processes[i])
            QFile::remove(dump.file);
    }
}

QString backupReport(const QList<DatabaseDump>& dumps)
{
    QStringList failures;
    for (const DatabaseDump& dump : dumps) {
        if (!dump.succeeded)
            failures << QCoreApplication::translate("Backupdialog", "%1 database \"%2\": %3")
                            .arg(dump.kind, dump.database, dump.error);
    }
    if (failures.isEmpty())
        return QCoreApplication::translate(
                   "Backupdialog",
                   "Backup operation completed successfully. All the data has been saved in SQL file. Please "
                   "use MySQL Workbench tool for restoring the backup. This tool is freely available from ")
            + asWritten(QLatin1String(kWorkbenchDownload));
    return QCoreApplication::translate("Backupdialog", "Backup FAILED. These databases were not saved:")
        + QStringLiteral("\n\n") + failures.join(QStringLiteral("\n\n"));
}
