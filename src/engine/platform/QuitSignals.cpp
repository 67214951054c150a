#include "engine/platform/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {

volatile std::sig_atomic_t g_pending = 0;

extern "C" void OnQuitSignal(int signal) {
    g_pending = signal;
}

} // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: the default action is back for a second signal.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &action, nullptr);
    // Output piped into a reader that stops early (`| head -1`) must not kill the game before
    // its quit step: writes to the closed pipe fail instead.
    std::signal(SIGPIPE, SIG_IGN);
}

int QuitSignals::Pending() noexcept {
    return g_pending;
}

const char* QuitSignals::Name(int signal) noexcept {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

void QuitSignals::Clear() noexcept {
    g_pending = 0;
}

} // namespace engine
