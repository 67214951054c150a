#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "toolkit/Crt.h"

// The creation helper that needs the game: it parents to the game controller.
namespace Crt {

// An instance of the template "Main/Effect" at pos (identity rotation) under the game
// controller, its renderer's material coloured col, destroyed after 1 second.
void Effect(const engine::Vector3& pos, const engine::Color& col);

} // namespace Crt
