/*
 * Runs small PhysicsWorld set-ups in steps of 0.02 s and checks what the bodies and event lists
 * then show. Each test builds its own world, so no state passes between tests. Requests such as
 * forces, poses and shapes are made first, Step carries them out, and velocities, poses and events
 * are read after it. The event lists cover only the last step, so tests that follow a contact over
 * time read them after each Step and join the letters that Phases returns. Ray queries are checked
 * last, without stepping.
 */
#include "engine/physics/PhysicsWorld.h"
#include "support/WorldShapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::ForceMode;
using engine::PhysicsWorld;
namespace Rc = engine::RigidBodyConstraints;

namespace {

constexpr float kDt = 0.02f;
using Id = PhysicsWorld::Id;
using Phase = PhysicsWorld::Phase;

btTransform At(float x, float y, float z) {
    return btTransform(btQuaternion::getIdentity(), btVector3(x, y, z));
}

using support::AddCollider;
using support::Box;
using support::Sphere;

Id AddBody(PhysicsWorld& w, const btTransform& pose, bool kinematic, bool gravity = true, float mass = 1.0f) {
    PhysicsWorld::BodyDesc d;
    d.kinematic = kinematic;
    d.useGravity = gravity;
    d.mass = mass;
    return w.AddBody(d, pose);
}

// Writes one letter for each event in list order, with any phase other than Enter and Stay counted
// as an exit. No events give an empty string, so comparing with "E" checks the number of events as
// well as the phase.
std::string Phases(const std::vector<PhysicsWorld::Event>& events) {
    std::string s;
    for (const auto& e : events) s += e.phase == Phase::Enter ? 'E' : e.phase == Phase::Stay ? 'S' : 'X';
    return s;
}

} // namespace

