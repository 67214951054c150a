/*
 * Awake settles which manager stays; Init fetches the variable, which is an empty string until
 * then.
 */
#include "game/core/ABTestManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Analytics.h"

void ABTestManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::Object::Destroy(&GetSceneObject());
        // Returning here keeps a duplicate from taking over Instance.
        return;
    }
    Instance = this;
    engine::SceneManager::SurviveLoads(&GetSceneObject());
}

void ABTestManager::Init() {
    testABVariable_ = engine::Analytics::RemoteConfigValue("ab_test_key", "default");
    engine::Log::Info("AB:TestABVariable: " + testABVariable_);
}
