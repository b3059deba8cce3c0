/*
 * Tests the backup dialog from the outside: it presses its buttons, answers its choosers and
 * message boxes with ModalResponder, and inspects the settings it remembers, the dump files it
 * leaves and the arguments its dump tool received. The fixture builds an inventory and a sales
 * database once in initTestCase, and init clears the remembered paths before each test. Shell
 * scripts written by writeScript and recordingTool take the place of mariadb-dump when a test must
 * record arguments, hold a dump open or force a failure. backUp drives one complete run. restore
 * and contents then show that each dump file rebuilds its database row for row.
 */
#include "foundation/backupdialog.h"
#include "foundation/logic/databasebackup.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/moduleids.h"
#include "foundation/progress.h"
#include "tests/support/cleartextprobe.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// The success box must show this text exactly. Tests compare it whole, not by substring.
const char COMPLETED[] = "Backup operation completed successfully. All the data has been saved in SQL file. Please use "
                         "MySQL Workbench tool for restoring the backup. This tool is freely available from "
                         "https://dev.mysql.com/downloads/workbench/";
// The %1 gets the tool path as it was given, even when that path is empty.
const char WRONG_TOOL[] = "The dump tool \"%1\" is not a program that can be started. Please type or select the path "
                          "of mariadb-dump (or mysqldump).";

// These are the application settings that a Backupdialog reads when it is built, so values written
// here take effect in the next dialog created.
QSettings* settings()
{
    return AppContext::instance()->settings;
}

// Empty when mariadb-dump is not on the PATH. initTestCase stops the run in that case, because
// later tests run the real tool.
QString dumpTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"));
}

// An executable shell script standing in for the dump tool.
QString writeScript(const QString& folder, const QString& name, const QString& body)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    // A failed write only logs a warning. The path is still returned, and the test then fails when
    // the script cannot be started.
    if (!file.open(QIODevice::WriteOnly) || file.write(("#!/bin/sh\n" + body + "\n").toUtf8()) < 0)
        qWarning("cannot write %s", qPrintable(path));
    file.close();
    // Owner-only read, write and execute, so the dialog can start the script. wrongToolPath later
    // removes the execute bit again for its not-executable case.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A stand-in that notes its arguments, one a line, in "<database>.args" beside
// itself, runs the real tool once a file "release" is beside it (or after a
// minute) and then notes "<database>.ended". A held one waits for the test to
// write that file.
QString recordingTool(const QString& folder, bool held = false)
{
    // Without a hold, the release file exists before the script runs, so its wait loop ends at
    // once.
    if (!held)
        QFile(folder + QStringLiteral("/release")).open(QIODevice::WriteOnly);
    // In the script, the empty "for db" loop leaves $db holding the last argument, which is the
    // database name placed after "--". The wait loop checks 600 times at 0.1 s, giving about 60 s
    // at most. The real tool's exit status is passed on after the .ended marker is written.
    return writeScript(folder, QStringLiteral("dump-tool"),
                       QStringLiteral("here=$(dirname \"$0\")\n"
                                      "for db; do :; done\n"
                                      "printf '%s\\n' \"$@\" > \"$here/$db.args\"\n"
                                      "n=0\n"
                                      "while [ ! -e \"$here/release\" ] && [ $n -lt 600 ]; do sleep 0.1; n=$((n+1)); done\n"
                                      "'%1' \"$@\"\n"
                                      "status=$?\n"
                                      "touch \"$here/$db.ended\"\n"
                                      "exit $status")
                           .arg(dumpTool()));
}

