/*
 * Gives static access to the clock held by the Runtime, fetched again on each call, so nothing is
 * cached here. Advancing the clock is not done here; the setters store values for other code to
 * use.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {
detail::TimeState& T() {
    return Runtime::Get().Clock();
}
} // namespace

float Time::DeltaTime() noexcept {
    return T().delta;
}
float Time::UnscaledDeltaTime() noexcept {
    return T().unscaledDelta;
}
float Time::Now() noexcept {
    return static_cast<float>(T().time);
}
double Time::NowPrecise() noexcept {
    return T().time;
}
float Time::UnscaledNow() noexcept {
    return static_cast<float>(T().unscaledTime);
}
float Time::FixedTime() noexcept {
    return static_cast<float>(T().fixedTime);
}
float Time::FixedDeltaTime() noexcept {
    return T().fixedDelta;
}
void Time::SetFixedDeltaTime(float seconds) noexcept {
    // NaN fails this comparison too, so the old step stays.
    if (seconds > 0) T().fixedDelta = seconds;
}
float Time::MaximumDeltaTime() noexcept {
    return T().maxDelta;
}
float Time::TimeScale() noexcept {
    // Reads the pending scale, so a value just set is visible at once although it applies from the
    // next frame.
    return T().pendingScale;
}
void Time::SetTimeScale(float scale) noexcept {
    if (scale >= 0) T().pendingScale = scale;
}
std::uint64_t Time::FrameCount() noexcept {
    return T().frame;
}
bool Time::InFixedStep() noexcept {
    return T().inFixed;
}
int Time::TargetFrameRate() noexcept {
    return T().targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) noexcept {
    T().targetFrameRate = fps;
}

} // namespace engine
