#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class Player;

namespace content {

// The game's clock for effect: a hit-stop of kHitStop real seconds on a kill (the frozen frames
// move nothing, the countdown included), and slow motion from the sword's release until the
// boss lands in the finish: deep through the strike, lighter while the boss flies (all of a
// two-second flight at kSlowMotion would drag on for seven). It owns the time scale only while
// it wants one other than 1, and leaves it alone while the game is paused or the tuning panel
// is open. Both follow from the run's own events, so a replay slows and stops on the same
// frames as its recording. The runner moves and spins by the frame, not by the clock, so
// through a hit-stop it is held where the kill left it (this runs after the runner's own
// scripts, being made after them).
class TimeWarp : public engine::Behaviour {
public:
    static constexpr float kHitStop = 0.06f;    // real seconds
    static constexpr float kSlowMotion = 0.3f;  // the time scale of the strike
    static constexpr float kStrikeTime = 0.45f; // game seconds: the sword's flight and the hit
    static constexpr float kGlide = 0.6f;       // the time scale of the boss's flight after it
    static constexpr float kSlowCap = 2.5f;     // game seconds of slow motion at the most

    // A kill: freeze the next frames for kHitStop real seconds.
    static void HitStop();
    // The time scale for a frame: 0 while stopped; while the throw flies (`flown` game seconds
    // since the release) kSlowMotion through the strike, then kGlide; else 1.
    static float ScaleFor(bool stopped, bool flying, float flown);
    // The throw's slow motion is on.
    static bool Flying();

    engine::Ref<Player> player;

    void Start() override;
    void Update() override;
    // Again after the animations, whose lunges move the runner by the frame too.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Watch(float dt);
    void Grab(); // the runner's pose (its place, turn and lean) to hold
    void Hold();

    static inline TimeWarp* current_ = nullptr;
    float stopLeft_ = 0; // real seconds of hit-stop still to run
    bool stopped_ = false;
    bool flying_ = false, flown_ = false;
    float flyTime_ = 0;
    float applied_ = 1; // the scale last set here
    engine::Vector3 heldAt_;
    engine::Quaternion heldTurn_, heldLean_;
    const engine::Transform* followed_ = nullptr;
};

} // namespace content
