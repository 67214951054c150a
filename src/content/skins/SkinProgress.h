#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace content {

// On the level-completed screen: how far the coins go towards the cheapest skin not yet owned,
// a bar that fills as the run's coins count in (with the breakdown's coins line) and a line
// naming the skin and the coins against its price.
class SkinProgress : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fill; // a filled image
    engine::Ref<engine::Text> text;

    // The line and the bar's fill for `coins` against skin `next` (-1: every skin is owned).
    static std::string Line(int coins, int next);
    static float Fill(int coins, int next);

    void OnEnable() override;
    void Update() override;

private:
    float t_ = 0;
    int shown_ = -1;
};

} // namespace content
