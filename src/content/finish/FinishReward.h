#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace content {

// Our rule for the boss: where it comes to rest in the finish, segment k, adds 2·k to the run's
// Score. The completion itself happens at the first touch of the finish (the enemy's script);
// once the boss is still (or kRestCap seconds after that touch) the bonus goes in, the head-up
// display, the player's board row and the stored score and best follow, and a "×k" pops over
// the segment. The level-completed screen waits for that (see ResultCanvas).
class FinishReward : public engine::Behaviour {
public:
    // The segment the last boss rested in (0: none yet); the pilot reports it.
    static inline int LastSegment = 0;
    // The last boss has come to rest in the finish and its bonus is in.
    static inline bool Rested = false;
    // The last boss has touched the finish.
    static inline bool Landed = false;

    static constexpr float kRestSpeed = 0.6f; // units per second: slower counts as still
    static constexpr float kRestTime = 0.3f;  // seconds still before it counts as resting
    static constexpr float kRestCap = 3.0f;   // seconds after the first touch at the most
    static constexpr float kGrip = 4.0f;      // the boss's drag once it touched the finish

    // The segment (1 … n) of the finish whose segments are the children of `finish`, spaced
    // along z, that holds world z; before the first it is 1, past the last n.
    static int SegmentAt(const engine::Transform& finish, float z);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

private:
    void Rest();

    bool landed_ = false;
    bool rested_ = false;
    engine::Ref<engine::Transform> finish_; // the segments' parent, found at the first touch
    int touched_ = 0;                       // the farthest segment touched so far
    float still_ = 0;                       // seconds below kRestSpeed
    float since_ = 0;                       // seconds since the first touch
};

} // namespace content
