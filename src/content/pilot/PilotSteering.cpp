#include "content/pilot/PilotSteering.h"

#include "content/enemies/Waker.h"
#include "content/level/Layout.h"
#include "content/levels/Armour.h"
#include "content/levels/LevelLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/forging/Enemy.h"
#include "game/forging/Saw.h"
#include "game/forging/Sword.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Player.h"

#include <cmath>
#include <limits>

namespace content {

namespace {
constexpr float kRunSpeed = 12;     // units per second at full speed
constexpr float kReach = 7.2f;      // the corridor's usable half width
constexpr float kBallClear = 1.45f; // spiked ball + body + margin
// Where a runner now at px, steering to x, is after t seconds: the movement closes the
// distance at a rate of 10 per second, x + (px - x) * Fall(t).
float Fall(float t) {
    return std::exp(-10.0f * t);
}
} // namespace

void PilotSteering::Bind() {
    saws_.clear();
    balls_.clear();
    iron_.clear();
    enemies_.clear();
    armoured_.clear();
    level_ = engine::Ref<LevelLayout>(engine::SceneManager::FindFirstOfType<LevelLayout>());
    auto* ls = engine::SceneManager::FindFirstOfType<LevelSpawner>();
    spawner_ = engine::Ref<engine::Transform>(ls ? &ls->GetTransform() : nullptr);
    // Asleep down the road until the runner comes near: known through their waker.
    if (auto* w = engine::SceneManager::FindFirstOfType<Waker>())
        for (const auto& o : w->sleepers)
            if (o)
                if (Enemy* e = o->GetComponent<Enemy>()) {
                    enemies_.emplace_back(e);
                    armoured_.push_back(o->GetComponent<Armour>() != nullptr);
                }
}

float PilotSteering::SawX(const Saw& s, float dt) const {
    float x = s.blade->LocalPosition().x;
    if (!s.moving) return x;
    // x = 4 sin(θ), dx/dt = 4w cos(θ): the phase from the position and the last step.
    float v = (x - s.prevX) / stepDt_;
    float theta = std::atan2(x / 4.0f, v / (4.0f * s.speed));
    return 4.0f * std::sin(theta + s.speed * dt);
}

// The moments around which the runner passes each hazard ahead (a body and a blade have
// thickness), with the runner where its steering has taken it by then.
void PilotSteering::Ahead(float pz, float zFrom, float zTo) {
    samples_.clear();
    hazards_.clear();
    for (const SawAt& at : sawsNow_) {
        const Saw& s = *at.saw;
        float z = at.z;
        if (z < zFrom || z > zTo) continue;
        Hazard h{static_cast<std::uint16_t>(samples_.size()), 0, 50};
        float arrive = (z - pz) / kRunSpeed;
        for (float dt = -0.12f; dt <= 0.121f; dt += 0.04f) {
            float t = std::max(0.0f, arrive + dt);
            float blade = s.moving ? SawX(s, t) : 0;
            // Not swinging yet: it may start at any moment.
            float reach = s.moving ? 0 : 4.0f * std::sin(std::min(s.speed * t, 1.5708f));
            samples_.push_back({Fall(t), blade, reach + s.clear});
            ++h.count;
        }
        hazards_.push_back(h);
    }
    for (const auto& [p, clear] : ballsNow_) {
        if (p.z < zFrom - clear || p.z > zTo) continue;
        Hazard h{static_cast<std::uint16_t>(samples_.size()), 0, 60};
        float arrive = (p.z - pz) / kRunSpeed;
        // A turning bar reaches as far along the road as across it.
        float window = 0.1f + (clear - kBallClear) / kRunSpeed;
        for (float dt = -window; dt <= window + 0.001f; dt += 0.05f) {
            samples_.push_back({Fall(std::max(0.0f, arrive + dt)), p.x, clear});
            ++h.count;
        }
        hazards_.push_back(h);
    }
}

float PilotSteering::Meet(float sum, const std::vector<Hazard>& hazards, float x, float px) const {
    for (const Hazard& h : hazards)
        for (int i = h.first; i < h.first + h.count; ++i) {
            const Sample& m = samples_[static_cast<std::size_t>(i)];
            if (std::abs(x + (px - x) * m.fall - m.at) < m.clear) {
                sum += h.cost;
                break;
            }
        }
    return sum;
}

float PilotSteering::Danger(float x, float px) const {
    return Meet(0, hazards_, x, px);
}

int PilotSteering::Segments(const Player& player) {
    if (player.grabbingSword) return static_cast<int>(player.grabbingSword->Blades.size());
    return 0;
}

int PilotSteering::KillsLeft(const Player& player) {
    if (!player.grabbingSword) return 0;
    const Sword& s = *player.grabbingSword;
    return 2 * static_cast<int>(s.Blades.size()) - 1 - s.sliceCount;
}

// Enemies ahead: a pull towards those the sword can spare, a push away from the others.
float PilotSteering::EnemyCost(float x, int left) const {
    float cost = 0;
    for (const EnemyAt& e : enemiesNow_)
        if (std::abs(x - e.x) < 2.2f)
            cost += left - (e.armoured ? 2 : 1) >= e.reserve ? -3 : (e.armoured ? 60 : 40);
    return cost;
}

float PilotSteering::WallCost(float x) const {
    float cost = 0;
    for (const WallAt& at : wallsNow_) {
        bool through = false;
        for (const LevelLayout::Gap& g : at.wall->gaps)
            through = through || (x > g.from + 0.5f && x < g.to - 0.5f);
        if (!through) cost += at.cost;
    }
    return cost;
}

void PilotSteering::FindHazards(engine::Transform& root) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::Transform* c = root.GetChild(i);
        engine::SceneObject& o = c->GetSceneObject();
        if (o.CompareTag("Obstacle")) {
            auto* box = o.GetComponent<engine::BoxCollider>();
            balls_.push_back(
                {engine::Ref<engine::Transform>(c), box ? box->Size().x / 2 + 0.95f : kBallClear});
        } else if (engine::Transform* blade = c->Find("saw")) {
            Saw s{engine::Ref<engine::Transform>(blade), blade->LocalPosition().x, false};
            if (auto* rule = o.GetComponent<::Saw>()) s.speed = rule->speed;
            if (auto* box = blade->GetSceneObject().GetComponent<engine::BoxCollider>())
                s.clear = box->Size().x / 2 + 0.95f;
            saws_.push_back(s);
        }
    }
}

