/*
 * Checks copying of object trees with Instantiate and the templates that usually serve as its
 * source. The fixture registers builder functions by path; Templates::Load runs a builder on
 * demand and keeps the result as a dormant tree, and Instantiate turns such a tree, or a live
 * object, into a running copy. The tests look at where the copy's handles point, when its
 * callbacks run and where it is placed. Callback order is read from the shared Recorder journal,
 * builder calls from g_builds.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Cloneable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

#include <type_traits>

using engine::Instantiate;
using engine::Quaternion;
using engine::Ref;
using engine::SceneManager;
using engine::SceneObject;
using engine::Templates;
using engine::Vector3;
using support::Recorder;
using Lines = std::vector<std::string>;

namespace {

// One handle for each case a copy has to tell apart: into the copied tree, to itself, outside it,
// null, and to an object already destroyed. The vector repeats the cases inside a container.
struct Holder : engine::Behaviour {
    Ref<SceneObject> internal;
    Ref<engine::Transform> internalTransform;
    Ref<Holder> self;
    Ref<SceneObject> external;
    Ref<SceneObject> empty;
    Ref<SceneObject> dead;
    std::vector<Ref<engine::Component>> list;
    engine::RoutineHandle routine;
    int value = 0;
};

struct Counted : engine::Cloneable<Counted> {
    int copies = 0;
    Counted() = default;
    // Adds one per copy, so a source at 0 must give exactly 1; a second hidden copy on the way
    // would give 2.
    Counted(const Counted& o) : Cloneable(o), copies(o.copies + 1) {}
};

int g_builds = 0;

// Gives four Recorders in different states: bot and hand run, off is disabled and hidden sits on
// an inactive child. A fresh copy therefore enables two, creates off without enabling it and
// leaves hidden asleep.
SceneObject* BuildBot() {
    ++g_builds;
    SceneObject* root = SceneObject::Create("Bot");
    root->AddComponent<Recorder>("bot");
    root->AddComponent<Recorder>("off")->SetEnabled(false);
    SceneObject* hand = SceneObject::Create("Hand", &root->GetTransform());
    hand->GetTransform().SetLocalPosition({0, 1, 0});
    hand->AddComponent<Recorder>("hand");
    SceneObject* hidden = SceneObject::Create("Hidden", &root->GetTransform());
    hidden->AddComponent<Recorder>("hidden");
    hidden->SetActive(false);
    return root;
}

class InstantiateTest : public support::EngineFixture {
protected:
    InstantiateTest() {
        Templates::Register("Main/Bot", BuildBot);
        // B is registered before A so that LoadAll has to sort, and Shopping/X shares the first
        // letters of Shop to show that a whole folder name must match.
        Templates::Register("Shop/B", [] { return SceneObject::Create("B"); });
        Templates::Register("Shop/A", [] { return SceneObject::Create("A"); });
        Templates::Register("Shopping/X", [] { return SceneObject::Create("X"); });
        // The counter is a global that outlives each test, so it starts again here.
        g_builds = 0;
        Recorder::Take();
    }
};

TEST_F(InstantiateTest, ReferencesIntoTheCopyAreRemappedOthersStay) {
    SceneObject* outside = SceneObject::Create("Outside");
    SceneObject* gone = SceneObject::Create("Gone");
    SceneObject* src = SceneObject::Create("Src");
    SceneObject* child = SceneObject::Create("Child", &src->GetTransform());
    auto* h = src->AddComponent<Holder>();
    src->AddComponent<Counted>();
    h->internal = child;
    h->internalTransform = &child->GetTransform();
    h->self = h;
    h->external = outside;
    h->dead = gone;
    h->list = {Ref<engine::Component>(h), Ref<engine::Component>(&outside->GetTransform()), nullptr};
    h->value = 7;
    // The routine stays suspended at NextFrame because no frame is stepped, so it still counts as
    // running when the copy is made. The lambda captures nothing, so the coroutine does not depend
    // on that temporary.
    h->routine = h->StartRoutine([]() -> engine::Routine { co_await engine::NextFrame{}; }());
    // Destroyed only after h->dead was set, so the handle is one whose target has gone, unlike
    // empty, which never had one.
    engine::Object::DestroyImmediate(gone);

    // Passing a component copies its whole object with the children and returns the matching
    // component of the copy.
    Holder* c = Instantiate(h);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c, h);
    SceneObject& copy = c->GetSceneObject();
    EXPECT_EQ(copy.Name(), "Src");
    SceneObject* copyChild = &copy.GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_EQ(c->internal.Get(), copyChild);
    EXPECT_EQ(c->internalTransform.Get(), &copyChild->GetTransform());
    EXPECT_EQ(c->self.Get(), c);
    EXPECT_EQ(c->external.Get(), outside);
    EXPECT_FALSE(c->empty);
    EXPECT_FALSE(c->dead);
    ASSERT_EQ(c->list.size(), 3u);
    // Handles inside a vector are remapped like plain fields: the first entry moves to the copy,
    // the second keeps its outside target and the third stays null.
    EXPECT_EQ(c->list[0].Get(), c);
    EXPECT_EQ(c->list[1].Get(), &outside->GetTransform());
    EXPECT_FALSE(c->list[2]);
    EXPECT_EQ(c->value, 7);
    EXPECT_EQ(copy.GetComponent<Counted>()->copies, 1); // through the user's copy constructor
    EXPECT_FALSE(c->routine.IsRunning());               // routines are never copied
    EXPECT_EQ(c->RunningRoutineCount(), 0u);
    // The original is untouched.
    EXPECT_EQ(h->internal.Get(), child);
    EXPECT_EQ(h->self.Get(), h);
    EXPECT_TRUE(h->routine.IsRunning());
}

TEST_F(InstantiateTest, TemplatesBuildOnceNeverRunAndAreNeverFound) {
    SceneObject* t = Templates::Load("Main/Bot");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Templates::Load("Main/Bot"), t);
    EXPECT_EQ(g_builds, 1);
    // BuildBot has added four Recorders by now, yet no Awake was written: a template tree is built
    // without being brought to life, and stepping a frame does not change that.
    EXPECT_TRUE(Recorder::Take().empty());
    Step();
    EXPECT_TRUE(Recorder::Take().empty());
    EXPECT_TRUE(SceneManager::FindAllOfType<Recorder>().empty());
    EXPECT_EQ(Templates::Load<Recorder>("Main/Bot")->label, "bot");

    EXPECT_EQ(Templates::Load("Main/Nope"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Main/Nope"));

    auto shop = Templates::LoadAll("Shop");
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0]->Name(), "A");
    EXPECT_EQ(shop[1]->Name(), "B");
}

TEST_F(InstantiateTest, InstantiateDuringUpdateRunsCreationInsideTheCall) {
    auto* a = SceneObject::Create("A")->AddComponent<Recorder>("a");
    Step();
    Recorder::Take();
    a->onUpdate = [](Recorder& self) {
        // Clears itself so that only frame 2 makes a bot; frame 3 then shows an ordinary pass.
        self.onUpdate = nullptr;
        Recorder::Journal().push_back("instantiate");
        SceneObject* bot = Instantiate(Templates::Load("Main/Bot"), Vector3{5, 0, 0}, Quaternion::Identity());
        Recorder::Journal().push_back("returned");
        EXPECT_FLOAT_EQ(bot->GetTransform().Find("Hand")->Position().y, 1.0f);
        EXPECT_FLOAT_EQ(bot->GetTransform().Find("Hand")->Position().x, 5.0f);
    };
    Step(2);
    // Awake and OnEnable fall between "instantiate" and "returned", so the caller gets a bot that
    // is already awake. Its Start waits until the Update pass is over and its first Update comes
    // in frame 3.
    EXPECT_EQ(Recorder::Take(),
              (Lines{"2:a.Update", "instantiate", "2:bot.Awake", "2:bot.OnEnable", "2:off.Awake",
                     "2:hand.Awake", "2:hand.OnEnable", "returned", "2:bot.Start", "2:hand.Start",
                     "2:a.LateUpdate", "2:bot.LateUpdate", "2:hand.LateUpdate", "3:a.Update", "3:bot.Update",
                     "3:hand.Update", "3:a.LateUpdate", "3:bot.LateUpdate", "3:hand.LateUpdate"}));
    // The inactive child wakes on its first activation.
    SceneManager::Find("Bot")->GetTransform().Find("Hidden")->GetSceneObject().SetActive(true);
    // The frame number is still 3, as SetActive runs both callbacks at once, between frames.
    EXPECT_EQ(Recorder::Take(), (Lines{"3:hidden.Awake", "3:hidden.OnEnable"}));
}

TEST_F(InstantiateTest, PlacementUnderAParent) {
    SceneObject* parent = SceneObject::Create("P");
    parent->GetTransform().SetPosition({0, 0, 10});
    SceneObject* tmpl = Templates::Load("Main/Bot");
    tmpl->GetTransform().SetLocalPosition({1, 0, 0});
    // Without a flag the template's position counts as local to the parent: (1, 0, 0) under (0, 0,
    // 10) ends at (1, 0, 10).
    SceneObject* local = Instantiate(tmpl, &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_FLOAT_EQ(local->GetTransform().Position().z, 10.0f);
    EXPECT_FLOAT_EQ(local->GetTransform().Position().x, 1.0f);
    // With true the template's position is kept as the world position, so z stays 0 in spite of
    // the parent.
    SceneObject* world = Instantiate(tmpl, &parent->GetTransform(), true);
    EXPECT_FLOAT_EQ(world->GetTransform().Position().z, 0.0f);
    SceneObject* placed =
        Instantiate(tmpl, Vector3{0, 2, 0}, Quaternion::Euler(0, 90, 0), &parent->GetTransform());
    EXPECT_FLOAT_EQ(placed->GetTransform().Position().y, 2.0f);
    // The given position is a world position: z 0 under a parent at z 10 makes the local z -10.
    EXPECT_NEAR(placed->GetTransform().LocalPosition().z, -10.0f, 1e-5f);
    EXPECT_EQ(SceneManager::FindAllOfType<Recorder>().size(), 9u); // bot, off, hand for each of three copies

    // The cast gives the null a type to choose the overload by; the call returns null and logs an
    // error instead of throwing.
    EXPECT_EQ(Instantiate(static_cast<SceneObject*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

} // namespace

// Copied containers of handles would need their keys re-hashed as identities move to the copy:
// handles cannot be hashed at all, so such a container cannot be written.
static_assert(!std::is_default_constructible_v<std::hash<Ref<SceneObject>>>);
// A std::hash that is not enabled for a type has no default constructor, so adding a hash for
// handles stops this file from compiling.
static_assert(!std::is_default_constructible_v<std::hash<Ref<engine::Component>>>);
