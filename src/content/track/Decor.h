#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Marks everything below its object as decoration: once the spawners have placed it (the
// first frame), every collider below is switched off. The house templates keep their box
// colliders, which the spawner reads for their size; nothing ever touches the houses.
class Decor : public engine::Behaviour {
public:
    void Update() override;
};

} // namespace content