// Empty when the script never ran for that database. One argument per line, and blank lines are
// dropped.
QStringList recordedArguments(const QString& folder, const QString& database)
{
    QFile file(folder + QLatin1Char('/') + database + QStringLiteral(".args"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Only *.sql files, sorted by name, so callers can pick a database's file with filter() and
// value(0).
QStringList dumpFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

// Runs one backup from a dialog that reads the tool and folder from the
// settings; returns the boxes it showed.
QList<ModalResponder::Seen> backUp(const QString& tool, const QString& folder)
{
    // Written before the dialog is built, because a new dialog takes both fields from these
    // settings (see the end of chooseToolAndFolder).
    settings()->setValue(QStringLiteral("path_to_mysqldump"), tool);
    settings()->setValue(QStringLiteral("path_to_backup_folder"), folder);
    Backupdialog dialog(nullptr);
    ModalResponder responder;
    // Every box raised during the run is answered with Ok. The result of waitDone is not checked
    // here, so callers check the count of boxes in seen instead.
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"))->click();
    responder.waitDone();
    return responder.seen;
}

// Restores a dump file into `target` with the MariaDB client.
QString restore(const QString& file, const TestDatabase& target)
{
    const ServerParameters server = TestDatabase::server();
    QProcess client;
    // The password travels in MYSQL_PWD, not on the command line.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MYSQL_PWD"), server.password);
    client.setProcessEnvironment(environment);
    client.setStandardInputFile(file);
    // --no-defaults keeps local option files from changing the login. The dump file is fed on
    // standard input.
    client.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("-h") + server.host,
                                              QStringLiteral("-P") + QString::number(server.port),
                                              QStringLiteral("-u") + server.user, target.name()});
    // Waits up to 120000 ms, which is two minutes. An empty return means success, and callers
    // compare it with QString().
    if (!client.waitForFinished(120000) || client.exitCode() != 0)
        return QStringLiteral("restore failed: ") + QString::fromLocal8Bit(client.readAllStandardError());
    return QString();
}

// Every table with its next id and all its rows.
QStringList contents(TestDatabase& db)
{
    // Each table entry is "name|auto_increment", so a restore that loses the next id also shows as
    // a difference. section() takes the name part, for example "tblX|43" gives "tblX".
    QStringList all;
    const QStringList tables =
        rows(db.connection(),
             QStringLiteral("SELECT TABLE_NAME, AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                            "ORDER BY TABLE_NAME"),
             {db.name()});
    for (const QString& table : tables) {
        all << table;
        all << rows(db.connection(), QStringLiteral("SELECT * FROM `%1` ORDER BY ID").arg(table.section('|', 0, 0)));
    }
    return all;
}

} // namespace

// Each private slot is one test. The databases and the passwordless login are made once for all of
// them, and init resets the remembered settings between them.
class BackupDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chooseToolAndFolder();
    void backupRestoresIntoFreshDatabases();
    void emptyPasswordAsksNothing();
    void typedFolder_data();
    void typedFolder();
    void wrongToolPath_data();
    void wrongToolPath();
    void failedDumpIsReported_data();
    void failedDumpIsReported();
    void slowDumpIsAwaited();
    void hyphenatedDatabaseBackedUp();
    void dumpSendsNoPasswordInClear();
    void failureKeepsFilesItDidNotWrite();
    void toolChosenOnlyByServerAdministrators_data();
    void toolChosenOnlyByServerAdministrators();
    void reportSpeaksTheShopsLanguage();
    void addressReadsAsWrittenRightToLeft();
    void cleanupTestCase();

private:
    // The inventory and sales test databases. They are created and filled in initTestCase, and
    // init makes them the active pair again before each test.
    ShopDatabases m_shop;
    // Includes the process id, so concurrent test runs on one server do not share or drop each
    // other's login.
    QString m_noPasswordUser;
};

void BackupDialogTest::initTestCase()
{
    // Fails early, because several tests run the real tool and restore its output.
    QVERIFY2(!dumpTool().isEmpty(), "mariadb-dump is not installed");
    QString error;
    QVERIFY2(m_shop.create(&error), qPrintable(error));
    // The user name and the sales rows below hold quotes, angle brackets, non-ASCII letters, a
    // semicolon, an escaped newline, a NULL and an empty string. backupRestoresIntoFreshDatabases
    // checks that these survive dump and restore unchanged.
    QVERIFY(m_shop.addUser(QStringLiteral("zoë 'o\"brien' <b>"), QStringLiteral("pw"), 1));
    QVERIFY(m_shop.sales.exec(QStringLiteral(
        "INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, STATUS, NOTES) VALUES "
        "(41, 'zoë', 'Åsa; DROP TABLE x', '2026-03-01 17:05:09', 12.35, 12.35, 2, 'line 1\\nline 2'), "
        "(42, 'zoë', NULL, '2026-03-02 08:00:00', 0.1, 0, 0, '')")));

    // A login without password, to show that the tool never waits for one.
    m_noPasswordUser = QStringLiteral("tv_nopw_%1").arg(QCoreApplication::applicationPid());
    QSqlQuery server(TestDatabase::serverConnection());
    // The account is made for both host patterns, so the login matches whether the connection
    // arrives through localhost or over TCP.
    for (const char* host : {"localhost", "%"}) {
        const QString account = QStringLiteral("'%1'@'%2'").arg(m_noPasswordUser, QLatin1String(host));
        QVERIFY2(server.exec(QStringLiteral("CREATE OR REPLACE USER %1").arg(account)),
                 qPrintable(server.lastError().text()));
        for (const TestDatabase* db : {&m_shop.inventory, &m_shop.sales})
            QVERIFY(server.exec(QStringLiteral("GRANT ALL ON `%1`.* TO %2").arg(db->name(), account)));
    }
}

