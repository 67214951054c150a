/*
 * Runs GameController through its states in a small registered scene and checks what reaches the
 * store, the statics, the progression reports and the canvas. Values a run should begin with go
 * into the store before the scene loads, because start-up copies them into the statics; Play then
 * opens the run and GameOver or LevelCompleted closes it. Statics and store outlive a scene, so
 * loading the scene again shows what the next attempt inherits. The last tests cover the
 * controller's defaults, access to its fields by name and the delayed VarTimeSet.
 */
#include "game/core/GameController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/level/LevelSpawner.h"
#include "game/player/BotSpawner.h"
#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>
#include <limits>

namespace ETC = ExtensionTypeCast;

namespace {

// Stands in for the screens: remembers what the controller asked for.
class RecordingCanvas : public CanvasController {
public:
    // One string per call, in call order, with the arguments worth checking, such as "HudLevelBar
    // 4 1" for level 4 at stage 1. Tests compare the whole list or just its last entry.
    std::vector<std::string> calls;
    // Written by GameOver alone; -1 means that screen was not shown.
    float shownBest = -1;
    int shownLevel = -1;
    void ShowHud() override { calls.push_back("ShowHud"); }
    void HudBest(float best) override { calls.push_back("HudBest " + ETC::Str(best)); }
    void HudLevelBar(int level, float, float, const std::string&, int stage) override {
        calls.push_back("HudLevelBar " + std::to_string(level) + " " + std::to_string(stage));
    }
    void Resume(float) override { calls.push_back("Resume"); }
    void NewBest(float, float score, int level, const LeaderBoardDatas&) override {
        calls.push_back("NewBest " + ETC::Str(score));
        shownLevel = level;
    }
    void GameOver(float, float score, float best, int level, const LeaderBoardDatas&, bool) override {
        calls.push_back("GameOver " + ETC::Str(score) + " " + ETC::Str(best));
        shownBest = best;
        shownLevel = level;
    }
    void LevelCompleted(float, int level, const LeaderBoardDatas&) override {
        calls.push_back("LevelCompleted");
        shownLevel = level;
    }
};

class GameControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The builder runs anew on each load, so a test can load FlowTest repeatedly and see what
        // one run leaves for the next.
        engine::SceneManager::Register("FlowTest", [](engine::Scene&) {
            engine::SceneObject::Create("GameController")->AddComponent<GameController>();
            engine::SceneObject::Create("CanvasController")->AddComponent<RecordingCanvas>();
            engine::SceneObject::Create("LevelSpawner")->AddComponent<LevelSpawner>();
            engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
        });
    }
    // Loads the flow scene and runs its first frame (the controller's start-up).
    GameController& Begin() {
        engine::SceneManager::LoadSceneNow("FlowTest");
        Frame();
        return A::GC();
    }
    // The cast holds only once FlowTest is loaded, because its builder is what adds a
    // RecordingCanvas; call Begin or StartPlaying first.
    RecordingCanvas& Canvas() { return static_cast<RecordingCanvas&>(A::CC()); }
    void StartPlaying() {
        Begin();
        A::GC().Play();
    }
};

TEST_F(GameControllerTest, FirstStartReportsLevelZeroOnce) {
    Begin();
    // With an empty store, start-up reports a level 0 as started and completed at once, and only
    // then the start of the real first level.
    EXPECT_EQ(Progression(), (std::vector<std::string>{R"({"status":"Start","name":"level_00000"})",
                                                       R"({"status":"Complete","name":"level_00000"})",
                                                       R"({"status":"Start","name":"level_00001"})"}));
    // This stored flag keeps the level 0 pair from being reported again: the second load adds a
    // single entry, 3 + 1 = 4.
    EXPECT_EQ(engine::Prefs::GetInt("LevelZero", 0), 1);
    engine::SceneManager::LoadSceneNow("FlowTest");
    Frame();
    EXPECT_EQ(Progression().size(), 4u);
    EXPECT_EQ(Progression().back(), R"({"status":"Start","name":"level_00001"})");
}

TEST_F(GameControllerTest, StartUpReadsTheStoreAndFillsTheHud) {
    ExtensionData::Set(Data::Score, 30.0f);
    ExtensionData::Set(Data::Best, 55.0f);
    ExtensionData::Set(Data::Level, 4);
    ExtensionData::Set(Data::IsVibration, false);
    // Leftovers of an earlier run. Statics survive a scene change, so start-up has to put State
    // and Kills back itself.
    GameController::State = GameState::GameOver;
    GameController::Kills = 9;
    Begin();
    EXPECT_EQ(GameController::State, GameState::Starting);
    EXPECT_EQ(GameController::Score, 30.0f);
    EXPECT_EQ(GameController::Level, 4);
    EXPECT_FALSE(GameController::IsVibration);
    EXPECT_EQ(GameController::Kills, 0);
    EXPECT_EQ(GameController::Life, 1);
    EXPECT_EQ(GameController::GameTime, 120.0f);
    // Comparing the whole list also proves that ShowHud is not called before play begins.
    EXPECT_EQ(Canvas().calls, (std::vector<std::string>{"HudBest 55", "HudLevelBar 4 1"}));
}

