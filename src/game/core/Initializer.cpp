/*
 * Polls once per frame instead of blocking: Start sets analytics going, and Update returns early
 * until the configuration is ready or the time is up. ABTestManager::Init is called before the
 * scene change is requested.
 */
#include "game/core/Initializer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Analytics.h"
#include "game/core/ABTestManager.h"

void Initializer::Start() {
    engine::Analytics::Initialize();
}

void Initializer::Update() {
    timer += DT();
    bool ready = engine::Analytics::IsRemoteConfigReady();
    // Readiness ends the wait at once, even on the first frame; otherwise the frame that brings
    // timer to 2.0 or more goes on without it.
    if (!ready && timer < SecondsToWait) return;
    engine::Log::Info(std::string("Initializer: remote configuration ready: ") + (ready ? "true" : "false"));
    engine::Log::Info("Initializer: remote configuration: " + engine::Analytics::RemoteConfigText());
    if (ABTestManager* ab = ABTestManager::Instance.Get())
        ab->Init();
    else
        engine::Log::Error("Initializer: no ABTestManager in the start-up scene");
    engine::SceneManager::LoadScene("Main");
}
