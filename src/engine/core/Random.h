#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// The one shared random stream of the game. The generator is xoshiro128** seeded through
// splitmix32, so a seed gives the same sequence on every compiler and platform (the standard
// library's distributions are implementation-defined, so none are used). Until Seed() is called
// the stream starts from an unpredictable seed. Main thread only.
class Random {
public:
    struct State {
        uint32_t s[4];
        friend bool operator==(const State&, const State&) = default;
    };

    static void Seed(uint32_t seed);
    static State GetState();
    // A state of all zeros (the generator's one fixed point) is replaced by the state of Seed(0).
    static void SetState(const State& state);

    static uint32_t NextUInt(); // 32 random bits

    // Uniform in [0, 1], both ends included (a 24-bit grid: k / (2^24 - 1)).
    static float Value();
    // Integer in [a, b), exactly uniform; a >= b returns a and draws nothing.
    static int Range(int a, int b);
    // Float between a and b, both ends included; a > b is allowed (the same interval).
    static float Range(float a, float b);

    static Vector2 InsideUnitCircle(); // uniform over the disc, |p| <= 1
    static Vector3 InsideUnitSphere(); // uniform over the ball, |p| <= 1
    static Vector3 OnUnitSphere();     // uniform over the sphere, |p| = 1
    static Quaternion Rotation();      // uniform over all rotations, unit length

    // The mappings behind Value() and Range(float), exposed so their ends can be pinned.
    static float UnitFromBits(uint32_t bits);
    static float RangeAt(float a, float b, float unit);
};

} // namespace engine
