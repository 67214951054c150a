/*
 * Tracks live renderers and manages each one's material slots. Enabling a renderer adds it to a
 * per-engine list; disabling or destroying it takes it out. materials_ and ownInstance_ must stay
 * the same length: a flag says whether that slot already belongs to this renderer, and the getters
 * copy a slot only while it is false.
 */
#include "engine/render/Renderer.h"
#include "engine/core/EngineState.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Renderer*>& Registry() {
    struct All {
        std::vector<Renderer*> list;
    };
    return EngineState::Get<All>().list;
}
} // namespace

// All flags start false, so the copy never edits the original's instance through GetMaterial().
Renderer::Renderer(const Renderer& other)
    : Component(other), castShadows(other.castShadows), receiveShadows(other.receiveShadows),
      materials_(other.materials_), ownInstance_(other.materials_.size(), false) {}

Renderer::~Renderer() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::OnEnabledInHierarchy() {
    auto& all = Registry();
    // The search keeps a repeated call from listing the renderer twice.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Renderer::OnDisabledInHierarchy() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// Replaces only the first slot; further materials stay.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        ownInstance_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        ownInstance_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    ownInstance_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    // The new material is flagged as own, so the copying step below is skipped.
    if (materials_.empty()) {
        materials_.push_back(Material::Create("Standard"));
        ownInstance_.push_back(true);
    }
    if (!ownInstance_[0]) {
        materials_[0] = materials_[0] ? Material::Instance(*materials_[0]) : Material::Create("Standard");
        ownInstance_[0] = true;
    }
    return materials_[0];
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (!ownInstance_[i]) {
            materials_[i] = materials_[i] ? Material::Instance(*materials_[i]) : Material::Create("Standard");
            ownInstance_[i] = true;
        }
    return materials_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which creates the slot if needed and clears its flag.
    ownInstance_[0] = true;
}

Bounds Renderer::WorldBounds() const {
    return Bounds();
}

} // namespace engine
