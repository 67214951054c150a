#pragma once

#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/OverlapCache.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The Bullet side of physics, free of scene objects: bodies, colliders and joints are slots
// addressed by ids (generation << 32 | slot) with a generation per slot, so an id never names
// another object later.
// After each Step() it holds the trigger and collision events of that step, already diffed
// against the previous step and filtered by the event rules; the component layer delivers them.
//
// A body is one btRigidBody: its only solid collider's shape, or a compound of its solid colliders.
// Static solid colliders and every trigger are collision objects of their own: Bullet's
// no-response flag is per object, so a trigger below a body follows the body each step instead
// of being a child. Layers filter per pair of colliders, also between the parts of compounds.
// Kinematic bodies sleep while nobody moves them; pairs of solids where neither side is a
// dynamic body never reach the narrow phase (they raise no events).
//
// Its sources by concern: PhysicsWorld.cpp (the world, lookup, settings), .Bodies.cpp,
// .Colliders.cpp (shapes and colliders), .Joints.cpp, .Events.cpp (the step, contact and
// trigger events) and .Queries.cpp (ray and capsule casts; RayShapes.h has the shapes' ray
// tests); PhysicsWorld.Internal.h holds what they share.
class PhysicsWorld {
public:
    using Id = std::uint64_t;
    static constexpr Id kNone = ~Id{0};
    static constexpr int kLayerCount = 32;

    enum class ShapeType { Box, Sphere, Capsule };
    // Dimensions already scaled to world size.
    struct Shape {
        ShapeType type = ShapeType::Box;
        btVector3 halfExtents{0.5f, 0.5f, 0.5f}; // box
        float radius = 0.5f;                     // sphere, capsule
        float height = 2.0f;                     // capsule: total length along its axis, caps included
        int axis = 1;                            // capsule: 0 x, 1 y, 2 z
    };

    struct ColliderDesc {
        Shape shape;
        bool trigger = false;
        int layer = 0;
        Id body = kNone; // kNone: a static collider
        // Pose relative to the body's origin, or the world pose of a static collider.
        btTransform pose = btTransform::getIdentity();
        float friction = 0.6f;
        float restitution = 0.0f;
        void* user = nullptr;
    };

    struct BodyDesc {
        bool kinematic = false;
        float mass = 1.0f;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        bool useGravity = true;
        int constraints = RigidBodyConstraints::None;
        void* user = nullptr;
    };

    enum class Phase { Enter, Stay, Exit };

    struct Contact {
        btVector3 point;
        btVector3 normal; // points from b towards a (the event's collider order)
        float separation;
    };

    // One event of the last step. a < b by id; for collision events contacts[begin, begin + count)
    // and the pre-step linear velocities of both sides (zero for a static collider).
    struct Event {
        Phase phase;
        Id a;
        Id b;
        std::uint32_t contactBegin = 0;
        std::uint32_t contactCount = 0;
        btVector3 velocityA{0, 0, 0};
        btVector3 velocityB{0, 0, 0};
    };

    struct RayHit {
        Id collider = kNone;
        btVector3 point{0, 0, 0};
        btVector3 normal{0, 0, 0};
        float distance = 0.0f;
    };

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- world settings
    void SetGravity(const btVector3& gravity);
    btVector3 Gravity() const { return gravity_; }
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayerCollision(int layerA, int layerB) const;

    // --- bodies
    Id AddBody(const BodyDesc& desc, const btTransform& origin);
    // Also removes the body's colliders (their ids turn invalid; no exit events).
    void RemoveBody(Id body);
    // Appends the user pointers of the body's colliders (solids, then triggers).
    void ColliderUsersOf(Id body, std::vector<void*>& out) const;
    bool IsBody(Id body) const;
    void* BodyUser(Id body) const;
    void SetKinematic(Id body, bool kinematic);
    bool IsKinematic(Id body) const;
    void SetMass(Id body, float mass);
    void SetDrag(Id body, float drag);
    void SetAngularDrag(Id body, float angularDrag);
    void SetUseGravity(Id body, bool useGravity);
    void SetConstraints(Id body, int flags);
    // Teleport: no velocity is derived from the jump.
    void SetBodyPose(Id body, const btTransform& origin);
    // Kinematic bodies: reach this pose during the next step, pushing what is in the way.
    void MoveBody(Id body, const btTransform& origin);
    btTransform BodyPose(Id body) const;
    btVector3 Velocity(Id body) const;
    void SetVelocity(Id body, const btVector3& velocity);
    btVector3 AngularVelocity(Id body) const;
    void SetAngularVelocity(Id body, const btVector3& velocity);
    void AddForce(Id body, const btVector3& force, ForceMode mode);
    void AddTorque(Id body, const btVector3& torque, ForceMode mode);
    bool IsSleeping(Id body) const;
    void WakeUp(Id body);
    btRigidBody* BulletBody(Id body) const;

    // --- colliders
    Id AddCollider(const ColliderDesc& desc);
    void RemoveCollider(Id collider);
    bool IsCollider(Id collider) const;
    void* ColliderUser(Id collider) const;
    Id ColliderBody(Id collider) const;
    bool IsTrigger(Id collider) const;
    // Same frame as ColliderDesc::pose. A body's part moves within the body (its contacts stay).
    void SetColliderPose(Id collider, const btTransform& pose);
    // Between these, the parts moved of one body are placed in it once, at the end (a stack of
    // parts that all move in a frame would otherwise rebuild the body's layout once per part).
    void BeginPartMoves();
    void EndPartMoves();
    void SetColliderShape(Id collider, const Shape& shape);
    void SetColliderLayer(Id collider, int layer);
    void SetColliderMaterial(Id collider, float friction, float restitution);