TEST(PhysicsWorld, ForceModesChangeVelocityExactlyAfterOneStep) {
    struct Case {
        ForceMode mode;
        float expected; // dv along x for F = 3 on mass 2
    } cases[] = {
        {ForceMode::Force, 3.0f * kDt / 2.0f},
        {ForceMode::Acceleration, 3.0f * kDt},
        {ForceMode::Impulse, 3.0f / 2.0f},
        {ForceMode::VelocityChange, 3.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        // Mass 2 tells the modes apart: Force gives 3 * 0.02 / 2 = 0.03, Acceleration 0.06,
        // Impulse 1.5 and VelocityChange 3. Gravity is off so that nothing else changes the
        // velocity.
        Id b = AddBody(w, At(0, 0, 0), false, false, 2.0f);
        AddCollider(w, b, Box(0.5f, 0.5f, 0.5f), At(0, 0, 0), false);
        w.SetVelocity(b, btVector3(1, 0, 0));
        w.AddForce(b, btVector3(3, 0, 0), c.mode);
        w.Step(kDt);
        EXPECT_FLOAT_EQ(w.Velocity(b).x(), 1.0f + c.expected) << int(c.mode);
        EXPECT_EQ(w.Velocity(b).y(), 0.0f);
        // Accumulated forces are used once.
        w.Step(kDt);
        EXPECT_FLOAT_EQ(w.Velocity(b).x(), 1.0f + c.expected) << int(c.mode);
    }
}

TEST(PhysicsWorld, ForcesAccumulateAcrossCallsAndModes) {
    PhysicsWorld w;
    Id b = AddBody(w, At(0, 0, 0), false, false, 4.0f);
    AddCollider(w, b, Sphere(0.5f), At(0, 0, 0), false);
    w.AddForce(b, btVector3(0, 0, 8), ForceMode::Impulse);
    w.AddForce(b, btVector3(0, 0, 8), ForceMode::Impulse);
    w.AddForce(b, btVector3(0, 0, 1), ForceMode::VelocityChange);
    w.Step(kDt);
    // The two impulses give 2 * 8 / 4 = 4 and the velocity change adds 1 regardless of mass,
    // making 5; none of it scales with the step.
    EXPECT_FLOAT_EQ(w.Velocity(b).z(), 5.0f);
}

TEST(PhysicsWorld, FrozenAxesAreHeldExactly) {
    struct Case {
        int flags;
    } cases[] = {{Rc::FreezePositionY},
                 {Rc::FreezePositionX | Rc::FreezePositionZ},
                 {Rc::FreezeAll},
                 {Rc::FreezePositionY | Rc::FreezeRotation}};
    for (const Case& c : cases) {
        PhysicsWorld w;
        btTransform start(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(0.25f, 3.0f, -1.5f));
        PhysicsWorld::BodyDesc d;
        d.constraints = c.flags;
        Id b = w.AddBody(d, start);
        // The shape's centre is away from the body's origin, so a spin about that centre would
        // carry the origin with it; a frozen axis has to hold even then.
        AddCollider(w, b, Box(0.5f, 0.25f, 0.5f), At(0.2f, 0.1f, 0), false);
        // A floor tilted so that a free box would slide and spin.
        AddCollider(w, PhysicsWorld::kNone, Box(10, 0.5f, 10),
                    btTransform(btQuaternion(btVector3(1, 0, 1).normalized(), 0.4f), btVector3(0, 0, 0)),
                    false);
        w.AddForce(b, btVector3(5, 5, 5), ForceMode::VelocityChange);
        w.AddTorque(b, btVector3(3, 4, 5), ForceMode::VelocityChange);
        for (int i = 0; i < 100; ++i) w.Step(kDt);
        btTransform now = w.BodyPose(b);
        for (int axis = 0; axis < 3; ++axis) {
            // Shifting the X flag picks Y and Z in turn, which relies on the three position flags
            // being neighbouring bits in that order.
            if (c.flags & (Rc::FreezePositionX << axis)) {
                EXPECT_EQ(now.getOrigin()[axis], start.getOrigin()[axis]) << c.flags << " axis " << axis;
                EXPECT_EQ(w.Velocity(b)[axis], 0.0f);
            } else {
                // A free axis must have moved, or the checks on the frozen ones would prove
                // little.
                EXPECT_NE(now.getOrigin()[axis], start.getOrigin()[axis]) << c.flags << " axis " << axis;
            }
        }
        if ((c.flags & Rc::FreezeRotation) == Rc::FreezeRotation) {
            btQuaternion q = now.getRotation(), q0 = start.getRotation();
            // A quaternion and its negative are the same turn, so the size of the dot product is
            // compared with 1.
            EXPECT_NEAR(std::abs(q.dot(q0)), 1.0f, 1e-6f) << c.flags;
        }
    }
}

TEST(PhysicsWorld, GravityOffLeavesBodiesAtRest) {
    PhysicsWorld w;
    Id own = AddBody(w, At(0, 5, 0), false, false);
    AddCollider(w, own, Sphere(0.5f), At(0, 0, 0), false);
    Id falls = AddBody(w, At(5, 5, 0), false, true);
    AddCollider(w, falls, Sphere(0.5f), At(0, 0, 0), false);
    for (int i = 0; i < 10; ++i) w.Step(kDt);
    EXPECT_EQ(w.BodyPose(own).getOrigin().y(), 5.0f);
    EXPECT_LT(w.BodyPose(falls).getOrigin().y(), 5.0f);

    w.SetGravity(btVector3(0, 0, 0));
    // Without this the body would go on falling at the speed it had gained, as zero gravity only
    // stops that speed from growing.
    w.SetVelocity(falls, btVector3(0, 0, 0));
    float y = w.BodyPose(falls).getOrigin().y();
    for (int i = 0; i < 10; ++i) w.Step(kDt);
    EXPECT_EQ(w.BodyPose(falls).getOrigin().y(), y);

    w.SetGravity(btVector3(0, -9.81f, 0));
    w.SetUseGravity(own, true);
    w.Step(kDt);
    // A single step adds -9.81 * 0.02 = -0.1962, so the restored gravity and the body's new flag
    // both count from the very next step.
    EXPECT_FLOAT_EQ(w.Velocity(own).y(), -9.81f * kDt);
}

TEST(PhysicsWorld, DroppedBoxComesToRestOnStaticFloor) {
    PhysicsWorld w;
    Id floor = AddCollider(w, PhysicsWorld::kNone, Box(10, 0.5f, 10), At(0, -0.5f, 0), false);
    Id body = AddBody(w, At(0, 2, 0), false);
    Id box = AddCollider(w, body, Box(0.5f, 0.5f, 0.5f), At(0, 0, 0), false);
    std::string phases;
    for (int i = 0; i < 200; ++i) {
        w.Step(kDt);
        phases += Phases(w.CollisionEvents());
    }
    EXPECT_NEAR(w.BodyPose(body).getOrigin().y(), 0.5f, 0.02f);
    EXPECT_NEAR(w.Velocity(body).length(), 0.0f, 1e-3f);
    // Asleep, it still stays in contact.
    EXPECT_TRUE(w.IsSleeping(body));
    EXPECT_EQ(Phases(w.CollisionEvents()), "S");
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases[0], 'E');
    // From the second letter on only S may follow: a bounce that broke contact would leave an X
    // and another E in the string.
    EXPECT_EQ(phases.find_first_not_of('S', 1), std::string::npos) << phases;
    ASSERT_FALSE(w.CollisionEvents().empty());
    const auto& e = w.CollisionEvents().back();
    EXPECT_EQ(std::min(floor, box), e.a);
    // The event only points at a range in the world's shared contact list, so contactBegin may be
    // used as an index only when the count is above 0.
    EXPECT_GT(e.contactCount, 0u);
    // The normal points from b towards a.
    btVector3 n = w.Contacts()[e.contactBegin].normal;
    EXPECT_NEAR(n.y(), e.a == box ? 1.0f : -1.0f, 1e-3f);

    // Taking the floor away wakes the sleeper, which then falls.
    w.RemoveCollider(floor);
    EXPECT_FALSE(w.IsSleeping(body));
    for (int i = 0; i < 10; ++i) w.Step(kDt);
    EXPECT_LT(w.BodyPose(body).getOrigin().y(), 0.4f);
}

