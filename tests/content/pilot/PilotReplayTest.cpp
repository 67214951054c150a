/*
 * Records a pilot's run, then plays the recording back in a newly launched engine and compares the
 * end state, the score and the stored results. RecordPilot keeps the outcome in the fixture's
 * members and returns the recording, which Replay takes, so the two are called in that order. Each
 * destroys its engine at the end, so whatever is needed from a module is taken out before that.
 * The second test changes a scene between the two and expects a refusal.
 */
#include "content/level/Scenes.h"
#include "content/pilot/Pilot.h"
#include "content/run/ReplayHashes.h"
#include "engine/app/Recorder.h"
#include "engine/app/Recording.h"
#include "engine/app/Replay.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "game/GameFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A whole level of "Main" played by the pilot and recorded, then replayed without the pilot
// in a fresh world: the recorded input alone must bring it to the same end.
class PilotReplayTest : public GameFixture {
protected:
    TempDir replayDir;

    engine::Recording RecordPilot(unsigned seed) {
        Relaunch();
        engine::Random::Seed(seed);
        // The same seed and size go into the recorder's start data below; they have to agree with
        // the world that is really played.
        engine::Screen::SetSize(720, 1280);
        content::RegisterScenes();
        // The recorder joins before the first load, so that the start scene is part of the
        // recording.
        auto& rec = engine->AddModule(std::make_unique<engine::Recorder>(
                                          engine::Recorder::Start{seed, 720, 1280, content::StartScene, ""},
                                          content::ReplayHashes::Hashes()),
                                      engine::Recorder::kOrder);
        auto& pilot = engine->AddModule(std::make_unique<content::Pilot>(1, false), content::Pilot::kOrder);
        engine::SceneManager::LoadSceneNow(content::StartScene);
        for (int i = 0; i < 60 * 60 * 5 && !engine->IsQuitRequested(); ++i) Frame();
        EXPECT_TRUE(pilot.Done());
        EXPECT_EQ(pilot.Attempts().size(), 1u);
        completed = !pilot.Attempts().empty() && pilot.Attempts()[0].completed;
        // Copied now, because these are static values that the replay will overwrite.
        recordedState = GameController::State;
        recordedScore = GameController::Score;
        // The recorder goes away with the engine, so the recording is taken out before the reset.
        engine::Recording out = rec.Finish();
        engine.reset();
        return out;
    }

    // `alterScenes` changes the registered scenes before the replay starts.
    engine::Replay::Verdict Replay(const engine::Recording& r, std::string* refusal = nullptr,
                                   const std::function<void()>& alterScenes = {}) {
        // A fresh launch, as far as the kits can tell.
        Relaunch();
        content::RegisterScenes();
        if (alterScenes) alterScenes();
        // Encoded and decoded again, so the replay also depends on the stored form keeping
        // everything it needs.
        auto decoded = engine::Recording::Decode(r.Encode(), nullptr);
        EXPECT_TRUE(decoded);
        auto& replay = engine->AddModule(
            std::make_unique<engine::Replay>(std::move(*decoded), content::ReplayHashes::Hashes()),
            engine::Replay::kOrder);
        // An empty string means that there was no error. The replay gets its own directory, which
        // leaves the recorded run's stored results intact for comparison.
        EXPECT_EQ(replay.Prepare(replayDir.Path()), "");
        engine::SceneManager::LoadSceneNow(replay.Data().startScene);
        // NextDelta fills in the length of each step and ends the loop by returning false.
        float dt = 0;
        while (replay.NextDelta(dt)) engine->Frame(dt);
        if (refusal) *refusal = replay.Refusal();
        engine::Replay::Verdict v = replay.Finish();
        engine.reset();
        return v;
    }

    bool completed = false;
    GameState recordedState = GameState::Starting;
    float recordedScore = 0;
};

TEST_F(PilotReplayTest, APilotRunReplaysToTheSameOutcomeAndHashes) {
    engine::Recording r = RecordPilot(7);
    EXPECT_TRUE(completed);
    EXPECT_GT(r.frames.size(), 600u);
    int checks = 0;
    for (const auto& f : r.frames) checks += f.check;
    // About one check per second of play: 1250 frames give 20 whole seconds, so at least 19 checks
    // are needed.
    EXPECT_GE(checks, int(r.frames.size() / 60) - 1);
    ASSERT_EQ(r.scenes.size(), 2u);
    EXPECT_EQ(r.scenes[1].scene, content::MainScene);

    engine::Replay::Verdict v = Replay(r);
    EXPECT_TRUE(v.inStep) << v.line;
    EXPECT_EQ(GameController::State, recordedState);
    EXPECT_EQ(GameController::Score, recordedScore);
    // The stored results are those of the recorded run, in the replay's own directory.
    std::ifstream a(dir / engine::Prefs::FileName), b(replayDir.File(engine::Prefs::FileName));
    std::stringstream sa, sb;
    sa << a.rdbuf();
    sb << b.rdbuf();
    EXPECT_EQ(sa.str(), sb.str());
    // Two files that could not be opened would also compare equal, as empty strings; finding this
    // key rules that out.
    EXPECT_NE(sb.str().find("Level"), std::string::npos);
}

TEST_F(PilotReplayTest, ARecordingFromBeforeMainChangedIsRefused) {
    engine::Recording r = RecordPilot(3);
    std::string refusal;
    // Runs after the normal registration, so "Main" is replaced by the same scene with one object
    // more.
    engine::Replay::Verdict v = Replay(r, &refusal, [] {
        engine::SceneManager::Register(content::MainScene, [](engine::Scene&) {
            content::BuildMain();
            engine::SceneObject::Create("New crate");
        });
    });
    EXPECT_FALSE(v.inStep);
    EXPECT_NE(refusal.find("other content of scene 'Main'"), std::string::npos) << refusal;
}

} // namespace