TEST_F(GameControllerTest, TouchStartsPlayOnlyWithoutAStartButton) {
    for (bool startButton : {false, true}) {
        SCOPED_TRACE(startButton);
        GameController& gc = Begin();
        // Set after start-up has run, which is early enough because the touch in the next frame is
        // what consults it.
        gc.isStartButton = startButton;
        int raised = 0;
        engine::Object* sender = nullptr;
        gc.OnGamePlay.Add([&](engine::Object* s, const EventArgs&) { ++raised, sender = s; });
        PointerDown();
        Frame();
        EXPECT_EQ(GameController::State, startButton ? GameState::Starting : GameState::Playing);
        EXPECT_EQ(raised, startButton ? 0 : 1);
        // The event carries the controller as its sender, and showing the HUD is the last thing
        // asked of the canvas when play begins.
        if (!startButton) {
            EXPECT_EQ(sender, &gc);
            EXPECT_EQ(Canvas().calls.back(), "ShowHud");
        }
        // Releases the pointer and lets a frame see it, so the next pass begins with a new press
        // and not a held one.
        PointerUp();
        Frame();
    }
}

TEST_F(GameControllerTest, TouchWhilePausedResumesOnlyWithoutAPauseButton) {
    for (bool pauseButton : {false, true}) {
        SCOPED_TRACE(pauseButton);
        GameController& gc = Begin();
        gc.isPauseButton = pauseButton;
        // The state is set directly, without going through a pause call, so a "Resume" entry can
        // only come from the touch below.
        GameController::State = GameState::Pause;
        PointerDown();
        Frame();
        // With a pause button the touch does nothing, and the last entry is still one from
        // start-up.
        EXPECT_EQ(Canvas().calls.back() == "Resume", !pauseButton);
        PointerUp();
        Frame();
    }
}

TEST_F(GameControllerTest, OutcomesOutsidePlayAreIgnoredAndTheFirstOneWins) {
    GameController& gc = Begin();
    int over = 0, completed = 0;
    gc.OnGameOver.Add([&](engine::Object*, const EventArgs&) { ++over; });
    gc.OnLevelCompleted.Add([&](engine::Object*, const EventArgs&) { ++completed; });
    A::LevelCompleted(); // still Starting
    EXPECT_EQ(GameController::State, GameState::Starting);
    gc.Play();
    // Three outcomes in a row, of which only the first may count. The later LevelCompleted must
    // not raise the stored level or turn IsWin back to true.
    A::GameOver();
    A::LevelCompleted();
    A::GameOver();
    EXPECT_EQ(GameController::State, GameState::GameOver);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(ETC::B(Data::IsWin));
    EXPECT_EQ(ETC::I(Data::Level), 1);
    EXPECT_EQ(Progression().back(), R"({"status":"Fail","name":"level_00001","score":0})");
    // Three reports come from the first start (level 0 started and completed, level 1 started) and
    // one from the failure. A second GameOver that got through would make it five.
    EXPECT_EQ(Progression().size(), 4u);
}

