#pragma once

#include "toolkit/ExtensionEntity.h"

// The scene-object operations called on a 2D collision (acting on the other side's object): the same
// operations as ExtensionEntity, which take every argument kind.
namespace ExtensionCollision2D {
using namespace ExtensionEntity;
} // namespace ExtensionCollision2D
