#include "content/PilotSteering.h"

#include "content/Layout.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"
// PENDING #include "game/forging/Enemy.h"
// PENDING #include "game/forging/Sword.h"

#include <cmath>
#include <limits>

namespace content {

namespace {
constexpr float kRunSpeed = 12;     // units per second at full speed
constexpr float kReach = 7.2f;      // the corridor's usable half width
constexpr float kSawClear = 1.75f;  // blade radius + body + margin
constexpr float kBallClear = 1.45f; // spiked ball + body + margin
} // namespace

void PilotSteering::Bind() {
    saws_.clear();
    balls_.clear();
    iron_.clear();
    enemies_.clear();
    auto* ls = engine::SceneManager::FindFirstOfType<LevelSpawner>();
    spawner_ = engine::Ref<engine::Transform>(ls ? &ls->GetTransform() : nullptr);
    // PENDING for (Enemy* e : engine::SceneManager::FindAllOfType<Enemy>()) enemies_.emplace_back(e);
}

float PilotSteering::SawX(const Saw& s, float dt) const {
    float x = s.blade->LocalPosition().x;
    if (!s.moving) return x;
    // x = 4 sin(θ), dx/dt = 8 cos(θ): the phase from the position and the last step.
    float v = (x - s.prevX) * 60.0f;
    float theta = std::atan2(x / 4.0f, v / 8.0f);
    return 4.0f * std::sin(theta + 2.0f * dt);
}

// How bad it is to be at x when passing what lies just ahead.
float PilotSteering::Danger(float x, float pz, float zFrom, float zTo) const {
    float d = 0;
    for (const Saw& s : saws_) {
        if (!s.blade) continue;
        float z = s.blade->Position().z;
        if (z < zFrom || z > zTo) continue;
        float arrive = std::max(0.0f, (z - pz) / kRunSpeed);
        if (!s.moving) {
            // Not swinging yet: it may start at any moment.
            float reach = 4.0f * std::sin(std::min(2.0f * arrive, 1.5708f));
            if (std::abs(x) < reach + kSawClear) d += 50;
            continue;
        }
        for (float dt = -0.12f; dt <= 0.121f; dt += 0.06f)
            if (std::abs(x - SawX(s, arrive + dt)) < kSawClear) {
                d += 50;
                break;
            }
    }
    for (const auto& b : balls_) {
        if (!b) continue;
        engine::Vector3 p = b->Position();
        if (p.z < zFrom || p.z > zTo) continue;
        if (std::abs(x - p.x) < kBallClear) d += 60;
    }
    return d;
}

int PilotSteering::Segments(const Player& player) {
    (void)player;
    // PENDING if (player.grabbingSword) return static_cast<int>(player.grabbingSword->Blades.size());
    return 0;
}

int PilotSteering::KillsLeft(const Player& player) {
    (void)player;
    // PENDING if (!player.grabbingSword) return 0;
    // PENDING const Sword& s = *player.grabbingSword;
    // PENDING return 2 * static_cast<int>(s.Blades.size()) - 1 - s.sliceCount;
    return 0;
}

// Enemies ahead: a pull towards those the sword can spare, a push away from the others.
float PilotSteering::EnemyCost(float x, float pz, const Player& player) const {
    (void)x;
    (void)pz;
    (void)player;
    float cost = 0;
    // PENDING int left = KillsLeft(player);
    // PENDING for (const auto& e : enemies_) {
    // PENDING     if (!e || !e->IsAlive || e->ThrowEnemy) continue;
    // PENDING     engine::Vector3 p = e->GetTransform().Position();
    // PENDING     if (p.z < pz || p.z > pz + 16 || p.z > layout::BossZ - 1) continue;
    // PENDING     bool near = std::abs(x - p.x) < 2.2f;
    // PENDING     // The crowd is cut while spinning; keep enough for it when choosing among the rows.
    // PENDING     int reserve = p.z < layout::SpinZ ? 10 : 1;
    // PENDING     if (near) cost += left - 1 >= reserve ? -3 : 40;
    // PENDING }
    return cost;
}

float PilotSteering::TargetX(const Player& player) {
    engine::Vector3 pos = player.GetTransform().Position();
    float pz = pos.z;

    // Refresh what lies on the road: iron not yet picked up, saws and balls ahead.
    iron_.clear();
    if (spawner_) {
        for (std::size_t i = 0; i < spawner_->ChildCount(); ++i) {
            engine::Transform* c = spawner_->GetChild(i);
            engine::SceneObject& o = c->GetSceneObject();
            if (!o.IsActiveSelf()) continue;
            if (o.CompareTag("iron")) iron_.emplace_back(c);
        }
        if (saws_.empty() && balls_.empty())
            for (std::size_t i = 0; i < spawner_->ChildCount(); ++i) {
                engine::Transform* c = spawner_->GetChild(i);
                if (c->GetSceneObject().CompareTag("Obstacle")) balls_.emplace_back(c);
                else if (engine::Transform* blade = c->Find("saw")) saws_.push_back({engine::Ref<engine::Transform>(blade), blade->LocalPosition().x, false});
            }
    }

    // Where it would like to be: the nearest iron ahead, or the centre.
    float want = 0;
    float bestZ = std::numeric_limits<float>::max();
    for (const auto& t : iron_) {
        if (avoidIron) break;
        engine::Vector3 p = t->Position();
        if (p.z < pz + 0.6f || p.z > pz + 30 || p.z >= bestZ) continue;
        if (Danger(p.x, pz, p.z - 1.5f, p.z + 1.5f) > 0) continue; // guarded when we get there
        bestZ = p.z;
        want = p.x;
    }
    if (pz > layout::ForgeZoneEnd && pz < layout::Row1Z + 8) want = 0; // through the funnel

    float best = pos.x, bestCost = std::numeric_limits<float>::max();
    for (float x = -6.6f; x <= 6.61f; x += 0.2f) {
        float cost = std::abs(x - want) * 0.5f + std::abs(x - pos.x) * 0.15f + Danger(x, pz, pz - 1.5f, pz + 9) + EnemyCost(x, pz, player);
        if (avoidIron)
            for (const auto& t : iron_) {
                engine::Vector3 p = t->Position();
                if (p.z > pz - 1 && p.z < pz + 8 && std::abs(x - p.x) < 1.9f) cost += 30;
            }
        if (cost < bestCost) bestCost = cost, best = x;
    }
    for (Saw& s : saws_)
        if (s.blade) {
            float x = s.blade->LocalPosition().x;
            if (x != s.prevX) s.moving = true;
            s.prevX = x;
        }
    (void)kReach;
    return best;
}

} // namespace content
