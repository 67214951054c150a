#include "content/forge/BladeClip.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/forging/Sword.h"
#include "game/player/Player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace content {

namespace {
constexpr float kNowhere = std::numeric_limits<float>::infinity();
} // namespace

void BladeClip::LateUpdate() {
    ShowAll();
    reach_ = kNowhere;
    const Sword* sword = GetComponent<Sword>();
    if (!sword || !sword->Owner) return;
    const engine::Transform& holder = sword->Owner->GetTransform();
    const engine::Transform& t = GetTransform();
    if (!t.IsChildOf(holder)) return; // thrown or let go
    const engine::Vector3 hilt = t.Position(), dir = t.Forward();
    // From the holder's axis to the hilt first: a hand inside a wall hides the whole blade.
    const engine::Vector3 axis(holder.Position().x, hilt.y, holder.Position().z);
    const engine::Vector3 toHilt = hilt - axis;
    const float armLength = toHilt.Magnitude();
    // What the holder collides with stands for what is solid to it; its own capsule is not hit
    // (a ray starting inside a shape does not hit it) and the sword's layer is not among them.
    const int layer = holder.GetSceneObject().Layer();
    std::uint32_t mask = 0;
    for (int other = 0; other < 32; ++other)
        if (!engine::Physics::GetIgnoreLayerCollision(layer, other)) mask |= 1u << other;
    if (armLength > 1e-4f && FirstWall(axis, toHilt / armLength, armLength, mask) < armLength) {
        reach_ = 0;
    } else {
        float outer = 0;
        for (const auto& blade : sword->Blades)
            if (blade)
                outer = std::max(outer, engine::Vector3::Dot(blade->GetTransform().Position() - hilt, dir));
        const float length = outer + 1; // past the outermost segment's start by more than a segment
        const float wall = FirstWall(hilt, dir, length, mask);
        if (wall >= length) return;
        reach_ = wall;
    }
    for (const auto& blade : sword->Blades) {
        if (!blade) continue;
        auto* r = blade->GetComponent<engine::Renderer>();
        if (!r || !r->IsEnabled()) continue;
        const engine::Bounds b = r->WorldBounds();
        const float extent =
            std::abs(b.extents.x * dir.x) + std::abs(b.extents.y * dir.y) + std::abs(b.extents.z * dir.z);
        if (engine::Vector3::Dot(b.center - hilt, dir) + extent <= reach_) continue;
        r->SetEnabled(false);
        hidden_.emplace_back(r);
    }
}

void BladeClip::OnDisable() {
    ShowAll();
}

float BladeClip::FirstWall(const engine::Vector3& from, const engine::Vector3& dir, float length,
                           std::uint32_t mask) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, dir, hit, length, mask, false) || hit.GetRigidBody()) return length;
    return hit.distance;
}

void BladeClip::ShowAll() {
    for (auto& r : hidden_)
        if (r) r->SetEnabled(true);
    hidden_.clear();
}

} // namespace content
