#pragma once

#include "engine/core/FieldRegistry.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "game/core/Data.h"
#include "game/core/GameEvent.h"
#include "game/core/GameState.h"
#include "game/core/Singleton.h"
#include "game/player/FollowType.h"
#include "game/ui/LeaderBoardData.h"
#include "toolkit/VarTime.h"

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

// The hub of one attempt at a level: owns the game state and the run's counters, starts play on
// the first touch, accepts the first outcome report, stores the results, reports progression to
// analytics, hands the result screens to the canvas controller and raises its three events.
// A new attempt is a reload of "Main"; only the static fields and the preferences carry over.
class GameController : public Singleton<GameController> {
public:
    // --- game-wide state; survives scene loads. Names equal the Data values they mirror. ---
    static inline GameState State = GameState::Starting;
    static inline float Score = 0;
    static inline float GameTime = 0; // the level's time limit, seconds
    static inline int Level = 1;
    static inline int Diamond = 0;
    static inline int Coin = 0;
    static inline int Kills = 0;
    static inline int Life = 1;
    static inline int PlayerSkinIdx = 0;
    static inline std::string PlayerName;
    static inline bool IsVibration = true;
    // The defaults of the data store.
    static inline const std::map<Data, DataValue>& Datas = DataDefaults();

    static float Best(); // stored best score
    static bool IsWin(); // stored result of the last finished level

    // --- scene settings (defaults apply when the scene sets nothing) ---
    bool isStartButton = false; // true: only a start button starts play
    bool isNewBest = true;      // a beaten best shows the new-best screen
    bool isPauseButton = false; // true: only a resume button ends the pause
    GameEvent OnGamePlay;
    GameEvent OnLevelCompleted;
    GameEvent OnGameOver;
    float gameTime = 120;
    float gameOverWaitTime = 0;
    float levelCompletedWaitTime = 0;
    bool isLbhBgColConst = true;
    engine::Color LbhPlayerCol = C255(255, 255, 255, 100);
    engine::Color LbhBotCol = C255(0, 0, 0, 100);
    bool isLbgNameUseCol = true;
    engine::Color LbgPlayerCol = C255(255, 255, 255, 100);
    engine::Color LbgBotCol = engine::Color(0, 0, 0, 0);
    int showFollowLive = 3;
    ::FollowType followType = ::FollowType::None;
    bool isNameUppercase = false;
    engine::Color playerCol = C255(244, 67, 54, 255);
    std::vector<engine::Color> botCols = DefaultBotCols();
    // Build settings; the game does not read them.
    std::string companyName = "Quorvel";
    std::string companyWebSite = "https://quorvel.example";
    std::string productName = "Game Name";
    std::string version = "1.0";
    engine::Ref<engine::Texture> icon, iPhoneLaunchScreen, iPadLaunchScreen;
    std::string screenshotName;

    void Play();
    void GameOver(bool isComplete = true);
    void GameOver(bool isComplete, const LeaderBoardDatas& datas);
    void LevelCompleted();
    void LevelCompleted(const LeaderBoardDatas& datas);
    void OnGameStarted();
    void OnGameFinished(bool isLevelComplete = true);

    // Debounced assignment of the VarTime<T> field `name` of obj: re-stamps it now and, time
    // seconds later, writes value unless another call re-stamped it meanwhile. A field that is
    // not a VarTime<T> stops the routine with an error.
    template <class O, class T> void VarTimeSet(O& obj, const std::string& name, T value, float time);

    // "level_" and the level with at least five digits, after the sign of a negative one
    // ("level_-00005").
    static std::string LevelName(int level);

    // The fields reachable by name: every static (named after the Data value it mirrors, which
    // the tuning panel relies on) and the scene settings.
    static void RegisterFields(engine::ClassFields<GameController>& fields);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnQuit() override;

private:
    static constexpr engine::Color C255(int r, int g, int b, int a) {
        return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }
    static std::vector<engine::Color> DefaultBotCols();

    template <class O, class T>
    engine::Routine VarTimeSetCor(engine::Ref<O> obj, std::string name, T value, float time);
};

template <class O, class T>
void GameController::VarTimeSet(O& obj, const std::string& name, T value, float time) {
    StartRoutine(VarTimeSetCor<O, T>(engine::Ref<O>(&obj), name, std::move(value), time));
}

template <class O, class T>
engine::Routine GameController::VarTimeSetCor(engine::Ref<O> obj, std::string name, T value, float time) {
    // The field is looked up by name on the owner's registered fields.
    const engine::FieldInfo* field = engine::FieldRegistry::Of<O>().Find(name);
    if (!field || field->type != std::type_index(typeid(VarTime<T>))) {
        engine::Log::Exception("invalid cast: " + engine::FieldTable::TypeName(typeid(O)) + "." + name +
                               " is not a " + engine::FieldTable::TypeName(typeid(VarTime<T>)));
        co_return;
    }
    auto* v = static_cast<VarTime<T>*>(field->address(obj.Get()));
    *v = VarTime<T>(v->value, engine::Time::Now());
    co_await engine::Seconds{time + 0.001f};
    if (!obj) co_return; // the owner died meanwhile
    v = static_cast<VarTime<T>*>(field->address(obj.Get()));
    if (engine::Time::Now() >= v->time + time) *v = VarTime<T>(value, engine::Time::Now());
}
