#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its materials (material i over the
// whole mesh, in order).
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Collect(RenderCollector& out) override;
};

} // namespace engine
