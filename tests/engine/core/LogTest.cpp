/*
 * Checks how Log hands messages to its listeners: what they receive, when a stack is made for
 * them, and what they may do while being called. Log is static and its listeners and echo level
 * outlast a test, so each test unsubscribes and sets the echo level to Warning at its end.
 * Unsubscribing also matters because the listeners write to locals by reference.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogLevel;

namespace {

struct Seen {
    std::string message, stack;
    LogLevel level;
};

TEST(LogTest, SubscribersGetMessageStackAndLevel) {
    Log::SetEchoLevel(LogLevel::Exception);
    std::vector<Seen> seen;
    int id = Log::Subscribe([&](const std::string& m, const std::string& s, LogLevel l) {
        seen.push_back({m, s, l});
    });
    Log::Info("hello");
    Log::Warning("careful");
    Log::Error("bad");
    Log::Exception(std::runtime_error("thrown"));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].message, "hello");
    EXPECT_EQ(seen[1].level, LogLevel::Warning);
    EXPECT_EQ(seen[2].level, LogLevel::Error);
    EXPECT_EQ(seen[3].message, "thrown");
    EXPECT_EQ(seen[3].level, LogLevel::Exception);
    EXPECT_FALSE(seen[0].stack.empty());
    // A line break means that the stack has more than a single line.
    EXPECT_NE(seen[0].stack.find('\n'), std::string::npos);
    Log::Unsubscribe(id);
    Log::Info("after");
    EXPECT_EQ(seen.size(), 4u);
    Log::SetEchoLevel(LogLevel::Warning);
}

// A listener that asks for the stack from errors up gets none below, whatever another listener asks.
TEST(LogTest, TheStackIsMadeFromEachListenersLevelUp) {
    Log::SetEchoLevel(LogLevel::Exception);
    std::vector<Seen> all, errors;
    int a = Log::Subscribe([&](const std::string& m, const std::string& s, LogLevel l) {
        all.push_back({m, s, l});
    });
    int e = Log::Subscribe(
        [&](const std::string& m, const std::string& s, LogLevel l) {
            errors.push_back({m, s, l});
        },
        LogLevel::Error);
    Log::Info("note");
    Log::Warning("careful");
    Log::Error("bad");
    ASSERT_EQ(all.size(), 3u);
    // The level given to Subscribe limits only the stack: this listener still gets the note and
    // the warning.
    ASSERT_EQ(errors.size(), 3u);
    for (const Seen& s : all) EXPECT_FALSE(s.stack.empty()) << s.message;
    EXPECT_TRUE(errors[0].stack.empty());
    EXPECT_TRUE(errors[1].stack.empty());
    EXPECT_FALSE(errors[2].stack.empty());
    Log::Unsubscribe(a);
    Log::Info("quiet");
    // With the other listener gone the result is the same, so the level belongs to each listener.
    EXPECT_TRUE(errors[3].stack.empty());
    EXPECT_EQ(errors[3].message, "quiet");
    Log::Unsubscribe(e);
    Log::SetEchoLevel(LogLevel::Warning);
}

TEST(LogTest, ListenersMayLogAndUnsubscribeWhileDispatching) {
    Log::SetEchoLevel(LogLevel::Exception);
    int calls = 0, other = 0;
    int id = 0;
    // id is captured by reference because Subscribe returns it only after the lambda is made.
    id = Log::Subscribe([&](const std::string&, const std::string&, LogLevel) {
        ++calls;
        Log::Error("from inside"); // not dispatched again: no endless loop
        Log::Unsubscribe(id);
    });
    int id2 = Log::Subscribe([&](const std::string&, const std::string&, LogLevel) { ++other; });
    // The count runs on across tests, so only the difference is compared.
    int before = Log::Count(LogLevel::Error);
    Log::Info("once");
    Log::Info("twice");
    EXPECT_EQ(calls, 1);
    // One call each for "once" and "twice"; the message logged from inside is counted but reaches
    // no listener.
    EXPECT_EQ(other, 2);
    EXPECT_EQ(Log::Count(LogLevel::Error), before + 1);
    Log::Unsubscribe(id2);
    Log::SetEchoLevel(LogLevel::Warning);
}

} // namespace
