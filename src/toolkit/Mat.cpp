/*
 * Looks up a renderer's material by name prefix and maps each RenderingMode to the engine's
 * matching BlendMode.
 */
#include "toolkit/Mat.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Mat {

std::shared_ptr<engine::Material> FindName(GoArg go, std::string_view name) {
    auto* ren = go.Go().GetComponent<engine::Renderer>();
    if (!ren) return nullptr;
    // Empty slots are skipped. "Wood" also finds "Wood (Instance)", the earliest slot wins, and an
    // empty name matches the first material present.
    for (const auto& m : ren->SharedMaterials())
        if (m && std::string_view(m->Name()).starts_with(name)) return m;
    return nullptr;
}

void RenMode(engine::Material* mat, RenderingMode rm) {
    if (!mat) return;
    switch (rm) {
    case RenderingMode::Opaque:
        mat->SetBlendMode(engine::BlendMode::Opaque);
        break;
    case RenderingMode::Cutout:
        mat->SetBlendMode(engine::BlendMode::Cutout);
        break;
    case RenderingMode::Fade:
        mat->SetBlendMode(engine::BlendMode::Fade);
        break;
    case RenderingMode::Transparent:
        mat->SetBlendMode(engine::BlendMode::Transparent);
        break;
    }
}

} // namespace Mat
