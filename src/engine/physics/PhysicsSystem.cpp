#include "engine/physics/PhysicsSystem.h"
#include "engine/core/EngineState.h"
#include "engine/core/Guarded.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

namespace {

using Id = PhysicsWorld::Id;

btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q).normalized(), ToBt(p));
}

bool Exact(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Exact(const Quaternion& q, const float (&c)[4]) {
    return q.x == c[0] && q.y == c[1] && q.z == c[2] && q.w == c[3];
}
bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) <= 1e-5f && std::abs(a.y - b.y) <= 1e-5f && std::abs(a.z - b.z) <= 1e-5f;
}
bool Near(const Quaternion& q, const float (&c)[4]) {
    return std::abs(q.x - c[0]) <= 1e-6f && std::abs(q.y - c[1]) <= 1e-6f && std::abs(q.z - c[2]) <= 1e-6f &&
           std::abs(q.w - c[3]) <= 1e-6f;
}
void Store(const Quaternion& q, float (&c)[4]) {
    c[0] = q.x;
    c[1] = q.y;
    c[2] = q.z;
    c[3] = q.w;
}
Vector3 Abs(const Vector3& v) {
    return Vector3(std::abs(v.x), std::abs(v.y), std::abs(v.z));
}

PhysicsWorld::Shape ToWorldShape(const PhysicsShape& s) {
    PhysicsWorld::Shape w;
    w.type = s.type == PhysicsShape::Type::Box      ? PhysicsWorld::ShapeType::Box
             : s.type == PhysicsShape::Type::Sphere ? PhysicsWorld::ShapeType::Sphere
                                                    : PhysicsWorld::ShapeType::Capsule;
    w.halfExtents = ToBt(s.halfExtents);
    w.radius = s.radius;
    w.height = s.height;
    w.axis = s.axis;
    return w;
}

// The collider's pose in the frame the world keeps it in: the world for a static collider, the
// owner's unscaled frame for a body's collider.
void ColliderPose(const Collider& c, const RigidBody* owner, const Vector3& scale, Vector3& pos,
                  Quaternion& rot) {
    const Transform& t = c.GetTransform();
    const Vector3 offset = Vector3::Scale(c.Center(), scale);
    if (!owner) {
        rot = t.Rotation();
        pos = t.Position() + rot * offset;
    } else if (&owner->GetSceneObject() == &c.GetSceneObject()) {
        rot = Quaternion::Identity();
        pos = offset;
    } else {
        const Transform& bt = owner->GetTransform();
        const Quaternion inv = Quaternion::Inverse(bt.Rotation());
        const Quaternion r = t.Rotation();
        rot = inv * r;
        pos = inv * (t.Position() + r * offset - bt.Position());
    }
}

// The behaviour that takes such events, or null.
Behaviour* Receiver(Component* c, bool trigger) {
    if (c->GetKind() != Component::Kind::Behaviour) return nullptr;
    auto* b = static_cast<Behaviour*>(c);
    return (trigger ? b->WantsTriggerEvents() : b->WantsCollisionEvents()) ? b : nullptr;
}

bool AnyReceiver(const SceneObject& o, bool trigger) {
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (Receiver(o.ComponentAt(i), trigger)) return true;
    return false;
}

int Depth(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

} // namespace

PhysicsSystem& PhysicsSystem::Get() {
    return EngineState::Get<PhysicsSystem>();
}

PhysicsSystem::PhysicsSystem() : m_world(std::make_unique<PhysicsWorld>()) {}

void PhysicsSystem::Reset() {
    for (Collider* c : m_colliders) c->worldId_ = PhysicsWorld::kNone;
    for (RigidBody* b : m_bodies) b->worldId_ = PhysicsWorld::kNone;
    for (Joint* j : m_joints) j->worldId_ = PhysicsWorld::kNone;
    m_world = std::make_unique<PhysicsWorld>();
    for (RigidBody* b : m_bodies) AddToWorld(*b);
    BodiesChanged();
}

// ---------------------------------------------------------------------------------------------
// what to sync

// Without a sync for a while (paused), queued-then-removed entries leave holes: drop them before
// the list grows past twice what it holds.
template <class T> void PhysicsSystem::CompactQueue(std::vector<T*>& list, std::size_t registered) {
    if (list.size() <= 64 || list.size() <= 2 * registered) return;
    std::size_t keep = 0;
    for (T* x : list)
        if (x) {
            x->dirtySlot_ = static_cast<std::int32_t>(keep);
            list[keep++] = x;
        }
    list.resize(keep);
}