void BackupDialogTest::cleanupTestCase()
{
    QSqlQuery server(TestDatabase::serverConnection());
    // The result is not checked. The login is removed for both hosts it was created for.
    server.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost', '%1'@'%'").arg(m_noPasswordUser));
}

void BackupDialogTest::init()
{
    // Each test starts with no remembered tool, folder or recent location. chooseToolAndFolder
    // relies on this to see the PATH default and the /home start folder.
    settings()->remove(QStringLiteral("path_to_mysqldump"));
    settings()->remove(QStringLiteral("path_to_backup_folder"));
    settings()->remove(QStringLiteral("RECENT_LOCATION"));
    // Several tests overwrite DB_USER, DB_PASSWORD or ACTIVE_SALES_DB in the settings. These calls
    // run before every test so that such changes do not carry into the next one.
    TestDatabase::useServerSettings();
    m_shop.activate();
}

void BackupDialogTest::chooseToolAndFolder()
{
    QTemporaryDir folder;
    const QString tool = recordingTool(folder.path());
    Backupdialog dialog(nullptr);
    auto* toolField = dialog.findChild<QLineEdit*>(QStringLiteral("lineMysqlDumpPath"));
    auto* folderField = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* backup = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"));
    // Nothing remembered: the client's tool on the PATH is offered, and paths may be typed.
    QVERIFY(!dumpTool().isEmpty());
    QCOMPARE(toolField->text(), dumpTool());
    QVERIFY(!toolField->isReadOnly() && !folderField->isReadOnly());
    // Backup stays disabled while the folder field is empty, even though a tool is filled in.
    QVERIFY(!backup->isEnabled());

    // The tool: chooser from "/home" (no recent folder), all files offered first.
    ModalResponder responder;
    // Answers are used in the order they were queued: this one serves the first chooser and the
    // next one serves the second.
    responder.answerWith([&tool](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QCOMPARE(chooser->directory().absolutePath(), QStringLiteral("/home"));
        QCOMPARE(chooser->nameFilters(), (QStringList{"Exe Files (*.exe)", "All files (*)"}));
        QCOMPARE(chooser->selectedNameFilter(), QStringLiteral("All files (*)"));
        // Typed as a person would: the chooser selects what its file list shows.
        QTest::keyClicks(chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), tool);
        QTRY_COMPARE(chooser->selectedFiles(), QStringList{tool});
        static_cast<QDialog*>(chooser)->accept();
    });
    responder.answerWith([](QWidget* window) { // cancelled: nothing changes
        window->close();
    });
    // The tool chooser is opened twice. The second one is closed without a choice, and the field
    // still holds the path accepted the first time.
    dialog.findChild<QPushButton*>(QStringLiteral("pushSelectExe"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("pushSelectExe"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Select EXE"));
    QCOMPARE(toolField->text(), tool);
    QVERIFY(!backup->isEnabled());

    // The folder: a cancelled chooser changes nothing, a chosen one enables Backup.
    const QString target = folder.path() + QStringLiteral("/with blanks");
    QVERIFY(QDir().mkpath(target));
    // First the folder chooser is closed, then a folder is accepted. The check after the first
    // click shows that cancelling leaves the field empty and Backup disabled.
    responder.answerWith([](QWidget* window) { window->close(); });
    responder.answerWith([&target](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        QCOMPARE(chooser->fileMode(), QFileDialog::Directory);
        chooser->setDirectory(target);
        static_cast<QDialog*>(chooser)->accept();
    });
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSelect"))->click();
    QVERIFY(folderField->text().isEmpty() && !backup->isEnabled());
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSelect"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(folderField->text(), target);
    QVERIFY(backup->isEnabled());
    // Nothing is remembered before a backup ran.
    QVERIFY(!settings()->contains(QStringLiteral("path_to_mysqldump")));
    QVERIFY(!settings()->contains(QStringLiteral("path_to_backup_folder")));

    // A new dialog shows the remembered tool and folder, Backup usable.
    settings()->setValue(QStringLiteral("path_to_mysqldump"), tool);
    settings()->setValue(QStringLiteral("path_to_backup_folder"), target);
    Backupdialog again(nullptr);
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("lineMysqlDumpPath"))->text(), tool);
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), target);
    QVERIFY(again.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"))->isEnabled());

    // A remembered tool that is not there (a path from another system) gives way to the one on the PATH.
    settings()->setValue(QStringLiteral("path_to_mysqldump"), QStringLiteral("C:/MySQL/bin/mysqldump.exe"));
    Backupdialog moved(nullptr);
    QCOMPARE(moved.findChild<QLineEdit*>(QStringLiteral("lineMysqlDumpPath"))->text(), dumpTool());
}

