/*
 * Checks ray queries against known geometry, both on a bare PhysicsWorld and through the Physics
 * call that works with scene objects. Scene places a static box, a trigger and a three-part
 * kinematic body, and the first test compares a table of rays with distances and normals worked
 * out from those places, so moving a part means reworking the table. The second test sends
 * pseudo-random rays through the same Scene and holds Raycast and RaycastAll against each other.
 * The last builds scaled scene objects and expects the scale to show in the hit distance.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"
#include "support/WorldShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Physics;
using engine::PhysicsWorld;
using engine::SceneObject;
using engine::Vector3;

namespace {

using Id = PhysicsWorld::Id;

using support::AddCollider;
using support::Box;
using support::Capsule;
using support::Sphere;

// The angle is in radians, and the axis must not have zero length because btQuaternion divides by
// it. With the default angle of 0 the pose is a plain shift.
btTransform Pose(btVector3 at, btVector3 axis = btVector3(0, 1, 0), float angle = 0) {
    return btTransform(btQuaternion(axis, angle), at);
}

constexpr float kHalfPi = 1.5707963f;

// A rotated static box, a trigger, and a turned compound body whose children are a sphere, a
// capsule along its x and a box turned within the body, each on its own layer.
struct Scene {
    PhysicsWorld w;
    Id longBox, zone, body, ball, rod, cube;
    Scene() {
        // Half extents (2, 0.5, 0.5) turned a quarter about z: 0.5 wide in x, 2 tall in y.
        longBox = AddCollider(w, PhysicsWorld::kNone, Box(2, 0.5f, 0.5f),
                              Pose({0, 0, 10}, {0, 0, 1}, kHalfPi), false, 0);
        zone = AddCollider(w, PhysicsWorld::kNone, Box(0.5f, 0.5f, 0.5f), Pose({0, 0, 5}), true, 0);
        PhysicsWorld::BodyDesc bd;
        // A kinematic body does not fall, so the step below leaves it at z 20, where the expected
        // distances place it.
        bd.kinematic = true;
        // Turned a quarter about y: the body's x runs along world -z, its z along world x.
        body = w.AddBody(bd, Pose({0, 0, 20}, {0, 1, 0}, kHalfPi));
        ball = AddCollider(w, body, Sphere(0.5f), Pose({0, 0, 0}), false, 1);
        // The 2.0 is the full length with the caps. The body's x is world -z, so the rod lies
        // along z from 19 to 21 at y 2, with cap centres at 19.25 and 20.75.
        rod = AddCollider(w, body, Capsule(0.25f, 2.0f, 0), Pose({0, 2, 0}), false, 2);
        // Local z 3 becomes world x 3, so the centre is (3, 0, 20). The 0.6 turn is about world
        // -z: the front face stays flat at z 19.5 while the sides met along x are tilted.
        cube = AddCollider(w, body, Box(0.5f, 0.5f, 0.5f), Pose({0, 0, 3}, {1, 0, 0}, 0.6f), false, 3);
        w.Step(0.02f);
    }
};

} // namespace

// The entry distance and normal of each part, exact (Bullet's cast stopped up to a centimetre
// short), with the layer mask and triggers as before.
TEST(PhysicsQueries, RaysMeetEachShapeExactly) {
    Scene s;
    const float inf = 1e9f;
    struct Case {
        const char* what;
        btVector3 from, dir;
        float maxDistance;
        std::uint32_t mask;
        bool triggers;
        Id expected; // kNone: no hit
        float distance;
        btVector3 normal;
    };
    // The ray at y 2.2 passes 0.2 above the rod's axis, so it enters the cap sqrt(0.0625 - 0.04) =
    // 0.15 before the cap's centre, at 19.1. The normal follows: 0.2 / 0.25 = 0.8 up and 0.15 /
    // 0.25 = 0.6 back.
    const float capEntry = 19.25f - std::sqrt(0.25f * 0.25f - 0.2f * 0.2f);
    // In the row that passes over a masked child, the ray meets the cube's tilted side 0.5 /
    // cos(0.6) = 0.606 before its centre at distance 8, so at about 7.394. The ball is nearer, at
    // 4.5, but its layer is off.
    const Case cases[] = {
        {"above the trigger", {0, 1.5f, 0}, {0, 0, 1}, 100, ~0u, true, s.longBox, 9.5f, {0, 0, -1}},
        {"trigger", {0, 0, 0}, {0, 0, 1}, 100, ~0u, true, s.zone, 4.5f, {0, 0, -1}},
        {"through the trigger", {0, 0, 0}, {0, 0, 1}, 100, ~0u, false, s.longBox, 9.5f, {0, 0, -1}},
        {"turned box, tall side", {0, 1.9f, 0}, {0, 0, 1}, 100, ~0u, false, s.longBox, 9.5f, {0, 0, -1}},
        {"turned box, narrow side", {0.6f, 0, 0}, {0, 0, 1}, 15, ~0u, false, PhysicsWorld::kNone, 0, {}},
        {"turned box from x", {-5, 1, 10.2f}, {1, 0, 0}, 100, ~0u, false, s.longBox, 4.5f, {-1, 0, 0}},
        {"turned box from above", {0, 5, 10.2f}, {0, -1, 0}, 100, ~0u, false, s.longBox, 3.0f, {0, 1, 0}},
        {"limit short of the face", {0, 0, 0}, {0, 0, 1}, 9.49f, ~0u, false, PhysicsWorld::kNone, 0, {}},
        {"huge limit", {0, 0, 0}, {0, 0, 1}, inf, ~0u, false, s.longBox, 9.5f, {0, 0, -1}},
        {"unnormalised direction", {0, 0, 0}, {0, 0, 7}, 100, ~0u, false, s.longBox, 9.5f, {0, 0, -1}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, ~0u, true, PhysicsWorld::kNone, 0, {}},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 0, ~0u, true, PhysicsWorld::kNone, 0, {}},
        {"inside the box", {0, 1, 10}, {0, 0, 1}, 100, 1u, false, PhysicsWorld::kNone, 0, {}},
        {"inside, then the body", {0, 2, 10}, {0, 0, 1}, 100, ~0u, false, s.rod, 9.0f, {0, 0, -1}},
        {"sphere child",
         {0.3f, 0, 15},
         {0, 0, 1},
         100,
         1u << 1,
         false,
         s.ball,
         5 - std::sqrt(0.25f - 0.09f),
         {0.6f, 0, -0.8f}},
        {"capsule child's cap", {0, 2.2f, 0}, {0, 0, 1}, 100, ~0u, false, s.rod, capEntry, {0, 0.8f, -0.6f}},
        {"capsule child's side", {-5, 2, 20.5f}, {1, 0, 0}, 100, ~0u, false, s.rod, 4.75f, {-1, 0, 0}},
        {"capsule child from above", {0, 5, 20.7f}, {0, -1, 0}, 100, 1u << 2, false, s.rod, 2.75f, {0, 1, 0}},
        {"box child", {3, 0, 0}, {0, 0, 1}, 100, ~0u, false, s.cube, 19.5f, {0, 0, -1}},
        {"box child masked out",
         {3, 0, 0},
         {0, 0, 1},
         100,
         ~0u & ~(1u << 3),
         false,
         PhysicsWorld::kNone,
         0,
         {}},
        {"children in a row", {-5, 0, 20}, {1, 0, 0}, 100, ~0u, false, s.ball, 4.5f, {-1, 0, 0}},
        {"masked child passed over",
         {-5, 0, 20},
         {1, 0, 0},
         100,
         1u << 3,
         false,
         s.cube,
         8 - 0.5f / std::cos(0.6f),
         {-std::cos(0.6f), std::sin(0.6f), 0}},
        {"graze above the sphere",
         {0, 0.52f, 15},
         {0, 0, 1},
         100,
         1u << 1,
         false,
         PhysicsWorld::kNone,
         0,
         {}},
    };
    PhysicsWorld::RayHit hit;
    // Shared by all the cases, so RaycastAll has to drop the hits of the case before; a miss after
    // a hit would otherwise fail the emptiness check.
    std::vector<PhysicsWorld::RayHit> all;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool found = s.w.Raycast(c.from, c.dir, c.maxDistance, c.mask, c.triggers, hit);
        s.w.RaycastAll(c.from, c.dir, c.maxDistance, c.mask, c.triggers, all);
        ASSERT_EQ(found, c.expected != PhysicsWorld::kNone);
        ASSERT_EQ(all.empty(), !found);
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected);
        EXPECT_EQ(all[0].collider, hit.collider);
        EXPECT_FLOAT_EQ(all[0].distance, hit.distance);
        if (c.distance == 0) continue; // only who is hit
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Distances are in world units whatever the length of dir: for (0, 0, 7) the point is
        // still 9.5 along the unit vector. The zero direction expects no hit and so is not
        // normalised here.
        EXPECT_NEAR((hit.point - (c.from + c.dir.normalized() * c.distance)).length(), 0.0f, 1e-4f);
        EXPECT_NEAR((hit.normal - c.normal).length(), 0.0f, 1e-4f);
    }
}

// Over many rays through the scene, the nearest hit is RaycastAll's first, which lists each part
// met once, nearest first, and nothing the mask or the trigger rule leaves out.
TEST(PhysicsQueries, NearestHitIsTheFirstOfAllHits) {
    Scene s;
    std::uint32_t seed = 7;
    auto next = [&] {
        // A linear congruential step that relies on unsigned wraparound. The top 24 bits fit a
        // float exactly; divided by 2^23 and lowered by 1 they give a value from -1 up to but not
        // including 1. The fixed seed makes a failure repeatable.
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 23) - 1.0f;
    };
    PhysicsWorld::RayHit hit;
    std::vector<PhysicsWorld::RayHit> all;
    int hits = 0, multiple = 0;
    for (int i = 0; i < 2000; ++i) {
        // Mostly along the scene's z line, through the trigger, the box and the body's parts.
        const btVector3 from(next() * 1.5f, next() * 2.5f, next() * 5 - 5);
        const btVector3 aim(next() * 3, next() * 2.5f, next() * 10 + 15);
        // Two rays in three take four bits of the last draw as their mask, one for each layer in
        // Scene. The mask can come out as 0, which must give no hit.
        const std::uint32_t mask = i % 3 == 0 ? ~0u : (seed >> 4) & 0xFu;
        const bool triggers = i % 2 == 0;
        const bool found = s.w.Raycast(from, aim - from, 50, mask, triggers, hit);
        s.w.RaycastAll(from, aim - from, 50, mask, triggers, all);
        ASSERT_EQ(found, !all.empty()) << i;
        if (!found) continue;
        ++hits;
        multiple += all.size() > 1;
        EXPECT_EQ(hit.collider, all[0].collider) << i;
        EXPECT_FLOAT_EQ(hit.distance, all[0].distance) << i;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const int layer = all[k].collider == s.ball   ? 1
                              : all[k].collider == s.rod  ? 2
                              : all[k].collider == s.cube ? 3
                                                          : 0;
            EXPECT_TRUE((mask >> layer) & 1u) << i;
            EXPECT_TRUE(triggers || all[k].collider != s.zone) << i;
            if (k > 0) {
                EXPECT_LE(all[k - 1].distance, all[k].distance) << i;
            }
            for (std::size_t j = 0; j < k; ++j) EXPECT_NE(all[j].collider, all[k].collider) << i;
        }
    }
    // Without these floors the test could pass with rays that meet nothing, since the order and
    // mask checks run only for rays that hit.
    EXPECT_GT(hits, 200);
    EXPECT_GT(multiple, 20);
}

namespace {
class PhysicsQueriesScaled : public support::EngineFixture {};
} // namespace

// Colliders on scaled, turned objects: rays meet them at their scaled size.
TEST_F(PhysicsQueriesScaled, RaysMeetScaledColliders) {
    SceneObject* box = SceneObject::Create("Box");
    box->GetTransform().SetPosition({0, 0, 10});
    box->GetTransform().SetLocalScale({2, 4, 6}); // a unit box: 2 x 4 x 6
    box->AddComponent<engine::BoxCollider>();
    SceneObject* ball = SceneObject::Create("Ball");
    ball->GetTransform().SetPosition({10, 0, 0});
    ball->GetTransform().SetLocalScale({1, 3, 2}); // radius 0.5 scaled by the largest, 3
    ball->AddComponent<engine::SphereCollider>();
    SceneObject* rod = SceneObject::Create("Rod");
    rod->GetTransform().SetPosition({-10, 0, 0});
    rod->GetTransform().SetRotation(engine::Quaternion::Euler(0, 0, 90)); // its y along world x
    rod->GetTransform().SetLocalScale({1, 2, 1});
    rod->AddComponent<engine::CapsuleCollider>(); // radius 0.5, height 2: 4 long when scaled
    Step(1, 0.02f);
    struct Case {
        Vector3 from, dir;
        const char* name;
        float distance;
    };
    // The box spans z 7 to 13 and y -2 to 2, so from z 20 it is 7 away as well, and x 1.1 misses
    // its half width of 1. The ball's radius is 1.5: 10 - 1.5 = 8.5. The rod runs from x -12 to -8
    // with a cap centre at -11.5; the ray at -11.6 is 0.1 off it and meets it at 5 - sqrt(0.24) =
    // 4.51.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, "Box", 7},
        {{0, 1.9f, 20}, {0, 0, -1}, "Box", 7},
        {{0, 10, 10}, {0, -1, 0}, "Box", 8},
        {{1.1f, 0, 0}, {0, 0, 1}, "", 0},
        {{10, 10, 0}, {0, -1, 0}, "Ball", 8.5f},
        {{0, 0, 0}, {1, 0, 0}, "Ball", 8.5f},
        {{0, 0, 0}, {-1, 0, 0}, "Rod", 8},
        {{-10, 10, 0}, {0, -1, 0}, "Rod", 9.5f},
        {{-11.6f, 5, 0}, {0, -1, 0}, "Rod", 5 - std::sqrt(0.25f - 0.01f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        auto hit = Physics::Raycast(c.from, c.dir, 100);
        ASSERT_EQ(hit.has_value(), *c.name != 0);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->GetSceneObject().Name(), c.name);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}
