#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using engine::BoxCollider;
using engine::Physics;
using engine::PhysicsWorld;
using engine::RigidBody;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Builders shared by the tests. Floor makes a static slab, and Part hangs a box below an existing
// transform.
class PhysicsChanges : public support::EngineFixture {
protected:
    void Steps(int n = 1) { Step(n, 0.02f); }
    SceneObject* Floor(int layer = 0) {
        SceneObject* f = SceneObject::Create("Floor");
        f->SetLayer(layer);
        // The slab is 1 high and centred at y -0.5, so its top is at y 0 and resting heights can
        // be read off directly.
        f->GetTransform().SetPosition({0, -0.5f, 0});
        f->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        return f;
    }
    // The new object gets no RigidBody, so below a body its box becomes one of that body's
    // colliders. The position is relative to the parent.
    static SceneObject* Part(const char* name, Vector3 local, engine::Transform& parent, int layer = 0) {
        SceneObject* o = SceneObject::Create(name, &parent);
        o->SetLayer(layer);
        o->GetTransform().SetLocalPosition(local);
        o->AddComponent<BoxCollider>();
        return o;
    }
};

// Records which of the body's own colliders touched which object. The receiver's name alone would
// not tell, because the callback arrives at the body's object whichever part was hit.
struct Hits : engine::Behaviour {
    std::vector<std::string> lines;
    void OnCollisionEnter(engine::Collision& c) override {
        lines.push_back(c.ThisCollider()->GetSceneObject().Name() + "-" + c.GetSceneObject()->Name());
    }
};

// A body whose lowest part is on a layer that ignores the floor rests on its other part.
TEST_F(PhysicsChanges, LayersFilterEachPairOfCollidersOfACompoundBody) {
    // Only the pair 3 and 5 is switched off. Layer 0 still collides with the floor's layer 5, so
    // Solid can carry the body that Ghost would otherwise stop higher up.
    Physics::IgnoreLayerCollision(3, 5);
    Floor(5);
    SceneObject* body = SceneObject::Create("Body");
    body->GetTransform().SetPosition({0, 3, 0});
    body->AddComponent<RigidBody>();
    auto* hits = body->AddComponent<Hits>();
    Part("Ghost", {0, -1, 0}, body->GetTransform(), 3);
    Part("Solid", {0, 1, 0}, body->GetTransform(), 0);
    Steps(150);
    // Solid's bottom (body y + 0.5) on the floor top (0): Ghost hangs through the floor.
    EXPECT_NEAR(body->GetTransform().Position().y, -0.5f, 0.1f);
    // Comparing the whole list also proves that Ghost reported no contact and that Solid entered
    // just once.
    EXPECT_EQ(hits->lines, (std::vector<std::string>{"Solid-Floor"}));
    // Per pair for static parts of a body too: a ray on layer 3 still finds the ghost.
    EXPECT_TRUE(Physics::Raycast({5, -1.5f, 0}, {-1, 0, 0}, 10, 1u << 3).has_value());
}

TEST_F(PhysicsChanges, IdsOfRemovedObjectsNeverNameLaterOnes) {
    // A separate world keeps the ids and the collider count free of anything the fixture creates.
    PhysicsWorld w;
    PhysicsWorld::ColliderDesc d;
    PhysicsWorld::Id firstBody = w.AddBody({}, btTransform::getIdentity());
    d.body = firstBody;
    PhysicsWorld::Id firstCollider = w.AddCollider(d);
    std::vector<void*> users;
    w.RemoveBody(firstBody); // takes its collider along
    EXPECT_FALSE(w.IsCollider(firstCollider));
    PhysicsWorld::Id body = PhysicsWorld::kNone, collider = PhysicsWorld::kNone;
    // Well past a 12-bit generation counter: the same slots come back every time.
    for (int i = 0; i < 5000; ++i) {
        // Removing the previous body before adding the next frees its slot for reuse, and the last
        // body stays alive for the checks on stale ids below.
        if (body != PhysicsWorld::kNone) w.RemoveBody(body);
        body = w.AddBody({}, btTransform::getIdentity());
        d.body = body;
        collider = w.AddCollider(d);
        ASSERT_NE(body, firstBody);
        ASSERT_NE(collider, firstCollider);
    }
    w.RemoveCollider(firstCollider); // stale: must leave the live one alone
    w.RemoveBody(firstBody);
    EXPECT_TRUE(w.IsCollider(collider));
    EXPECT_TRUE(w.IsBody(body));
    // A count of 1 shows that each removed body really took its collider along over all the
    // rounds.
    EXPECT_EQ(w.ColliderCount(), 1u);
    w.ColliderUsersOf(body, users);
    EXPECT_EQ(users.size(), 1u);
}

