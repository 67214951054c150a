#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

// World-wide physics settings and queries. Queries see the transforms as they are now (pending
// transform writes are pushed first).
struct Physics {
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // Layer collision matrix (layers 0..31); every pair collides by default.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // The closest hit along the ray within maxDistance, on colliders whose layer is in the mask;
    // triggers are hit unless hitTriggers is false. A ray starting inside a shape does not hit it.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                        bool hitTriggers = true);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    // Every collider a capsule (sphere centres point1 and point2, radius) touches when swept
    // along direction, nearest first: `distance` is the travel before touching (0 for a
    // collider it overlaps at the start, when the sweep sees it at all), `normal` points away
    // from the collider. Fills `hits` (cleared first), so a caller can keep one list.
    static void CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, std::vector<RaycastHit>& hits,
                               float maxDistance = kInfinity, std::uint32_t layerMask = kAllLayers,
                               bool hitTriggers = true);
};

} // namespace engine