TEST(PhysicsWorld, MovedStaticColliderWakesWhatRestsOnIt) {
    PhysicsWorld w;
    Id floor = AddCollider(w, PhysicsWorld::kNone, Box(10, 0.5f, 10), At(0, -0.5f, 0), false);
    Id body = AddBody(w, At(0, 0.5f, 0), false);
    AddCollider(w, body, Box(0.5f, 0.5f, 0.5f), At(0, 0, 0), false);
    for (int i = 0; i < 200; ++i) w.Step(kDt);
    // The box must be asleep by now, or the test would not show that moving the floor wakes it.
    ASSERT_TRUE(w.IsSleeping(body));
    // The floor rises into the box: the box is pushed up.
    w.SetColliderPose(floor, At(0, -0.2f, 0));
    for (int i = 0; i < 20; ++i) w.Step(kDt);
    // The floor's top went from 0 to 0.3, so the box would come to rest at 0.8; 0.75 leaves room
    // for a push that is not quite finished.
    EXPECT_GT(w.BodyPose(body).getOrigin().y(), 0.75f);
}

TEST(PhysicsWorld, KinematicThroughStaticTriggerEntersStaysExitsOnce) {
    PhysicsWorld w;
    Id zone = AddCollider(w, PhysicsWorld::kNone, Box(1, 1, 1), At(0, 0, 0), true);
    Id body = AddBody(w, At(-3, 0, 0), true);
    Id col = AddCollider(w, body, Box(0.25f, 0.25f, 0.25f), At(0, 0, 0), false);
    std::string phases;
    int inside = 0;
    for (int i = 0; i <= 60; ++i) {
        float x = -3.0f + 0.1f * float(i);
        w.MoveBody(body, At(x, 0, 0));
        w.Step(kDt);
        // The half widths add up to 1 + 0.25 = 1.25, so the steps from x -1.2 to 1.2 overlap: 25
        // of them, giving E, 24 times S and then X. No step lands on 1.25 itself, where rounding
        // would decide.
        if (std::abs(x) <= 1.25f) ++inside;
        for (const auto& e : w.TriggerEvents()) {
            EXPECT_EQ(e.a, std::min(zone, col));
            EXPECT_EQ(e.b, std::max(zone, col));
        }
        phases += Phases(w.TriggerEvents());
        EXPECT_TRUE(w.CollisionEvents().empty());
    }
    EXPECT_EQ(phases, "E" + std::string(std::size_t(inside - 1), 'S') + "X");
}

TEST(PhysicsWorld, RemovedColliderEndsPairsSilentlyAndReaddingEntersAgain) {
    PhysicsWorld w;
    AddCollider(w, PhysicsWorld::kNone, Box(2, 2, 2), At(0, 0, 0), true);
    Id body = AddBody(w, At(0, 0, 0), true);
    Id col = AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false);
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "E");
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "S");
    // Removal drops the pair without an exit event, so code that counts enters against exits must
    // deal with a removed collider itself.
    w.RemoveCollider(col);
    EXPECT_FALSE(w.IsCollider(col));
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "");
    Id again = AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false);
    EXPECT_NE(again, col);
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "E");
}

