#pragma once

#include <string>
#include <string_view>

// Layer numbers, names and masks, over the engine's layer table.
namespace Lyr {

int LayerLm(int layer);                   // 1 << (layer mod 32)
const std::string& LayerName(int layer);  // "" when unnamed
int NameLayer(std::string_view name);     // -1 when no layer has the name
int NameLm(std::string_view name);        // LayerLm(NameLayer(name)): an unknown name gives 1 << 31
int LmLayer(int layerMask);               // the lowest layer in the mask; -1 for an empty mask
const std::string& LmName(int layerMask); // LayerName(LmLayer(layerMask))

} // namespace Lyr