// Everything that moves or reshapes a collider reaches ray casts and steps, however it changed.
TEST_F(PhysicsChanges, EveryKindOfChangeReachesTheNextQuery) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& holder, SceneObject& box)> change;
        Vector3 hitAt; // a ray down from above this point hits the box afterwards
    };
    const Case cases[] = {
        {"own position",
         [](SceneObject&, SceneObject& b) {
             b.GetTransform().SetPosition({4, 0, 0});
         },
         {4, 0, 0}},
        {"parent position",
         [](SceneObject& h, SceneObject&) {
             h.GetTransform().SetPosition({-4, 0, 0});
         },
         {-4, 0, 0}},
        {"parent scale",
         [](SceneObject& h, SceneObject&) {
             h.GetTransform().SetLocalScale({8, 1, 1});
         },
         {3, 0, 0}},
        {"centre",
         [](SceneObject&, SceneObject& b) {
             b.GetComponent<BoxCollider>()->SetCenter({2, 0, 0});
         },
         {2, 0, 0}},
        {"size",
         [](SceneObject&, SceneObject& b) {
             b.GetComponent<BoxCollider>()->SetSize({7, 1, 1});
         },
         {3, 0, 0}},
        {"re-parenting",
         [](SceneObject&, SceneObject& b) {
             SceneObject* other = SceneObject::Create("Other");
             other->GetTransform().SetPosition({0, 0, 5});
             b.GetTransform().SetParent(&other->GetTransform(), false);
         },
         {0, 0, 5}},
        {"layer", [](SceneObject&, SceneObject& b) { b.SetLayer(4); }, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SceneObject* holder = SceneObject::Create("Holder");
        SceneObject* box = SceneObject::Create("Box", &holder->GetTransform());
        box->AddComponent<BoxCollider>();
        Steps();
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10).has_value()) << c.what;
        c.change(*holder, *box);
        const std::uint32_t mask = std::string(c.what) == "layer" ? 1u << 4 : Physics::kAllLayers;
        auto hit = Physics::Raycast(c.hitAt + Vector3(0, 5, 0), {0, -1, 0}, 10, mask);
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Box") << c.what;
        if (std::string(c.what) == "layer") {
            EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u).has_value());
        }
        SceneObject::DestroyImmediate(holder);
        if (SceneObject* other = engine::SceneManager::Find("Other")) SceneObject::DestroyImmediate(other);
    }
}

