/*
 * Routes the notices of code without widgets to handlers kept in function-local statics, which the
 * setters replace. Each notice checks its handler first and falls back when it is empty: inform
 * logs, busy returns null, ask logs the question and answers No, and steps returns a window that
 * logs each step.
 */
#include "foundation/logic/usernotice.h"

#include <QDebug>

namespace {

// Built on first use, so a handler can be set before any notice is given.
UserNotice::InformHandler& informHandler()
{
    static UserNotice::InformHandler handler;
    return handler;
}

UserNotice::BusyHandler& busyHandler()
{
    static UserNotice::BusyHandler handler;
    return handler;
}

UserNotice::AskHandler& askHandler()
{
    static UserNotice::AskHandler handler;
    return handler;
}

UserNotice::StepsHandler& stepsHandler()
{
    static UserNotice::StepsHandler handler;
    return handler;
}

class LoggedSteps : public UserNotice::StepsWindow
{
public:
    explicit LoggedSteps(const QString& title)
        : m_title(title)
    {
    }
    void show(int step, int steps, const QString& text) override
    {
        // Logs title, step, total and text; for title Import at step 2 of 5 this prints "Import 2
        // / 5 : Reading".
        qDebug().noquote() << m_title << step << "/" << steps << ":" << text;
    }

private:
    QString m_title;
};

} // namespace

namespace UserNotice {

// An empty function passed here brings back the logging fallback for that notice.
void setHandlers(InformHandler inform, BusyHandler busy)
{
    informHandler() = std::move(inform);
    busyHandler() = std::move(busy);
}

void inform(QObject* parent, const QString& title, const QString& text)
{
    if (informHandler())
        informHandler()(parent, title, text);
    else
        qDebug().noquote() << title << ":" << text;
}

std::shared_ptr<void> busy(QObject* parent, const QString& text)
{
    if (busyHandler())
        return busyHandler()(parent, text);
    // Releasing a null holder closes nothing, so callers keep the result the same way with or
    // without a handler.
    return nullptr;
}

void setAskHandler(AskHandler ask)
{
    askHandler() = std::move(ask);
}

bool ask(QObject* parent, const QString& title, const QString& text)
{
    if (askHandler())
        return askHandler()(parent, title, text);
    qDebug().noquote() << title << ":" << text << ": No";
    return false;
}

void setStepsHandler(StepsHandler handler)
{
    stepsHandler() = std::move(handler);
}

std::unique_ptr<StepsWindow> steps(QObject* parent, const QString& title)
{
    if (stepsHandler())
        return stepsHandler()(parent, title);
    // Always a window, so callers can call show() without checking for null.
    return std::make_unique<LoggedSteps>(title);
}

} // namespace UserNotice
