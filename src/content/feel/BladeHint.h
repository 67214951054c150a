#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class Player;

namespace content {

// Teaches the rule about kills and blades: while a sword is held the head-up display shows its
// blades, and from the first kill in the first kTeachLevels levels a short hint says that every
// second kill costs one, for kHintTime seconds.
class BladeHint : public engine::Behaviour {
public:
    static constexpr int kTeachLevels = 3;
    static constexpr float kHintTime = 4; // seconds
    static constexpr const char* kHint = "every 2nd kill costs a blade";

    engine::Ref<engine::Text> count;       // "BLADES n"
    engine::Ref<engine::SceneObject> hint; // shown and hidden whole

    // Whether the hint shows at `level`, `kills` into the run, `since` seconds after the first kill.
    static bool Shows(int level, int kills, float since);

    void Start() override;
    void Update() override;

private:
    engine::Ref<Player> player_; // found once: a search every frame would cost more than the rest
    int blades_ = -1;
    float since_ = 0;
};

} // namespace content