// Nothing moves here: only the shape changes, so a remembered answer of an earlier step must not
// stand in for the new one. The sphere's bounds meet the box's corner in every step.
TEST(PhysicsWorld, AReshapedColliderIsTestedAgainWhileNothingMoves) {
    PhysicsWorld w;
    Id zone = AddCollider(w, PhysicsWorld::kNone, Box(1, 1, 1), At(0, 0, 0), true);
    Id body = AddBody(w, At(1.4f, 1.4f, 0), true);
    Id col = AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false); // 0.57 from the corner
    std::string phases;
    const float radii[] = {0.5f, 0.5f, 0.7f, 0.7f, 0.5f, 0.5f};
    for (float r : radii) {
        // Set in every step even when the radius is the same, so the S in the fourth step also
        // shows that setting an equal shape does not restart the pair.
        w.SetColliderShape(col, Sphere(r));
        w.Step(kDt);
        phases += Phases(w.TriggerEvents()) + ".";
    }
    // A dot closes each step. Centre and corner are sqrt(2 * 0.4 * 0.4) = 0.57 apart, so radius
    // 0.5 misses and 0.7 overlaps: two silent steps, E, S, then X when the sphere shrinks and one
    // more silent step.
    EXPECT_EQ(phases, "..E.S.X..");
    w.SetColliderShape(zone, Box(1.2f, 1.2f, 1));
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "E");
}

// Which overlapping pairs raise which events: dynamic / kinematic / static x solid / trigger.
TEST(PhysicsWorld, EventMatrix) {
    enum Kind { Dynamic, Kinematic, Static };
    struct Side {
        Kind kind;
        bool trigger;
    };
    // The rows follow two rules. A pair with a trigger raises trigger events unless both sides are
    // static; a pair of solids raises collision events only if at least one is dynamic.
    struct Case {
        Side a, b;
        bool triggerEvents, collisionEvents;
    } cases[] = {
        {{Dynamic, false}, {Dynamic, false}, false, true},
        {{Dynamic, false}, {Kinematic, false}, false, true},
        {{Dynamic, false}, {Static, false}, false, true},
        {{Kinematic, false}, {Kinematic, false}, false, false},
        {{Kinematic, false}, {Static, false}, false, false},
        {{Static, false}, {Static, false}, false, false},
        {{Dynamic, true}, {Dynamic, false}, true, false},
        {{Dynamic, true}, {Kinematic, false}, true, false},
        {{Dynamic, true}, {Static, false}, true, false},
        {{Kinematic, true}, {Kinematic, false}, true, false},
        {{Kinematic, true}, {Static, false}, true, false},
        {{Static, true}, {Dynamic, false}, true, false},
        {{Static, true}, {Kinematic, false}, true, false},
        {{Static, true}, {Static, false}, false, false},
        {{Static, true}, {Static, true}, false, false},
        {{Kinematic, true}, {Static, true}, true, false},
        {{Dynamic, true}, {Kinematic, true}, true, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        // A static collider has no body and takes x in its own pose; otherwise the body takes x
        // and the collider sits at its origin. Either way the box ends up centred at x.
        auto make = [&](const Side& s, float x) {
            Id body =
                s.kind == Static ? PhysicsWorld::kNone : AddBody(w, At(x, 0, 0), s.kind == Kinematic, false);
            return AddCollider(w, body, Box(0.5f, 0.5f, 0.5f),
                               body == PhysicsWorld::kNone ? At(x, 0, 0) : At(0, 0, 0), s.trigger);
        };
        make(c.a, 0.0f);
        // Boxes of half width 0.5 at 0 and 0.8 overlap by 0.2 from the start, so one step is
        // enough for an Enter.
        make(c.b, 0.8f);
        w.Step(kDt);
        std::string label = std::to_string(c.a.kind) + (c.a.trigger ? "t" : "s") + "-" +
                            std::to_string(c.b.kind) + (c.b.trigger ? "t" : "s");
        EXPECT_EQ(Phases(w.TriggerEvents()), c.triggerEvents ? "E" : "") << label;
        EXPECT_EQ(Phases(w.CollisionEvents()), c.collisionEvents ? "E" : "") << label;
    }
}

TEST(PhysicsWorld, LayerMatrixFiltersPairsAndRays) {
    PhysicsWorld w;
    w.SetLayerCollision(3, 5, false);
    EXPECT_FALSE(w.LayerCollision(5, 3));
    EXPECT_TRUE(w.LayerCollision(3, 3));
    AddCollider(w, PhysicsWorld::kNone, Box(1, 1, 1), At(0, 0, 0), true, 5);
    Id body = AddBody(w, At(0, 0, 0), true);
    AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false, 3);
    w.Step(kDt);
    EXPECT_TRUE(w.TriggerEvents().empty());
    // Nothing moves between the two steps, so the changed filter must be applied to a pair that
    // already overlaps.
    w.SetLayerCollision(3, 5, true);
    w.Step(kDt);
    EXPECT_EQ(Phases(w.TriggerEvents()), "E");
}

