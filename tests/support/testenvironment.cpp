#include "tests/support/testenvironment.h"

#include "foundation/logic/appcontext.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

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
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner);
    qputenv("HOME", root.toUtf8());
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

} // namespace TestSupport
