#pragma once
// Ctrl+C and termination requests end the game like closing its window.
// Installed at the very start, so a request that comes before the window
// exists is not lost either; the event pump picks it up.

namespace platform {

void InstallQuitSignals();  // SIGINT and SIGTERM; SIGXFSZ is ignored (below)
bool QuitSignalled();       // whether one arrived since the start
void ClearQuitSignal();     // test aid

}  // namespace platform
