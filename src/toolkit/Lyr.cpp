/*
 * Converts between layer numbers, names and bit masks, leaving names to the engine's table. The
 * combined lookups chain the simple ones, so the -1 of a failed step is passed on to the next.
 */
#include "toolkit/Lyr.h"

#include "engine/core/Layers.h"

#include <bit>
#include <cstdint>

namespace Lyr {

// The shift count wraps like a 32-bit shift, so -1 names layer 31.
int LayerLm(int layer) {
    return static_cast<int>(std::uint32_t{1} << (static_cast<unsigned>(layer) & 31u));
}
const std::string& LayerName(int layer) {
    return engine::Layers::Name(layer);
}
int NameLayer(std::string_view name) {
    return engine::Layers::FromName(name);
}
int NameLm(std::string_view name) {
    return LayerLm(NameLayer(name));
}

int LmLayer(int layerMask) {
    const auto m = static_cast<std::uint32_t>(layerMask);
    // Mask 12 (binary 1100) gives 2. Zero is handled apart because countr_zero would return 32.
    return m == 0 ? -1 : std::countr_zero(m);
}

const std::string& LmName(int layerMask) {
    return LayerName(LmLayer(layerMask));
}

} // namespace Lyr
