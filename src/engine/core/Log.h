#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

// The engine's log. Every message goes to the subscribers (message, stack text, level) and, from
// the echo level up, to stderr. Listeners may log themselves; such nested messages are echoed
// but not sent to the listeners again.
class Log {
public:
    using Listener =
        std::function<void(const std::string& message, const std::string& stack, LogLevel level)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& error);
    static void Exception(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns an id for Unsubscribe. The stack text is made for messages from stackFrom up; below
    // that the listener gets an empty one (making it costs far more than most messages).
    static int Subscribe(Listener listener, LogLevel stackFrom = LogLevel::Info);
    static void Unsubscribe(int id);

    // The calling thread's stack, one frame per line, innermost first, skipping the log itself.
    static std::string StackText(int skip = 0);

    static void SetEchoLevel(LogLevel level) noexcept; // default: Warning
    // Messages written so far per level (handy in tests).
    static int Count(LogLevel level) noexcept;
};

} // namespace engine
