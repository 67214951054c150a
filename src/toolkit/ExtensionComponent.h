#pragma once

#include "toolkit/ExtensionEntity.h"

// The scene-object operations called on any component (acting on its scene object): the same operations as
// ExtensionEntity, which take every argument kind.
namespace ExtensionComponent {
using namespace ExtensionEntity;
} // namespace ExtensionComponent
