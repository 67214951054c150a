#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

namespace engine {
class Text;
}

// The countdown text: minutes and seconds of the time left.
class HudTime : public MB {
public:
    engine::Ref<engine::Text> txt;

    void Data(float data);
};
