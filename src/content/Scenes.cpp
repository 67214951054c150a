/*
 * Fills two scenes by code and registers a builder for each, so a scene's content is decided by
 * the order of calls here. The start scene gets its services and a loading label, the main scene
 * one object for each controller or spawner, and the player.
 */
#include "content/Scenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController.h"
#include "game/core/ABTestManager.h"
#include "game/core/FacebookSDKInitializer.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"
#include "game/core/Initializer.h"
#include "game/core/LoadingScreen.h"
#include "game/level/EnvSpawner.h"
#include "game/level/LevelSpawner.h"
#include "game/player/BotSpawner.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

namespace content {

namespace {
// Gives back the component, not the object; callers that need the object create it themselves, as
// BuildMain does for the tagged player.
template <class T> T* Make(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}
} // namespace

void BuildInit() {
    // The manager first: its creation step must have set ABTestManager::Instance before the
    // initializer's first frame.
    Make<ABTestManager>("ABTestManager");
    Make<FacebookSDKInitializer>("FacebookSDKInitializer");
    Make<Initializer>("Initializer");

    // A pulsing "Loading..." across the middle of the screen.
    engine::RectTransform* canvas = engine::RectTransform::Create("LoadingCanvas");
    canvas->GetSceneObject().AddComponent<engine::Canvas>();
    canvas->GetSceneObject().AddComponent<LoadingScreen>();
    engine::RectTransform* label = engine::RectTransform::Create("LoadingText", canvas);
    // The anchors span the full width at mid height, so the size delta adds 0 to the width and its
    // 160 is the height.
    label->SetAnchors(engine::Vector2(0, 0.5f), engine::Vector2(1, 0.5f));
    label->SetSizeDelta(engine::Vector2(0, 160));
    engine::Text* text = label->GetSceneObject().AddComponent<engine::Text>();
    text->text = "Loading...";
    text->fontSize = 72;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Alpha 0 keeps the label invisible until something raises it.
    text->color = engine::Color(1, 1, 1, 0);
}

void BuildMain() {
    Make<GameController>("GameController");
    Make<CanvasController>("CanvasController");
    Make<CameraController>("CameraController");
    Make<GameSettings>("GameSettings");
    Make<LevelSpawner>("LevelSpawner");
    Make<EnvSpawner>("EnvSpawner");
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    // The tag is set before the Player component is added, so it is already there when that
    // component starts.
    player->SetTag("Player");
    player->AddComponent<Player>();
    Make<BotSpawner>("BotSpawner");
}

void RegisterScenes() {
    engine::SceneManager::Register(StartScene, [](engine::Scene&) { BuildInit(); });
    engine::SceneManager::Register(MainScene, [](engine::Scene&) { BuildMain(); });
}

} // namespace content