void PilotSteering::TakePositions(float pz) {
    sawsNow_.clear();
    for (const Saw& s : saws_)
        if (s.blade) sawsNow_.push_back({&s, s.blade->Position().z});
    ballsNow_.clear();
    for (const auto& b : balls_)
        if (b.at) ballsNow_.emplace_back(b.at->Position(), b.clear);
    enemiesNow_.clear();
    const float bossZ = level_ ? level_->plan.bossZ : layout::BossZ;
    const float spinZ = level_ ? level_->plan.spinZ : layout::SpinZ;
    for (std::size_t i = 0; i < enemies_.size(); ++i) {
        const auto& e = enemies_[i];
        if (!e || !e->IsAlive || e->ThrowEnemy) continue;
        const engine::Vector3 p = e->GetTransform().Position();
        if (p.z < pz || p.z > pz + 16 || p.z > bossZ - 1) continue;
        // The crowd is cut while spinning; keep enough for it when choosing among the rows.
        enemiesNow_.push_back({p.x, p.z < spinZ ? 10 : 1, armoured_[i]});
    }
    wallsNow_.clear();
    if (level_)
        for (std::size_t i = 0; i < level_->walls.size(); ++i) {
            const LevelLayout::Wall& w = level_->walls[i];
            if (w.to < pz - 0.5f || w.from > pz + 14) continue;
            // Nearer walls weigh more: line up with the first gap before the next.
            wallsNow_.push_back({&w, 1000 + 10 * (14 - (w.from - pz))});
        }
    ironNow_.clear();
    for (const auto& t : iron_) ironNow_.push_back(t->Position());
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
        // Once the level has kept what its recipe asks of the spawner's.
        if (saws_.empty() && balls_.empty() && (!level_ || level_->Trimmed())) {
            FindHazards(*spawner_);
            if (level_ && level_->hazards) FindHazards(*level_->hazards);
        }
    }

    TakePositions(pz);
    // Where it would like to be: the nearest iron ahead, or the centre.
    float want = 0;
    float bestZ = std::numeric_limits<float>::max();
    if (!avoidIron)
        for (const engine::Vector3& p : ironNow_) {
            if (p.z < pz + 0.6f || p.z > pz + 30 || p.z >= bestZ) continue;
            Ahead(pz, p.z - 1.5f, p.z + 1.5f);
            if (Danger(p.x, p.x) > 0) continue; // guarded when we get there
            bestZ = p.z;
            want = p.x;
        }
    // Without a level's walls: through the funnel and its gap, the first row is not a choice.
    if (!level_ && pz > layout::ForgeZoneEnd + 8 && pz < layout::Row1Z + 6) return 0;

    Ahead(pz, pz - 1.5f, pz + 9);
    // An empty stack loses nothing on obstacles: keeping off the iron comes first.
    ironHazards_.clear();
    if (avoidIron)
        for (const engine::Vector3& p : ironNow_) {
            if (p.z < pz - 1 || p.z > pz + 10) continue;
            Hazard h{static_cast<std::uint16_t>(samples_.size()), 0, 200};
            float arrive = (p.z - pz) / kRunSpeed;
            for (float dt = -0.1f; dt <= 0.101f; dt += 0.05f) {
                samples_.push_back({Fall(std::max(0.0f, arrive + dt)), p.x, 1.4f});
                ++h.count;
            }
            ironHazards_.push_back(h);
        }
    float best = pos.x, bestCost = std::numeric_limits<float>::max();
    const int left = KillsLeft(player);
    // Each term is 0 without anything to weigh: most lines and frames skip most of them.
    const bool hazards = !hazards_.empty(), enemies = !enemiesNow_.empty(), walls = !wallsNow_.empty();
    for (float x = -6.6f; x <= 6.61f; x += 0.2f) {
        float cost = std::abs(x - want) * 0.5f + std::abs(x - pos.x) * 0.15f +
                     (hazards ? Danger(x, pos.x) : 0.0f) + (enemies ? EnemyCost(x, left) : 0.0f) +
                     (walls ? WallCost(x) : 0.0f);
        if (!ironHazards_.empty()) cost = Meet(cost, ironHazards_, x, pos.x);
        if (cost < bestCost) bestCost = cost, best = x;
    }
    // A frozen frame (a hit-stop) moves no saw: the last step's speed still holds.
    const float dt = engine::Time::DeltaTime();
    if (dt > 0) {
        for (Saw& s : saws_)
            if (s.blade) {
                float x = s.blade->LocalPosition().x;
                if (x != s.prevX) s.moving = true;
                s.prevX = x;
            }
        stepDt_ = dt;
    }
    (void)kReach;
    return best;
}

} // namespace content