void BackupDialogTest::backupRestoresIntoFreshDatabases()
{
    QTemporaryDir tools;
    QTemporaryDir parent;
    // The folder name contains a blank. The exact -r argument checked below shows the path reaches
    // the tool as a single argument.
    const QString folder = parent.path() + QStringLiteral("/night backups");
    QVERIFY(QDir().mkpath(folder));
    const QString tool = recordingTool(tools.path());

    const QList<ModalResponder::Seen> seen = backUp(tool, folder);
    // A single box means the run ended with only the success message and no earlier error.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Backup"));
    QCOMPARE(seen[0].text, QString::fromLatin1(COMPLETED));
    QCOMPARE(settings()->value(QStringLiteral("path_to_mysqldump")).toString(), tool);
    QCOMPARE(settings()->value(QStringLiteral("path_to_backup_folder")).toString(), folder);

    const QStringList files = dumpFiles(folder);
    QCOMPARE(files.size(), 2);
    // A file name is six numeric groups separated by hyphens, followed by the database suffix and
    // .sql. One file is made per database.
    const QRegularExpression dated(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-tillvane_(inventory|sales)\\.sql$"));
    for (const QString& file : files) {
        QVERIFY2(dated.match(file).hasMatch(), qPrintable(file));
        // Only the owner may read and write a dump file.
        QCOMPARE(QFile::permissions(folder + QLatin1Char('/') + file),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    // The tool got the server's address and the login, never the password.
    const ServerParameters server = TestDatabase::server();
    for (const TestDatabase* db : {&m_shop.inventory, &m_shop.sales}) {
        QStringList arguments = recordedArguments(tools.path(), db->name());
        const QString suffix = db == &m_shop.inventory ? QStringLiteral("inventory") : QStringLiteral("sales");
        const QString file = files.filter(suffix).value(0);
        // Its login plugins come from a folder of the program's (see dumpSendsNoPasswordInClear).
        QVERIFY(arguments.value(2).startsWith(QLatin1String("--plugin-dir=")));
        arguments.removeAt(2);
        // "--" comes before the database name, so the tool cannot read a name that starts with a
        // hyphen as an option.
        QCOMPARE(arguments, (QStringList{QStringLiteral("--add-drop-table"), QStringLiteral("--single-transaction"),
                                         QStringLiteral("-u") + server.user,
                                         QStringLiteral("-h") + server.host,
                                         QStringLiteral("-P") + QString::number(server.port),
                                         QStringLiteral("-r") + folder + QLatin1Char('/') + file,
                                         QStringLiteral("--"), db->name()}));
        // No argument may contain the password, and no argument may start with -p in any form.
        for (const QString& argument : arguments)
            QVERIFY(!argument.contains(server.password) && !argument.startsWith(QLatin1String("-p")));
    }

    // Each file restores into a fresh database with the same tables, rows and next ids.
    for (TestDatabase* original : {&m_shop.inventory, &m_shop.sales}) {
        const QString suffix = original == &m_shop.inventory ? QStringLiteral("inventory") : QStringLiteral("sales");
        // Each original database is restored into its own fresh database and compared with it.
        TestDatabase restored(QStringLiteral("restored"));
        QVERIFY(restored.create());
        QCOMPARE(restore(folder + QLatin1Char('/') + files.filter(suffix).value(0), restored), QString());
        const QStringList before = contents(*original);
        const QString fixtureRow = original == &m_shop.inventory ? QStringLiteral("|zoë 'o\"brien' <b>|")
                                                                 : QStringLiteral("|Åsa; DROP TABLE x|");
        // The tricky fixture row occurs exactly once in the original, so the equal comparison that
        // follows proves it survived the round trip.
        QCOMPARE(before.filter(fixtureRow).size(), 1);
        QCOMPARE(contents(restored), before);
    }
}

void BackupDialogTest::emptyPasswordAsksNothing()
{
    // A login with an empty password. The run must still end with one success box and two files.
    settings()->setValue(QStringLiteral("DB_USER"), m_noPasswordUser);
    settings()->setValue(QStringLiteral("DB_PASSWORD"), QString());
    QTemporaryDir folder;
    const QList<ModalResponder::Seen> seen = backUp(dumpTool(), folder.path());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString::fromLatin1(COMPLETED));
    QCOMPARE(dumpFiles(folder.path()).size(), 2);
}

void BackupDialogTest::typedFolder_data()
{
    // "<dir>" is replaced with the temporary folder path before the text is typed.
    QTest::addColumn<QString>("typed"); // "<dir>" stands for an existing folder
    QTest::addColumn<bool>("backedUp");
    QTest::newRow("existing folder") << "<dir>/with blanks" << true;
    // Expected to back up into the same folder as the row above and to remember that folder
    // without the blanks or the trailing slash, as checked at the compare against target.
    QTest::newRow("blanks around, a trailing slash") << "  <dir>/with blanks/ " << true;
    QTest::newRow("no such folder") << "<dir>/missing" << false;
    QTest::newRow("a file") << "<dir>/with blanks/file.txt" << false;
    QTest::newRow("relative") << "with blanks" << false;
}

// A folder typed into the field counts as a chosen one; one that is not an
// existing folder is said and nothing is written or remembered.
void BackupDialogTest::typedFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, backedUp);
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/with blanks");
    QVERIFY(QDir().mkpath(target));
    QFile(target + QStringLiteral("/file.txt")).open(QIODevice::WriteOnly);
    // The "relative" row has no placeholder, so it stays relative.
    typed.replace(QStringLiteral("<dir>"), dir.path());
    settings()->setValue(QStringLiteral("path_to_mysqldump"), dumpTool());
    Backupdialog dialog(nullptr);
    auto* folderField = dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    auto* backup = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"));
    QVERIFY(!backup->isEnabled());
    // Typing alone, with no chooser, is enough to enable Backup.
    QTest::keyClicks(folderField, typed);
    QCOMPARE(folderField->text(), typed);
    QVERIFY(backup->isEnabled());

    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    backup->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Backup"));
    if (backedUp) {
        QCOMPARE(responder.seen[0].text, QString::fromLatin1(COMPLETED));
        QCOMPARE(dumpFiles(target).size(), 2);
        QCOMPARE(settings()->value(QStringLiteral("path_to_backup_folder")).toString(), target);
    } else {
        // The message quotes the typed text trimmed of surrounding blanks.
        QCOMPARE(responder.seen[0].text,
                 QStringLiteral("The backup folder \"%1\" is not an existing folder. Please type its full path or "
                                "select it.")
                     .arg(typed.trimmed()));
        QVERIFY(dumpFiles(target).isEmpty());
        QVERIFY(!settings()->contains(QStringLiteral("path_to_backup_folder")));
    }
    // Emptied, the field offers no backup.
    folderField->clear();
    QVERIFY(!backup->isEnabled());
}

