#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class Joint;
class RigidBody;
class SceneObject;
class Transform;

// Internal: ties the live colliders and rigid bodies to the Bullet-side world. Bodies enter the
// world as soon as they are live (so forces and velocities work at once); colliders, their
// owners, poses and shapes are brought up to date lazily, before each step and each query, and
// only those that changed: their transforms are watched (Transform's change feed), their
// setters queue them. A change of the set of bodies or of the hierarchy above one syncs all.
// Its sources: PhysicsSystem.cpp (registration, sync, the step), .Events.cpp (delivery of
// contact and trigger events to behaviours) and .Queries.cpp (ray and capsule casts).
class PhysicsSystem {
public:
    // The current engine's system, made by its state store.
    static PhysicsSystem& Get();
    PhysicsSystem();

    PhysicsWorld& World() { return *world_; }
    // A fresh world; every live collider and body enters it again.
    void Reset();

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(RigidBody& b);
    void Unregister(RigidBody& b);
    void Register(Joint& j);
    void Unregister(Joint& j);
    // The set of bodies or the hierarchy above them changed: colliders look up their owner again.
    void BodiesChanged() noexcept {
        ++bodyEpoch_;
        orderDirty_ = true;
        jointsDirty_ = true;
    }
    // Queue for the next sync (ignored unless registered).
    void Queue(Collider& c) noexcept;
    void Queue(RigidBody& b) noexcept;
    void JointsChanged() noexcept { jointsDirty_ = true; }
    std::uint64_t BodyEpoch() const noexcept { return bodyEpoch_; }

    // Nearest live rigid body on the collider's object or above it.
    static RigidBody* FindOwner(const Collider& c);

    // Pushes transform writes and changed colliders into the world.
    void Sync();
    // One fixed step: sync, step, write dynamic poses back, deliver trigger then collision events.
    void Step(float dt);

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                 bool hitTriggers, RaycastHit& hit);
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, std::uint32_t mask,
                    bool hitTriggers, std::vector<RaycastHit>& hits);
    void CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
                        float maxDistance, std::uint32_t mask, bool hitTriggers,
                        std::vector<RaycastHit>& hits);

private:
    void AddToWorld(RigidBody& b);
    void FullSync();
    void SyncBody(RigidBody& b);
    void SyncJoints();
    void Dequeue(Collider& c) noexcept;
    void Dequeue(RigidBody& b) noexcept;
    void ClearQueues() noexcept;
    template <class T> static void CompactQueue(std::vector<T*>& list, std::size_t registered);
    void SyncCollider(Collider& c);
    void AddColliderToWorld(Collider& c, RigidBody* owner);
    void SyncJoint(Joint& j);
    void WriteBack();
    void DeliverTrigger(const PhysicsWorld::Event& e);
    void DeliverCollision(const PhysicsWorld::Event& e);
    // Calls `fn` on every behaviour of `obj` while both colliders of the event stay in physics.
    template <class Fn>
    bool SendToBehaviours(SceneObject& obj, const PhysicsWorld::Event& e, bool trigger, Fn&& fn);
    RaycastHit ToHit(const PhysicsWorld::RayHit& h) const;

    std::unique_ptr<PhysicsWorld> world_;
    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<RigidBody*> writeOrder_; // bodies, parents before children
    std::uint64_t bodyEpoch_ = 1;
    std::uint64_t syncedEpoch_ = 0; // body set version of the last full sync
    bool orderDirty_ = true;
    bool jointsDirty_ = true;
    std::vector<Collider*> dirtyColliders_; // null: dequeued
    std::vector<RigidBody*> dirtyBodies_;
    std::vector<Transform*> changed_;
    std::vector<void*> users_;
    std::vector<Ref<Behaviour>> receivers_;
    Collision collision_;
    std::vector<PhysicsWorld::RayHit> rayHits_;
};

} // namespace engine
