#include "settings/logic/programrestart.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

namespace ProgramRestart {

namespace {

std::function<void()>& hook()
{
    static std::function<void()> installed;
    return installed;
}

bool& restarting()
{
    static bool started = false;
    return started;
}

} // namespace

void restart()
{
    if (hook()) {
        hook()();
        return;
    }
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.value(0);
    arguments << QStringLiteral("restart");
    QProcess::startDetached(program, arguments);
    restarting() = true;
    QCoreApplication::quit();
}

bool requested()
{
    return restarting();
}

void setHook(std::function<void()> replacement)
{
    hook() = std::move(replacement);
}

} // namespace ProgramRestart
