/*
 * Builds small scenes, advances them in fixed steps of 0.02 s and checks what the physics module
 * reports. A recorder component turns callbacks into text lines in one journal shared by the whole
 * process; tests step, drain the journal, and compare the lines with the expected ones. Draining
 * between phases matters, because undrained lines would be counted in the next comparison.
 * Callback order within a step is left open, so most event checks compare unordered sets. Other
 * tests read state directly: contact data, raycast hits, velocities, transforms and joint status.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using engine::BoxCollider;
using engine::Collider;
using engine::Collision;
using engine::Physics;
using engine::RigidBody;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

namespace {

// The function-local static is built on first use and outlives each fixture, so lines left by one
// test would still be here in the next.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Returns the lines gathered since the last call and leaves the journal empty. A moved-from vector
// has an unspecified content, so the explicit clear is what guarantees the emptiness.
std::vector<std::string> Take() {
    auto out = std::move(Journal());
    Journal().clear();
    return out;
}

// Writes "receiver.Event(other)" for each physics callback; the other side is named by its
// collider's object (triggers) or by the Collision's object (collisions).
struct Events : engine::Behaviour {
    // Optional hooks that let a test act in the middle of event delivery. They run after the line
    // is journaled, so an event whose hook destroys an object is still on record.
    std::function<void(Events&, Collider&)> onTriggerEnter;
    std::function<void(Events&, Collision&)> onCollisionEnter;
    // Latest Enter or Stay data, kept so that a test can inspect contacts after stepping. An Exit
    // does not overwrite it.
    Collision lastCollision;

    // Lines carry names, not identities: two live objects with the same name could not be told
    // apart in the journal.
    void Note(const char* what, const std::string& other) {
        Journal().push_back(GetSceneObject().Name() + "." + what + "(" + other + ")");
    }
    void OnTriggerEnter(Collider& c) override {
        Note("TriggerEnter", c.GetSceneObject().Name());
        if (onTriggerEnter) onTriggerEnter(*this, c);
    }
    void OnTriggerStay(Collider& c) override { Note("TriggerStay", c.GetSceneObject().Name()); }
    void OnTriggerExit(Collider& c) override { Note("TriggerExit", c.GetSceneObject().Name()); }
    void OnCollisionEnter(Collision& c) override {
        // The other object is dereferenced without a null check, so the recorder relies on it
        // being alive when the event is delivered.
        Note("CollisionEnter", c.GetSceneObject()->Name());
        // Copied before the hook runs, since the hook may destroy the object this collision refers
        // to.
        lastCollision = c;
        if (onCollisionEnter) onCollisionEnter(*this, c);
    }
    void OnCollisionStay(Collision& c) override {
        Note("CollisionStay", c.GetSceneObject()->Name());
        lastCollision = c;
    }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", c.GetSceneObject()->Name()); }
};

class PhysicsEvents : public support::EngineFixture {
protected:
    // EXPECT is used because googletest's ASSERT macros return from the function and cannot be
    // used in a constructor; a missing module is therefore reported, but the test body still runs.
    // Take drops lines left over from earlier.
    PhysicsEvents() {
        EXPECT_NE(engine.GetModule<engine::PhysicsModule>(), nullptr);
        Take();
    }
    // Runs before the base fixture's destructor. Lines written during that later teardown are
    // dropped by the next constructor instead.
    ~PhysicsEvents() override { Take(); }

    // One frame of exactly one fixed step.
    void Steps(int n = 1) { Step(n, 0.02f); }

    // Unscoped, so a value prints as a plain number in the failure message of the event matrix: 0
    // Dynamic, 1 Kinematic, 2 Static.
    enum Kind { Dynamic, Kinematic, Static };
    // A unit box at x with an event recorder; bodies have gravity off.
    SceneObject* Box(const std::string& name, Kind kind, bool trigger, float x) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(Vector3(x, 0, 0));
        o->AddComponent<BoxCollider>()->SetTrigger(trigger);
        // Static means a collider with no RigidBody at all, not a body with a special mode.
        if (kind != Static) {
            auto* rb = o->AddComponent<RigidBody>();
            rb->SetKinematic(kind == Kinematic);
            // Without gravity a Dynamic box keeps its place until a contact or a test moves it, so
            // overlaps follow from the x values alone.
            rb->SetUseGravity(false);
        }
        o->AddComponent<Events>();
        return o;
    }
};

// Drops the order but keeps duplicates, so an event delivered twice still fails the comparison.
std::multiset<std::string> Set(const std::vector<std::string>& v) {
    return {v.begin(), v.end()};
}

// The table encodes two rules. A pair with a trigger on either side reports trigger events if at
// least one side has a body, kinematic or dynamic. A pair without triggers reports collisions only
// if at least one side is dynamic. Both objects hear of the event, whichever one is the trigger.
TEST_F(PhysicsEvents, EventMatrixDecidesWhichEventsAndWhoReceivesThem) {
    struct Case {
        Kind a;
        bool aTrigger;
        Kind b;
        bool bTrigger;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> triggers = {"A.TriggerEnter(B)", "B.TriggerEnter(A)"};
    const std::vector<std::string> collisions = {"A.CollisionEnter(B)", "B.CollisionEnter(A)"};
    const Case cases[] = {
        {Dynamic, false, Dynamic, false, collisions},
        {Dynamic, false, Kinematic, false, collisions},
        {Dynamic, false, Static, false, collisions},
        {Kinematic, false, Kinematic, false, {}},
        {Kinematic, false, Static, false, {}},
        {Static, false, Static, false, {}},
        {Dynamic, true, Dynamic, false, triggers},
        {Dynamic, true, Static, false, triggers},
        {Kinematic, true, Kinematic, false, triggers},
        {Kinematic, true, Static, false, triggers},
        {Static, true, Dynamic, false, triggers},
        {Static, true, Kinematic, false, triggers},
        {Static, true, Static, false, {}},
        {Static, true, Static, true, {}},
        {Kinematic, true, Static, true, triggers},
        {Dynamic, true, Kinematic, true, triggers},
    };
    for (const Case& c : cases) {
        SceneObject* a = Box("A", c.a, c.aTrigger, 0.0f);
        // Half sizes of 0.5 at a distance of 0.8 overlap by 0.2 from the start, so a single step
        // must produce the Enter events and no Stay yet.
        SceneObject* b = Box("B", c.b, c.bTrigger, 0.8f);
        Steps();
        EXPECT_EQ(Set(Take()), Set(c.expected)) << c.a << c.aTrigger << " - " << c.b << c.bTrigger;
        // Destroy takes effect at the end of the frame, so a step has to pass before the next case
        // puts new boxes with the same names in the same place. Lines from that step are dropped.
        SceneObject::Destroy(a);
        SceneObject::Destroy(b);
        Steps();
        Take();
    }
}

// The zone reaches to 1 and the mover has a half size of 0.25, so they overlap while |x| is at
// most 1.25. With steps of 0.1 that is x -1.2 to 1.2, or 25 steps: one Enter, 24 Stays and one
// Exit per side, 52 lines in total.
TEST_F(PhysicsEvents, KinematicThroughStaticTriggerEntersOnceStaysEachStepExitsOnce) {
    SceneObject* zone = Box("Zone", Static, true, 0.0f);
    zone->GetTransform().SetLocalScale(Vector3(2, 2, 2)); // spans x -1..1
    SceneObject* mover = Box("Mover", Kinematic, false, -3.0f);
    mover->GetTransform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    std::vector<std::string> all;
    int insideSteps = 0;
    for (int i = 0; i <= 60; ++i) {
        const float x = -3.0f + 0.1f * float(i);
        // The mover is placed by writing its transform, not by a velocity, so the events have to
        // follow from the written poses.
        mover->GetTransform().SetPosition(Vector3(x, 0, 0));
        Steps();
        // The nearest positions are 1.2 and 1.3, which keeps rounding in x from changing the
        // count.
        if (std::abs(x) <= 1.25f) ++insideSteps;
        for (auto& line : Take()) all.push_back(line);
    }
    auto count = [&](const std::string& s) { return std::count(all.begin(), all.end(), s); };
    EXPECT_EQ(count("Zone.TriggerEnter(Mover)"), 1);
    EXPECT_EQ(count("Mover.TriggerEnter(Zone)"), 1);
    // The step of entry reports Enter in place of Stay, hence one less than the steps spent
    // inside.
    EXPECT_EQ(count("Zone.TriggerStay(Mover)"), insideSteps - 1);
    EXPECT_EQ(count("Mover.TriggerStay(Zone)"), insideSteps - 1);
    EXPECT_EQ(count("Zone.TriggerExit(Mover)"), 1);
    EXPECT_EQ(count("Mover.TriggerExit(Zone)"), 1);
    // The total rules out lines of other kinds, such as a CollisionEnter, that the separate counts
    // would miss.
    EXPECT_EQ(all.size(), std::size_t(2 * (insideSteps + 1)));
}

// Switching a collider off makes the pair vanish without an Exit, so receivers that track who is
// inside cannot count on Enter and Exit being balanced.
TEST_F(PhysicsEvents, DisabledColliderLeavesWithoutExitAndEntersAgainWhenEnabled) {
    Box("Zone", Static, true, 0.0f);
    SceneObject* mover = Box("Mover", Kinematic, false, 0.2f);
    Steps(2);
    EXPECT_EQ(Set(Take()), Set({"Zone.TriggerEnter(Mover)", "Mover.TriggerEnter(Zone)",
                                "Zone.TriggerStay(Mover)", "Mover.TriggerStay(Zone)"}));
    mover->GetComponent<BoxCollider>()->SetEnabled(false);
    // Several steps, so that an Exit delivered late would show up too.
    Steps(3);
    EXPECT_TRUE(Take().empty());
    mover->GetComponent<BoxCollider>()->SetEnabled(true);
    // The overlap never changed in space, yet the event is Enter and not Stay: the pair was
    // forgotten while the collider was off.
    Steps();
    EXPECT_EQ(Set(Take()), Set({"Zone.TriggerEnter(Mover)", "Mover.TriggerEnter(Zone)"}));
    // Deactivating the object works the same way.
    mover->SetActive(false);
    Steps();
    EXPECT_TRUE(Take().empty());
    mover->SetActive(true);
    Steps();
    EXPECT_EQ(Set(Take()), Set({"Zone.TriggerEnter(Mover)", "Mover.TriggerEnter(Zone)"}));
}

// Uses the deferred Destroy, so both sides still get their Enter in this step. Afterwards the pair
// ends with neither Stay nor Exit.
TEST_F(PhysicsEvents, ObjectDestroyedInItsOwnEnterCallbackEndsThePairSilently) {
    SceneObject* zone = Box("Zone", Static, true, 0.0f);
    SceneObject* piece = Box("Piece", Kinematic, false, 0.1f);
    piece->GetComponent<Events>()->onTriggerEnter = [](Events& self, Collider&) {
        SceneObject::Destroy(&self.GetSceneObject());
    };
    Steps();
    // The request takes effect at the end of the frame: the zone still hears of the entry.
    EXPECT_EQ(Set(Take()), Set({"Zone.TriggerEnter(Piece)", "Piece.TriggerEnter(Zone)"}));
    Steps(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(zone->IsAlive());
}

// Unlike a deferred Destroy, these three ways of ending an object act at once, inside the
// callback. Delivery must therefore check the second receiver again after the first one has run.
TEST_F(PhysicsEvents, CallbackEndingTheOtherSideStopsItsDelivery) {
    // Whichever side hears first ends the other: the other hears nothing, now or later.
    const std::function<void(Collider&)> enders[] = {
        [](Collider& other) { other.GetSceneObject().SetActive(false); },
        [](Collider& other) { other.SetEnabled(false); },
        [](Collider& other) { SceneObject::DestroyImmediate(&other.GetSceneObject()); },
    };
    for (const auto& end : enders) {
        // Held by Ref because DestroyImmediate frees one of the two during the step, and a raw
        // pointer would dangle by the time of the cleanup below.
        engine::Ref<SceneObject> zone = Box("Zone", Static, true, 0.0f);
        engine::Ref<SceneObject> piece = Box("Piece", Kinematic, false, 0.1f);
        // Both sides get the same hook, so the test does not depend on which of them is called
        // first.
        auto off = [&](Events&, Collider& other) { end(other); };
        zone->GetComponent<Events>()->onTriggerEnter = off;
        piece->GetComponent<Events>()->onTriggerEnter = off;
        Steps();
        auto lines = Take();
        // ASSERT, because indexing lines[0] on an empty vector would be undefined behaviour.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0] == "Zone.TriggerEnter(Piece)" || lines[0] == "Piece.TriggerEnter(Zone)")
            << lines[0];
        Steps(2);
        EXPECT_TRUE(Take().empty());
        // The survivor has to go before the next way of ending is tried, or it would overlap the
        // new boxes.
        SceneObject::Destroy(zone);
        SceneObject::Destroy(piece);
        Steps();
        Take();
    }
}

// The boxes overlap by 0.1 at the start, so contact comes in the first step. The first receiver
// destroys the other object while the Collision is still in use.
TEST_F(PhysicsEvents, CollisionCallbackDestroyingTheOtherBodyIsSafe) {
    engine::Ref<SceneObject> floor = Box("Floor", Static, false, 0.0f);
    engine::Ref<SceneObject> ball = Box("Ball", Dynamic, false, 0.9f);
    floor->GetComponent<Events>()->onCollisionEnter = [](Events&, Collision& c) {
        SceneObject::DestroyImmediate(c.GetSceneObject());
        // The Collision outlives the object it names: after the destruction its accessors must
        // give null, not a stale pointer.
        EXPECT_EQ(c.GetSceneObject(), nullptr);
        EXPECT_EQ(c.GetRigidBody(), nullptr);
    };
    ball->GetComponent<Events>()->onCollisionEnter = floor->GetComponent<Events>()->onCollisionEnter;
    // The two extra steps would expose a Stay or Exit sent for the dead pair.
    Steps(3);
    auto lines = Take();
    ASSERT_EQ(lines.size(), 1u);
    // Exactly one object is gone: the first callback destroyed the other side, whose own hook then
    // never ran.
    EXPECT_EQ(bool(floor) + bool(ball), 1);
}

// Only the tip touches the zone: it spans x 2.5 to 3.5 and the zone 3 to 4. That one overlap gives
// three lines, because the collider's own object and the object holding the body both hear of it,
// while the zone hears once and is given the child collider.
TEST_F(PhysicsEvents, CompoundBodyRoutesEventsToTheBodyAndNamesTheChildCollider) {
    // A body made of a root sphere and a child box further along x.
    SceneObject* root = SceneObject::Create("Body");
    root->AddComponent<RigidBody>()->SetKinematic(true);
    root->AddComponent<SphereCollider>();
    root->AddComponent<Events>();
    SceneObject* tip = SceneObject::Create("Tip", &root->GetTransform());
    tip->GetTransform().SetLocalPosition(Vector3(3, 0, 0));
    // The tip has no RigidBody of its own, so its collider belongs to the body on the parent.
    tip->AddComponent<BoxCollider>();
    tip->AddComponent<Events>();
    SceneObject* zone = Box("Zone", Static, true, 3.5f);
    Collider* seen = nullptr;
    zone->GetComponent<Events>()->onTriggerEnter = [&](Events&, Collider& c) { seen = &c; };
    Steps();
    EXPECT_EQ(Set(Take()),
              Set({"Zone.TriggerEnter(Tip)", "Tip.TriggerEnter(Zone)", "Body.TriggerEnter(Zone)"}));
    EXPECT_EQ(seen, tip->GetComponent<BoxCollider>());
    EXPECT_EQ(seen->AttachedRigidBody(), root->GetComponent<RigidBody>());
}

// The body has no collider on its own object; contact comes through the child. The foot's
// underside is 0.5 + 0.1 = 0.6 below the root, so the fall from y 1.5 is 0.9 long and the root
// should rest at 0.6.
TEST_F(PhysicsEvents, DynamicCompoundLandsOnFloorAndCollisionsNameBothSides) {
    SceneObject* floor = Box("Floor", Static, false, 0.0f);
    floor->GetTransform().SetLocalScale(Vector3(20, 1, 20));
    floor->GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    SceneObject* root = SceneObject::Create("Body");
    root->GetTransform().SetPosition(Vector3(0, 1.5f, 0));
    auto* rb = root->AddComponent<RigidBody>();
    root->AddComponent<Events>();
    SceneObject* foot = SceneObject::Create("Foot", &root->GetTransform());
    foot->GetTransform().SetLocalPosition(Vector3(0, -0.5f, 0));
    foot->AddComponent<BoxCollider>()->SetSize(Vector3(1, 0.2f, 1));
    foot->AddComponent<Events>();

    std::vector<std::string> lines;
    // 150 steps are 3 s. The fall takes a little over 0.4 s, which leaves the rest for settling.
    for (int i = 0; i < 150; ++i) {
        Steps();
        for (auto& l : Take()) lines.push_back(l);
    }
    ASSERT_FALSE(lines.empty());
    // Collision events go to the body's object only, never to the child collider's object.
    for (auto& l : lines) EXPECT_EQ(l.find("Foot."), std::string::npos) << l;
    // One Enter and no Exit mean that contact is not lost and regained while the body settles.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Body.CollisionEnter(Floor)"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Floor.CollisionEnter(Body)"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) { return l.find("Exit") != std::string::npos; }),
              0);
    // The pose was written back: the foot box (0.2 high) rests on the floor top at y 0.
    EXPECT_NEAR(root->GetTransform().Position().y, 0.6f, 0.03f);
    EXPECT_NEAR(rb->Velocity().Magnitude(), 0.0f, 0.01f);

    // The two stored collisions describe the same contact from opposite sides. Each names the
    // other side's collider, body and object, and ThisCollider is the receiver's part, which for
    // the body is the collider on the child.
    const Collision& seenByFloor = floor->GetComponent<Events>()->lastCollision;
    EXPECT_EQ(seenByFloor.GetCollider(), foot->GetComponent<BoxCollider>());
    EXPECT_EQ(seenByFloor.GetRigidBody(), rb);
    EXPECT_EQ(seenByFloor.GetSceneObject(), root);
    EXPECT_EQ(seenByFloor.ThisCollider(), floor->GetComponent<BoxCollider>());
    ASSERT_GT(seenByFloor.ContactCount(), 0);
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f); // from the body towards the floor
    const Collision& seenByBody = root->GetComponent<Events>()->lastCollision;
    // The floor has no RigidBody, so this is null while GetSceneObject still names the floor.
    EXPECT_EQ(seenByBody.GetRigidBody(), nullptr);
    EXPECT_EQ(seenByBody.GetSceneObject(), floor);
    EXPECT_EQ(seenByBody.ThisCollider(), foot->GetComponent<BoxCollider>());
    // Opposite in sign to the floor's view: the normal points towards whoever receives the event.
    EXPECT_NEAR(seenByBody.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(seenByBody.GetContact(0).point.y, 0.0f, 0.03f);
}

// The solver changes the ball's velocity on impact, so the reported value has to be taken before
// that. With gravity off the ball arrives at exactly -5, and 0 - (-5) gives 5.
TEST_F(PhysicsEvents, ImpactReportsRelativeVelocityBeforeTheStep) {
    SceneObject* floor = Box("Floor", Static, false, 0.0f);
    floor->GetTransform().SetLocalScale(Vector3(20, 1, 20));
    floor->GetTransform().SetPosition(Vector3(0, -0.5f, 0));
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition(Vector3(0, 0.6f, 0));
    auto* rb = ball->AddComponent<RigidBody>();
    rb->SetUseGravity(false);
    ball->AddComponent<SphereCollider>();
    auto* events = ball->AddComponent<Events>();
    Vector3 rel;
    events->onCollisionEnter = [&](Events&, Collision& c) { rel = c.RelativeVelocity(); };
    rb->SetVelocity(Vector3(0, -5, 0));
    Steps(3);
    // The floor's velocity minus the ball's.
    EXPECT_NEAR(rel.y, 5.0f, 1e-4f);
}

// The trigger sits on a child without a body. Both the child and the body's object receive the
// event, but the wall is told only about the child whose collider it met.
TEST_F(PhysicsEvents, TriggerBelowABodyFollowsItAndReportsToBothObjects) {
    Box("Wall", Static, false, 6.0f);
    SceneObject* enemy = SceneObject::Create("Enemy");
    auto* rb = enemy->AddComponent<RigidBody>();
    rb->SetUseGravity(false);
    enemy->AddComponent<engine::CapsuleCollider>();
    enemy->AddComponent<Events>();
    SceneObject* zone = SceneObject::Create("Throw", &enemy->GetTransform());
    zone->GetTransform().SetLocalPosition(Vector3(2, 0, 0));
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    zone->AddComponent<Events>();
    rb->SetVelocity(Vector3(5, 0, 0));
    std::vector<std::string> first;
    // At 5 units per second the enemy moves 0.1 per step and needs about 30 steps to reach x 3;
    // the cap of 40 ends the loop if nothing is reported. Stopping at the first lines keeps the
    // set to a single step's events.
    for (int i = 0; i < 40 && first.empty(); ++i) {
        Steps();
        first = Take();
    }
    EXPECT_EQ(Set(first),
              Set({"Throw.TriggerEnter(Wall)", "Enemy.TriggerEnter(Wall)", "Wall.TriggerEnter(Throw)"}));
    // The zone (x +2, half size 0.5) meets the wall face at 5.5 when the body is near 3.
    EXPECT_NEAR(enemy->GetTransform().Position().x, 3.0f, 0.15f);
    EXPECT_NEAR(zone->GetTransform().Position().x, enemy->GetTransform().Position().x + 2.0f, 1e-4f);
}

// No step is run here: colliders and later transform writes must be visible to queries straight
// away.
TEST_F(PhysicsEvents, RaycastsSeeTransformWritesScaleAndLayers) {
    SceneObject* wall = Box("Wall", Static, false, 0.0f);
    wall->GetTransform().SetPosition(Vector3(0, 0, 10));
    wall->GetTransform().SetLocalScale(Vector3(1, 1, 4)); // faces at z 8 and 12
    wall->SetLayer(3);
    SceneObject* zone = Box("Zone", Static, true, 0.0f);
    zone->GetTransform().SetPosition(Vector3(0, 0, 5));
    // The defaults include triggers, so the zone is hit first, with its near face at 5 - 0.5 =
    // 4.5.
    auto hit = Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), zone->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
    EXPECT_EQ(hit->GetRigidBody(), nullptr);
    // The last argument leaves triggers out, so the ray passes through the zone and reaches the
    // wall.
    hit = Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), Physics::kInfinity, Physics::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), wall->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit->distance, 8.0f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    // The mask has every bit set but the wall's, and the trigger is left out by the flag, so
    // nothing remains to hit. The next call fails by distance instead: 7.9 stops just short of the
    // face at 8.
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), Physics::kInfinity, ~(1u << 3), false));
    EXPECT_FALSE(Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), 7.9f, Physics::kAllLayers, false));
    // A transform write is seen by the next query, without a step.
    wall->GetTransform().SetPosition(Vector3(0, 0, 20));
    // Triggers count again here, but the mask admits only layer 3 and so passes over the zone. The
    // wall's half depth is 2, which puts its face at 20 - 2 = 18.
    hit = Physics::Raycast(Vector3::Zero(), Vector3(0, 0, 1), Physics::kInfinity, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 18.0f, 1e-4f);

    auto all = Physics::RaycastAll(Vector3::Zero(), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 2u);
    // Results are expected from near to far: the zone at 4.5, then the wall at 18.
    EXPECT_EQ(all[0].collider.Get(), zone->GetComponent<BoxCollider>());
    EXPECT_EQ(all[1].collider.Get(), wall->GetComponent<BoxCollider>());
}

TEST_F(PhysicsEvents, GravityAndForcesReachTheTransform) {
    EXPECT_NEAR(Physics::Gravity().y, -9.81f, 1e-6f);
    SceneObject* o = SceneObject::Create("Thing");
    auto* rb = o->AddComponent<RigidBody>();
    o->AddComponent<SphereCollider>();
    rb->SetMass(2.0f);
    // With gravity off, the force is the only thing that can change the velocity, so exact values
    // can be compared.
    Physics::SetGravity(Vector3::Zero());
    rb->AddForce(Vector3(0, 0, 100)); // default mode: Force, dv = F dt / m = 1
    Steps();
    EXPECT_FLOAT_EQ(rb->Velocity().z, 1.0f);
    // The position advances with the velocity already updated in this step: 1 * 0.02 = 0.02. Using
    // the old velocity would leave it at 0.
    EXPECT_FLOAT_EQ(o->GetTransform().Position().z, 0.02f);
    EXPECT_EQ(o->GetTransform().Position().y, 0.0f);
    // Frozen axes hold the transform exactly too.
    rb->SetConstraints(engine::RigidBodyConstraints::FreezePositionZ);
    // Gravity now pulls along the frozen axis, and the body was already moving along it at 1, so
    // only the constraint can keep z unchanged.
    Physics::SetGravity(Vector3(0, 0, -9.81f));
    Steps(10);
    EXPECT_FLOAT_EQ(o->GetTransform().Position().z, 0.02f);
}

// A collider belongs to the nearest body at or above it here, and that owner has to change as soon
// as the blade gets its own body.
TEST_F(PhysicsEvents, RigidBodyAddedAtRuntimeTakesItsColliderOutOfTheParentBody) {
    SceneObject* sword = SceneObject::Create("Sword");
    sword->AddComponent<RigidBody>()->SetKinematic(true);
    SceneObject* blade = SceneObject::Create("Blade", &sword->GetTransform());
    blade->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
    auto* box = blade->AddComponent<BoxCollider>();
    Steps();
    EXPECT_EQ(box->AttachedRigidBody(), sword->GetComponent<RigidBody>());
    blade->GetTransform().SetParent(nullptr);
    auto* own = blade->AddComponent<RigidBody>();
    own->AddForce(Vector3(300, 0, 0));
    // Checked before stepping: the new owner is reported at once.
    EXPECT_EQ(box->AttachedRigidBody(), own);
    Steps();
    // 300 * 0.02 = 6 holds for a mass of 1. Gravity acts along y only and does not disturb x.
    EXPECT_FLOAT_EQ(own->Velocity().x, 300.0f * 0.02f - 0.0f);
    EXPECT_GT(blade->GetTransform().Position().x, 0.0f);
    EXPECT_LT(blade->GetTransform().Position().y, 1.0f); // falling
}

} // namespace

namespace {

using Joints = PhysicsEvents;

// The leg's centre starts at y 4, and its anchor one unit up meets the hip's centre at y 5. A
// sideways push then swings the leg against the 30 degree limit while the kinematic hip has to
// stay still.
TEST_F(Joints, ConeTwistJointHoldsTheAnchorAndTheSwingLimit) {
    SceneObject* hip = SceneObject::Create("Hip");
    hip->GetTransform().SetPosition(Vector3(0, 5, 0));
    auto* hipBody = hip->AddComponent<RigidBody>();
    hipBody->SetKinematic(true);
    hip->AddComponent<SphereCollider>()->SetRadius(0.2f);
    SceneObject* leg = SceneObject::Create("Leg", &hip->GetTransform());
    leg->GetTransform().SetLocalPosition(Vector3(0, -1, 0));
    auto* legBody = leg->AddComponent<RigidBody>();
    leg->AddComponent<engine::CapsuleCollider>()->SetRadius(0.2f);
    auto* joint = leg->AddComponent<engine::Joint>();
    joint->SetConnectedBody(hip->GetComponent<RigidBody>());
    joint->SetAnchor(Vector3(0, 1, 0)); // at the hip
    joint->SetAxis(Vector3(0, -1, 0));  // twist along the leg
    joint->SetLimits(30, 30, 10);
    // The connection exists as soon as both bodies are known, before a step has run.
    EXPECT_TRUE(joint->IsConnected());
    // VelocityChange ignores mass, so the leg starts at 8 units per second whatever it weighs.
    legBody->AddForce(Vector3(8, 0, 0), engine::ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps();
        // The angle between the leg's own down direction and the world's is the swing; the largest
        // one seen is checked after the loop.
        Vector3 down = leg->GetTransform().Up() * -1.0f;
        widest = std::max(widest, Vector3::Angle(down, Vector3::Down()));
        // The top of the leg stays at the hip.
        EXPECT_LT(Vector3::Distance(leg->GetTransform().TransformPoint(Vector3(0, 1, 0)), Vector3(0, 5, 0)),
                  0.1f);
        // The joint never turns the kinematic hip, awake or asleep.
        EXPECT_EQ(hipBody->AngularVelocity(), Vector3::Zero()) << i;
    }
    EXPECT_TRUE(hipBody->IsSleeping()); // nobody moves it
    // The limit is soft (Bullet's cone limit overshoots on a hard hit), but it stops a swing that
    // would go far past the horizontal without it.
    EXPECT_GT(widest, 25.0f);
    EXPECT_LT(widest, 55.0f);
    // Without the joint the leg falls away.
    const float held = leg->GetTransform().Position().y;
    joint->SetEnabled(false);
    EXPECT_FALSE(joint->IsConnected());
    // 20 steps are 0.4 s, in which a fall from rest covers about 0.8 units, more than the 0.5
    // asked for.
    Steps(20);
    EXPECT_LT(leg->GetTransform().Position().y, held - 0.5f);
}

// The reverse order of setup: the joint is disabled while its connected body is set and both
// bodies enter the world. Enabling it later must still create the connection, with no new call to
// SetConnectedBody.
TEST_F(Joints, AJointSwitchedOnWhileItsBodiesAreInTheWorldConnects) {
    SceneObject* hip = SceneObject::Create("Hip");
    hip->AddComponent<RigidBody>()->SetKinematic(true);
    hip->AddComponent<SphereCollider>();
    SceneObject* leg = SceneObject::Create("Leg", &hip->GetTransform());
    leg->AddComponent<RigidBody>();
    leg->AddComponent<SphereCollider>();
    auto* joint = leg->AddComponent<engine::Joint>();
    joint->SetEnabled(false);
    joint->SetConnectedBody(hip->GetComponent<RigidBody>());
    Steps();
    joint->SetEnabled(true);
    Steps();
    EXPECT_TRUE(joint->IsConnected());
}

} // namespace
