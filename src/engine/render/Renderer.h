#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class RenderCollector;

// Base of everything drawn in the world (meshes, particles, trails, 3D texts). Holds the
// materials: the shared ones as assigned, or this renderer's own instances once GetMaterial()
// was called. Live renderers register themselves with the render step.
class Renderer : public Component {
public:
    Renderer() = default;
    // A copy shares the materials of the original, including an instance the original owns;
    // the copy makes its own instance on its first GetMaterial(), like any other renderer.
    Renderer(const Renderer& other);
    ~Renderer() override;

    // The first material (shared; changing it changes every renderer that uses it).
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);

    // This renderer's own instance of the first material: made on the first call by copying
    // the shared material (a new "Standard" material when there is none) and kept from then on.
    std::shared_ptr<Material> GetMaterial();
    // Own instances of all materials.
    std::vector<std::shared_ptr<Material>> GetMaterials();
    // Assigning a material makes it this renderer's own.
    void SetMaterial(std::shared_ptr<Material> m);

    bool castShadows = true;
    bool receiveShadows = true;

    // World-space box around what is drawn (for culling); empty renderers give a zero box.
    virtual Bounds WorldBounds() const;
    bool IsVisible() const { return visible_; } // drawn by some camera in the last frame

    // Live renderers in the order they became live.
    static const std::vector<Renderer*>& All();

    // Adds what this renderer draws for `camera`.
    virtual void Collect(RenderCollector& out) = 0;
    // Once per frame before any camera collects (particles and trails advance here).
    virtual void Advance(float /*dt*/) {}

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;

private:
    friend class Graphics;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownInstance_;
    bool visible_ = false;
};

} // namespace engine
