#pragma once

#include "content/run/StackWatch.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class ForgeTable;
class Player;

namespace content {

// An answer on screen to every event of a run, read from the run's own counters once a frame
// (the stack's size, the sword's blades, the kills): a pop of the stack on a pick-up, a shake
// and a red puff on a hit, sparks and a rising "+1" per forged segment, a burst, a "+1", a
// shake and a bump of the kills counter on a kill, a red "-1" at the sword for a lost segment,
// "SWORD BROKEN" when the last one goes. Nothing here touches physics or the game's random
// stream, so a run plays the same with or without it (the pilot's figures do not move).
class Feedback : public engine::Behaviour {
public:
    static constexpr float kHitShake = 0.15f; // world units of the camera's local offset
    static constexpr float kKillShake = 0.1f;
    static constexpr float kShakeTime = 0.25f; // seconds
    static constexpr float kPopTime = 0.12f;   // the stack's bounce
    static constexpr float kBumpTime = 0.2f;   // the kills counter's bump

    engine::Ref<Player> player;
    engine::Ref<ForgeTable> forge;

    // A kill at pos (called by the kill's score rule, which knows where).
    static void Kill(const engine::Vector3& pos);
    // A shake of the camera of `magnitude` that dies out over kShakeTime; the larger wins.
    static void Shake(float magnitude);
    // The camera's shake this frame, in its local axes (TrackCamera applies it).
    static engine::Vector3 ShakeOffset();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Shaking(float dt);
    void Bumping(float dt);
    engine::Vector3 SwordTip() const;

    static inline Feedback* current_ = nullptr;
    StackWatch watch_;
    int forged_ = 0;
    float shake_ = 0, shakeLeft_ = 0, shakeT_ = 0;
    engine::Vector3 shakeOffset_;
    float pop_ = 0;        // seconds left of the stack's bounce
    float bump_ = 0;       // of the counter's
    bool playing_ = false; // the state last frame was Playing
    bool held_ = false;    // the runner has held the forged sword
};

} // namespace content
