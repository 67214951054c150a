/*
 * Keeps the kit's state in one shared record: Init stores the hide callback and settles whether
 * the kit counts as initialised, and ShowOwnInterface later calls that callback.
 */
#include "engine/platform/SocialKit.h"
#include "engine/core/EngineState.h"

#include "engine/platform/ServiceLog.h"

#include <string>

namespace engine {

namespace {

struct State {
    bool initialized = false;
    bool failNext = false;
    int activations = 0;
    std::function<void(bool)> onHide;
};

State& S() {
    return EngineState::Get<State>();
}

} // namespace

bool SocialKit::IsInitialized() {
    return S().initialized;
}

void SocialKit::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) {
    State& s = S();
    s.onHide = std::move(onHide);
    if (s.failNext) {
        // One Init uses up the simulated failure. The initialized flag is left alone, so a kit
        // that was already initialised stays so.
        s.failNext = false;
    } else {
        s.initialized = true;
        service_log::Info("social: initialised");
    }
    // Runs last, so the callback already sees the outcome through IsInitialized.
    if (onInitComplete) onInitComplete();
}

void SocialKit::ActivateApp() {
    State& s = S();
    ++s.activations;
    service_log::Info("social: app activated (" + std::to_string(s.activations) + ")");
}

int SocialKit::Activations() {
    return S().activations;
}

void SocialKit::FailNextInit() {
    S().failNext = true;
}

void SocialKit::ShowOwnInterface(bool gameShown) {
    // Copied: the callback may re-enter the kit.
    auto onHide = S().onHide;
    if (onHide) onHide(gameShown);
}

} // namespace engine
