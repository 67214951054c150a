/*
 * Checks how game code gets hold of its shared objects: controllers found or created on request,
 * the current player, and a component's own rigid body. The tests create, disable, destroy and
 * reload objects and ask again after each step, since a lookup that kept a stale answer would hand
 * out a dead object. Loading the "Empty" scene first leaves a test with just the objects it makes
 * itself. The rest covers gravity, the shared wait objects and the table of bot names.
 */
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/ui/CanvasController.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using ServiceAccessTest = GameFixture;

TEST_F(ServiceAccessTest, StateShortcutsWorkWithoutAController) {
    struct Probe : MB {};
    engine::SceneManager::LoadSceneNow("Empty");
    Probe* mb = engine::SceneObject::Create("probe")->AddComponent<Probe>();
    const GameState states[] = {GameState::Starting,       GameState::Playing,  GameState::Pause,
                                GameState::LevelCompleted, GameState::GameOver, GameState::Settings,
                                GameState::Shifting};
    for (GameState s : states) {
        GameController::State = s;
        // Both arrays follow the enum's order, Starting at 0 up to Shifting at 6, so for state s
        // only the entry at index int(s) may be true.
        const bool a[] = {A::IsStarting(), A::IsPlaying(),  A::IsPause(),   A::IsLevelCompleted(),
                          A::IsGameOver(), A::IsSettings(), A::IsShifting()};
        const bool m[] = {mb->IsStarting(), mb->IsPlaying(),  mb->IsPause(),   mb->IsLevelCompleted(),
                          mb->IsGameOver(), mb->IsSettings(), mb->IsShifting()};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(a[i], i == int(s)) << "state " << int(s) << " shortcut " << i;
            EXPECT_EQ(m[i], i == int(s)) << "state " << int(s) << " shortcut " << i;
        }
    }
    // The state is static, and asking about it must not bring a controller into being the way
    // A::GC() does.
    EXPECT_EQ(engine::SceneManager::FindFirstOfType<GameController>(), nullptr);
}

TEST_F(ServiceAccessTest, AControllerIsCreatedOnDemandAndSurvivesLoads) {
    engine::SceneManager::LoadSceneNow("Empty");
    GameController& gc = A::GC();
    EXPECT_EQ(gc.GetSceneObject().Name(), "GameController");
    EXPECT_EQ(gc.gameTime, 120.0f);
    EXPECT_EQ(&A::GC(), &gc);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // plain reference might dangle.
    engine::Ref<GameController> ref(&gc);
    // This load takes effect during the following frame, unlike LoadSceneNow, which has finished
    // when it returns.
    engine::SceneManager::LoadScene("Empty");
    Frame();
    ASSERT_TRUE(ref);
    EXPECT_EQ(&A::GC(), ref.Get());
    EXPECT_EQ(engine::SceneManager::FindAllOfType<GameController>().size(), 1u);
}

// A controller that reaches itself through Instance while it is being created.
class SelfAware : public Singleton<SelfAware> {
public:
    SelfAware* seen = nullptr;
    // Awake runs while the outer Instance call is still creating the object. The new instance must
    // already be known by then, or this inner call would set about creating another one.
    void Awake() override { seen = &Instance(); }
};

TEST_F(ServiceAccessTest, ACreatedControllerMayAskForItselfAtCreation) {
    engine::SceneManager::LoadSceneNow("Empty");
    SelfAware& s = Singleton<SelfAware>::Instance();
    EXPECT_EQ(s.seen, &s);
    EXPECT_EQ(engine::SceneManager::FindAllOfType<SelfAware>().size(), 1u);
}

TEST_F(ServiceAccessTest, AfterAReplayTheNewScenesControllerIsFound) {
    engine::SceneManager::Register("Main", [](engine::Scene&) {
        engine::SceneObject::Create("CanvasController")->AddComponent<CanvasController>();
    });
    engine::SceneManager::LoadSceneNow("Main");
    Frame();
    engine::Ref<CanvasController> first(&A::CC());
    EXPECT_EQ(first->GetSceneObject().Name(), "CanvasController");
    // Any scale other than 1 would do: the check at the end shows that a replay puts normal speed
    // back.
    engine::Time::SetTimeScale(0.5f);
    A::Replay(0);
    Frame(); // the replay waits until the next frame
    Frame();
    // The first canvas controller went with its scene, so the lookup must not go on returning the
    // object it gave before.
    EXPECT_FALSE(first);
    CanvasController& second = A::CC();
    EXPECT_NE(&second, nullptr);
    EXPECT_EQ(engine::SceneManager::FindAllOfType<CanvasController>().size(), 1u);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ServiceAccessTest, PlayerIsKeptOnlyWhileItIsEnabledActiveAndLoaded) {
    engine::SceneManager::LoadSceneNow("Empty");
    EXPECT_EQ(A::Player(), nullptr);
    engine::SceneObject* obj = engine::SceneObject::Create("Player");
    Player* p = obj->AddComponent<Player>();
    EXPECT_EQ(A::Player(), p);
    // Deactivating the object and disabling the component are separate ways to drop out. Each has
    // to clear the player, and undoing it has to bring the same one back.
    obj->SetActive(false);
    EXPECT_EQ(A::Player(), nullptr);
    obj->SetActive(true);
    EXPECT_EQ(A::Player(), p);
    p->SetEnabled(false);
    EXPECT_EQ(A::Player(), nullptr);
    p->SetEnabled(true);
    EXPECT_EQ(A::Player(), p);
    // A new scene: the old player is gone, the next one is found.
    engine::SceneManager::LoadSceneNow("Empty");
    EXPECT_EQ(A::Player(), nullptr);
    Player* next = engine::SceneObject::Create("Player")->AddComponent<Player>();
    EXPECT_EQ(A::Player(), next);
    // Destruction without a scene change is the last way to lose the player; a pointer kept past
    // it would dangle.
    engine::SceneObject::DestroyImmediate(&next->GetSceneObject());
    EXPECT_EQ(A::Player(), nullptr);
}

