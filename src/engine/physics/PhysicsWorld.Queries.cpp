/*
 * Answers ray and capsule sweep queries with the nearest hit or with all hits sorted by distance.
 * Filtering happens twice: RayFilter rejects whole objects in the broadphase, then RayAccepts
 * judges the collider really hit, since one body can hold several. Raycast shrinks its search
 * range with each nearer hit, while the queries for all hits keep the full range. The nearest-hit
 * walk uses a stack stored in the world, so two such walks on one world must not run at once.
 */
#include "engine/physics/PhysicsWorld.Internal.h"
#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
using namespace physics_world;

namespace {
// Longer requests, infinity included, are cut to this length, which keeps the end point finite.
constexpr float kMaxRayLength = 1.0e6f;
} // namespace

bool PhysicsWorld::RayAccepts(const Collider& c, std::uint32_t layerMask, bool hitTriggers) const {
    if (c.desc.trigger && !hitTriggers) return false;
    // Layer 3 passes a mask of 8, as 8 >> 3 is 1. The layer must be below 32 for the shift to be
    // defined.
    return (layerMask >> c.desc.layer) & 1u;
}

namespace {

struct RayFilter {
    std::uint32_t mask;
    bool hitTriggers;
    bool Accepts(const btBroadphaseProxy* proxy) const {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers && IsTriggerObject(o)) return false;
        // One shared bit is enough at this stage; the layer of the collider itself is checked when
        // a hit comes in.
        return (std::uint32_t(proxy->m_collisionFilterGroup) & mask) != 0;
    }
};

// Nearest first, equal distances in the order found. Hit lists are short: an insertion sort
// needs no buffer, where std::stable_sort takes one from the heap on every call.
void SortByDistance(std::vector<PhysicsWorld::RayHit>& hits) {
    // Insertion sort grows with the square of the count, so long lists pay for the buffer instead.
    if (hits.size() > 64) {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.distance < b.distance; });
        return;
    }
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const PhysicsWorld::RayHit h = hits[i];
        std::size_t j = i;
        // The strict comparison stops at an equal distance, which keeps ties in the order found.
        for (; j > 0 && h.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
        hits[j] = h;
    }
}

// For a hit on a compound, m_triangleIndex carries the child's index; without shape info there is
// no child, hence -1.
int ChildIndex(const btCollisionWorld::LocalRayResult& r) {
    return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

// Bullet's own walk of the broadphase along the whole ray (the order RaycastAll's equal distances
// keep), with the exact shape tests.
struct AllRayWalk : btBroadphaseRayCallback {
    btVector3 from, to;
    btCollisionWorld::RayResultCallback& cb;
    AllRayWalk(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& c)
        : from(a), to(b), cb(c) {
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero. The signs tell the box test which corner the ray meets first.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // dir has unit length, so this is the length of the ray, the limit for the box tests.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (cb.m_closestHitFraction == 0) return false;
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (cb.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
            ray_shapes::RayTestObject(from, to, object, cb);
        return true;
    }
};

} // namespace

bool PhysicsWorld::Raycast(const btVector3& origin, const btVector3& direction, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, RayHit& hit) {
    // Written as a negation so that a NaN distance is refused too.
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 to = origin + direction.normalized() * length;
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        btVector3 normal{0, 0, 0};
        Id collider = kNone;
        Callback(const PhysicsWorld& w, RayFilter f) : world(w), filter(f) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Id id = world.ColliderOf(r.m_collisionObject, ChildIndex(r));
            const Collider* c = world.FindCollider(id);
            // Returning the unchanged fraction makes a rejected collider count as no hit, so
            // solids behind it can still be found.
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            // Before the first accepted hit m_collisionObject is null, so a hit at the very end of
            // the ray, fraction 1, still counts. Later hits must be strictly nearer; of equal ones
            // the first stays.
            if (r.m_hitFraction >= m_closestHitFraction && m_collisionObject) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            collider = id;
            normal = normalInWorld ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            return r.m_hitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers});
    NearestRayTest(origin, to, cb);
    if (cb.collider == kNone) return false;
    hit.collider = cb.collider;
    // Fractions run along the shortened ray: 0.25 of a length of 20 is a distance of 5.
    hit.distance = cb.m_closestHitFraction * length;
    hit.point = origin.lerp(to, cb.m_closestHitFraction);
    hit.normal = cb.normal.normalized();
    return true;
}