void PhysicsSystem::Queue(Collider& c) noexcept {
    if (c.registryIndex_ == static_cast<std::size_t>(-1) || c.dirtySlot_ >= 0) return;
    CompactQueue(m_dirtyColliders, m_colliders.size());
    c.dirtySlot_ = static_cast<std::int32_t>(m_dirtyColliders.size());
    m_dirtyColliders.push_back(&c);
}

void PhysicsSystem::Queue(RigidBody& b) noexcept {
    if (b.registryIndex_ == static_cast<std::size_t>(-1) || b.dirtySlot_ >= 0) return;
    CompactQueue(m_dirtyBodies, m_bodies.size());
    b.dirtySlot_ = static_cast<std::int32_t>(m_dirtyBodies.size());
    m_dirtyBodies.push_back(&b);
}

void PhysicsSystem::Dequeue(Collider& c) noexcept {
    if (c.dirtySlot_ < 0) return;
    m_dirtyColliders[static_cast<std::size_t>(c.dirtySlot_)] = nullptr;
    c.dirtySlot_ = -1;
}

void PhysicsSystem::Dequeue(RigidBody& b) noexcept {
    if (b.dirtySlot_ < 0) return;
    m_dirtyBodies[static_cast<std::size_t>(b.dirtySlot_)] = nullptr;
    b.dirtySlot_ = -1;
}

void PhysicsSystem::ClearQueues() noexcept {
    for (Collider* c : m_dirtyColliders)
        if (c) c->dirtySlot_ = -1;
    for (RigidBody* b : m_dirtyBodies)
        if (b) b->dirtySlot_ = -1;
    m_dirtyColliders.clear();
    m_dirtyBodies.clear();
}

// ---------------------------------------------------------------------------------------------
// registration

void PhysicsSystem::Register(Collider& c) {
    if (c.registryIndex_ != static_cast<std::size_t>(-1)) return;
    c.registryIndex_ = m_colliders.size();
    m_colliders.push_back(&c);
    c.worldId_ = PhysicsWorld::kNone;
    c.owner_ = nullptr;
    c.ownerEpoch_ = 0;
    c.GetTransform().Watch();
    Queue(c);
}

void PhysicsSystem::Unregister(Collider& c) {
    if (c.registryIndex_ == static_cast<std::size_t>(-1)) return;
    Dequeue(c);
    c.GetTransform().Unwatch();
    m_world->RemoveCollider(c.worldId_);
    c.worldId_ = PhysicsWorld::kNone;
    c.owner_ = nullptr;
    Collider* last = m_colliders.back();
    m_colliders[c.registryIndex_] = last;
    last->registryIndex_ = c.registryIndex_;
    m_colliders.pop_back();
    c.registryIndex_ = static_cast<std::size_t>(-1);
}

void PhysicsSystem::Register(RigidBody& b) {
    if (b.registryIndex_ != static_cast<std::size_t>(-1)) return;
    b.registryIndex_ = m_bodies.size();
    m_bodies.push_back(&b);
    AddToWorld(b);
    b.GetTransform().Watch();
    BodiesChanged();
}

void PhysicsSystem::Unregister(RigidBody& b) {
    if (b.registryIndex_ == static_cast<std::size_t>(-1)) return;
    // Its colliders leave with it (no exit events) and come back under their new owner; their
    // ids die with the body.
    m_users.clear();
    m_world->ColliderUsersOf(b.worldId_, m_users);
    for (void* u : m_users) static_cast<Collider*>(u)->worldId_ = PhysicsWorld::kNone;
    Dequeue(b);
    b.GetTransform().Unwatch();
    m_world->RemoveBody(b.worldId_);
    b.worldId_ = PhysicsWorld::kNone;
    RigidBody* last = m_bodies.back();
    m_bodies[b.registryIndex_] = last;
    last->registryIndex_ = b.registryIndex_;
    m_bodies.pop_back();
    b.registryIndex_ = static_cast<std::size_t>(-1);
    BodiesChanged();
}

void PhysicsSystem::Register(Joint& j) {
    if (j.registryIndex_ != static_cast<std::size_t>(-1)) return;
    j.registryIndex_ = m_joints.size();
    m_joints.push_back(&j);
    j.worldId_ = PhysicsWorld::kNone;
    j.dirty_ = true;
    // Its bodies may be in the world already: look at the joints again at the next sync.
    m_jointsDirty = true;
}

