/*
 * Keeps one name per layer in a table held by EngineState, with range checks before each access by
 * layer number.
 */
#include "engine/core/Layers.h"
#include "engine/core/EngineState.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, Layers::kCount>& Table() {
    struct Names {
        std::array<std::string, Layers::kCount> byLayer = [] {
            std::array<std::string, Layers::kCount> n;
            n[0] = "Default";
            return n;
        }();
    };
    return EngineState::Get<Names>().byLayer;
}

} // namespace

const std::string& Layers::Name(int layer) {
    // A static empty string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? Table()[static_cast<std::size_t>(layer)] : none;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::FromName(std::string_view name) {
    // Unnamed layers hold "", so without this test an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (Table()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

} // namespace engine