TEST(PhysicsWorld, CompoundBodyReportsTheTouchingChild) {
    PhysicsWorld w;
    Id zone = AddCollider(w, PhysicsWorld::kNone, Box(0.5f, 0.5f, 0.5f), At(3, 0, 0), true);
    Id body = AddBody(w, At(0, 0, 0), true);
    AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false);
    // The tip spans x 2.35 to 2.85 and meets the zone's face at 2.5, while the sphere ends at 0.5;
    // the event must name the tip, not the body or its other part.
    Id tip = AddCollider(w, body, Box(0.25f, 0.25f, 0.25f), At(2.6f, 0, 0), false);
    w.Step(kDt);
    ASSERT_EQ(Phases(w.TriggerEvents()), "E");
    EXPECT_EQ(w.TriggerEvents()[0].a, std::min(zone, tip));
    EXPECT_EQ(w.TriggerEvents()[0].b, std::max(zone, tip));
    // The body origin stays where it was put, whatever its centre of mass.
    EXPECT_NEAR(w.BodyPose(body).getOrigin().x(), 0.0f, 1e-5f);
}

TEST(PhysicsWorld, TriggerBelowBodyFollowsIt) {
    PhysicsWorld w;
    Id wall = AddCollider(w, PhysicsWorld::kNone, Box(0.5f, 5, 5), At(5, 0, 0), false);
    Id body = AddBody(w, At(0, 0, 0), false, false);
    AddCollider(w, body, Sphere(0.5f), At(0, 0, 0), false);
    Id zone = AddCollider(w, body, Box(0.5f, 0.5f, 0.5f), At(2, 0, 0), true);
    w.SetVelocity(body, btVector3(10, 0, 0));
    bool entered = false;
    // At 10 per second the body moves 0.2 a step and reaches x 2 in ten. The loop ends on the
    // first Enter, so the position read below is about one step from the meeting at most, which
    // the 0.25 allows.
    for (int i = 0; i < 10 && !entered; ++i) {
        w.Step(kDt);
        for (const auto& e : w.TriggerEvents())
            if (e.phase == Phase::Enter && e.a == std::min(zone, wall) && e.b == std::max(zone, wall))
                entered = true;
    }
    EXPECT_TRUE(entered);
    // The zone reached the wall (x 4.5) about when the body centre passed x 2.
    EXPECT_NEAR(w.BodyPose(body).getOrigin().x(), 2.0f, 0.25f);
}

TEST(PhysicsWorld, RaycastsHonourTriggersAndMasks) {
    PhysicsWorld w;
    Id zone = AddCollider(w, PhysicsWorld::kNone, Box(0.5f, 0.5f, 0.5f), At(0, 0, 2), true, 0);
    Id wall = AddCollider(w, PhysicsWorld::kNone, Box(0.5f, 0.5f, 0.5f), At(0, 0, 5), false, 4);
    Id body = AddBody(w, At(0, 0, 8), false, false);
    AddCollider(w, body, Sphere(0.25f), At(0, 0, 0), false, 1);
    // Along z the near surfaces lie at 1.5 (zone), 4.5 (wall), 7.75 (sphere) and 9.5 (this box). A
    // ray coming back from z 20 meets this box first, at 10.5.
    Id far = AddCollider(w, body, Box(0.5f, 0.5f, 0.5f), At(0, 0, 2), false, 1);
    PhysicsWorld::RayHit hit;
    ASSERT_TRUE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, ~0u, true, hit));
    EXPECT_EQ(hit.collider, zone);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z(), 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z(), -1.0f, 1e-4f);
    ASSERT_TRUE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, ~0u, false, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 4.4f, ~0u, false, hit));
    // Mask: only layer 1 (the body's children); the compound child hit is named.
    ASSERT_TRUE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, 1u << 1, true, hit));
    EXPECT_NEAR(hit.distance, 7.75f, 1e-4f);
    ASSERT_TRUE(w.Raycast(btVector3(0, 0, 20), btVector3(0, 0, -1), 100, 1u << 1, true, hit));
    EXPECT_EQ(hit.collider, far);
    EXPECT_FALSE(w.Raycast(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, 1u << 7, true, hit));

    std::vector<PhysicsWorld::RayHit> hits;
    w.RaycastAll(btVector3(0, 0, 0), btVector3(0, 0, 2), 100, ~0u, true, hits);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_EQ(hits[1].collider, wall);
    EXPECT_EQ(hits[3].collider, far);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    // The vector still holds four hits; finding three afterwards means that the call replaces its
    // contents and leaves out just the trigger.
    w.RaycastAll(btVector3(0, 0, 0), btVector3(0, 0, 1), 100, ~0u, false, hits);
    EXPECT_EQ(hits.size(), 3u);
}
