/*
 * Counts each message, echoes it to stderr from the echo level up and passes it to the
 * subscribers. The level functions all end in Write, which works on a single LogState shared by
 * the whole process. Stack text is built at most once per message, by StackText with the help of
 * Demangle, and only when some listener wants it for that level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
    struct Entry {
        int id;
        LogLevel stackFrom;
        Log::Listener fn;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
    // Above zero while Write is calling listeners.
    int depth = 0;
    LogLevel echo = LogLevel::Warning;
    // Indexed by the numeric value of LogLevel, 0 to 3.
    int counts[4] = {0, 0, 0, 0};
};

LogState& S() {
    static LogState* s = new LogState(); // never destroyed: logging may happen during exit
    return *s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

// "binary(mangled+0x12) [0x...]" -> demangled function name when there is one.
std::string Demangle(const char* symbol) {
    std::string s(symbol);
    auto open = s.find('(');
    auto plus = s.find('+', open == std::string::npos ? 0 : open);
    // "app(_Z3foov+0x12)" has open 3 and plus 11, giving the 7 characters "_Z3foov" and the result
    // "foo() (app)". In "app(+0x12)" plus is 4, so there is no name and the text is returned as it
    // is.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return s;
    std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !out) return s;
    return std::string(out.get()) + " (" + s.substr(0, open) + ")";
}
} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Exception(const std::exception& error) {
    Write(LogLevel::Exception, error.what());
}
void Log::Exception(std::string_view message) {
    Write(LogLevel::Exception, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = S();
    ++s.counts[static_cast<int>(level)];
    if (level >= s.echo) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
    // A message logged by a listener stops here, already counted and echoed; this prevents endless
    // recursion.
    if (s.listeners.empty() || s.depth > 0) return;
    ++s.depth;
    std::string text(message);
    bool wanted = false;
    for (const auto& l : s.listeners) wanted = wanted || level >= l.stackFrom;
    // With skip 1 the text starts at frame 2, past StackText and Write themselves.
    const std::string stack = wanted ? StackText(1) : std::string();
    const std::string none;
    // A listener may unsubscribe (itself or others) while we dispatch: work on a copy.
    auto listeners = s.listeners;
    // A listener removed during this loop still receives the current message; one added during it
    // starts with the next.
    for (auto& l : listeners) {
        try {
            l.fn(text, level >= l.stackFrom ? stack : none, level);
        } catch (...) {
            // A failing listener must not take the caller down.
        }
    }
    // Reached even when a listener throws, since the loop swallows exceptions; otherwise later
    // messages would look nested and reach nobody.
    --s.depth;
}

int Log::Subscribe(Listener listener, LogLevel stackFrom) {
    LogState& s = S();
    // Ids are not handed out again, so a repeated Unsubscribe cannot remove a newer listener.
    int id = s.nextId++;
    s.listeners.push_back({id, stackFrom, std::move(listener)});
    return id;
}

void Log::Unsubscribe(int id) {
    std::erase_if(S().listeners, [id](const auto& l) { return l.id == id; });
}

std::string Log::StackText(int skip) {
    void* frames[48];
    int n = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    for (int i = 1 + skip; i < n; ++i) {
        // backtrace_symbols returns null when it runs out of memory; each frame then becomes "?".
        out += symbols ? Demangle(symbols[i]) : std::string("?");
        out += '\n';
    }
    // The array and its strings are one malloc block, so a single free releases both.
    std::free(symbols);
    return out;
}

void Log::SetEchoLevel(LogLevel level) noexcept {
    S().echo = level;
}

int Log::Count(LogLevel level) noexcept {
    return S().counts[static_cast<int>(level)];
}

} // namespace engine
