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
}

bool QuitSignalled() { return g_quit != 0; }

void ClearQuitSignal() { g_quit = 0; }

}  // namespace platform
