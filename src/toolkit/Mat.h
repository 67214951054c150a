#pragma once

#include "toolkit/GoArg.h"
#include "toolkit/RenderingMode.h"

#include <memory>
#include <string_view>

namespace engine {
class Material;
}

// Material lookup and the four rendering modes.
namespace Mat {

// The first material of the object's renderer, in the renderer's order, whose name starts with
// `name`; null when there is none (or no renderer).
std::shared_ptr<engine::Material> FindName(GoArg go, std::string_view name);

// Sets "_SrcBlend", "_DstBlend", "_ZWrite", the keywords "_ALPHATEST_ON", "_ALPHABLEND_ON",
// "_ALPHAPREMULTIPLY_ON" and the render queue for the mode:
//   Opaque 1 0 1, no keyword, queue -1 (the shader's own)   Cutout 1 0 1, alpha test, 2450
//   Fade 5 10 0, alpha blend, 3000                          Transparent 1 10 0, premultiply, 3000
// Any other value changes nothing; so does a null material.
void RenMode(engine::Material* mat, RenderingMode rm);
inline void RenMode(const std::shared_ptr<engine::Material>& mat, RenderingMode rm) {
    RenMode(mat.get(), rm);
}

} // namespace Mat
