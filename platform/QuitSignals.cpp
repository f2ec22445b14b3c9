#include "platform/QuitSignals.h"

#include <csignal>

namespace platform {

namespace {
volatile std::sig_atomic_t g_quit = 0;

void OnQuitSignal(int) { g_quit = 1; }
}  // namespace

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Under a file-size limit a write past it must fail as a write error (the save is
    // refused and the old files stay) rather than end the program half way.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignalled() { return g_quit != 0; }

void ClearQuitSignal() { g_quit = 0; }

}  // namespace platform
