#pragma once

#include <cstdint>

// The events of a run that make a sound (and, most of them, a haptic pulse).
enum class Cue : std::int32_t {
    IronPickUp = 0,
    IronKnockedOff = 1,
    Hammer = 2,
    NewSegment = 3,
    Kill = 4,
    SegmentCut = 5,
    SwordBroken = 6,
    Throw = 7,
    BossLanding = 8,
    LevelCompleted = 9,
    GameOver = 10,
    Button = 11,
};

inline constexpr int CueCount = 12;
