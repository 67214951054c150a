/*
 * Runs the ray and capsule queries against the physics world. Each one syncs first so that pending
 * changes are seen, casts in Bullet types, then converts the results with ToHit. The list queries
 * collect into the shared rayHits_, so they must not overlap each other.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {

using bullet::FromBt;
using bullet::ToBt;

// The world reports a collider by id, and its user pointer leads back to the Collider. The id must
// still be in the world, so hits are converted right after the cast.
RaycastHit PhysicsSystem::ToHit(const PhysicsWorld::RayHit& h) const {
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(world_->ColliderUser(h.collider));
    hit.point = FromBt(h.point);
    hit.normal = FromBt(h.normal);
    hit.distance = h.distance;
    return hit;
}

bool PhysicsSystem::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            std::uint32_t mask, bool hitTriggers, RaycastHit& hit) {
    Sync();
    PhysicsWorld::RayHit h;
    // On a miss `hit` keeps what the caller had in it.
    if (!world_->Raycast(ToBt(origin), ToBt(direction), maxDistance, mask, hitTriggers, h)) return false;
    hit = ToHit(h);
    return true;
}

void PhysicsSystem::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                               std::uint32_t mask, bool hitTriggers, std::vector<RaycastHit>& hits) {
    Sync();
    hits.clear();
    world_->RaycastAll(ToBt(origin), ToBt(direction), maxDistance, mask, hitTriggers, rayHits_);
    hits.reserve(rayHits_.size());
    // Hits are converted one for one, so the world's order is kept.
    for (const auto& h : rayHits_) hits.push_back(ToHit(h));
}

void PhysicsSystem::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                   const Vector3& direction, float maxDistance, std::uint32_t mask,
                                   bool hitTriggers, std::vector<RaycastHit>& hits) {
    Sync();
    hits.clear();
    world_->CapsuleCastAll(ToBt(point1), ToBt(point2), radius, ToBt(direction), maxDistance, mask,
                           hitTriggers, rayHits_);
    hits.reserve(rayHits_.size());
    for (const auto& h : rayHits_) hits.push_back(ToHit(h));
}

} // namespace engine