void BackupDialogTest::wrongToolPath_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("no file") << QStringLiteral("/nonexistent/mariadb-dump");
    QTest::newRow("empty") << QString();
    QTest::newRow("a folder") << QStringLiteral("/usr/bin");
    QTest::newRow("not executable") << QStringLiteral("not executable");
}

void BackupDialogTest::wrongToolPath()
{
    QFETCH(QString, tool);
    QTemporaryDir folder;
    QTemporaryDir tools;
    // This row builds a real script and then takes away its execute bit, so the path names a file
    // that cannot be started.
    if (tool == QLatin1String("not executable")) {
        tool = writeScript(tools.path(), QStringLiteral("tool"), QStringLiteral("exit 0"));
        QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner);
    }
    Backupdialog dialog(nullptr);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineMysqlDumpPath"))->setText(tool);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(folder.path());
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // Forced on, so the click reaches the dialog's tool check whatever the dialog decided from the
    // fields.
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"))->setEnabled(true);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Backup"));
    QCOMPARE(responder.seen[0].text, QString::fromLatin1(WRONG_TOOL).arg(tool));
    QVERIFY(!settings()->contains(QStringLiteral("path_to_mysqldump")));
    QVERIFY(!settings()->contains(QStringLiteral("path_to_backup_folder")));
    // The check fails before anything is written into the folder.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void BackupDialogTest::failedDumpIsReported_data()
{
    // what: "password" (wrong password), "sales db" (no such sales database),
    // "no file" (a tool that ends well but writes nothing), "exit 3" (a silent failure).
    QTest::addColumn<QString>("what");
    QTest::addColumn<QStringList>("expected"); // texts of the message, in order
    QTest::addColumn<int>("filesLeft");
    QTest::newRow("wrong password") << "password"
                                    << QStringList{"Inventory database \"%inv\": ", "Access denied",
                                                   "Sales database \"%sal\": ", "Access denied"}
                                    << 0;
    QTest::newRow("no such sales database")
        << "sales db" << QStringList{"Sales database \"tv_gone_db\": ", "Unknown database"} << 1;
    QTest::newRow("tool writes no file")
        << "no file"
        << QStringList{"Inventory database \"%inv\": The dump tool wrote no backup file.",
                       "Sales database \"%sal\": The dump tool wrote no backup file."}
        << 0;
    QTest::newRow("tool fails silently")
        << "exit 3"
        << QStringList{"Inventory database \"%inv\": The dump tool ended with exit code 3.",
                       "Sales database \"%sal\": The dump tool ended with exit code 3."}
        << 0;
}

