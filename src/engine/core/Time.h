#pragma once

#include <cstdint>

namespace engine {

// Frame time, read anywhere. Game time is scaled by the time scale; "unscaled" values follow the
// real deltas handed to Engine::Frame. Inside FixedUpdate (and the physics step) DeltaTime() is
// the fixed delta and Now() the fixed time.
class Time {
public:
    static float DeltaTime() noexcept;
    static float UnscaledDeltaTime() noexcept;
    // Scaled game time at the start of the frame, constant through the frame.
    static float Now() noexcept;
    static double NowPrecise() noexcept;
    // Sum of the unscaled deltas.
    static float UnscaledNow() noexcept;
    static float FixedTime() noexcept;
    static float FixedDeltaTime() noexcept;
    static void SetFixedDeltaTime(float seconds) noexcept; // ignored unless > 0
    static float MaximumDeltaTime() noexcept;
    static float TimeScale() noexcept;
    // Applies from the next frame; negative values are ignored.
    static void SetTimeScale(float scale) noexcept;
    // Frames begun so far (1 during the first frame).
    static std::uint64_t FrameCount() noexcept;
    static bool InFixedStep() noexcept;
    // Frame rate the windowed loop sleeps to (60 by default; <= 0 means unthrottled).
    static int TargetFrameRate() noexcept;
    static void SetTargetFrameRate(int fps) noexcept;
};

} // namespace engine
