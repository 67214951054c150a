/*
 * Scrolls a material's main texture in fixed steps, going on from the offset the material has at
 * start-up.
 */
#include "game/forging/Water.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void Water::Start() {
    _renderer = GetSceneObject().GetComponent<engine::Renderer>();
    if (!_renderer) return;
    const engine::Vector2 offset = _renderer->GetMaterial()->MainTextureOffset();
    CurrX = offset.x;
    CurrY = offset.y;
}

void Water::FixedUpdate() {
    if (!_renderer) return;
    const float dt = engine::Time::FixedDeltaTime();
    CurrX += dt * SpeedX;
    // Subtracted, so a positive SpeedY lowers the offset: at 0.5, one second takes CurrY from 0 to
    // -0.5.
    CurrY -= dt * SpeedY;
    _renderer->GetMaterial()->SetTextureOffset("_MainTex", engine::Vector2(CurrX, CurrY));
}