// Every part of a body moved in one frame is where it was put at the next query and step (the
// body's layout is redone once for all of them).
TEST_F(PhysicsChanges, PartsOfOneBodyMovedTogetherAreAllPlaced) {
    SceneObject* holder = SceneObject::Create("Holder");
    holder->AddComponent<RigidBody>()->SetKinematic(true);
    std::vector<SceneObject*> parts;
    for (int i = 0; i < 4; ++i)
        parts.push_back(
            Part(("Part" + std::to_string(i)).c_str(), {2.0f * float(i), 0, 0}, holder->GetTransform()));
    Steps();
    for (int i = 0; i < 4; ++i)
        parts[std::size_t(i)]->GetTransform().SetLocalPosition({2.0f * float(i), 0, 6});
    for (int i = 0; i < 4; ++i) {
        auto hit = Physics::Raycast({2.0f * float(i), 5, 6}, {0, -1, 0}, 10);
        ASSERT_TRUE(hit.has_value()) << i;
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Part" + std::to_string(i));
        EXPECT_FALSE(Physics::Raycast({2.0f * float(i), 5, 0}, {0, -1, 0}, 10).has_value()) << i;
    }
    // Moved again, then stepped without a query in between.
    for (int i = 0; i < 4; ++i)
        parts[std::size_t(i)]->GetTransform().SetLocalPosition({2.0f * float(i), 0, -6});
    Steps();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Physics::Raycast({2.0f * float(i), 5, -6}, {0, -1, 0}, 10).has_value()) << i;
}

// A body whose colliders are off is moved without its bounds; turning a collider on finds it where
// it is by then, for queries and for contacts.
TEST_F(PhysicsChanges, ABodyWithItsCollidersOffIsFoundWhereItIsOnceOneIsOn) {
    SceneObject* o = SceneObject::Create("Limb");
    o->AddComponent<RigidBody>()->SetKinematic(true);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetEnabled(false);
    Steps();
    for (int i = 1; i <= 10; ++i) {
        o->GetTransform().SetPosition({float(i), 0, 0});
        Steps();
        EXPECT_FALSE(Physics::Raycast({float(i), 5, 0}, {0, -1, 0}, 10).has_value()) << i;
    }
    box->SetEnabled(true);
    auto hit = Physics::Raycast({10, 5, 0}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->GetSceneObject().Name(), "Limb");
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10).has_value());
    // A dynamic box dropped on it lands on it there.
    SceneObject* crate = SceneObject::Create("Crate");
    crate->GetTransform().SetPosition({10, 2, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<RigidBody>();
    Steps(100);
    EXPECT_NEAR(crate->GetTransform().Position().y, 1.0f, 0.05f);
}

// An idle kinematic body sleeps; moving it wakes it and it pushes what rests on it, until it is
// left alone again.
TEST_F(PhysicsChanges, IdleKinematicBodiesSleepAndWakeWhenMoved) {
    SceneObject* platform = SceneObject::Create("Platform");
    platform->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
    auto* rb = platform->AddComponent<RigidBody>();
    rb->SetKinematic(true);
    SceneObject* crate = SceneObject::Create("Crate");
    crate->GetTransform().SetPosition({0, 1.0f, 0});
    crate->AddComponent<BoxCollider>();
    auto* crateBody = crate->AddComponent<RigidBody>();
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_TRUE(crateBody->IsSleeping());
    for (int i = 0; i < 25; ++i) {
        platform->GetTransform().Translate({0, 0.04f, 0});
        Steps();
    }
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_GT(crate->GetTransform().Position().y, 1.7f);
    // Left alone again, it goes back to sleep, and so does the crate it held awake.
    Steps(100);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_TRUE(crateBody->IsSleeping());
}

// The nearest hit skips what lies beyond it, but never a nearer collider, whatever the order the
// colliders were made in, their layers or triggers in the way.
TEST_F(PhysicsChanges, RaysFindTheNearestHitAmongMany) {
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 17) % 40; // made out of order
        SceneObject* o = SceneObject::Create("B" + std::to_string(x));
        o->SetLayer(x % 2 == 0 ? 1 : 2);
        o->GetTransform().SetPosition({float(x) * 2.0f, 0, 0});
        o->AddComponent<BoxCollider>()->SetTrigger(x == 5);
    }
    struct Case {
        Vector3 from;
        std::uint32_t mask;
        bool triggers;
        const char* expected;
    };
    const Case cases[] = {
        {{-5, 0, 0}, Physics::kAllLayers, true, "B0"}, {{-5, 0, 0}, 1u << 2, true, "B1"},
        {{7, 0, 0}, Physics::kAllLayers, true, "B4"},  {{9, 0, 0}, Physics::kAllLayers, true, "B5"},
        {{9, 0, 0}, Physics::kAllLayers, false, "B6"}, {{9, 0, 0}, 1u << 1, false, "B6"},
        {{100, 0, 0}, Physics::kAllLayers, true, ""},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.from, {1, 0, 0}, 1000, c.mask, c.triggers);
        EXPECT_EQ(hit ? hit->collider->GetSceneObject().Name() : std::string(), c.expected) << c.from.x;
    }
    auto all = Physics::RaycastAll({-5, 0, 0}, {1, 0, 0}, 1000);
    EXPECT_EQ(all.size(), 40u);
}

