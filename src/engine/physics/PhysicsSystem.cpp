/*
 * Keeps a PhysicsWorld in step with the live colliders, bodies and joints, and carries simulated
 * poses back to the transforms. Objects register themselves; Sync later pushes what changed,
 * bodies first because colliders and joints refer to body ids. When bodyEpoch_ differs from
 * syncedEpoch_ the queues are not enough and everything is visited. Step syncs, simulates, writes
 * back and then delivers events. Cached poses on bodies and colliders hold what was last
 * exchanged, so the system's own writes are not taken for new moves.
 */
#include "engine/physics/PhysicsSystem.h"
#include "engine/core/EngineState.h"
#include "engine/core/Guarded.h"
#include "engine/physics/BulletMath.h"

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
using bullet::FromBt;
using bullet::ToBt;

// The rotation goes in at unit length, whatever rounding the transform hierarchy left in it.
btTransform Pose(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q).normalized(), ToBt(p));
}

// No tolerance: the smallest write counts as a move, so the caches must hold exactly what the
// transform returned.
bool Exact(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Exact(const Quaternion& q, const float (&c)[4]) {
    return q.x == c[0] && q.y == c[1] && q.z == c[2] && q.w == c[3];
}
// The cache changes only when a pose is sent, so slow drift adds up instead of being lost: steps
// of 2e-6 along one axis pass the 1e-5 limit at about the sixth.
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
// Shape sizes must not turn negative on a mirrored object. Scale (-2, 1, 1) builds the shape with
// (2, 1, 1), while ColliderPose keeps the sign so that the centre offset is mirrored.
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
        // On the body's own object the relative pose is known without going through world space,
        // so it carries no rounding from an inverse.
        rot = Quaternion::Identity();
        pos = offset;
    } else {
        const Transform& bt = owner->GetTransform();
        // Takes the body's pose out again: with no rotations, a body at (10, 0, 0), a child at
        // (12, 0, 0) and an offset of (0, 1, 0) give pos (2, 1, 0).
        const Quaternion inv = Quaternion::Inverse(bt.Rotation());
        const Quaternion r = t.Rotation();
        rot = inv * r;
        pos = inv * (t.Position() + r * offset - bt.Position());
    }
}

// Counts the ancestors, 0 for a root.
int Depth(const SceneObject& o) {
    int d = 0;
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) ++d;
    return d;
}

} // namespace

PhysicsSystem& PhysicsSystem::Get() {
    return EngineState::Get<PhysicsSystem>();
}

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()) {}

void PhysicsSystem::Reset() {
    // The ids belong to the old world and are cleared first, since the new world may hand out the
    // same numbers. Bodies go back in here; colliders and joints follow at the next sync.
    for (Collider* c : colliders_) c->worldId_ = PhysicsWorld::kNone;
    for (RigidBody* b : bodies_) b->worldId_ = PhysicsWorld::kNone;
    for (Joint* j : joints_) j->worldId_ = PhysicsWorld::kNone;
    world_ = std::make_unique<PhysicsWorld>();
    for (RigidBody* b : bodies_) AddToWorld(*b);
    BodiesChanged();
}

// ---------------------------------------------------------------------------------------------
// what to sync

// Without a sync for a while (paused), queued-then-removed entries leave holes: drop them before
// the list grows past twice what it holds.
template <class T> void PhysicsSystem::CompactQueue(std::vector<T*>& list, std::size_t registered) {
    // Small lists are left alone. With 40 registered, a list of 80 stays as it is and one of 81
    // shrinks to at most 40, since each object is queued at most once.
    if (list.size() <= 64 || list.size() <= 2 * registered) return;
    std::size_t keep = 0;
    for (T* x : list)
        if (x) {
            // An object's slot must follow it to its new place, or Dequeue would clear another
            // object's entry. `keep` never passes the read position, so packing in place is
            // possible.
            x->dirtySlot_ = static_cast<std::int32_t>(keep);
            list[keep++] = x;
        }
    list.resize(keep);
}

