/*
 * Gives game code one place to ask about the run and to command it without holding references to
 * the controllers. Most functions forward in a single step: state tests read
 * GameController::State, pointer and gravity calls go to the engine, and the accessors go to
 * Singleton. The commands that end a level pass through GC(), while Replay passes through CC().
 * Player() does more: it remembers the player it found last and searches the loaded scenes again
 * only when that one fails StillCurrent.
 */
#include "game/core/A.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"
#include "game/level/EnvSpawner.h"
#include "game/level/LevelSpawner.h"
#include "game/player/BotSpawner.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

namespace A {

// Filled during static initialisation, whose order between source files is not fixed, so
// initialisers of globals in other files must not read it.
const std::vector<std::string> Names = {
    "Guy",        "Hill",      "Brittany",  "Townsend",   "Santos",   "Roberson", "Jeffrey",   "Jackson",
    "Lindsey",    "Wheeler",   "Madeline",  "Cobb",       "Paula",    "Gibbs",    "Angel",     "Underwood",
    "Judy",       "Adkins",    "Johnathan", "Quinn",      "Isabel",   "Ray",      "Kerry",     "Schneider",
    "Milton",     "Martin",    "Robyn",     "Farmer",     "Clifford", "Dennis",   "Leslie",    "Marshall",
    "Marc",       "Wise",      "Alfonso",   "Holmes",     "Tyrone",   "Gilbert",  "Catherine", "Simon",
    "Nina",       "Bowers",    "Darryl",    "Potter",     "Jennie",   "Sherman",  "Danny",     "Caldwell",
    "David",      "James",     "Adam",      "Oliver",     "Doyle",    "Stephens", "Cody",      "Mcguire",
    "Gerardo",    "Hanson",    "Jo",        "Sanders",    "Owen",     "Andrews",  "Archie",    "Garcia",
    "Eric",       "Turner",    "Ella",      "Cook",       "Rudolph",  "Franklin", "Perry",     "Lindsey",
    "Dianne",     "Medina",    "Jane",      "Rhodes",     "Woodrow",  "Gonzales", "Lila",      "Ballard",
    "Christian",  "Walsh",     "Jon",       "Hall",       "Kate",     "Love",     "Elizabeth", "Griffin",
    "Elsie",      "Keller",    "Rosalie",   "Fitzgerald", "Deanna",   "Harris",   "Cristina",  "Gregory",
    "Jean",       "Griffith",  "Lori",      "Olson",      "Laura",    "Bass",     "Rex",       "Lee",
    "Tara",       "Morrison",  "Dan",       "Haynes",     "Frances",  "Shelton",  "Lucas",     "Walters",
    "Juana",      "Singleton", "Wallace",   "Shaw",       "Craig",    "Rivera",   "Juanita",   "Norris",
    "Tommy",      "Gomez",     "Roman",     "Castro",     "Carroll",  "Todd",     "Jaime",     "Poole",
    "Scott",      "Craig",     "Laurie",    "Frank",      "Emily",    "Hampton",  "Guillermo", "Lynch",
    "Andre",      "Flowers",   "Betty",     "Gutierrez",  "Josh",     "Willis",   "Karen",     "Williamson",
    "Peggy",      "Peters",    "Timmy",     "Gross",      "Joan",     "Gill",     "Cora",      "Gonzalez",
    "Jacquelyn",  "Curtis",    "Traci",     "Bates",      "Homer",    "Larson",   "Tabitha",   "Butler",
    "Molly",      "Holt",      "Arthur",    "Meyer",      "Jessie",   "Torres",   "Dora",      "Foster",
    "Marty",      "Stone",     "Teri",      "Berry",      "Spencer",  "Norton",   "Hazel",     "Reid",
    "Stuart",     "Goodwin",   "Oscar",     "Freeman",    "Ross",     "Weber",    "Michele",   "Diaz",
    "Bernadette", "Chapman",   "Erick",     "Fleming",    "Shannon",  "Burke",    "Vicky",     "Maldonado",
    "Nancy",      "Lewis",     "Nathaniel", "Mcgee",      "Alex",     "Ferguson", "Johanna",   "Estrada",
};

// The state is a static member, so these tests need no controller instance. It holds one value at
// a time, so at most one of the seven tests is true.
bool IsStarting() {
    return GameController::State == GameState::Starting;
}
bool IsPlaying() {
    return GameController::State == GameState::Playing;
}
bool IsPause() {
    return GameController::State == GameState::Pause;
}
bool IsLevelCompleted() {
    return GameController::State == GameState::LevelCompleted;
}
bool IsGameOver() {
    return GameController::State == GameState::GameOver;
}
bool IsSettings() {
    return GameController::State == GameState::Settings;
}
bool IsShifting() {
    return GameController::State == GameState::Shifting;
}

// True for as long as the pointer is held, not just at the press; IsDown and IsUp report the two
// ends.
bool IsClick() {
    return engine::Input::PointerHeld();
}
bool IsDown() {
    return engine::Input::PointerDown();
}
bool IsUp() {
    return engine::Input::PointerUp();
}
// The screen position with z set to 0, so that drags can be worked out in Vector3 arithmetic.
engine::Vector3 MP() {
    engine::Vector2 p = engine::Input::PointerPosition();
    return engine::Vector3(p.x, p.y, 0);
}
float DT() {
    return engine::Time::DeltaTime();
}

engine::Vector3 G() {
    return engine::Physics::Gravity();
}
void G(const engine::Vector3& gravity) {
    engine::Physics::SetGravity(gravity);
}

// Nothing is cached in these accessors: each call asks Singleton again. The controllers belong to
// a scene, so call again after a load instead of keeping the reference.
GameController& GC() {
    return Singleton<GameController>::Instance();
}
CanvasController& CC() {
    return Singleton<CanvasController>::Instance();
}
CameraController& CM() {
    return Singleton<CameraController>::Instance();
}
GameSettings& GS() {
    return Singleton<GameSettings>::Instance();
}
LevelSpawner& LS() {
    return Singleton<LevelSpawner>::Instance();
}
BotSpawner& BS() {
    return Singleton<BotSpawner>::Instance();
}
EnvSpawner& ES() {
    return Singleton<EnvSpawner>::Instance();
}

namespace {
// The player found last: a level makes one, so while it is still enabled, active and in a
// running scene it is the one a search would find.
bool StillCurrent(const ::Player* p) {
    // The null test has to come first, as an empty or cleared reference arrives here as null.
    if (!p || !p->IsEnabled()) return false;
    const engine::SceneObject& o = p->GetSceneObject();
    return o.IsActiveInHierarchy() && o.GetScene() && o.GetScene()->IsLive();
}
} // namespace

::Player* Player() {
    // Within this namespace Player names the function, so the class must be written ::Player. The
    // reference is static and therefore shared by all callers.
    static engine::Ref<::Player> last;
    if (::Player* p = last.Get(); StillCurrent(p)) return p;
    // Cleared before the search, so that a search without a result does not leave the rejected
    // player remembered.
    last = nullptr;
    // Only enabled players count as active scripts.
    for (::Player* p : engine::SceneManager::FindAllOfType<::Player>())
        if (p->IsEnabled()) {
            // The first enabled player wins and becomes the one tested on the next call.
            last = engine::Ref<::Player>(p);
            return p;
        }
    return nullptr;
}

engine::Camera* Cam() {
    return engine::Camera::Main();
}

::FollowType FollowType() {
    // The followed type is read from the controller on each call, so a change there shows at once.
    return GC().followType;
}

// This is the bot spawner's own list, not a copy: adding or removing entries changes it for every
// user, and doing so inside a loop over it invalidates that loop's iterators.
std::vector<engine::Ref<Character>>& Characters() {
    return BS().characters;
}

void GameOver(bool isComplete) {
    GC().GameOver(isComplete);
}
void GameOver(bool isComplete, const LeaderBoardDatas& datas) {
    GC().GameOver(isComplete, datas);
}
void LevelCompleted() {
    GC().LevelCompleted();
}
void LevelCompleted(const LeaderBoardDatas& datas) {
    GC().LevelCompleted(datas);
}
void Replay(float time) {
    CC().Replay(time);
}

// Half the span to the left of centre: n = 4 gives -1.5, placing items at -1.5, -0.5, 0.5 and 1.5,
// and n = 1 gives 0.
float Start(int n) {
    return (1 - n) * 0.5f;
}

} // namespace A