TEST_F(GameControllerTest, GameOverStoresScoreZeroAndAppliesTheBestRules) {
    // score and best are stored before the run, screen is the last canvas call expected, and
    // storedBest is what the store holds afterwards.
    struct Case {
        float score, best;
        bool isNewBest;
        std::string screen;
        float storedBest;
    };
    const Case cases[] = {
        {10, 10, true, "GameOver 10 10", 10}, // equal is not beaten
        {12, 10, true, "NewBest 12", 12},
        {12, 10, false, "GameOver 12 12", 12}, // beaten, no new-best screen: the new best is shown
        {7.9f, 20, true, "GameOver 7.9 20", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Stored before StartPlaying, since start-up is when the controller reads these values.
        // Each case overwrites what the one before it left behind.
        ExtensionData::Set(Data::Best, c.best);
        ExtensionData::Set(Data::Score, c.score);
        ExtensionData::Set(Data::Level, 3);
        StartPlaying();
        // Set between the two calls: StartPlaying loads the scene whose controller this is, and
        // GameOver is where the flag decides between the two screens.
        A::GC().isNewBest = c.isNewBest;
        A::GameOver();
        EXPECT_EQ(Canvas().calls.back(), c.screen);
        EXPECT_EQ(Canvas().shownLevel, 3);
        EXPECT_EQ(ETC::F(Data::Best), c.storedBest);
        // Losing ends the carried score, so the next attempt starts from 0 whether or not the best
        // was beaten.
        EXPECT_EQ(ETC::F(Data::Score), 0.0f);
        EXPECT_EQ(ETC::I(Data::Level), 3);
        EXPECT_EQ(GameController::Score, c.score); // the run's own value stays for the screens
    }
    // The last case ran with 7.9 and is reported as 7: the report drops the fraction and does not
    // round it.
    EXPECT_EQ(Progression().back(), R"({"status":"Fail","name":"level_00003","score":7})");
}

TEST_F(GameControllerTest, CompletionCarriesTheScoreIntoTheNextLevel) {
    ExtensionData::Set(Data::Level, 3);
    ExtensionData::Set(Data::Score, 40.0f);
    // IsWin defaults to true, so it is stored as false first; otherwise the check below would pass
    // even if completion wrote nothing.
    ExtensionData::Set(Data::IsWin, false);
    StartPlaying();
    int completed = 0;
    A::GC().OnLevelCompleted.Add([&](engine::Object*, const EventArgs&) { ++completed; });
    A::LevelCompleted();
    A::GameOver(); // too late: ignored
    EXPECT_EQ(GameController::State, GameState::LevelCompleted);
    EXPECT_EQ(completed, 1);
    // Only the store moves on to level 4. The static Level stays 3 until the next start-up, so the
    // screen and the report still name the level just finished.
    EXPECT_EQ(ETC::I(Data::Level), 4);
    EXPECT_EQ(ETC::F(Data::Score), 40.0f);
    EXPECT_TRUE(ETC::B(Data::IsWin));
    EXPECT_EQ(Canvas().calls.back(), "LevelCompleted");
    EXPECT_EQ(Canvas().shownLevel, 3);
    EXPECT_EQ(GameController::Level, 3);
    EXPECT_EQ(Progression().back(), R"({"status":"Complete","name":"level_00003","score":40})");
    // The next attempt reads the new counters back.
    engine::SceneManager::LoadSceneNow("FlowTest");
    Frame();
    EXPECT_EQ(GameController::Level, 4);
    EXPECT_EQ(GameController::Score, 40.0f);
    EXPECT_EQ(Progression().back(), R"({"status":"Start","name":"level_00004"})");
}

TEST_F(GameControllerTest, CompletingTheLargestStoredLevelDoesNotWrapAround) {
    // Adding 1 to the largest int would overflow, so completion has to leave the stored level at
    // its maximum.
    ExtensionData::Set(Data::Level, std::numeric_limits<int>::max());
    StartPlaying();
    A::LevelCompleted();
    EXPECT_EQ(ETC::I(Data::Level), std::numeric_limits<int>::max());
}

TEST_F(GameControllerTest, QuittingStoresScoreZero) {
    ExtensionData::Set(Data::Score, 25.0f);
    StartPlaying();
    // Quits with time frozen, as from a paused game: the score must still be cleared and the time
    // scale put back to 1.
    engine::Time::SetTimeScale(0);
    Frame();
    Quit();
    EXPECT_EQ(ETC::F(Data::Score), 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameControllerTest, LevelNamesHaveAtLeastFiveDigits) {
    // Padding counts digits without the sign, so -5 becomes "level_-00005", while 123456 is longer
    // than five digits and stays whole. The smallest int is listed because it has no positive
    // counterpart: negating it as an int would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "level_00000"},         {1, "level_00001"},
        {12345, "level_12345"},     {123456, "level_123456"},
        {-5, "level_-00005"},       {-12345, "level_-12345"},
        {-123456, "level_-123456"}, {std::numeric_limits<int>::min(), "level_-2147483648"}};
    for (auto [level, name] : cases) EXPECT_EQ(GameController::LevelName(level), name);
}

TEST_F(GameControllerTest, DefaultsOfACreatedController) {
    // No scene is loaded by this test, so these are the values of a controller nobody has
    // configured.
    GameController& gc = A::GC();
    EXPECT_FALSE(gc.isStartButton);
    EXPECT_TRUE(gc.isNewBest);
    EXPECT_FALSE(gc.isPauseButton);
    EXPECT_EQ(gc.gameTime, 120.0f);
    EXPECT_EQ(gc.gameOverWaitTime, 0.0f);
    EXPECT_EQ(gc.levelCompletedWaitTime, 0.0f);
    // The text is red, green, blue and alpha, two hex digits each: FFFFFF64 is white with alpha
    // 0x64, which is 100 of 255.
    EXPECT_EQ(ETC::HexStr(gc.LbhPlayerCol), "#FFFFFF64");
    EXPECT_EQ(ETC::HexStr(gc.LbhBotCol), "#00000064");
    EXPECT_EQ(ETC::HexStr(gc.LbgPlayerCol), "#FFFFFF64");
    EXPECT_EQ(ETC::HexStr(gc.LbgBotCol), "#00000000");
    EXPECT_EQ(ETC::HexStr(gc.playerCol), "#F44336FF");
    ASSERT_EQ(gc.botCols.size(), 18u);
    EXPECT_EQ(ETC::HexStr(gc.botCols.front()), "#E91E63FF");
    EXPECT_EQ(ETC::HexStr(gc.botCols.back()), "#607D8BFF");
    EXPECT_EQ(gc.showFollowLive, 3);
    EXPECT_EQ(gc.followType, FollowType::None);
    EXPECT_EQ(A::FollowType(), FollowType::None);
    EXPECT_EQ(gc.companyName, "Quorvel");
    EXPECT_EQ(gc.productName, "Game Name");
    EXPECT_EQ(gc.version, "1.0");
}

TEST_F(GameControllerTest, StaticsAreReachableByTheNamesOfTheirDataValues) {
    auto& fields = engine::FieldRegistry::Of<GameController>();
    // These seven keys have a static of the same name. IsWin, Best and LevelIdx are left out of
    // the list.
    for (Data d : {Data::Score, Data::Level, Data::Diamond, Data::Coin, Data::PlayerName, Data::IsVibration,
                   Data::PlayerSkinIdx}) {
        // DataName supplies the name to look up, so a static renamed without its Data value is no
        // longer found.
        const engine::FieldInfo* f = fields.Find(DataName(d));
        ASSERT_NE(f, nullptr) << DataName(d);
        EXPECT_TRUE(f->IsStatic());
    }
    ASSERT_TRUE(fields.SetStatic("Level", 7));
    EXPECT_EQ(GameController::Level, 7);
    // An enum field is set through its int value.
    ASSERT_TRUE(fields.SetStatic("State", int(GameState::Settings)));
    EXPECT_TRUE(A::IsSettings());
    engine::FieldValue v;
    ASSERT_TRUE(fields.Get(A::GC(), "gameTime", v));
    EXPECT_EQ(std::get<float>(v), 120.0f);
}

// An owner of a timed value, as the toolkit's users have.
class Timed : public engine::Behaviour {
public:
    VarTime<int> speed{0, 0};
    // VarTimeSet looks the member up by this text, so a timed value has to be registered before it
    // can be set by name.
    static void RegisterFields(engine::ClassFields<Timed>& fields) { fields.Add("speed", &Timed::speed); }
};

TEST_F(GameControllerTest, VarTimeSetAssignsOnlyTheLastOfQuickCalls) {
    Begin();
    Timed* timed = engine::SceneObject::Create("Timed")->AddComponent<Timed>();
    std::vector<std::pair<float, int>> changes; // (time, new value)
    int last = timed->speed.value;
    // Notes the time at which the value is first seen to differ. Updating last inside the call
    // keeps one change from being recorded again in later frames.
    auto watch = [&] {
        if (timed->speed.value != last) changes.emplace_back(engine::Time::Now(), last = timed->speed.value);
    };
    const float t0 = engine::Time::Now();
    A::GC().VarTimeSet(*timed, "speed", 1, 1.0f);
    for (int i = 0; i < 30; ++i) Frame(), watch(); // 0.5 s
    // Comes 0.5 s after the first call and starts its own wait of 1 s, so the only change is due
    // at 0.5 + 1 = 1.5 s. The 120 frames that follow last 2 s, long past the 1 s mark at which the
    // first call would have assigned 1.
    A::GC().VarTimeSet(*timed, "speed", 2, 1.0f);
    for (int i = 0; i < 120; ++i) Frame(), watch();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, 2);
    // Allows two frames of slack, since a change can only be noticed on a frame boundary.
    EXPECT_NEAR(changes[0].first - t0, 1.5f, 2.0f / 60);
}

TEST_F(GameControllerTest, VarTimeSetOnAFieldOfAnotherTypeStopsWithAnError) {
    Begin();
    Timed* timed = engine::SceneObject::Create("Timed")->AddComponent<Timed>();
    // The count is taken beforehand and compared as a difference, so exceptions logged earlier do
    // not matter.
    int errors = engine::Log::Count(engine::LogLevel::Exception);
    A::GC().VarTimeSet(*timed, "speed", 1.5f, 0.1f); // a float into a VarTime<int>
    A::GC().VarTimeSet(*timed, "nothing", 1, 0.1f);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Exception), errors + 2);
    // 20 frames are about 0.33 s, well over the 0.1 s delay, so an assignment still pending would
    // show up here.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(timed->speed.value, 0);
}

} // namespace
