#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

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
    };
    struct SawAt {
        const Saw* saw;
        float z;
    };
    // Hazards between zFrom and zTo that the runner at (px, pz) steering to x would meet.
    float Danger(float x, float px, float pz, float zFrom, float zTo) const;
    float SawX(const Saw& s, float dt) const;
    float EnemyCost(float x, float pz, int killsLeft) const;
    // Where the hazards and the enemies are this frame: read once, not per candidate x.
    void TakePositions();

    engine::Ref<engine::Transform> spawner_;
    std::vector<Saw> saws_;
    std::vector<engine::Ref<engine::Transform>> balls_;
    std::vector<engine::Ref<engine::Transform>> iron_;
    std::vector<engine::Ref<Enemy>> enemies_;
    std::vector<SawAt> sawsNow_;
    std::vector<engine::Vector3> ballsNow_;
    std::vector<engine::Vector3> enemiesNow_; // alive, not the throw's
};

} // namespace content