    // --- joints: a ball-and-socket with cone and twist limits between two bodies. Frames are
    // relative to each body's origin; their x axis is the twist axis. Angles in radians. The
    // joint goes when either body does; the two bodies stop colliding with each other.
    struct JointDesc {
        Id bodyA = kNone;
        Id bodyB = kNone;
        btTransform frameA = btTransform::getIdentity();
        btTransform frameB = btTransform::getIdentity();
        float swing1 = 0.785398f;
        float swing2 = 0.785398f;
        float twist = 0.785398f;
    };
    Id AddJoint(const JointDesc& desc);
    void RemoveJoint(Id joint);
    bool IsJoint(Id joint) const;

    // --- simulation
    void Step(float dt);
    const std::vector<Event>& TriggerEvents() const { return triggerEvents_; }
    const std::vector<Event>& CollisionEvents() const { return collisionEvents_; }
    const std::vector<Contact>& Contacts() const { return contacts_; }

    // --- queries (triggers are hit unless hitTriggers is false). Rays meet the exact shapes; a ray
    // that starts inside a collider does not hit that collider.
    bool Raycast(const btVector3& origin, const btVector3& direction, float maxDistance,
                 std::uint32_t layerMask, bool hitTriggers, RayHit& hit);
    // All hits, nearest first; `hits` is cleared first.
    void RaycastAll(const btVector3& origin, const btVector3& direction, float maxDistance,
                    std::uint32_t layerMask, bool hitTriggers, std::vector<RayHit>& hits);
    // Every collider a capsule (sphere centres a and b, radius) touches when swept along
    // `direction` for up to maxDistance, nearest first; `distance` is how far it travels before
    // touching, `normal` points from the collider towards the capsule. `hits` is cleared first.
    void CapsuleCastAll(const btVector3& a, const btVector3& b, float radius, const btVector3& direction,
                        float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                        std::vector<RayHit>& hits);
    // The collider hit by a ray result of Bullet (object plus compound child index).
    Id ColliderOf(const btCollisionObject* object, int childIndex) const;

    std::size_t BodyCount() const { return bodyCount_; }
    std::size_t ColliderCount() const { return colliderCount_; }

private:
    struct Body;
    struct Collider;
    struct Joint;
    struct RawContact;
    class Dispatcher;
    class PairFilter;
    class World;
    // A pair of collider ids, smaller first.
    struct PairKey {
        Id a, b;
        PairKey(Id x, Id y) : a(x < y ? x : y), b(x < y ? y : x) {}
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
    };
    struct PairEntry {
        PairKey key;
        std::uint32_t contactBegin;
        std::uint32_t contactCount;
    };
    static bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b);
    void NearestRayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb);
    void PlaceBodyShapes(Body& body, const btTransform& origin);

    Body* FindBody(Id id);
    const Body* FindBody(Id id) const;
    Collider* FindCollider(Id id);
    const Collider* FindCollider(Id id) const;
    void RebuildBody(Body& body);
    void ReaddBody(Body& body);
    void ApplyMassProps(Body& body);
    void ApplyFactors(Body& body);
    void BodyFilter(const Body& body, std::uint32_t& group, std::uint32_t& mask) const;
    void UpdateFilter(Body& body);
    void MakeOwnObject(Collider& c);
    void DropOwnObject(Collider& c);
    void PlaceAttachedTriggers();
    // Wakes dynamic bodies whose bounds meet [min, max]: Bullet does not wake sleepers when what
    // they rest on moves or goes away.
    void WakeInBox(btVector3 min, btVector3 max);
    void WakeAround(const btCollisionObject& object);
    void RefreshJointFrames(const Body& body);
    void DropJointsOf(Id body);
    std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) const;
    btTransform OwnObjectPose(const Collider& c) const;
    void CollectTriggerPairs();
    // TestOverlap through the last step's answers (see OverlapCache).
    bool Overlaps(const Collider& trigger, const btTransform& triggerPose, const Collider& other,
                  const btTransform& otherPose);
    void CollectCollisionPairs();
    // An own collider object or a body of a single collider: every point names the same collider.
    bool OneShape(const btCollisionObject* o) const;
    void Diff(std::vector<PairEntry>& previous, std::vector<PairEntry>& current, std::vector<Event>& out,
              bool collision);
    static bool TestOverlap(const btCollisionShape* shapeA, const btTransform& poseA,
                            const btCollisionShape* shapeB, const btTransform& poseB);
    bool RayAccepts(const Collider& c, std::uint32_t layerMask, bool hitTriggers) const;
    btVector3 SideVelocity(const Collider& c) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    btVector3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, kLayerCount> layerMasks_;
    float lastDt_ = 0.02f;

    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::uint32_t> freeBodies_, bodyGenerations_;
    std::vector<std::unique_ptr<Collider>> colliders_;
    std::vector<std::uint32_t> freeColliders_, colliderGenerations_;
    std::vector<std::unique_ptr<Joint>> joints_;
    std::vector<std::uint32_t> freeJoints_, jointGenerations_;
    std::size_t triggerCount_ = 0;
    std::size_t bodyCount_ = 0;
    std::size_t colliderCount_ = 0;

    std::vector<RawContact> raw_;
    std::vector<PairEntry> prevTriggers_, curTriggers_, prevCollisions_, curCollisions_;
    std::vector<Contact> contacts_;
    std::vector<Event> triggerEvents_, collisionEvents_;
    std::vector<const btDbvtNode*> rayStack_;
    OverlapCache overlaps_;
    bool batchingParts_ = false;
    std::vector<Id> movedBodies_; // bodies with parts moved while batching
    std::uint64_t shapeSerials_ = 0;
};

} // namespace engine