void PhysicsSystem::Queue(Collider& c) noexcept {
    // Unregistered objects are refused, so the list never holds one that Unregister can no longer
    // take out. A slot of 0 or more means it is queued already.
    if (c.registryIndex_ == static_cast<std::size_t>(-1) || c.dirtySlot_ >= 0) return;
    // Compaction must come before the slot is taken from the list's size.
    CompactQueue(dirtyColliders_, colliders_.size());
    c.dirtySlot_ = static_cast<std::int32_t>(dirtyColliders_.size());
    dirtyColliders_.push_back(&c);
}

void PhysicsSystem::Queue(RigidBody& b) noexcept {
    if (b.registryIndex_ == static_cast<std::size_t>(-1) || b.dirtySlot_ >= 0) return;
    CompactQueue(dirtyBodies_, bodies_.size());
    b.dirtySlot_ = static_cast<std::int32_t>(dirtyBodies_.size());
    dirtyBodies_.push_back(&b);
}

void PhysicsSystem::Dequeue(Collider& c) noexcept {
    if (c.dirtySlot_ < 0) return;
    // The entry is emptied, not erased, so the slots of the others stay right and a loop over the
    // list can go on.
    dirtyColliders_[static_cast<std::size_t>(c.dirtySlot_)] = nullptr;
    c.dirtySlot_ = -1;
}

void PhysicsSystem::Dequeue(RigidBody& b) noexcept {
    if (b.dirtySlot_ < 0) return;
    dirtyBodies_[static_cast<std::size_t>(b.dirtySlot_)] = nullptr;
    b.dirtySlot_ = -1;
}

void PhysicsSystem::ClearQueues() noexcept {
    // The slots are reset with the lists: a leftover one would make Queue believe the object is
    // still waiting and skip it.
    for (Collider* c : dirtyColliders_)
        if (c) c->dirtySlot_ = -1;
    for (RigidBody* b : dirtyBodies_)
        if (b) b->dirtySlot_ = -1;
    dirtyColliders_.clear();
    dirtyBodies_.clear();
}

// ---------------------------------------------------------------------------------------------
// registration

void PhysicsSystem::Register(Collider& c) {
    if (c.registryIndex_ != static_cast<std::size_t>(-1)) return;
    c.registryIndex_ = colliders_.size();
    colliders_.push_back(&c);
    // The collider is only listed and queued here; SyncCollider puts it into the world once its
    // owner is known.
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
    world_->RemoveCollider(c.worldId_);
    c.worldId_ = PhysicsWorld::kNone;
    c.owner_ = nullptr;
    // The last collider fills the gap, so removal takes constant time but does not keep the order.
    // c's own index is cleared at the end, because c may itself be the last one.
    Collider* last = colliders_.back();
    colliders_[c.registryIndex_] = last;
    last->registryIndex_ = c.registryIndex_;
    colliders_.pop_back();
    c.registryIndex_ = static_cast<std::size_t>(-1);
}

void PhysicsSystem::Register(RigidBody& b) {
    if (b.registryIndex_ != static_cast<std::size_t>(-1)) return;
    b.registryIndex_ = bodies_.size();
    bodies_.push_back(&b);
    // Unlike a collider, a body enters the world at once and has its id before the next sync.
    AddToWorld(b);
    b.GetTransform().Watch();
    BodiesChanged();
}

void PhysicsSystem::Unregister(RigidBody& b) {
    if (b.registryIndex_ == static_cast<std::size_t>(-1)) return;
    // Its colliders leave with it (no exit events) and come back under their new owner; their
    // ids die with the body.
    users_.clear();
    // Asked for while the body is still in the world. These colliders keep a stale owner_ until
    // SyncCollider searches again under a new epoch.
    world_->ColliderUsersOf(b.worldId_, users_);
    for (void* u : users_) static_cast<Collider*>(u)->worldId_ = PhysicsWorld::kNone;
    Dequeue(b);
    b.GetTransform().Unwatch();
    world_->RemoveBody(b.worldId_);
    b.worldId_ = PhysicsWorld::kNone;
    RigidBody* last = bodies_.back();
    bodies_[b.registryIndex_] = last;
    last->registryIndex_ = b.registryIndex_;
    bodies_.pop_back();
    b.registryIndex_ = static_cast<std::size_t>(-1);
    BodiesChanged();
}