// Bullet's own ray test visits every bound along the whole ray; for the nearest hit, bounds
// beyond the nearest hit so far are skipped, nearer subtrees first.
void PhysicsWorld::NearestRayTest(const btVector3& from, const btVector3& to,
                                  btCollisionWorld::RayResultCallback& cb) {
    btVector3 dir = to - from;
    const btScalar length = dir.length();
    if (length <= 0) return;
    dir /= length;
    const btVector3 inv(dir.x() == 0 ? BT_LARGE_FLOAT : 1 / dir.x(),
                        dir.y() == 0 ? BT_LARGE_FLOAT : 1 / dir.y(),
                        dir.z() == 0 ? BT_LARGE_FLOAT : 1 / dir.z());
    const unsigned signs[3] = {inv.x() < 0, inv.y() < 0, inv.z() < 0};
    // Gives the distance at which the ray enters a node's bounds. The limit is read from the
    // callback on every call, so it tightens as hits come in.
    auto entry = [&](const btDbvtNode* n, btScalar& t) {
        const btVector3 bounds[2] = {n->volume.Mins(), n->volume.Maxs()};
        return btRayAabb2(from, inv, signs, bounds, t, 0, cb.m_closestHitFraction * length);
    };
    std::vector<const btDbvtNode*>& stack = rayStack_;
    stack.clear();
    // The broadphase keeps separate trees for moving and resting proxies, and either may hold the
    // nearest hit.
    for (const btDbvt& set : broadphase_->m_sets)
        if (set.m_root) stack.push_back(set.m_root);
    while (!stack.empty()) {
        const btDbvtNode* n = stack.back();
        stack.pop_back();
        btScalar t;
        // Tested again although the parent's visit already did: a hit found since may rule the
        // node out. On a ray of 100, a hit at fraction 0.3 drops a waiting node entered at 40.
        if (!entry(n, t)) continue;
        if (n->isinternal()) {
            btScalar t0 = 0, t1 = 0;
            const bool in0 = entry(n->childs[0], t0), in1 = entry(n->childs[1], t1);
            if (in0 && in1) {
                const bool firstNearer = t0 <= t1;
                // The stack is last in, first out, so the farther child goes in first and the
                // nearer one is visited next.
                stack.push_back(firstNearer ? n->childs[1] : n->childs[0]);
                stack.push_back(firstNearer ? n->childs[0] : n->childs[1]);
            } else if (in0) {
                stack.push_back(n->childs[0]);
            } else if (in1) {
                stack.push_back(n->childs[1]);
            }
            continue;
        }
        auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
        if (!cb.needsCollision(proxy)) continue;
        ray_shapes::RayTestObject(from, to, static_cast<const btCollisionObject*>(proxy->m_clientObject), cb);
    }
}

void PhysicsWorld::RaycastAll(const btVector3& origin, const btVector3& direction, float maxDistance,
                              std::uint32_t layerMask, bool hitTriggers, std::vector<RayHit>& hits) {
    hits.clear();
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f)) return;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 to = origin + direction.normalized() * length;
    struct Callback : btCollisionWorld::RayResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        btVector3 from, to;
        float length;
        std::vector<RayHit>& out;
        Callback(const PhysicsWorld& w, RayFilter f, btVector3 a, btVector3 b, float l,
                 std::vector<RayHit>& o)
            : world(w), filter(f), from(a), to(b), length(l), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            Id id = world.ColliderOf(r.m_collisionObject, ChildIndex(r));
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            m_collisionObject = r.m_collisionObject;
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            out.push_back({id, from.lerp(to, r.m_hitFraction), n.normalized(), r.m_hitFraction * length});
            // The fraction stays at its starting value, so no object is skipped for lying behind
            // an earlier hit.
            return m_closestHitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers}, origin, to, length, hits);
    AllRayWalk walk(origin, to, cb);
    broadphase_->rayTest(origin, to, walk);
    SortByDistance(hits);
}

void PhysicsWorld::CapsuleCastAll(const btVector3& a, const btVector3& b, float radius,
                                  const btVector3& direction, float maxDistance, std::uint32_t layerMask,
                                  bool hitTriggers, std::vector<RayHit>& hits) {
    hits.clear();
    if (direction.length2() <= 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return;
    const float length = std::min(maxDistance, kMaxRayLength);
    // Bullet's capsule lies along its local y; the shape is the same either way up.
    btVector3 axis = b - a;
    const btScalar span = axis.length();
    // Flipping a downward axis keeps the turn within 90 degrees, away from the half turn for which
    // no shortest arc is unique. For a at y 2 and b at y 0, the axis (0, -2, 0) becomes (0, 2, 0)
    // and no turn is needed.
    if (axis.y() < 0) axis = -axis;
    // When both ends coincide there is no axis to divide out; the shape is then a sphere and any
    // rotation will do.
    const btQuaternion turn =
        span > SIMD_EPSILON ? shortestArcQuat(btVector3(0, 1, 0), axis / span) : btQuaternion::getIdentity();
    // Bullet's height is the distance between the cap centres, so a and b are those centres: a
    // span of 1 with radius 0.5 is 2 long overall.
    btCapsuleShape shape(radius, span);
    const btVector3 centre = (a + b) * 0.5f;
    // Both poses share one rotation, so the sweep is a pure translation.
    const btTransform from(turn, centre), to(turn, centre + direction.normalized() * length);
    struct Callback : btCollisionWorld::ConvexResultCallback {
        const PhysicsWorld& world;
        RayFilter filter;
        float length;
        std::vector<RayHit>& out;
        Callback(const PhysicsWorld& w, RayFilter f, float l, std::vector<RayHit>& o)
            : world(w), filter(f), length(l), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accepts(proxy); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
            const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Id id = world.ColliderOf(r.m_hitCollisionObject, child);
            const Collider* c = world.FindCollider(id);
            if (!c || !world.RayAccepts(*c, filter.mask, filter.hitTriggers)) return m_closestHitFraction;
            btVector3 n = normalInWorld
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Bullet gives the hit point in world space despite its name.
            out.push_back({id, r.m_hitPointLocal, n.normalized(), r.m_hitFraction * length});
            // As in RaycastAll, the limit is left alone so that farther hits are reported too.
            return m_closestHitFraction;
        }
    } cb(*this, RayFilter{layerMask, hitTriggers}, length, hits);
    world_->convexSweepTest(&shape, from, to, cb, 0);
    // The sweep reports hits in the order it meets the objects, not by distance.
    SortByDistance(hits);
}

} // namespace engine
