#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Engine;

struct Counter : engine::Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

// Creating an engine is the reset: every engine starts from nothing but what was set up while
// no engine was alive, and takes all of it away when it ends.
TEST(EngineState, EachEngineStartsFreshAndTakesOverWhatWasSetUpBeforeIt) {
    engine::DataPaths::SetDataDir("/tmp/set-up-before");
    {
        Engine first;
        EXPECT_EQ(engine::DataPaths::DataDir(), "/tmp/set-up-before");
        engine::Input::FeedPointerDown({1, 1});
        engine::SceneManager::Register("Mine", [](engine::Scene&) {});
        engine::Templates::Register("Mine/Thing", [] { return engine::SceneObject::Create("Thing"); });
        first.Frame(1.0f / 60);
        EXPECT_TRUE(engine::Input::GetMouseButton(0));
    }
    Engine second;
    EXPECT_NE(engine::DataPaths::DataDir(), "/tmp/set-up-before");
    second.Frame(1.0f / 60);
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::SceneManager::IsRegistered("Mine"));
    EXPECT_FALSE(engine::Templates::IsRegistered("Mine/Thing"));
}

TEST(EngineState, AnEngineEndingBeforeALaterOneTearsDownItsOwnObjectsOnly) {
    auto older = std::make_unique<Engine>();
    engine::Ref<engine::SceneObject> old(engine::SceneObject::Create("old"));
    old->AddComponent<Counter>();
    older->Frame(1.0f / 60);
    auto later = std::make_unique<Engine>(); // a test replacing its engine makes the new one first
    engine::Ref<engine::SceneObject> kept(engine::SceneObject::Create("kept"));
    engine::Ref<Counter> counter(kept->AddComponent<Counter>());
    later->Frame(1.0f / 60);
    EXPECT_EQ(Engine::Current(), later.get());
    older.reset();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Engine::Current(), later.get());
    later->Frame(1.0f / 60);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->updates, 2); // still in its own engine's update pass
    later.reset();
    EXPECT_EQ(Engine::Current(), nullptr);
    EXPECT_FALSE(kept);
}

} // namespace
