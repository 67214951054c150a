#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Device vibration. With an SDL haptic device (or a game controller that rumbles) the pulse is
// played on it; otherwise it is written to the log. A pattern alternates waiting and vibrating
// durations in milliseconds, starting with a wait; devices here cannot time a pattern, so it
// is played as one pulse as long as its vibrating parts together.
class Vibration {
public:
    static void Vibrate(std::int64_t milliseconds);
    // repeat: the index to loop from, -1 to play once (the only form supported).
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat = -1);

    // What was asked for, for tests and diagnostics: the number of requests and the last one
    // (a single pulse is recorded as the pattern {0, ms}).
    static int Requests();
    static const std::vector<std::int64_t>& LastPattern();
};

} // namespace engine
