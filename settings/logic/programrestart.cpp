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
    const QStringList current = QCoreApplication::arguments();
    QProcess::startDetached(current.value(0), argumentsForRestart(current));
    restarting() = true;
    QCoreApplication::quit();
}

QStringList argumentsForRestart(const QStringList& current)
{
    // The program's own path is not an argument, and a copy that was itself
    // restarted already carries "restart": its line would grow with each one.
    QStringList arguments = current.mid(1);
    arguments.removeAll(QStringLiteral("restart"));
    arguments << QStringLiteral("restart");
    return arguments;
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
