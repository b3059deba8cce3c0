#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QtTest>

namespace TestSupport {

// Gives the test process a fresh temporary HOME with its own XDG folders and
// TMPDIR, so its settings store and data folders are its own, and the offscreen
// platform. Called before the application object exists.
void prepareEnvironment();

// Empties the application context's settings store.
void clearSettings();
// One value in the application context's settings store.
void setSetting(const char* key, const QVariant& value);

// Gives the application context the role that passes every module check:
// dialogs check the role when they open, and a test of a screen uses it as an
// administrator does unless it sets another role.
void actAsAdministrator();

// While it lives, what the code without widgets tells the user (UserNotice)
// is kept here instead of shown, and its busy boxes only say their texts; then
// nothing is shown (a test of screens installs the notice boxes again).
class ToldToUser
{
public:
    ToldToUser();
    ~ToldToUser();
    ToldToUser(const ToldToUser&) = delete;
    ToldToUser& operator=(const ToldToUser&) = delete;

    QStringList texts;
    QStringList busy;
    // The questions asked, each answered with answer.
    QStringList asked;
    bool answer = false;
};

// The program started again after a crash or a restart: the test program runs
// once more as a child process with this one's HOME and data folders, opens the
// connection's database at its server and port as the program does at its
// start (prepareCommitMarkers) and ends. What the restarted program told the
// user, one text a line.
QStringList toldAtRestart(const QSqlDatabase& db);
// Runs the restarted program's part when the process is one (its exit code);
// -1 otherwise. First in every test's main.
int runRestarted(int argc, char** argv);

} // namespace TestSupport

// The main of a test of the code without widgets: no widget library is loaded.
#define TILLVANE_LOGIC_TEST_MAIN(TestObject)                                                                           \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (const int restarted = TestSupport::runRestarted(argc, argv); restarted >= 0)                               \
            return restarted;                                                                                          \
        TestSupport::prepareEnvironment();                                                                             \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject testObject;                                                                                         \
        return QTest::qExec(&testObject, argc, argv);                                                                  \
    }