// A swept capsule stops where it first touches: head-on, at an angle, on a rotated wall, past
// triggers when asked, and through a compound body's part; the normal points back at it.
TEST_F(PhysicsChanges, CapsuleCastsFindWhereASweptCapsuleTouches) {
    SceneObject* wall = SceneObject::Create("Wall");
    wall->GetTransform().SetPosition({5, 1, 0});
    wall->AddComponent<BoxCollider>()->SetSize({1, 2, 10}); // face at x = 4.5
    SceneObject* turned = SceneObject::Create("Turned");
    turned->GetTransform().SetPosition({0, 1, 10});
    turned->GetTransform().SetRotation(engine::Quaternion::Euler(0, 45, 0));
    turned->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    SceneObject* zone = SceneObject::Create("Zone");
    zone->GetTransform().SetPosition({2, 1, 0});
    zone->AddComponent<BoxCollider>()->SetTrigger(true);
    SceneObject* crate = SceneObject::Create("Crate");
    crate->GetTransform().SetPosition({0, 1, -6});
    crate->AddComponent<RigidBody>()->SetUseGravity(false);
    Part("Side", {0, 0, 0}, crate->GetTransform());
    Steps();
    struct Case {
        Vector3 from, direction;
        bool triggers;
        const char* first;
        float distance;
        Vector3 normal;
    };
    const float r = 0.35f, diag = 0.70710678f;
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, false, "Wall", 4.5f - r, {-1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, true, "Zone", 1.5f - r, {-1, 0, 0}},
        {{0, 0, 0}, {diag, 0, diag}, false, "Wall", (4.5f - r) / diag, {-1, 0, 0}},
        // The turned block's corner points at -z: a capsule meets the corner's edge.
        {{0, 0, 5}, {0, 0, 1}, false, "Turned", 5 - diag - r, {0, 0, -1}},
        {{0, 0, -3}, {0, 0, -1}, false, "Side", 2.5f - r, {0, 0, 1}},
        {{0, 0, 0}, {-1, 0, 0}, false, "", 0, {}},
    };
    std::vector<engine::RaycastHit> hits;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Physics::CapsuleCastAll(c.from + Vector3(0, r, 0), c.from + Vector3(0, 1.8f - r, 0), r, c.direction,
                                hits, 20, Physics::kAllLayers, c.triggers);
        if (!*c.first) {
            EXPECT_TRUE(hits.empty());
            continue;
        }
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits[0].collider->GetSceneObject().Name(), c.first);
        EXPECT_NEAR(hits[0].distance, c.distance, 0.05f);
        EXPECT_NEAR(hits[0].normal.x, c.normal.x, 0.05f);
        EXPECT_NEAR(hits[0].normal.z, c.normal.z, 0.05f);
    }
    Physics::CapsuleCastAll({0, 0.35f, 0}, {0, 1.45f, 0}, r, {1, 0, 0}, hits, 20, Physics::kAllLayers, true);
    EXPECT_EQ(hits.size(), 2u); // the zone and the wall, nearest first
}

