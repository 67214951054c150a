#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

#include <string>

namespace engine {
class Text;
}

// The countdown text: minutes and seconds of the time left.
class HudTime : public MB {
public:
    engine::Ref<engine::Text> txt;

    void Data(float data);

private:
    // What was written last: the text changes once a second, so it is made only then.
    std::string shown_;
    long long shownSeconds_ = -1;
};
