#pragma once

#include "toolkit/ExtensionEntity.h"

// The scene-object operations called on a collision (acting on the other side's object): the same operations
// as ExtensionEntity, which take every argument kind.
namespace ExtensionCollision {
using namespace ExtensionEntity;
} // namespace ExtensionCollision