void BackupDialogTest::failedDumpIsReported()
{
    QFETCH(QString, what);
    QFETCH(QStringList, expected);
    QFETCH(int, filesLeft);
    QTemporaryDir tools;
    QTemporaryDir folder;
    QString tool = dumpTool();
    // Four failures: a wrong password, a missing sales database, a script that succeeds but writes
    // nothing, and a script that writes "partial" into its -r file and exits with 3.
    if (what == QLatin1String("password"))
        settings()->setValue(QStringLiteral("DB_PASSWORD"), TestDatabase::server().password + QStringLiteral("x"));
    else if (what == QLatin1String("sales db"))
        settings()->setValue(QStringLiteral("ACTIVE_SALES_DB"), QStringLiteral("tv_gone_db"));
    else if (what == QLatin1String("no file"))
        tool = writeScript(tools.path(), QStringLiteral("tool"), QStringLiteral("exit 0"));
    else
        tool = writeScript(tools.path(), QStringLiteral("tool"), QStringLiteral("for a; do case $a in -r*) echo partial > \"${a#-r}\";; esac; done\nexit 3"));

    const QList<ModalResponder::Seen> seen = backUp(tool, folder.path());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].title, QStringLiteral("Backup"));
    const QString text = seen[0].text;
    QVERIFY2(text.startsWith(QLatin1String("Backup FAILED. These databases were not saved:\n\n")), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("completed successfully")));
    // Each expected part is searched from the end of the previous match, so the parts must appear
    // in the listed order. For "no such sales database" only the sales failure is expected, and
    // the inventory file stays (filesLeft 1).
    int from = 0;
    for (QString part : expected) {
        part.replace(QLatin1String("%inv"), m_shop.inventory.name()).replace(QLatin1String("%sal"), m_shop.sales.name());
        const int at = text.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(part + QStringLiteral(" not in: ") + text));
        from = at + part.size();
    }
    // A failed dump leaves no file that could be taken for a backup.
    QCOMPARE(dumpFiles(folder.path()).size(), filesLeft);
    // The backup was started: the tool and folder are remembered.
    QCOMPARE(settings()->value(QStringLiteral("path_to_mysqldump")).toString(), tool);
}

void BackupDialogTest::slowDumpIsAwaited()
{
    // Both dumps run until the test releases them, which it does once it has seen
    // the busy box painted while they run: the dialog keeps processing events
    // meanwhile, and its verdict waits for the dumps however long they take.
    QTemporaryDir tools;
    QTemporaryDir folder;
    // Held: the scripts wait until the probe below creates the release file.
    const QString tool = recordingTool(tools.path(), true);
    bool busyPainted = false;
    QTimer probe;
    // Runs every 100 ms while backUp waits. Once a visible Progress window is seen, the timer
    // stops and the release file is created, letting both scripts go on.
    connect(&probe, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            busyPainted = busyPainted || (qobject_cast<Progress*>(widget) && widget->isVisible());
        if (!busyPainted)
            return;
        probe.stop();
        QFile release(tools.path() + QStringLiteral("/release"));
        QVERIFY(release.open(QIODevice::WriteOnly));
    });
    probe.start(100);
    const QList<ModalResponder::Seen> seen = backUp(tool, folder.path());
    QVERIFY(busyPainted);
    // The release file exists only if the probe saw the busy window, so the dumps could not have
    // ended before it was shown.
    QVERIFY(QFile::exists(tools.path() + QStringLiteral("/release")));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString::fromLatin1(COMPLETED));
    for (const TestDatabase* db : {&m_shop.inventory, &m_shop.sales})
        QVERIFY(QFile::exists(tools.path() + QLatin1Char('/') + db->name() + QStringLiteral(".ended")));
    const QStringList files = dumpFiles(folder.path());
    QCOMPARE(files.size(), 2);
    for (const QString& file : files)
        QVERIFY(QFileInfo(folder.path() + QLatin1Char('/') + file).size() > 0);
}

