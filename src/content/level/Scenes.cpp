#include "content/level/Scenes.h"

#include "content/characters/Characters.h"
#include "content/demo/DemoScene.h"
#include "content/enemies/Enemies.h"
#include "content/feel/Countdown.h"
#include "content/feel/Feel.h"
#include "content/finish/Finish.h"
#include "content/forge/Forge.h"
#include "content/level/Layers.h"
#include "content/level/Layout.h"
#include "content/level/Look.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelLayout.h"
#include "content/screens/Markers.h"
#include "content/screens/RunProgress.h"
#include "content/screens/Screens.h"
#include "content/skins/Purse.h"
#include "content/track/Scenery.h"
#include "content/track/Track.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicPlayer.h"
#include "game/core/ABTestManager.h"
#include "game/core/ExceptionHandler.h"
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
template <class T> T* Make(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<T>();
}

// Registrations belong to the engine alive now: every engine gets its own.
void RegisterTemplates() {
    Track::RegisterTemplates();
    Characters::RegisterTemplates();
    Scenery::RegisterTemplates();
    Forge::RegisterTemplates();
    LevelBuilder::RegisterTemplates();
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
    label->SetAnchors(engine::Vector2(0, 0.5f), engine::Vector2(1, 0.5f));
    label->SetSizeDelta(engine::Vector2(0, 160));
    engine::Text* text = label->GetSceneObject().AddComponent<engine::Text>();
    text->text = "Loading...";
    text->fontSize = 72;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color(1, 1, 1, 0);
}

void BuildMain() {
    layers::SetUpLayers();
    auto* gc = Make<GameController>("GameController");
    gc->isStartButton = true;
    // Off-screen pointers to the characters, without names: the player's shows while the camera
    // follows the thrown sword. The tuning panel switches to the other kinds.
    gc->followType = FollowType::FollowPointerOff;
    Make<ExceptionHandler>("ExceptionHandler");
    Make<EnvSpawner>("EnvSpawner");
    Make<MusicPlayer>("MusicPlayer");
    Look::BuildLighting();
    LevelSpawner& spawner = Track::Build();
    Forge::Build();
    Player* player = Characters::BuildPlayer();
    Markers::Build(*player);
    // The stored level decides what lies past the forge, how long the road is and the countdown.
    LevelLayout& level = LevelBuilder::Build(player->GetTransform(), spawner);
    Scenery::Build(level.plan.end);
    gc->gameTime = level.plan.countdown;
    Look::BuildCameraRig(player->GetTransform());
    auto* progress = Make<RunProgress>("Rules");
    progress->runner = engine::Ref<engine::Transform>(&player->GetTransform());
    progress->endZ = level.plan.bossZ;
    Make<BotSpawner>("BotSpawner");
    Screens::Build();
    Feel::Build(*player);
    auto* purse = Make<Purse>("Purse");
    purse->player = engine::Ref<Player>(player);
}

void RegisterScenes() {
    RegisterTemplates();
    engine::SceneManager::Register(StartScene, [](engine::Scene&) { BuildInit(); });
    engine::SceneManager::Register(MainScene, [](engine::Scene&) { BuildMain(); });
    engine::SceneManager::Register(demo::DemoScene, [](engine::Scene&) { demo::BuildDemo(); });
}

} // namespace content
