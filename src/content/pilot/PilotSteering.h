#pragma once

#include "content/levels/LevelLayout.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}
class Player;
class Enemy;

namespace content {

// Where the pilot wants the runner to be across the road, from what lies ahead: the nearest
// iron it can reach without meeting a saw or a spiked ball; with a sword, the enemies it can
// afford to cut (every second kill costs a segment) and the gaps beside the ones it cannot.
class PilotSteering {
public:
    // true: keep away from every iron piece (a run with the template's one blade).
    bool avoidIron = false;

    // Finds the track's pieces in the scene just built.
    void Bind();
    // The runner's target x for this frame.
    float TargetX(const Player& player);
    // Kills the held sword survives from now on (0 without a sword).
    static int KillsLeft(const Player& player);
    // Segments of the held sword (0 without one).
    static int Segments(const Player& player);

private:
    struct Saw {
        engine::Ref<engine::Transform> blade;
        float prevX = 0;
        bool moving = false;
        float speed = 2;     // of its swing, radians per second
        float clear = 1.75f; // half its width + body + margin
    };
    struct Ball {
        engine::Ref<engine::Transform> at;
        float clear; // its reach + body + margin
    };
    struct EnemyAt {
        float x;
        int reserve;   // kills to keep for the crowd ahead of it
        bool armoured; // a segment per kill
    };
    struct SawAt {
        const Saw* saw;
        float z;
    };
    // One moment at which a hazard is passed: the runner is at x + (px - x) * fall then, and
    // meets the hazard when that lies within `clear` of `at`.
    struct Sample {
        float fall;
        float at;
        float clear;
    };
    // One hazard's moments; `cost` counts once however many of them meet it.
    struct Hazard {
        std::uint16_t first, count;
        float cost;
    };
    // Works out the moments of the hazards between zFrom and zTo for a runner at z = pz: none
    // of it depends on the x it steers to, so every candidate x reuses it.
    void Ahead(float pz, float zFrom, float zTo);
    // How bad steering from px to x is among the hazards of the last Ahead.
    float Danger(float x, float px) const;
    // sum plus the cost of each of `hazards` that steering from px to x meets, in their order.
    float Meet(float sum, const std::vector<Hazard>& hazards, float x, float px) const;
    float SawX(const Saw& s, float dt) const;
    float EnemyCost(float x, int killsLeft) const;
    // Where the hazards, the enemies and the walls near a runner at z = pz are this frame: read
    // once, not per candidate x.
    void TakePositions(float pz);
    void FindHazards(engine::Transform& root);
    // A cost for standing at x while a wall across the road lies just ahead and x is in none of
    // its gaps.
    float WallCost(float x) const;

    engine::Ref<engine::Transform> spawner_;
    std::vector<Saw> saws_;
    std::vector<Ball> balls_;
    engine::Ref<LevelLayout> level_;
    std::vector<bool> armoured_; // beside enemies_
    std::vector<engine::Ref<engine::Transform>> iron_;
    std::vector<engine::Ref<Enemy>> enemies_;
    std::vector<SawAt> sawsNow_;
    std::vector<std::pair<engine::Vector3, float>> ballsNow_;
    float stepDt_ = 1.0f / 60.0f;     // the game time the saws moved by since prevX
    std::vector<EnemyAt> enemiesNow_; // alive, not the throw's, within reach ahead
    // The level's walls near enough to cost anything, with what running into each costs (the
    // same for every candidate line, so worked out once a frame).
    struct WallAt {
        const LevelLayout::Wall* wall;
        float cost;
    };
    std::vector<WallAt> wallsNow_;
    std::vector<engine::Vector3> ironNow_;
    std::vector<Sample> samples_;
    std::vector<Hazard> hazards_;     // of the last Ahead
    std::vector<Hazard> ironHazards_; // the iron to keep off, from the candidate loop's Ahead
};

} // namespace content
