/*
 * Static front for PhysicsSystem: settings go straight to its world, while ray and capsule queries
 * go through its own methods, which sync first and convert the hits. No state is kept here, and
 * vectors are converted by component where the world is called directly.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

Vector3 Physics::Gravity() {
    btVector3 g = PhysicsSystem::Get().World().Gravity();
    return Vector3(g.x(), g.y(), g.z());
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsSystem::Get().World().SetGravity(btVector3(gravity.x, gravity.y, gravity.z));
}

// The world stores whether two layers collide, the opposite of this flag, so it is inverted here
// and again when read: ignore = true stores false.
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsSystem::Get().World().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsSystem::Get().World().LayerCollision(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           std::uint32_t layerMask, bool hitTriggers) {
    RaycastHit hit;
    // The two Raycast forms share one query; this one turns its false into an empty optional, so a
    // default-filled hit never reaches the caller.
    if (!PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit))
        return std::nullopt;
    return hit;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, bool hitTriggers) {
    return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, hitTriggers, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask, bool hitTriggers) {
    // Returns a fresh list for each call, whereas CapsuleCastAll fills the caller's list and can
    // reuse its storage.
    std::vector<RaycastHit> hits;
    PhysicsSystem::Get().RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers, hits);
    return hits;
}

void Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                             const Vector3& direction, std::vector<RaycastHit>& hits, float maxDistance,
                             std::uint32_t layerMask, bool hitTriggers) {
    PhysicsSystem::Get().CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask,
                                        hitTriggers, hits);
}

} // namespace engine
