/*
 * Isolates a test process and stands in for what the program shows or asks. prepareEnvironment()
 * runs before the application object, pointing HOME, XDG folders and TMPDIR at one temporary
 * directory. toldAtRestart() starts the same binary with a marker argument, which runRestarted(),
 * first in main, recognises: the child prepares commit markers and prints each notice to stdout.
 */
#include "tests/support/testenvironment.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/usernotice.h"
#include "tests/support/serverconnection.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstring>

namespace TestSupport {

void prepareEnvironment()
{
    // Lives until the process ends; removed then.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tillvane-test-XXXXXX"));
    const QString root = home.path();
    const struct
    {
        const char* variable;
        const char* folder;
    } folders[] = {
        {"XDG_CONFIG_HOME", "/config"}, {"XDG_DATA_HOME", "/data"},     {"XDG_CACHE_HOME", "/cache"},
        {"XDG_RUNTIME_DIR", "/runtime"}, {"TMPDIR", "/tmp"},
    };
    for (const auto& folder : folders) {
        QDir().mkpath(root + QLatin1String(folder.folder));
        qputenv(folder.variable, (root + QLatin1String(folder.folder)).toUtf8());
    }
    // The runtime folder is made owner-only, as the XDG base directory rules require.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
    // A platform the caller chose is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void actAsAdministrator()
{
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
}

void clearSettings()
{
    AppContext::instance()->settings->clear();
    AppContext::instance()->settings->sync();
}

void setSetting(const char* key, const QVariant& value)
{
    AppContext::instance()->settings->setValue(QLatin1String(key), value);
}

ToldToUser::ToldToUser()
{
    // The handlers capture this and are cleared by the destructor; the busy handler returns an
    // empty handle, so nothing is held open.
    UserNotice::setHandlers([this](QObject*, const QString&, const QString& text) { texts << text; },
                            [this](QObject*, const QString& text) {
                                busy << text;
                                return std::shared_ptr<void>();
                            });
    UserNotice::setAskHandler([this](QObject*, const QString&, const QString& text) {
        asked << text;
        // Each question gets the value answer has when asked, so a test may change it between
        // questions.
        return answer;
    });
}

ToldToUser::~ToldToUser()
{
    UserNotice::setHandlers(nullptr, nullptr);
    UserNotice::setAskHandler(nullptr);
}

namespace {

const char RESTARTED[] = "--restarted";

} // namespace

QStringList toldAtRestart(const QSqlDatabase& db)
{
    QProcess restarted;
    restarted.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    restarted.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(RESTARTED), QString::number(db.port()), db.databaseName()});
    // A child running past 60 seconds or exiting nonzero yields one failure line instead of its
    // output.
    if (!restarted.waitForFinished(60000) || restarted.exitCode() != 0)
        return {QStringLiteral("the restarted program failed")};
    return QString::fromUtf8(restarted.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int runRestarted(int argc, char** argv)
{
    // -1 tells main to go on as an ordinary test run.
    if (argc != 4 || std::strcmp(argv[1], RESTARTED) != 0)
        return -1;
    // HOME and the data folders are the parent's, inherited.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    UserNotice::setHandlers([&out](QObject*, const QString&, const QString& text) { out << text << Qt::endl; },
                            nullptr);
    const QString name = QStringLiteral("restarted");
    bool prepared = false;
    {
        const QSqlDatabase db = openServerConnection(name, QString::fromUtf8(argv[3]), QString::fromUtf8(argv[2]).toInt());
        prepared = db.isOpen() && prepareCommitMarkers(db);
    }
    QSqlDatabase::removeDatabase(name);
    return prepared ? 0 : 1;
}

} // namespace TestSupport