// Any database the program lets one select is backed up, a name with
// hyphens too.
void BackupDialogTest::hyphenatedDatabaseBackedUp()
{
    TestDatabase hyphenated(QStringLiteral("shop-2024"));
    QVERIFY2(hyphenated.create(), qPrintable(hyphenated.lastError()));
    QVERIFY(hyphenated.exec(QStringLiteral("CREATE TABLE tblTillvane (ID INT PRIMARY KEY, DB_VERSION VARCHAR(50))")));
    QVERIFY(hyphenated.exec(QStringLiteral("INSERT INTO tblTillvane VALUES (1, 'SALES-19')")));
    // The hyphenated database replaces the sales database for this run, so its dump carries the
    // "sales" suffix.
    settings()->setValue(QStringLiteral("ACTIVE_SALES_DB"), hyphenated.name());
    QTemporaryDir folder;
    const QList<ModalResponder::Seen> seen = backUp(dumpTool(), folder.path());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].text, QString::fromLatin1(COMPLETED));
    const QString file = dumpFiles(folder.path()).filter(QStringLiteral("sales")).value(0);
    TestDatabase restored(QStringLiteral("restored"));
    QVERIFY(restored.create());
    QCOMPARE(restore(folder.path() + QLatin1Char('/') + file, restored), QString());
    QCOMPARE(rows(restored.connection(), QStringLiteral("SELECT DB_VERSION FROM tblTillvane")),
             QStringList{"SALES-19"});
}

// A server that asks the dump tool for the clear-text plugin gets no password
// in clear, and no backup file stays.
void BackupDialogTest::dumpSendsNoPasswordInClear()
{
    // The probe listens on a second loopback address and records what clients send it.
    ClearTextProbe probe(QStringLiteral("127.0.0.2"));
    QVERIFY(probe.port() > 0);
    const ServerLogin login = probe.login(QStringLiteral("clerk"), QStringLiteral("typed-secret"));
    QTemporaryDir folder;
    QList<DatabaseDump> dumps{{QStringLiteral("Inventory"), QStringLiteral("shop"),
                               QStringLiteral("tillvane_inventory.sql")}};
    // Calls runDumps directly, without the dialog, using the probe's login and a single inventory
    // dump.
    runDumps(dumpTool(), login, folder.path(), &dumps);
    QVERIFY(!dumps[0].succeeded);
    QVERIFY(probe.logins() >= 1);
    // The user name arrived, so the tool did connect. The password text must never appear in the
    // received bytes.
    QVERIFY(probe.received().contains("clerk"));
    QVERIFY(!probe.received().contains("typed-secret"));
    // The failed dump leaves no .sql file behind.
    QCOMPARE(dumpFiles(folder.path()), QStringList());
}

// A backup whose file name another backup of the same second holds fails for
// that database, and the other's file stays as it was.
void BackupDialogTest::failureKeepsFilesItDidNotWrite()
{
    QTemporaryDir tools;
    QTemporaryDir folder;
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    // Files are made for now and the four following seconds, so a backup started within those five
    // seconds finds its file name already taken.
    for (int second = 0; second < 5; ++second) {
        earlier << backupFilePath(folder.path(), now.addSecs(second), QStringLiteral("tillvane_inventory.sql"));
        QFile file(earlier.last());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("-- the first backup\n") > 0);
    }
    // The script exits with 3 without writing anything.
    const QString tool = writeScript(tools.path(), QStringLiteral("tool"), QStringLiteral("exit 3"));
    const QList<ModalResponder::Seen> seen = backUp(tool, folder.path());
    QCOMPARE(seen.size(), 1);
    QVERIFY2(seen[0].text.contains(QStringLiteral("could not be made new")), qPrintable(seen[0].text));
    QVERIFY2(seen[0].text.contains(QStringLiteral("The dump tool ended with exit code 3.")), qPrintable(seen[0].text));
    for (const QString& path : earlier) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QCOMPARE(file.readAll(), QByteArray("-- the first backup\n"));
    }
    // The same count as before means no new file was added beside the earlier ones.
    QCOMPARE(dumpFiles(folder.path()).size(), earlier.size());
}

