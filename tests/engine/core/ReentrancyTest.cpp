#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::SceneManager;
using engine::SceneObject;
using support::Recorder;
using Lines = std::vector<std::string>;

namespace {

// What the one Recorder of scene "Caller" does from its Awake / Update / OnDestroy.
std::function<void(Recorder&)> g_awake, g_update, g_destroy;

void BuildCaller(engine::Scene&) {
    auto* r = SceneObject::Create("Caller")->AddComponent<Recorder>("caller");
    r->onAwake = [](Recorder& self) {
        if (g_awake) g_awake(self);
        // Still alive and callable after the call returned.
        self.Note("after", nullptr);
    };
    r->onUpdate = [](Recorder& self) {
        if (g_update) g_update(self);
        self.Note("after", nullptr);
    };
    r->onDestroy = [](Recorder& self) {
        if (g_destroy) g_destroy(self);
        self.Note("after", nullptr);
    };
}

void BuildOther(engine::Scene&) {
    SceneObject::Create("Other")->AddComponent<Recorder>("other");
}

class Reentrancy : public support::EngineFixture {
protected:
    Reentrancy() {
        SceneManager::Register("Caller", BuildCaller);
        SceneManager::Register("Other", BuildOther);
        Recorder::Take();
    }
    ~Reentrancy() override { g_awake = g_update = g_destroy = nullptr; }
};

// Loads and quits asked for from callbacks that a build, an unload or a pass is running must wait
// until that caller returned.
TEST_F(Reentrancy, LoadSceneNowFromAwakeOfAStartUpBuildLoadsOnceTheBuildIsDone) {
    g_awake = [](Recorder&) { EXPECT_TRUE(SceneManager::LoadSceneNow("Other")); };
    ASSERT_TRUE(SceneManager::LoadSceneNow("Caller"));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Other");
    EXPECT_EQ(Recorder::Take(),
              (Lines{"0:caller.Awake", "0:caller.after", "0:caller.OnEnable", "0:caller.OnDisable",
                     "0:caller.OnDestroy", "0:caller.after", "0:other.Awake", "0:other.OnEnable"}));
}

TEST_F(Reentrancy, LoadSceneNowFromAwakeOfTheEndOfFrameBuild) {
    g_awake = [](Recorder&) { SceneManager::LoadSceneNow("Other"); };
    SceneManager::LoadScene("Caller");
    Step();
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Other");
    Lines lines = Recorder::Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1:caller.Awake");
    EXPECT_EQ(lines[1], "1:caller.after");
    EXPECT_EQ(lines.back(), "1:other.OnEnable");
}

TEST_F(Reentrancy, LoadSceneNowFromOnDestroyDuringAnUnload) {
    SceneManager::LoadSceneNow("Caller");
    g_destroy = [](Recorder&) {
        g_destroy = nullptr;
        SceneManager::LoadSceneNow("Other");
    };
    // Unloading the first Caller asks for "Other": it comes once the second Caller is built.
    SceneManager::LoadSceneNow("Caller");
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Other");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "loads when that is done"));
}

TEST_F(Reentrancy, QuitFromUpdateWaitsForTheEndOfTheFrame) {
    SceneManager::LoadSceneNow("Caller");
    g_update = [this](Recorder&) { engine.Quit(); };
    Recorder::Take();
    Step();
    EXPECT_TRUE(engine.HasQuit());
    Lines lines = Recorder::Take();
    // The Update that asked finished, the frame went on, then the quit ran.
    EXPECT_EQ((Lines(lines.begin(), lines.begin() + 4)),
              (Lines{"1:caller.Start", "1:caller.Update", "1:caller.after", "1:caller.LateUpdate"}));
    EXPECT_EQ(lines[4], "1:caller.OnQuit");
}

TEST_F(Reentrancy, QuitFromAwakeOfAStartUpBuildHappensAtTheNextFrame) {
    g_awake = [this](Recorder&) { engine.Quit(); };
    SceneManager::LoadSceneNow("Caller");
    EXPECT_FALSE(engine.HasQuit());
    EXPECT_TRUE(engine.IsQuitRequested());
    Recorder::Take();
    Step();
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(Recorder::Take(),
              (Lines{"0:caller.OnQuit", "0:caller.OnDisable", "0:caller.OnDestroy", "0:caller.after"}));
}

} // namespace