// Counts trigger callbacks by kind, which is enough because the zone meets a single other
// collider.
struct Overlaps : engine::Behaviour {
    int enters = 0, stays = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

// A pick-up that nobody moves falls asleep inside its zone and still overlaps it every step.
TEST_F(PhysicsChanges, ASleepingKinematicBodyKeepsItsTriggerPairs) {
    SceneObject* zone = SceneObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetSize({4, 4, 4});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    auto* seen = zone->AddComponent<Overlaps>();
    SceneObject* pickup = SceneObject::Create("Pickup");
    pickup->AddComponent<BoxCollider>();
    auto* rb = pickup->AddComponent<RigidBody>();
    rb->SetKinematic(true);
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(seen->enters, 1);
    // The first of the 200 steps gives the enter and the other 199 one stay each, including those
    // after the body fell asleep.
    EXPECT_EQ(seen->stays, 199);
    EXPECT_EQ(seen->exits, 0);
    // The zone reaches 2 units from its centre, so x 10 is well outside, and the move must end the
    // pair even though the body was asleep.
    pickup->GetTransform().SetPosition({10, 0, 0});
    Steps();
    EXPECT_EQ(seen->exits, 1);
}

// Ten capsules joined by cone-twist joints, standing kinematic, then let go on the floor: they
// come to rest and sleep (thin limbs do not jitter at their joint limits).
TEST_F(PhysicsChanges, ARagdollAtRestSleeps) {
    Floor();
    struct Spec {
        int parent;
        Vector3 pos;
        float radius, height;
        int axis;
    };
    const Spec specs[10] = {
        {-1, {0, 1.0f, 0}, 0.18f, 0.5f, 0},  {0, {0, 0.35f, 0}, 0.2f, 0.6f, 1},
        {1, {0, 0.45f, 0}, 0.15f, 0.3f, 1},  {1, {-0.3f, 0.2f, 0}, 0.07f, 0.4f, 0},
        {3, {-0.35f, 0, 0}, 0.06f, 0.4f, 0}, {1, {0.3f, 0.2f, 0}, 0.07f, 0.4f, 0},
        {5, {0.35f, 0, 0}, 0.06f, 0.4f, 0},  {0, {-0.12f, -0.1f, 0}, 0.09f, 0.5f, 1},
        {7, {0, -0.45f, 0}, 0.07f, 0.5f, 1}, {0, {0.12f, -0.1f, 0}, 0.09f, 0.5f, 1},
    };
    SceneObject* root = SceneObject::Create("Ragdoll");
    std::vector<SceneObject*> parts;
    std::vector<RigidBody*> bodies;
    for (const Spec& s : specs) {
        auto& parent = s.parent < 0 ? root->GetTransform() : parts[std::size_t(s.parent)]->GetTransform();
        SceneObject* p = SceneObject::Create("Part", &parent);
        p->GetTransform().SetLocalPosition(s.pos);
        auto* c = p->AddComponent<engine::CapsuleCollider>();
        c->SetRadius(s.radius);
        c->SetHeight(s.height);
        c->SetDirection(s.axis);
        bodies.push_back(p->AddComponent<RigidBody>());
        bodies.back()->SetKinematic(true);
        bodies.back()->SetMass(s.parent < 0 ? 3.0f : 1.0f);
        if (s.parent >= 0) {
            auto* j = p->AddComponent<engine::Joint>();
            j->SetConnectedBody(parts[std::size_t(s.parent)]->GetComponent<RigidBody>());
            j->SetLimits(30, 30, 20);
        }
        parts.push_back(p);
    }
    Steps(10);
    for (RigidBody* b : bodies) b->SetKinematic(false);
    bodies.front()->AddForce({0, 2, 4}, engine::ForceMode::VelocityChange);
    int asleepAt = -1;
    for (int i = 0; i < 200 && asleepAt < 0; ++i) {
        Steps();
        if (std::all_of(bodies.begin(), bodies.end(), [](RigidBody* b) { return b->IsSleeping(); }))
            asleepAt = i;
    }
    EXPECT_GE(asleepAt, 0) << "still awake after 4 s";
}

} // namespace
