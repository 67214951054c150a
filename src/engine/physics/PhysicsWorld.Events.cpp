/*
 * Advances the simulation by one step and turns its outcome into trigger and collision events.
 * Step applies the queued forces, simulates, puts frozen axes back, then gathers the pairs that
 * touch now and hands them to Diff, which compares them with the last step's pairs to tell Enter,
 * Stay and Exit apart. Trigger pairs come from the broadphase's pair cache plus an exact overlap
 * test, collision pairs from Bullet's contact manifolds. Both pair lists must be sorted by key and
 * free of duplicates, because Diff walks them side by side like a merge.
 */
#include "engine/physics/PhysicsWorld.Internal.h"

#include "engine/physics/BulletMath.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace engine {
using namespace physics_world;

// Triggers that follow a body take its pose before and after each step; their bounds are
// updated only when they really moved.
void PhysicsWorld::PlaceAttachedTriggers() {
    for (auto& bp : bodies_) {
        if (!bp || bp->triggers.empty()) continue;
        btTransform origin = BodyPose(bp->id);
        for (Id id : bp->triggers) {
            Collider& c = *FindCollider(id);
            const btTransform pose = origin * c.desc.pose;
            if (bullet::SameBits(pose, c.object->getWorldTransform())) continue;
            c.object->setWorldTransform(pose);
            c.object->setInterpolationWorldTransform(pose);
            world_->updateSingleAabb(c.object.get());
        }
    }
}

void PhysicsWorld::Step(float dt) {
    lastDt_ = dt;
    for (auto& bp : bodies_) {
        if (!bp) continue;
        Body& b = *bp;
        btRigidBody& rb = *b.rb;
        // Taken before the simulation moves anything: a fully frozen rotation gets this basis back
        // after the step.
        b.prePose = rb.getWorldTransform();
        if (b.desc.kinematic) continue;
        if (b.forcesPending) {
            const float invMass = 1.0f / b.desc.mass;
            btVector3 v = rb.getLinearVelocity();
            // Force and acceleration act over dt, impulse and velocity change at once, and only
            // force and impulse are divided by the mass. With mass 2 and dt 0.02, a force of 100
            // adds 100 * 0.02 / 2 = 1, an impulse of 4 adds 4 / 2 = 2.
            v += b.force * (dt * invMass) + b.accel * dt + b.impulse * invMass + b.velChange;
            const btMatrix3x3& invI = rb.getInvInertiaTensorWorld();
            btVector3 w = rb.getAngularVelocity();
            w += invI * (b.torque * dt) + b.angAccel * dt + invI * b.angImpulse + b.angVelChange;
            // The product is per component: a factor of 0 on an axis drops the velocity there, so
            // a push along a frozen axis has no effect.
            rb.setLinearVelocity(v * rb.getLinearFactor());
            rb.setAngularVelocity(w * rb.getAngularFactor());
            // The sums last for one step; left in place they would be applied again with the next
            // push.
            b.force = b.accel = b.impulse = b.velChange = btVector3(0, 0, 0);
            b.torque = b.angAccel = b.angImpulse = b.angVelChange = btVector3(0, 0, 0);
            b.forcesPending = false;
        }
        // Read after the queued forces but before the solver, so collision events can report the
        // speed a body came in with, not what the contact left of it.
        b.preVelocity = rb.getLinearVelocity();
    }
    PlaceAttachedTriggers();
    // With zero sub-steps allowed, Bullet takes dt as one variable step: no accumulator carries
    // time over and no pose is interpolated between fixed steps.
    world_->stepSimulation(dt, 0, dt);

    for (auto& bp : bodies_) {
        if (!bp) continue;
        Body& b = *bp;
        btRigidBody& rb = *b.rb;
        if (b.desc.kinematic) {
            b.preVelocity = rb.getLinearVelocity(); // derived from the move during the step
            continue;
        }
        // The factors already keep frozen axes still; this makes it exact against solver drift and
        // against the centre-of-mass offset turning with the body.
        const int f = b.desc.constraints;
        if (f != 0) {
            btTransform pose = rb.getWorldTransform();
            // The whole basis goes back only if all the bits of FreezeRotation are set; a partly
            // frozen rotation is left to the angular factor.
            if ((f & RigidBodyConstraints::FreezeRotation) == RigidBodyConstraints::FreezeRotation) {
                pose.setBasis(b.prePose.getBasis());
                rb.setAngularVelocity(btVector3(0, 0, 0));
            }
            btVector3 v = rb.getLinearVelocity();
            if (f & RigidBodyConstraints::FreezePosition) {
                // The held coordinates belong to the body's origin, while Bullet's pose is origin
                // * offset, so the offset is taken off, the axis fixed and the offset put on
                // again. Unrotated, with an offset of 1 along y and a held y of 0, a Bullet pose
                // drifted to 1.02 gives an origin at 0.02, which becomes 0, and the pose returns
                // to 1.
                btTransform origin = pose * b.offset.inverse();
                btVector3 p = origin.getOrigin();
                for (int axis = 0; axis < 3; ++axis) {
                    // The shift relies on the X, Y and Z bits lying next to each other in that
                    // order.
                    if (f & (RigidBodyConstraints::FreezePositionX << axis)) {
                        p[axis] = b.heldOrigin[axis];
                        v[axis] = 0;
                    }
                }
                origin.setOrigin(p);
                pose = origin * b.offset;
            }
            rb.setWorldTransform(pose);
            rb.setInterpolationWorldTransform(pose);
            rb.setLinearVelocity(v);
        }
    }
    const bool anyTrigger = triggerCount_ > 0;

    contacts_.clear();
    triggerEvents_.clear();
    collisionEvents_.clear();
    curTriggers_.clear();
    curCollisions_.clear();
    // Without triggers curTriggers_ stays empty, but its Diff below still runs and closes the
    // pairs left from the last step.
    if (anyTrigger) {
        // Events describe the poses after the step: move the followers and refresh the pairs.
        PlaceAttachedTriggers();
        world_->updateAabbs();
        world_->computeOverlappingPairs();
        CollectTriggerPairs();
    }
    CollectCollisionPairs();
    Diff(prevTriggers_, curTriggers_, triggerEvents_, false);
    Diff(prevCollisions_, curCollisions_, collisionEvents_, true);
}

