#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MB.h"

class Player;

// An endless forward runner: its lateral position follows horizontal drags inside a band of
// +-3.49, leaning into the turn unless shouldROt is set. Runs in the physics step.
class PlayerBlocksBusterController : public MB {
public:
    float speed = 0;        // forward speed, also the steering and leaning rate
    float posScl = 0.02f;   // kept for the scene; this scheme does not use it
    bool isPlaying = false; // set once the game has been in Starting
    float dis = 0;          // lateral position
    float oldDis = 0;       // lateral position before this step's steering
    engine::Ref<Player> player;
    engine::Vector3 pos;    // marker position for debug drawing
    bool shouldROt = false; // steer without leaning

    static constexpr float Band = 3.49f;
    static constexpr float Inside = 3.48f;
    static constexpr float LeanYaw = 24.0f;

    void Start() override;
    void FixedUpdate() override;

private:
    void Steer(float delta);
};
