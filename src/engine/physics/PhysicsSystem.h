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
class PhysicsSystem {
public:
    // The current engine's system, made by its state store.
    static PhysicsSystem& Get();
    PhysicsSystem();

    PhysicsWorld& World() { return *m_world; }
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
        ++m_bodyEpoch;
        m_orderDirty = true;
        m_jointsDirty = true;
    }
    // Queue for the next sync (ignored unless registered).
    void Queue(Collider& c) noexcept;
    void Queue(RigidBody& b) noexcept;
    void JointsChanged() noexcept { m_jointsDirty = true; }
    std::uint64_t BodyEpoch() const noexcept { return m_bodyEpoch; }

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

    std::unique_ptr<PhysicsWorld> m_world;
    std::vector<Collider*> m_colliders;
    std::vector<RigidBody*> m_bodies;
    std::vector<Joint*> m_joints;
    std::vector<RigidBody*> m_writeOrder; // bodies, parents before children
    std::uint64_t m_bodyEpoch = 1;
    std::uint64_t m_syncedEpoch = 0; // body set version of the last full sync
    bool m_orderDirty = true;
    bool m_jointsDirty = true;
    std::vector<Collider*> m_dirtyColliders; // null: dequeued
    std::vector<RigidBody*> m_dirtyBodies;
    std::vector<Transform*> m_changed;
    std::vector<void*> m_users;
    std::vector<Ref<Behaviour>> m_receivers;
    Collision m_collision;
    std::vector<PhysicsWorld::RayHit> m_rayHits;
};

} // namespace engine
