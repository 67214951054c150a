/*
 * Starts the social kit, or only reports an activation if it is already initialised.
 */
#include "game/core/FacebookSDKInitializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SocialKit.h"

void FacebookSDKInitializer::Awake() {
    if (engine::SocialKit::IsInitialized()) {
        engine::SocialKit::ActivateApp();
        return;
    }
    // Activation waits for this callback and checks again, since Init can end without success.
    engine::SocialKit::Init(
        [] {
            if (engine::SocialKit::IsInitialized())
                engine::SocialKit::ActivateApp();
            else
                engine::Log::Info("Failed to Initialize the Facebook SDK");
        },
        [](bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}
