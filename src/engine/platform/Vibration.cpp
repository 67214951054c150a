/*
 * Turns each vibration request into a single rumble of bounded length, or into a log line when
 * nothing can play it. Both Vibrate overloads record the request in the shared state and then call
 * Play, which tries the page in browser builds, then a haptic device, then a game controller. The
 * device is opened on the first request and stays open until the state is destroyed.
 */
#include "engine/platform/Vibration.h"
#include "engine/core/EngineState.h"

#include "engine/platform/ServiceLog.h"

#include <SDL.h>
#include <algorithm>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A phone's browser vibrates through the page; false where it cannot. The body is JavaScript,
// which the formatter would break.
// clang-format off
EM_JS(int, fr_vibrate, (int ms), {
    try {
        return typeof navigator.vibrate === 'function' && navigator.vibrate(ms) ? 1 : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on
#endif

namespace engine {

namespace {

struct State {
    bool probed = false;
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
    int requests = 0;
    std::vector<std::int64_t> last;
    State() = default;
    // Not copyable, because a copy would close the same SDL handles a second time.
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (haptic) SDL_HapticClose(haptic);
        if (controller) SDL_GameControllerClose(controller);
    }
};

State& S() {
    return EngineState::Get<State>();
}

// Looks for a device once, on first use, so a game that never vibrates never opens one.
void Probe(State& s) {
    if (s.probed) return;
    // Set before the search, so a search that finds nothing is not repeated, and a device plugged
    // in later is not picked up.
    s.probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int i = 0; i < SDL_NumHaptics() && !s.haptic; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                s.haptic = h;
            else if (h)
                SDL_HapticClose(h);
        }
    }
    if (!s.haptic && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        for (int i = 0; i < SDL_NumJoysticks() && !s.controller; ++i)
            if (SDL_IsGameController(i)) s.controller = SDL_GameControllerOpen(i);
    }
}

std::string Join(const std::vector<std::int64_t>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
    return text;
}

void Play(std::int64_t ms, const std::string& what) {
    State& s = S();
    Probe(s);
    // Clamped while still 64 bits wide, so a huge value cannot wrap in the cast: -5 becomes 0 and
    // 90000 becomes 60000.
    Uint32 length = Uint32(std::min<std::int64_t>(std::max<std::int64_t>(ms, 0), 60000));
#ifdef __EMSCRIPTEN__
    if (fr_vibrate(static_cast<int>(length))) return;
#endif
    if (s.haptic && SDL_HapticRumblePlay(s.haptic, 0.75f, length) == 0) return;
    if (s.controller && SDL_GameControllerRumble(s.controller, 0xC000, 0xC000, length) == 0) return;
    service_log::Info("vibration: " + what + " (no haptic device)");
}

} // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
    State& s = S();
    ++s.requests;
    // Stored in pattern form, a zero entry before the pulse, so LastPattern has one layout for
    // both overloads.
    s.last = {0, milliseconds};
    Play(milliseconds, std::to_string(milliseconds) + " ms");
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    State& s = S();
    ++s.requests;
    s.last = pattern;
    std::int64_t vibrating = 0;
    // Only odd indexes count as pulses: {0, 100, 50, 200} plays as one 300 ms rumble, without the
    // 50 ms pause. A negative entry adds nothing.
    for (size_t i = 1; i < pattern.size(); i += 2) vibrating += std::max<std::int64_t>(pattern[i], 0);
    std::string what = "pattern " + Join(pattern);
    if (repeat >= 0) what += " (repeat ignored: played once)";
    Play(vibrating, what);
}

int Vibration::Requests() {
    return S().requests;
}

const std::vector<std::int64_t>& Vibration::LastPattern() {
    // Refers to the stored vector itself, so the next Vibrate changes what the caller sees.
    return S().last;
}

} // namespace engine
