#include "content/level/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/forging/Obstacle.h"
#include "game/forging/Saw.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs of the real "Main" played badly through the input path (a finger that never steers, or
// one that steers into every hazard): each must end in a game over or a completion before its
// countdown, log no error, and the replay must bring back the menu at the same level.
class MainBadRunsTest : public GameFixture {
protected:
    bool fingerDown = false;
    engine::Vector2 finger;

    void Start(unsigned seed) {
        engine::Random::Seed(seed);
        content::RegisterScenes();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::StartScene));
        for (int i = 0; i < 600 && !IsMainStarting(); ++i) Frame();
        ASSERT_TRUE(IsMainStarting());
        Frame(20); // the menu settles, as a person would look at it first
    }
    static bool IsMainStarting() {
        return engine::SceneManager::ActiveScene().Name() == content::MainScene && A::IsStarting();
    }
    bool Tap(const char* name) {
        engine::SceneObject* o = engine::SceneManager::Find(name);
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !o->IsActiveInHierarchy()) return false;
        auto c = rect->WorldCorners();
        engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
        return true;
    }
    // Drags the finger so the runner heads for world x `want`.
    void SteerTo(float want) {
        Player* p = A::Player();
        if (!p || !p->movement) return;
        Movement& m = *p->movement;
        const float w = static_cast<float>(engine::Screen::Width());
        if (!fingerDown) {
            finger = engine::Vector2(w * 0.5f, 400);
            engine::Input::FeedPointerMove(finger);
            engine::Input::FeedPointerDown(finger);
            fingerDown = true;
            return;
        }
        if (!m.ControlAble || m.controlSensitivity <= 0) return;
        float nx = finger.x + (want - m.targetX) / m.controlSensitivity;
        if (nx < 2 || nx > w - 2) {
            engine::Input::FeedPointerUp(finger);
            fingerDown = false;
            return;
        }
        finger.x = nx;
        engine::Input::FeedPointerMove(finger);
    }
    // Plays until the run ends; `steer` runs each frame of play. The frames played.
    int PlayUntilOutcome(const std::function<void()>& steer) {
        EXPECT_TRUE(Tap("PlayButton"));
        EXPECT_TRUE(A::IsPlaying());
        const int limit = static_cast<int>((GameController::GameTime + 5) * 60);
        int frames = 0;
        for (; frames < limit && A::IsPlaying(); ++frames) {
            if (steer) steer();
            Frame();
        }
        if (fingerDown) engine::Input::FeedPointerUp(finger);
        fingerDown = false;
        return frames;
    }
    // The x of the nearest saw blade or spiked ball ahead of the runner, if any is near.
    static bool NearestHazardX(float& x) {
        Player* p = A::Player();
        if (!p) return false;
        const engine::Vector3 at = p->GetTransform().Position();
        float best = 25;
        bool found = false;
        auto consider = [&](const engine::Vector3& h) {
            float dz = h.z - at.z;
            if (dz > -0.5f && dz < best) {
                best = dz;
                x = h.x;
                found = true;
            }
        };
        for (Saw* s : engine::SceneManager::FindAllOfType<Saw>())
            if (s->saw) consider(s->saw->GetTransform().Position());
        for (Obstacle* o : engine::SceneManager::FindAllOfType<Obstacle>())
            consider(o->GetTransform().Position());
        return found;
    }
    std::vector<std::string> errors;
    int errorListener = 0;
    void SetUp() override {
        GameFixture::SetUp();
        errorListener =
            engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogLevel l) {
                if (l == engine::LogLevel::Error || l == engine::LogLevel::Exception) errors.push_back(m);
            });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(errorListener);
        GameFixture::TearDown();
    }
};

TEST_F(MainBadRunsTest, RunsThatNeverSteerOrSeekEveryHazardEndAndReplay) {
    struct Case {
        const char* name;
        unsigned seed;
        bool seekHazards;
    };
    for (const Case& c : {Case{"no steering", 2, false}, Case{"into every hazard", 5, true},
                          Case{"into every hazard", 17, true}}) {
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(c.seed));
        engine.reset();
        std::filesystem::remove(dir / engine::Prefs::FileName);
        Relaunch();
        errors.clear();
        Start(c.seed);
        const float countdown = GameController::GameTime;
        int frames = PlayUntilOutcome([&] {
            float x = 0;
            if (c.seekHazards && NearestHazardX(x)) SteerTo(x);
        });
        ASSERT_TRUE(A::IsGameOver() || A::IsLevelCompleted())
            << "still " << static_cast<int>(GameController::State);
        EXPECT_LT(frames, static_cast<int>(countdown * 60) + 2);
        EXPECT_TRUE(errors.empty()) << errors.front();
        const int level = ExtensionTypeCast::I(Data::Level);
        const bool failed = A::IsGameOver();
        if (failed) {
            EXPECT_EQ(level, 1);
            EXPECT_EQ(ExtensionTypeCast::F(Data::Score), 0);
            // The result screen offers the replay, which plays the same level again at once.
            bool tapped = false;
            for (int i = 0; i < 60 * 6 && !tapped; ++i) {
                Frame();
                if (i % 30 == 29) tapped = Tap("ReplayButton");
            }
            ASSERT_TRUE(tapped);
        }
        // A completed level brings back the menu; a failed one is played again without it.
        auto back = [&] {
            return engine::SceneManager::ActiveScene().Name() == content::MainScene &&
                   (failed ? A::IsPlaying() : A::IsStarting());
        };
        for (int i = 0; i < 60 * 10 && !back(); ++i) Frame();
        ASSERT_TRUE(back());
        EXPECT_EQ(GameController::Level, level);
        EXPECT_TRUE(errors.empty());
    }
}

} // namespace
