#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"
#include "game/player/FollowType.h"
#include "game/ui/LeaderBoardData.h"
#include "toolkit/A.h" // the generic helpers of the same namespace

#include <string>
#include <vector>

class GameController;
class CanvasController;
class CameraController;
class GameSettings;
class LevelSpawner;
class BotSpawner;
class EnvSpawner;
class Player;
class Character;
namespace engine {
class Camera;
}

// Service access: the once-per-scene controllers, the player, the game state, the pointer and
// the flow commands, reachable from any code. Reopened by other headers (A::Vibrate, ...).
namespace A {

// Shared waits of scaled game time (the names are historical: Wfs05 is 0.25 s, Wfs025 0.5 s).
inline const engine::Seconds Wfs01{0.1f};
inline const engine::Seconds Wfs02{0.2f};
inline const engine::Seconds Wfs05{0.25f};
inline const engine::Seconds Wfs025{0.5f};
inline const engine::Seconds Wfs1{1.0f};

// The names given to computer-controlled characters (200 entries, two of them twice).
extern const std::vector<std::string> Names;

bool IsStarting();
bool IsPlaying();
bool IsPause();
bool IsLevelCompleted();
bool IsGameOver();
bool IsSettings();
bool IsShifting();

bool IsClick();
bool IsDown();
bool IsUp();
engine::Vector3 MP();
float DT();

// Physics gravity for all rigid bodies.
engine::Vector3 G();
void G(const engine::Vector3& gravity);

GameController& GC();
CanvasController& CC();
CameraController& CM();
GameSettings& GS();
LevelSpawner& LS();
BotSpawner& BS();
EnvSpawner& ES();

// The first active Player in the loaded scenes; null when none. The one found is kept while it
// stays enabled, active and in a running scene (a level makes one player).
::Player* Player();
// The scene's main camera, or null.
engine::Camera* Cam();
::FollowType FollowType();
// Every character of the level, player first (kept by the bot spawner).
std::vector<engine::Ref<Character>>& Characters();

void GameOver(bool isComplete = true);
void GameOver(bool isComplete, const LeaderBoardDatas& datas);
void LevelCompleted();
void LevelCompleted(const LeaderBoardDatas& datas);
// After time scaled seconds: time scale 1 and "Main" reloaded.
void Replay(float time = 0);

// Offset of the first of n unit-spaced items centred on 0.
float Start(int n);

} // namespace A
