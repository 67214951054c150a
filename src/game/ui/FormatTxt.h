#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

#include <string>

namespace engine {
class Text;
}

// A number shown through a format: "(data)" in format is replaced by the number, a format
// without it gets the number appended.
class FormatTxt : public MB {
public:
    engine::Ref<engine::Text> txt;
    std::string format = "(data)";

    void Data(float data);
};
