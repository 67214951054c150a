#pragma once

#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace engine {
class Font;
}

// A shared style: colours and fonts by index. isUpdate false switches the styling off.
struct FlexibleUIData {
    std::vector<engine::Color> colors;
    std::vector<std::shared_ptr<engine::Font>> fonts;
    bool isUpdate = true;
};
