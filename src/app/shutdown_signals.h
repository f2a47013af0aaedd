#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl-C) end the game as closing its window does:
// the loop stops at the end of its frame, the scenes are taken down (paying what they owe), the
// store commits and the game exits with status 0. The handler itself only notes the request;
// a second such signal, should the ending hang, ends the process at once.
namespace app {

void CatchShutdownSignals();
bool ShutdownRequested();

}  // namespace app