void PhysicsSystem::Register(Joint& j) {
    if (j.registryIndex_ != static_cast<std::size_t>(-1)) return;
    j.registryIndex_ = joints_.size();
    joints_.push_back(&j);
    j.worldId_ = PhysicsWorld::kNone;
    j.dirty_ = true;
    // Its bodies may be in the world already: look at the joints again at the next sync.
    jointsDirty_ = true;
}

void PhysicsSystem::Unregister(Joint& j) {
    if (j.registryIndex_ == static_cast<std::size_t>(-1)) return;
    world_->RemoveJoint(j.worldId_);
    j.worldId_ = PhysicsWorld::kNone;
    Joint* last = joints_.back();
    joints_[j.registryIndex_] = last;
    last->registryIndex_ = j.registryIndex_;
    joints_.pop_back();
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
    // Caches the very pose that is sent, so the next SyncBody sees no move unless the transform is
    // written in between.
    b.cachedPosition_ = t.Position();
    const Quaternion q = t.Rotation();
    Store(q, b.cachedRotation_);
    b.worldId_ = world_->AddBody(d, Pose(b.cachedPosition_, q));
    b.poseFromBody_ = false;
}

// The nearest live body wins, starting at the collider's own object and climbing. Bodies that are
// not live are passed over, so the collider falls to an outer one, or becomes static when null is
// returned.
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
    // The owner's id goes into the description below, so an owner missing from the world is added
    // first.
    if (owner && !world_->IsBody(owner->worldId_)) AddToWorld(*owner);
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
    c.worldId_ = world_->AddCollider(d);
    c.owner_ = owner;
    c.registeredLayer_ = d.layer;
    c.cachedScale_ = scale;
    c.cachedPosition_ = pos;
    Store(rot, c.cachedRotation_);
    // The new entry was built from the current settings, so no earlier change is left to push.
    c.shapeDirty_ = c.structureDirty_ = c.materialDirty_ = false;
}