TEST_F(ServiceAccessTest, RigidBodyIsLookedUpUntilThereIsOne) {
    struct Probe : MB {};
    engine::SceneManager::LoadSceneNow("Empty");
    engine::SceneObject* obj = engine::SceneObject::Create("probe");
    Probe* mb = obj->AddComponent<Probe>();
    EXPECT_EQ(mb->rb(), nullptr);
    // Asked twice on purpose: an empty result must not be remembered, or the body added next would
    // never be found.
    EXPECT_EQ(mb->rb(), nullptr);
    engine::RigidBody* body = obj->AddComponent<engine::RigidBody>();
    EXPECT_EQ(mb->rb(), body);
    engine::Object::DestroyImmediate(body);
    // The body found earlier is gone, so the lookup has to notice that and answer null, then pick
    // up the replacement.
    EXPECT_EQ(mb->rb(), nullptr);
    engine::RigidBody* second = obj->AddComponent<engine::RigidBody>();
    EXPECT_EQ(mb->rb(), second);
    EXPECT_EQ(&mb->go(), obj);
    EXPECT_EQ(&mb->tf(), &obj->GetTransform());
}

TEST_F(ServiceAccessTest, GravityIsThePhysicsSetting) {
    engine::Vector3 before = A::G();
    A::G(engine::Vector3(0, -20, 0));
    EXPECT_EQ(engine::Physics::Gravity(), engine::Vector3(0, -20, 0));
    EXPECT_EQ(A::G(), engine::Vector3(0, -20, 0));
    // Gravity is global, so the old value is put back for the tests that follow.
    A::G(before);
}

TEST_F(ServiceAccessTest, WaitObjectsAndStart) {
    EXPECT_FLOAT_EQ(A::Wfs01.seconds, 0.1f);
    EXPECT_FLOAT_EQ(A::Wfs02.seconds, 0.2f);
    EXPECT_FLOAT_EQ(A::Wfs05.seconds, 0.25f);
    EXPECT_FLOAT_EQ(A::Wfs025.seconds, 0.5f);
    EXPECT_FLOAT_EQ(A::Wfs1.seconds, 1.0f);
    EXPECT_EQ(A::Start(1), 0.0f);
    // Both results fit -(n - 1) / 2, the first of n places one unit apart and centred on 0: for 4
    // that is -3 / 2 = -1.5.
    EXPECT_EQ(A::Start(4), -1.5f);

    // One wait object serves several routines.
    struct Waiter : MB {
        int done = 0;
        engine::Routine Wait() {
            co_await A::Wfs05;
            ++done;
        }
    };
    engine::SceneManager::LoadSceneNow("Empty");
    Waiter* w = engine::SceneObject::Create("w")->AddComponent<Waiter>();
    // Both routines await the same static object. If it kept the elapsed time itself, they would
    // disturb each other's wait.
    w->StartRoutine(w->Wait());
    w->StartRoutine(w->Wait());
    // The limit of 100 frames ends the loop even if the wait never finishes.
    int frames = 0;
    while (w->done == 0 && frames < 100) Frame(), ++frames;
    // The loop stops at the first increment, so a count of 2 means both routines finished in the
    // same frame.
    EXPECT_EQ(w->done, 2);
    EXPECT_EQ(frames, 15); // 0.25 s at 60 frames per second
}

TEST_F(ServiceAccessTest, BotNamesTable) {
    ASSERT_EQ(A::Names.size(), 200u);
    EXPECT_EQ(A::Names.front(), "Guy");
    EXPECT_EQ(A::Names[8], "Lindsey");
    EXPECT_EQ(A::Names.back(), "Estrada");
    std::set<std::string> distinct(A::Names.begin(), A::Names.end());
    // 198 distinct names out of 200 entries: the table holds repeats, so a name cannot serve as a
    // unique key for a bot.
    EXPECT_EQ(distinct.size(), 198u);
}

} // namespace