// Exact overlap of two of our shapes (all convex): GJK on the shapes without their margins, then
// the margins (a sphere's radius, a capsule's radius, a box's rounding) added back.
bool PhysicsWorld::TestOverlap(const btCollisionShape* shapeA, const btTransform& poseA,
                               const btCollisionShape* shapeB, const btTransform& poseB) {
    const auto* a = static_cast<const btConvexShape*>(shapeA);
    const auto* b = static_cast<const btConvexShape*>(shapeB);
    btGjkEpaSolver2::sResults r;
    // The vector between the two origins is just the first search direction for GJK; it affects
    // the effort, not the meaning of the result.
    if (!btGjkEpaSolver2::Distance(a, poseA, b, poseB, poseB.getOrigin() - poseA.getOrigin(), r)) {
        // Cores overlap, or GJK gave up on touching shapes.
        return true;
    }
    // Two spheres of radius 0.5 and 0.3 have points as cores: with centres 0.75 apart, 0.75 <= 0.8
    // is an overlap. Exactly touching counts as well.
    return r.distance <= a->getMarginNonVirtual() + b->getMarginNonVirtual();
}

bool PhysicsWorld::Overlaps(const Collider& trigger, const btTransform& triggerPose, const Collider& other,
                            const btTransform& otherPose) {
    // The shape serial is part of the key beside id and pose, so that a collider given a new shape
    // at the same pose is not mistaken for its old self.
    const OverlapCache::Side a{trigger.id, trigger.shapeSerial, &triggerPose};
    const OverlapCache::Side b{other.id, other.shapeSerial, &otherPose};
    bool overlap;
    if (!overlaps_.Find(a, b, overlap))
        overlap = TestOverlap(trigger.shape.get(), triggerPose, other.shape.get(), otherPose);
    overlaps_.Remember(a, b, overlap);
    return overlap;
}

