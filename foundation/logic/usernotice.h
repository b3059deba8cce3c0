#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

// How code without widgets tells a person something: a box with a title and a
// text, a question, or a busy box while a slow step runs. The screens' layer installs the
// handlers that show them; without handlers the texts go to the debug log and
// nothing waits.
namespace UserNotice {

// parent is the object the box belongs to, null for the main window.
using InformHandler = std::function<void(QObject* parent, const QString& title, const QString& text)>;
// Shows a busy box and returns what closes it when released.
using BusyHandler = std::function<std::shared_ptr<void>(QObject* parent, const QString& text)>;

void setHandlers(InformHandler inform, BusyHandler busy);
// Asks a yes-or-no question whose safe answer is No.
using AskHandler = std::function<bool(QObject* parent, const QString& title, const QString& text)>;
void setAskHandler(AskHandler ask);

void inform(QObject* parent, const QString& title, const QString& text);
std::shared_ptr<void> busy(QObject* parent, const QString& text);
// True when the person answered Yes; without a handler, No.
bool ask(QObject* parent, const QString& title, const QString& text);

// A window that says how far a long run of steps has come, open while the
// object lives; show() is called on the screens' thread, which serves events
// meanwhile so that the window repaints.
class StepsWindow
{
public:
    virtual ~StepsWindow() = default;
    virtual void show(int step, int steps, const QString& text) = 0;
};
using StepsHandler = std::function<std::unique_ptr<StepsWindow>(QObject* parent, const QString& title)>;
void setStepsHandler(StepsHandler handler);
// Without a handler the texts go to the debug log.
std::unique_ptr<StepsWindow> steps(QObject* parent, const QString& title);

} // namespace UserNotice
