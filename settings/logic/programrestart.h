#pragma once

#include <QStringList>

#include <functional>

// Restarting the program after a change that only takes effect at start-up:
// a new copy starts with this one's arguments followed by "restart" (which lets
// it wait for this copy's single-instance claim), and this copy quits when
// control returns to its event loop.
namespace ProgramRestart {

void restart();

// The new copy's arguments from this copy's command line (program first): the
// same arguments and one "restart".
QStringList argumentsForRestart(const QStringList& current);

// A restart was started: this copy must end. A quit asked for before the main
// event loop runs (from the start-up sequence's dialogs) is forgotten once that
// loop starts, so the program's entry asks here before starting it.
bool requested();

// Replaces what restart() does; an empty function restores the real restart.
// Tests count restarts through it.
void setHook(std::function<void()> hook);

} // namespace ProgramRestart