void PhysicsSystem::SyncCollider(Collider& c) {
    bool inWorld = world_->IsCollider(c.worldId_);
    // Climbing the hierarchy for an owner is repeated only after the epoch changed. A collider
    // whose owner is now another one is removed and added again instead of being moved across.
    if (c.ownerEpoch_ != bodyEpoch_) {
        RigidBody* found = FindOwner(c);
        c.ownerEpoch_ = bodyEpoch_;
        if (inWorld && found != c.owner_) {
            world_->RemoveCollider(c.worldId_);
            inWorld = false;
        }
        c.owner_ = found;
    }
    if (inWorld && c.structureDirty_) {
        world_->RemoveCollider(c.worldId_);
        inWorld = false;
    }
    if (!inWorld) {
        // The new entry already has the current layer, material, shape and pose, so the updates
        // below are not needed.
        AddColliderToWorld(c, c.owner_);
        return;
    }
    const Id id = c.worldId_;
    const int layer = c.GetSceneObject().Layer();
    if (layer != c.registeredLayer_) {
        world_->SetColliderLayer(id, layer);
        c.registeredLayer_ = layer;
    }
    if (c.materialDirty_) {
        world_->SetColliderMaterial(id, c.friction_, c.bounciness_);
        c.materialDirty_ = false;
    }
    const Vector3 scale = c.GetTransform().LossyScale();
    // Scale is built into the shape's sizes, so a change of scale means a new shape even when no
    // collider setting changed.
    const bool reshaped = c.shapeDirty_ || !Exact(scale, c.cachedScale_);
    if (reshaped) {
        PhysicsShape shape;
        c.BuildShape(Abs(scale), shape);
        world_->SetColliderShape(id, ToWorldShape(shape));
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
    // A new shape always resends the pose: scale also moves the centre offset, perhaps by less
    // than the tolerance for a body's part.
    if (reshaped || moved) {
        world_->SetColliderPose(id, Pose(pos, rot));
        c.cachedPosition_ = pos;
        Store(rot, c.cachedRotation_);
    }
}

void PhysicsSystem::SyncBody(RigidBody& b) {
    // A body put back gets a new id, so its colliders and joints must be looked at again too.
    if (!world_->IsBody(b.worldId_)) {
        AddToWorld(b);
        BodiesChanged();
        return;
    }
    const Transform& t = b.GetTransform();
    const Vector3 p = t.Position();
    const Quaternion q = t.Rotation();
    // Only a transform written since the last exchange moves the body; otherwise the simulated
    // pose stands. A write also overrides a pose waiting to go from the body to the transform.
    if (!Exact(p, b.cachedPosition_) || !Exact(q, b.cachedRotation_)) {
        world_->SetBodyPose(b.worldId_, Pose(p, q));
        b.cachedPosition_ = p;
        Store(q, b.cachedRotation_);
        b.poseFromBody_ = false;
    }
}

void PhysicsSystem::FullSync() {
    Transform::TakeChanged(changed_);
    for (Transform* t : changed_) t->LocalToWorldMatrix(); // read: the next change queues it again
    // Every registered object is visited below, so the queues have nothing to add.
    ClearQueues();
    // SyncBody may put a missing body back and so change the epoch during the pass. Another round
    // then checks all bodies again, with four rounds as the limit.
    for (int round = 0; round < 4 && syncedEpoch_ != bodyEpoch_; ++round) {
        syncedEpoch_ = bodyEpoch_;
        for (RigidBody* b : bodies_) SyncBody(*b);
    }
    syncedEpoch_ = bodyEpoch_;
    // Colliders come after the bodies, since their poses and entries depend on the owner's being
    // in place.
    for (Collider* c : colliders_) SyncCollider(*c);
    SyncJoints();
}

void PhysicsSystem::Sync() {
    if (syncedEpoch_ != bodyEpoch_) return FullSync();
    // Each query calls Sync, so this exit keeps repeated casts cheap while nothing changes.
    if (dirtyBodies_.empty() && dirtyColliders_.empty() && !jointsDirty_ && !Transform::AnyChanged()) return;
    Transform::TakeChanged(changed_);
    for (Transform* t : changed_) {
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
    for (std::size_t i = 0; i < dirtyBodies_.size(); ++i) {
        RigidBody* b = dirtyBodies_[i];
        if (!b) continue;
        // The slot is released before the work, so a body queued again meanwhile gets a new entry
        // at the end, which this loop still reaches.
        b->dirtySlot_ = -1;
        dirtyBodies_[i] = nullptr;
        SyncBody(*b);
    }
    dirtyBodies_.clear();
    // A body that had to be put back may change the owners of colliders that are not queued, so
    // the full pass takes over and empties the collider queue as well.
    if (syncedEpoch_ != bodyEpoch_) return FullSync();
    // Body poses are final by now; the collider changes run as one batch between this call and
    // EndPartMoves.
    world_->BeginPartMoves();
    for (std::size_t i = 0; i < dirtyColliders_.size(); ++i) {
        Collider* c = dirtyColliders_[i];
        if (!c) continue;
        c->dirtySlot_ = -1;
        dirtyColliders_[i] = nullptr;
        SyncCollider(*c);
    }
    world_->EndPartMoves();
    dirtyColliders_.clear();
    if (jointsDirty_) SyncJoints();
}

// Joints wait for both bodies; they are looked at again when bodies come or go or a setting changes.
void PhysicsSystem::SyncJoints() {
    // Cleared even if some joints still wait for a body; they are tried again when the flag is
    // next set or at a full sync.
    jointsDirty_ = false;
    for (Joint* j : joints_) SyncJoint(*j);
}

// A joint is made from the bodies' poses when both are in the world, and made again after a
// change of its settings or when either body came back into the world.
void PhysicsSystem::SyncJoint(Joint& j) {
    const bool exists = world_->IsJoint(j.worldId_);
    if (exists && !j.dirty_) return;
    if (exists) world_->RemoveJoint(j.worldId_);
    j.worldId_ = PhysicsWorld::kNone;
    RigidBody* self = j.GetSceneObject().GetComponent<RigidBody>();
    RigidBody* other = j.connected_.Get();
    // While a body is missing the joint stays out of the world and dirty_ stays set. Clearing the
    // connected body thus removes an existing joint here.
    if (!self || !other || self == other || !self->InWorld() || !other->InWorld()) return;
    j.dirty_ = false;

    const Transform& t = j.GetTransform();
    const Vector3 anchor = t.TransformPoint(j.anchor_);
    Vector3 x = t.TransformDirection(j.axis_).Normalized();
    Vector3 y = t.TransformDirection(j.swingAxis_);
    // Takes out the part of y along x, so the axes are square even if the settings are not: x (1,
    // 0, 0) and y (1, 1, 0) give y (0, 1, 0).
    y = (y - x * Vector3::Dot(y, x)).Normalized();
    // A unit vector has squared length 1, so a value under 0.5 means y was parallel to x and
    // nothing was left. For x (1, 0, 0) the fallback crosses with up and gives (0, 0, 1); near
    // vertical it uses right, as up would be parallel again.
    if (y.SqrMagnitude() < 0.5f)
        y = Vector3::Cross(x, std::abs(x.y) < 0.9f ? Vector3::Up() : Vector3::Right()).Normalized();
    const Vector3 z = Vector3::Cross(x, y);
    // btMatrix3x3 takes its values row by row, so this order puts x, y and z in the columns.
    const btMatrix3x3 axes(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
    const btTransform world(axes, ToBt(anchor));
    // Expresses the one joint frame in each body's space. Both frames coincide at this moment,
    // which makes the current pose the centre of the limits.
    auto frameIn = [&](const RigidBody& b) { return world_->BodyPose(b.worldId_).inverse() * world; };

    PhysicsWorld::JointDesc d;
    d.bodyA = self->worldId_;
    d.bodyB = other->worldId_;
    d.frameA = frameIn(*self);
    d.frameB = frameIn(*other);
    // The settings are in degrees and the world joint gets radians: 45 becomes about 0.785.
    const float toRad = 3.14159265f / 180.0f;
    d.swing1 = j.swing1_ * toRad;
    d.swing2 = j.swing2_ * toRad;
    d.twist = j.twist_ * toRad;
    j.worldId_ = world_->AddJoint(d);
}

void PhysicsSystem::WriteBack() {
    if (orderDirty_) {
        writeOrder_ = bodies_;
        // A stable sort keeps bodies of equal depth in registration list order.
        std::stable_sort(writeOrder_.begin(), writeOrder_.end(), [](const RigidBody* a, const RigidBody* b) {
            return Depth(a->GetSceneObject()) < Depth(b->GetSceneObject());
        });
        orderDirty_ = false;
    }
    // Parents first: writing a parent moves its children's transforms, the children's own
    // writes then put them where their bodies are.
    for (RigidBody* b : writeOrder_) {
        // A flag already set on entry forces the write even for a kinematic or sleeping body.
        // Otherwise a kinematic body follows its transform, and a sleeping one has no new pose to
        // write.
        if (!b->poseFromBody_ && b->isKinematic_) continue;
        const Id id = b->worldId_;
        if (!world_->IsBody(id)) continue;
        if (!b->poseFromBody_ && world_->IsSleeping(id)) continue;
        const btTransform pose = world_->BodyPose(id);
        b->GetTransform().SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->poseFromBody_ = true; // marks "written" for the cache pass below
    }
    // Caches are read back after all the writes, because the transform may return slightly other
    // values than the body's pose and SyncBody compares exactly. A kinematic child carried along
    // by its parent is not cached here, so SyncBody sees it as moved.
    for (RigidBody* b : writeOrder_) {
        if (!b->poseFromBody_) continue;
        const Transform& t = b->GetTransform();
        b->cachedPosition_ = t.Position();
        Store(t.Rotation(), b->cachedRotation_);
        b->poseFromBody_ = false;
    }
}

void PhysicsSystem::Step(float dt) {
    Sync();
    world_->Step(dt);
    // Transforms are written before any callback runs, so callbacks read the poses of this step.
    WriteBack();
    const auto& triggers = world_->TriggerEvents();
    // Events are visited by index, and each delivery checks its colliders again, since an earlier
    // callback may have removed them.
    for (std::size_t i = 0; i < triggers.size(); ++i) DeliverTrigger(triggers[i]);
    const auto& collisions = world_->CollisionEvents();
    for (std::size_t i = 0; i < collisions.size(); ++i) DeliverCollision(collisions[i]);
}

} // namespace engine