// Narrows the cached pairs in rising order of cost: layers, then the bounds of single children,
// then the exact test. It reads the cache as it stands, so bounds and pairs must have been
// refreshed for the current poses first.
void PhysicsWorld::CollectTriggerPairs() {
    btOverlappingPairCache* cache = broadphase_->getOverlappingPairCache();
    const int n = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = cache->getOverlappingPairArrayPtr();
    for (int i = 0; i < n; ++i) {
        auto* o0 = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (!IsTriggerObject(o0) && !IsTriggerObject(o1)) continue;
        // Put the single-shape trigger first; the other side may be a body's compound.
        if (!IsTriggerObject(o0)) std::swap(o0, o1);
        const Collider& t = *colliders_[std::size_t(o0->getUserIndex())];
        const btTransform& tPose = o0->getWorldTransform();
        // Static solids and other triggers have an object of their own, whose pose is the
        // collider's pose.
        if (o1->getUserIndex2() == kColliderObject) {
            const Collider& other = *colliders_[std::size_t(o1->getUserIndex())];
            if (!LayerCollision(t.desc.layer, other.desc.layer)) continue;
            if (Overlaps(t, tPose, other, o1->getWorldTransform()))
                curTriggers_.push_back({PairKey(t.id, other.id), 0, 0});
            continue;
        }
        const Body& b = *bodies_[std::size_t(o1->getUserIndex())];
        btVector3 tMin, tMax;
        o0->getCollisionShape()->getAabb(tPose, tMin, tMax);
        const btTransform& bPose = o1->getWorldTransform();
        for (std::size_t k = 0; k < b.solids.size(); ++k) {
            const Collider& child = *FindCollider(b.solids[k]);
            if (!LayerCollision(t.desc.layer, child.desc.layer)) continue;
            // The solids are listed in child order, so k finds the child's transform too. A single
            // solid has no compound, and the body's frame is already that solid's frame.
            btTransform childPose = b.single ? bPose : bPose * b.compound->getChildTransform(int(k));
            btVector3 cMin, cMax;
            child.shape->getAabb(childPose, cMin, cMax);
            // The broadphase saw one box around the whole body; a trigger in the gap between two
            // distant children passes there and is turned away here without a GJK run.
            if (!TestAabbAgainstAabb2(tMin, tMax, cMin, cMax)) continue;
            if (Overlaps(t, tPose, child, childPose)) curTriggers_.push_back({PairKey(t.id, child.id), 0, 0});
        }
    }
    overlaps_.EndStep();
    std::sort(curTriggers_.begin(), curTriggers_.end(),
              [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; });
    // A key left in twice would break Diff: with K before and K, K now, it would report a Stay and
    // then an Enter for the same pair.
    curTriggers_.erase(std::unique(curTriggers_.begin(), curTriggers_.end(),
                                   [](const PairEntry& a, const PairEntry& b) { return a.key == b.key; }),
                       curTriggers_.end());
}

bool PhysicsWorld::OneShape(const btCollisionObject* o) const {
    return o->getUserIndex2() != kBodyObject || bodies_[std::size_t(o->getUserIndex())]->single;
}