void BackupDialogTest::toolChosenOnlyByServerAdministrators_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QList<int>>("modules");
    QTest::addColumn<bool>("mayChoose");
    // A role with only the backup module may not choose the tool. Adding database management
    // allows it.
    QTest::newRow("backup only") << "CLERK" << QList<int>{BACKUP} << false;
    QTest::newRow("backup and server settings") << "IT" << QList<int>{DATABASE_MANAGEMENT, BACKUP} << true;
}

// The tool gets the server's password: a role that may not change the server
// settings backs up with an installed tool only, whatever is remembered or typed.
void BackupDialogTest::toolChosenOnlyByServerAdministrators()
{
    QFETCH(QString, role);
    QFETCH(QList<int>, modules);
    QFETCH(bool, mayChoose);
    AppContext* context = AppContext::instance();
    // The guard gives administrator rights back even when a check in this test fails.
    const auto restoreRole = qScopeGuard([context] { TestSupport::actAsAdministrator(); });
    context->roleName = role;
    context->permittedModules = modules;
    QTemporaryDir tools;
    QTemporaryDir folder;
    // The script writes what it sees in MYSQL_PWD to a file, so that file exists only if the
    // script was started.
    const QString script = writeScript(tools.path(), QStringLiteral("dump"),
                                       QStringLiteral("echo \"$MYSQL_PWD\" > '%1/seen'\nexit 3").arg(tools.path()));
    settings()->setValue(QStringLiteral("path_to_mysqldump"), script);
    settings()->setValue(QStringLiteral("path_to_backup_folder"), folder.path());
    Backupdialog dialog(nullptr);
    auto* toolField = dialog.findChild<QLineEdit*>(QStringLiteral("lineMysqlDumpPath"));
    // Without permission, the remembered script is ignored and the PATH tool is shown, read-only,
    // with the chooser button hidden.
    QCOMPARE(toolField->text(), mayChoose ? script : dumpTool());
    QCOMPARE(toolField->isReadOnly(), !mayChoose);
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("pushSelectExe"))->isVisibleTo(&dialog), mayChoose);
    // Typed past the field all the same: refused before anything starts.
    toolField->setText(script);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonBackup"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(QFile::exists(tools.path() + QStringLiteral("/seen")), mayChoose);
    if (!mayChoose)
        QCOMPARE(responder.seen[0].text, QString::fromLatin1(WRONG_TOOL).arg(script));
}

// A German program says in German which databases were not saved, their names as they are.
void BackupDialogTest::reportSpeaksTheShopsLanguage()
{
    QTranslator german;
    // The translation file is loaded from the test program's own folder.
    QVERIFY(german.load(QStringLiteral("tillvane_de.qm"), QCoreApplication::applicationDirPath()));
    QCoreApplication::installTranslator(&german);
    // The translator is removed when the test ends, so later tests see English again.
    auto removeGerman = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    QTemporaryDir tools;
    QTemporaryDir folder;
    // The script writes no file, so both databases fail and both appear in the report.
    const QList<ModalResponder::Seen> seen =
        backUp(writeScript(tools.path(), QStringLiteral("tool"), QStringLiteral("exit 0")), folder.path());
    QCOMPARE(seen.size(), 1);
    // Labels and quotation marks are German, while the database names appear unchanged.
    QCOMPARE(seen[0].text,
             QStringLiteral("Datensicherung FEHLGESCHLAGEN. Diese Datenbanken wurden nicht gesichert:\n\n"
                            "Datenbank Lager „%1“: Das Sicherungsprogramm hat keine Sicherungsdatei geschrieben.\n\n"
                            "Datenbank Verkäufe „%2“: Das Sicherungsprogramm hat keine Sicherungsdatei geschrieben.")
                 .arg(m_shop.inventory.name(), m_shop.sales.name()));
}

// On a right-to-left screen the tool's address keeps its own direction within
// the report, so that its slashes stay where they are written.
void BackupDialogTest::addressReadsAsWrittenRightToLeft()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The direction is set back to left-to-right when the test ends, even if it fails.
    auto leftToRight = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QTemporaryDir folder;
    const QList<ModalResponder::Seen> seen = backUp(dumpTool(), folder.path());
    QCOMPARE(seen.size(), 1);
    const QString address = QStringLiteral("https://dev.mysql.com/downloads/workbench/");
    // Unicode left-to-right embedding (U+202A) and pop directional formatting (U+202C) wrap only
    // the address. The rest of the text is unchanged.
    QCOMPARE(seen[0].text, QString::fromLatin1(COMPLETED).replace(address, QChar(0x202A) + address + QChar(0x202C)));
}

TILLVANE_TEST_MAIN(BackupDialogTest)
#include "tst_backupdialog.moc"