void PhysicsSystem::Unregister(Joint& j) {
    if (j.registryIndex_ == static_cast<std::size_t>(-1)) return;
    m_world->RemoveJoint(j.worldId_);
    j.worldId_ = PhysicsWorld::kNone;
    Joint* last = m_joints.back();
    m_joints[j.registryIndex_] = last;
    last->registryIndex_ = j.registryIndex_;
    m_joints.pop_back();
    j.registryIndex_ = static_cast<std::size_t>(-1);
}

void PhysicsSystem::AddToWorld(RigidBody& b) {
    PhysicsWorld::BodyDesc d;
    d.kinematic = b.isKinematic_;
    d.mass = b.mass_;
    d.drag = b.drag_;
    d.angularDrag = b.angularDrag_;
    d.useGravity = b.useGravity_;
    d.constraints = b.constraints_;
    d.user = &b;
    const Transform& t = b.GetTransform();
    b.cachedPosition_ = t.Position();
    const Quaternion q = t.Rotation();
    Store(q, b.cachedRotation_);
    b.worldId_ = m_world->AddBody(d, Pose(b.cachedPosition_, q));
    b.poseFromBody_ = false;
}

RigidBody* PhysicsSystem::FindOwner(const Collider& c) {
    for (const SceneObject* o = &c.GetSceneObject(); o; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* comp = o->ComponentAt(i);
            if (comp->GetKind() != Component::Kind::RigidBody) continue;
            auto* rb = static_cast<RigidBody*>(comp);
            if (rb->IsLive()) return rb;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// sync

void PhysicsSystem::AddColliderToWorld(Collider& c, RigidBody* owner) {
    if (owner && !m_world->IsBody(owner->worldId_)) AddToWorld(*owner);
    const Transform& t = c.GetTransform();
    const Vector3 scale = t.LossyScale();
    PhysicsShape shape;
    c.BuildShape(Abs(scale), shape);
    Vector3 pos;
    Quaternion rot;
    ColliderPose(c, owner, scale, pos, rot);

    PhysicsWorld::ColliderDesc d;
    d.shape = ToWorldShape(shape);
    d.trigger = c.isTrigger_;
    d.layer = c.GetSceneObject().Layer();
    d.body = owner ? owner->worldId_ : PhysicsWorld::kNone;
    d.pose = Pose(pos, rot);
    d.friction = c.friction_;
    d.restitution = c.bounciness_;
    d.user = &c;
    c.worldId_ = m_world->AddCollider(d);
    c.owner_ = owner;
    c.registeredLayer_ = d.layer;
    c.cachedScale_ = scale;
    c.cachedPosition_ = pos;
    Store(rot, c.cachedRotation_);
    c.shapeDirty_ = c.structureDirty_ = c.materialDirty_ = false;
}

void PhysicsSystem::SyncCollider(Collider& c) {
    bool inWorld = m_world->IsCollider(c.worldId_);
    if (c.ownerEpoch_ != m_bodyEpoch) {
        RigidBody* found = FindOwner(c);
        c.ownerEpoch_ = m_bodyEpoch;
        if (inWorld && found != c.owner_) {
            m_world->RemoveCollider(c.worldId_);
            inWorld = false;
        }
        c.owner_ = found;
    }
    if (inWorld && c.structureDirty_) {
        m_world->RemoveCollider(c.worldId_);
        inWorld = false;
    }
    if (!inWorld) {
        AddColliderToWorld(c, c.owner_);
        return;
    }
    const Id id = c.worldId_;
    const int layer = c.GetSceneObject().Layer();
    if (layer != c.registeredLayer_) {
        m_world->SetColliderLayer(id, layer);
        c.registeredLayer_ = layer;
    }
    if (c.materialDirty_) {
        m_world->SetColliderMaterial(id, c.friction_, c.bounciness_);
        c.materialDirty_ = false;
    }
    const Vector3 scale = c.GetTransform().LossyScale();
    const bool reshaped = c.shapeDirty_ || !Exact(scale, c.cachedScale_);
    if (reshaped) {
        PhysicsShape shape;
        c.BuildShape(Abs(scale), shape);
        m_world->SetColliderShape(id, ToWorldShape(shape));
        c.cachedScale_ = scale;
        c.shapeDirty_ = false;
    }
    Vector3 pos;
    Quaternion rot;
    ColliderPose(c, c.owner_, scale, pos, rot);
    // A static collider follows any write exactly; a body's part only real moves within the body
    // (the relative pose carries rounding noise as the body moves).
    const bool moved = c.owner_ ? !(Near(pos, c.cachedPosition_) && Near(rot, c.cachedRotation_))
                                : !(Exact(pos, c.cachedPosition_) && Exact(rot, c.cachedRotation_));
    if (reshaped || moved) {
        m_world->SetColliderPose(id, Pose(pos, rot));
        c.cachedPosition_ = pos;
        Store(rot, c.cachedRotation_);
    }
}

void PhysicsSystem::SyncBody(RigidBody& b) {
    if (!m_world->IsBody(b.worldId_)) {
        AddToWorld(b);
        BodiesChanged();
        return;
    }
    const Transform& t = b.GetTransform();
    const Vector3 p = t.Position();
    const Quaternion q = t.Rotation();
    if (!Exact(p, b.cachedPosition_) || !Exact(q, b.cachedRotation_)) {
        m_world->SetBodyPose(b.worldId_, Pose(p, q));
        b.cachedPosition_ = p;
        Store(q, b.cachedRotation_);
        b.poseFromBody_ = false;
    }
}

void PhysicsSystem::FullSync() {
    Transform::TakeChanged(m_changed);
    for (Transform* t : m_changed) t->LocalToWorldMatrix(); // read: the next change queues it again
    ClearQueues();
    for (int round = 0; round < 4 && m_syncedEpoch != m_bodyEpoch; ++round) {
        m_syncedEpoch = m_bodyEpoch;
        for (RigidBody* b : m_bodies) SyncBody(*b);
    }
    m_syncedEpoch = m_bodyEpoch;
    for (Collider* c : m_colliders) SyncCollider(*c);
    SyncJoints();
}

void PhysicsSystem::Sync() {
    if (m_syncedEpoch != m_bodyEpoch) return FullSync();
    if (m_dirtyBodies.empty() && m_dirtyColliders.empty() && !m_jointsDirty && !Transform::AnyChanged())
        return;
    Transform::TakeChanged(m_changed);
    for (Transform* t : m_changed) {
        t->LocalToWorldMatrix(); // read: the next change queues it again
        const SceneObject& o = t->GetSceneObject();
        for (std::size_t i = 1; i < o.ComponentCount(); ++i) {
            Component* comp = o.ComponentAt(i);
            if (comp->GetKind() == Component::Kind::Collider)
                Queue(*static_cast<Collider*>(comp));
            else if (comp->GetKind() == Component::Kind::RigidBody)
                Queue(*static_cast<RigidBody*>(comp));
        }
    }
    for (std::size_t i = 0; i < m_dirtyBodies.size(); ++i) {
        RigidBody* b = m_dirtyBodies[i];
        if (!b) continue;
        b->dirtySlot_ = -1;
        m_dirtyBodies[i] = nullptr;
        SyncBody(*b);
    }
    m_dirtyBodies.clear();
    if (m_syncedEpoch != m_bodyEpoch) return FullSync();
    for (std::size_t i = 0; i < m_dirtyColliders.size(); ++i) {
        Collider* c = m_dirtyColliders[i];
        if (!c) continue;
        c->dirtySlot_ = -1;
        m_dirtyColliders[i] = nullptr;
        SyncCollider(*c);
    }
    m_dirtyColliders.clear();
    if (m_jointsDirty) SyncJoints();
}

// Joints wait for both bodies; they are looked at again when bodies come or go or a setting changes.
void PhysicsSystem::SyncJoints() {
    m_jointsDirty = false;
    for (Joint* j : m_joints) SyncJoint(*j);
}

// A joint is made from the bodies' poses when both are in the world, and made again after a
// change of its settings or when either body came back into the world.
void PhysicsSystem::SyncJoint(Joint& j) {
    const bool exists = m_world->IsJoint(j.worldId_);
    if (exists && !j.dirty_) return;
    if (exists) m_world->RemoveJoint(j.worldId_);
    j.worldId_ = PhysicsWorld::kNone;
    RigidBody* self = j.GetSceneObject().GetComponent<RigidBody>();
    RigidBody* other = j.connected_.Get();
    if (!self || !other || self == other || !self->InWorld() || !other->InWorld()) return;
    j.dirty_ = false;

    const Transform& t = j.GetTransform();
    const Vector3 anchor = t.TransformPoint(j.anchor_);
    Vector3 x = t.TransformDirection(j.axis_).Normalized();
    Vector3 y = t.TransformDirection(j.swingAxis_);
    y = (y - x * Vector3::Dot(y, x)).Normalized();
    if (y.SqrMagnitude() < 0.5f)
        y = Vector3::Cross(x, std::abs(x.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
    const Vector3 z = Vector3::Cross(x, y);
    const btMatrix3x3 axes(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform world(axes, ToBt(anchor));
    auto frameIn = [&](const RigidBody& b) { return m_world->BodyPose(b.worldId_).inverse() * world; };

    PhysicsWorld::JointDesc d;
    d.bodyA = self->worldId_;
    d.bodyB = other->worldId_;
    d.frameA = frameIn(*self);
    d.frameB = frameIn(*other);
    const float toRad = 3.14159265f / 180.0f;
    d.swing1 = j.swing1_ * toRad;
    d.swing2 = j.swing2_ * toRad;
    d.twist = j.twist_ * toRad;
    j.worldId_ = m_world->AddJoint(d);
}

void PhysicsSystem::WriteBack() {
    if (m_orderDirty) {
        m_writeOrder = m_bodies;
        std::stable_sort(m_writeOrder.begin(), m_writeOrder.end(),
                         [](const RigidBody* a, const RigidBody* b) {
                             return Depth(a->GetSceneObject()) < Depth(b->GetSceneObject());
                         });
        m_orderDirty = false;
    }
    // Parents first: writing a parent moves its children's transforms, the children's own
    // writes then put them where their bodies are.
    for (RigidBody* b : m_writeOrder) {
        if (!b->poseFromBody_ && b->isKinematic_) continue;
        const Id id = b->worldId_;
        if (!m_world->IsBody(id)) continue;
        if (!b->poseFromBody_ && m_world->IsSleeping(id)) continue;
        const btTransform pose = m_world->BodyPose(id);
        b->GetTransform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->poseFromBody_ = true; // marks "written" for the cache pass below
    }
    for (RigidBody* b : m_writeOrder) {
        if (!b->poseFromBody_) continue;
        const Transform& t = b->GetTransform();
        b->cachedPosition_ = t.Position();
        Store(t.Rotation(), b->cachedRotation_);
        b->poseFromBody_ = false;
    }
}

void PhysicsSystem::Step(float dt) {
    Sync();
    m_world->Step(dt);
    WriteBack();
    const auto& triggers = m_world->TriggerEvents();
    for (std::size_t i = 0; i < triggers.size(); ++i) DeliverTrigger(triggers[i]);
    const auto& collisions = m_world->CollisionEvents();
    for (std::size_t i = 0; i < collisions.size(); ++i) DeliverCollision(collisions[i]);
}

// ---------------------------------------------------------------------------------------------
// events

template <class Fn>
bool PhysicsSystem::SendToBehaviours(SceneObject& obj, const PhysicsWorld::Event& e, bool trigger, Fn&& fn) {
    // Snapshot: callbacks may add or remove components. Nothing re-enters delivery, so one
    // scratch list serves every receiver. Only types that override such a callback are called.
    m_receivers.clear();
    for (std::size_t i = 0; i < obj.ComponentCount(); ++i)
        if (Behaviour* b = Receiver(obj.ComponentAt(i), trigger)) m_receivers.emplace_back(b);
    if (m_receivers.empty()) return m_world->IsCollider(e.a) && m_world->IsCollider(e.b);
    for (std::size_t i = 0; i < m_receivers.size(); ++i) {
        // A callback may have destroyed, deactivated or disabled either side.
        if (!m_world->IsCollider(e.a) || !m_world->IsCollider(e.b)) return false;
        Behaviour* b = m_receivers[i].Get();
        if (!b) continue;
        Guarded([&] { fn(*b); }, "unknown exception in a physics callback");
    }
    return m_world->IsCollider(e.a) && m_world->IsCollider(e.b);
}

void PhysicsSystem::DeliverTrigger(const PhysicsWorld::Event& e) {
    void (Behaviour::*method)(Collider&) = e.phase == PhysicsWorld::Phase::Enter  ? &Behaviour::OnTriggerEnter
                                           : e.phase == PhysicsWorld::Phase::Stay ? &Behaviour::OnTriggerStay
                                                                                  : &Behaviour::OnTriggerExit;
    for (int side = 0; side < 2; ++side) {
        if (!m_world->IsCollider(e.a) || !m_world->IsCollider(e.b)) return;
        const Id selfId = side == 0 ? e.a : e.b;
        const Id otherId = side == 0 ? e.b : e.a;
        auto* self = static_cast<Collider*>(m_world->ColliderUser(selfId));
        Ref<Collider> other(static_cast<Collider*>(m_world->ColliderUser(otherId)));
        auto* body = static_cast<RigidBody*>(m_world->BodyUser(m_world->ColliderBody(selfId)));
        Ref<SceneObject> first(&self->GetSceneObject());
        Ref<SceneObject> second(body && &body->GetSceneObject() != first.Get() ? &body->GetSceneObject()
                                                                               : nullptr);
        auto call = [&](Behaviour& b) { (b.*method)(*other); };
        if (!SendToBehaviours(*first, e, true, call)) return;
        if (second && !SendToBehaviours(*second, e, true, call)) return;
    }
}

void PhysicsSystem::DeliverCollision(const PhysicsWorld::Event& e) {
    void (Behaviour::*method)(Collision&) =
        e.phase == PhysicsWorld::Phase::Enter  ? &Behaviour::OnCollisionEnter
        : e.phase == PhysicsWorld::Phase::Stay ? &Behaviour::OnCollisionStay
                                               : &Behaviour::OnCollisionExit;
    const auto& contacts = m_world->Contacts();
    for (int side = 0; side < 2; ++side) {
        if (!m_world->IsCollider(e.a) || !m_world->IsCollider(e.b)) return;
        const Id selfId = side == 0 ? e.a : e.b;
        const Id otherId = side == 0 ? e.b : e.a;
        auto* self = static_cast<Collider*>(m_world->ColliderUser(selfId));
        auto* other = static_cast<Collider*>(m_world->ColliderUser(otherId));
        auto* selfBody = static_cast<RigidBody*>(m_world->BodyUser(m_world->ColliderBody(selfId)));
        SceneObject& receiver = selfBody ? selfBody->GetSceneObject() : self->GetSceneObject();
        if (!AnyReceiver(receiver, false)) continue;
        auto* otherBody = static_cast<RigidBody*>(m_world->BodyUser(m_world->ColliderBody(otherId)));
        Collision& col = m_collision;
        col.collider_ = other;
        col.rigidBody_ = otherBody;
        col.object_ = otherBody ? &otherBody->GetSceneObject() : &other->GetSceneObject();
        col.thisCollider_ = self;
        col.contacts_.clear();
        const float sign = side == 0 ? 1.0f : -1.0f;
        for (std::uint32_t k = 0; k < e.contactCount; ++k) {
            const PhysicsWorld::Contact& ct = contacts[e.contactBegin + k];
            col.contacts_.push_back({FromBt(ct.point), FromBt(ct.normal) * sign, ct.separation});
        }
        const btVector3 vSelf = side == 0 ? e.velocityA : e.velocityB;
        const btVector3 vOther = side == 0 ? e.velocityB : e.velocityA;
        col.relativeVelocity_ = FromBt(vOther - vSelf);
        if (!SendToBehaviours(receiver, e, false, [&](Behaviour& b) { (b.*method)(col); })) return;
    }
}

// ---------------------------------------------------------------------------------------------
// queries

RaycastHit PhysicsSystem::ToHit(const PhysicsWorld::RayHit& h) const {
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(m_world->ColliderUser(h.collider));
    hit.point = FromBt(h.point);
    hit.normal = FromBt(h.normal);
    hit.distance = h.distance;
    return hit;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            std::uint32_t mask, bool hitTriggers, RaycastHit& hit) {
    Sync();
    PhysicsWorld::RayHit h;
    if (!m_world->Raycast(ToBt(origin), ToBt(direction), maxDistance, mask, hitTriggers, h)) return false;
    hit = ToHit(h);
    return true;
}

void PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                               std::uint32_t mask, bool hitTriggers, std::vector<RaycastHit>& hits) {
    Sync();
    hits.clear();
    m_world->RaycastAll(ToBt(origin), ToBt(direction), maxDistance, mask, hitTriggers, m_rayHits);
    hits.reserve(m_rayHits.size());
    for (const auto& h : m_rayHits) hits.push_back(ToHit(h));
}

} // namespace engine