// Points are first gathered flat in raw_ and grouped by collider pair afterwards, because one
// manifold of a compound can hold points of several pairs.
void PhysicsWorld::CollectCollisionPairs() {
    raw_.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        // A manifold can outlive its contact while the bounds still overlap, so an empty one means
        // no touch.
        if (np == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        if (IsTriggerObject(o0) || IsTriggerObject(o1)) continue;
        // Whether a pair of colliders raises collision events at all.
        auto meets = [this](Id c0, Id c1) {
            const Collider* k0 = FindCollider(c0);
            const Collider* k1 = FindCollider(c1);
            if (!k0 || !k1) return false;
            const Body* b0 = FindBody(k0->desc.body);
            const Body* b1 = FindBody(k1->desc.body);
            const bool dynamic0 = b0 && !b0->desc.kinematic;
            const bool dynamic1 = b1 && !b1->desc.kinematic;
            return (dynamic0 || dynamic1) && LayerCollision(k0->desc.layer, k1->desc.layer);
        };
        // Sides of one shape name the same collider at every point: decide for the manifold once.
        const bool oneShape = OneShape(o0) && OneShape(o1);
        if (oneShape && !meets(ColliderOf(o0, -1), ColliderOf(o1, -1))) continue;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // On a compound side the point's index names the child that was hit, which is how the
            // collider is found.
            Id c0 = ColliderOf(o0, pt.m_index0);
            Id c1 = ColliderOf(o1, pt.m_index1);
            if (!oneShape && !meets(c0, c1)) continue;
            RawContact raw{PairKey(c0, c1), false, {}};
            // Manifolds also keep points that are still slightly apart; zero or negative distance
            // is what counts as touching.
            raw.penetrating = pt.getDistance() <= 0;
            raw.contact.point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points from body1 towards body0; events order sides by id.
            raw.contact.normal = c0 < c1 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            raw.contact.separation = pt.getDistance();
            raw_.push_back(raw);
        }
    }
    // The sort is not stable, so the order of the points within a pair is not fixed.
    std::sort(raw_.begin(), raw_.end(),
              [](const RawContact& a, const RawContact& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < raw_.size();) {
        std::size_t j = i;
        bool penetrating = false;
        while (j < raw_.size() && raw_[j].key == raw_[i].key) penetrating |= raw_[j++].penetrating;
        // prevCollisions_ still holds the last step's pairs here, since Diff replaces them later,
        // and it is sorted as the binary search needs.
        const PairKey key = raw_[i].key;
        // Enter on a touching point; once in, the pair lasts while its manifold keeps points.
        bool keep = penetrating ||
                    std::binary_search(prevCollisions_.begin(), prevCollisions_.end(), PairEntry{key, 0, 0},
                                       [](const PairEntry& a, const PairEntry& b) { return a.key < b.key; });
        if (keep) {
            // The start must be read before the points are appended: with 5 contacts stored and 3
            // points in this pair, the entry is begin 5, count 3.
            PairEntry e{key, std::uint32_t(contacts_.size()), std::uint32_t(j - i)};
            for (std::size_t k = i; k < j; ++k) contacts_.push_back(raw_[k].contact);
            // Groups are visited in key order, one entry each, so this list needs no sort or
            // duplicate removal of its own.
            curCollisions_.push_back(e);
        }
        i = j;
    }
}

// A collider without a body is static and reports zero velocity.
btVector3 PhysicsWorld::SideVelocity(const Collider& c) const {
    const Body* b = FindBody(c.desc.body);
    return b ? b->preVelocity : btVector3(0, 0, 0);
}

// Walks both lists by ascending key. With A, B before and B, C now it emits Exit A, Stay B, Enter
// C. Afterwards previous holds this step's pairs and current is empty, ready for the next step.
void PhysicsWorld::Diff(std::vector<PairEntry>& previous, std::vector<PairEntry>& current,
                        std::vector<Event>& out, bool collision) {
    auto emit = [&](Phase phase, const PairEntry& e) {
        Id a = e.key.a, b = e.key.b;
        const Collider* ca = FindCollider(a);
        const Collider* cb = FindCollider(b);
        // A side that left physics ends its pairs silently.
        if (!ca || !cb) return;
        Event ev{phase, a, b, e.contactBegin, e.contactCount};
        if (collision) {
            ev.velocityA = SideVelocity(*ca);
            ev.velocityB = SideVelocity(*cb);
        }
        out.push_back(ev);
    };
    std::size_t i = 0, j = 0;
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
            emit(Phase::Exit, previous[i++]);
        } else if (i == previous.size() || current[j].key < previous[i].key) {
            emit(Phase::Enter, current[j++]);
        } else {
            // The current entry is passed because its contact range belongs to this step.
            emit(Phase::Stay, current[j]);
            ++i;
            ++j;
        }
    }
    previous.swap(current);
    current.clear();
}

} // namespace engine
