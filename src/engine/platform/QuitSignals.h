#pragma once

namespace engine {

// SIGINT, SIGTERM and SIGHUP as a quit request: the first one only raises a flag, which the
// loops check once per frame, so the game runs its quit step, writes its prefs and reports as
// if the window had been closed. A second signal of the same kind ends the process at once (the
// way out when the quit step hangs).
class QuitSignals {
public:
    // Installs the handlers (again, after a library such as SDL installed its own), and ignores
    // SIGPIPE: a closed output pipe makes writes fail rather than end the process.
    static void Install();
    // The signal that asked to quit, or 0.
    static int Pending() noexcept;
    // "SIGTERM" and so on, for the log line saying why the run ended.
    static const char* Name(int signal) noexcept;
    // Forgets a request (tests).
    static void Clear() noexcept;
};

} // namespace engine
