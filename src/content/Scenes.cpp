#include "content/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/camera/CameraController.h"
#include "game/core/ABTestManager.h"
#include "game/core/FacebookSDKInitializer.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"
#include "game/core/Initializer.h"
#include "game/level/EnvSpawner.h"
#include "game/level/LevelSpawner.h"
#include "game/player/BotSpawner.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

namespace content {

namespace {
template <class T>
T* Make(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}
} // namespace

void BuildInit() {
    // The manager first: its creation step must have set ABTestManager::Instance before the
    // initializer's first frame.
    Make<ABTestManager>("ABTestManager");
    Make<FacebookSDKInitializer>("FacebookSDKInitializer");
    Make<Initializer>("Initializer");
}

void BuildMain() {
    Make<GameController>("GameController");
    Make<CanvasController>("CanvasController");
    Make<CameraController>("CameraController");
    Make<GameSettings>("GameSettings");
    Make<LevelSpawner>("LevelSpawner");
    Make<EnvSpawner>("EnvSpawner");
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    player->SetTag("Player");
    player->AddComponent<Player>();
    Make<BotSpawner>("BotSpawner");
}

void RegisterScenes() {
    engine::SceneManager::Register(StartScene, [](engine::Scene&) { BuildInit(); });
    engine::SceneManager::Register(MainScene, [](engine::Scene&) { BuildMain(); });
}

} // namespace content
