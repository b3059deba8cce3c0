#pragma once

#include <functional>

// Restarting the program after a change that only takes effect at start-up:
// a new copy starts with this one's arguments followed by "restart" (which lets
// it past the single-instance check), and this copy quits when control returns
// to its event loop.
namespace ProgramRestart {

void restart();

// Replaces what restart() does; an empty function restores the real restart.
// Tests count restarts through it.
void setHook(std::function<void()> hook);

} // namespace ProgramRestart
