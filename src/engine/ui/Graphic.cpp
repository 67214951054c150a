/*
 * Places a canvas element's geometry on screen. Draw runs the subclass's DrawGeometry once for a
 * live shadow and once for the element itself. EmitQuad serves those subclasses: it carries a quad
 * from local units through the object's matrix to top-down screen pixels for the batcher.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Batcher2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {

RectTransform& Graphic::Rect() const {
    return RectTransform::Of(GetSceneObject());
}

Canvas* Graphic::GetCanvas() const {
    return GetSceneObject().GetComponentInParent<Canvas>();
}

void Graphic::Draw(Batcher2D& batcher) {
    if (auto* shadow = GetSceneObject().GetComponent<Shadow>(); shadow && shadow->IsLive()) {
        Color c = shadow->effectColor;
        // With useGraphicAlpha a fading graphic takes its shadow along: shadow alpha 0.5 times
        // graphic alpha 0.5 gives 0.25.
        if (shadow->useGraphicAlpha) c.a *= color.a;
        drawingShadow_ = true;
        DrawGeometry(batcher, c, shadow->effectDistance);
        drawingShadow_ = false;
    }
    DrawGeometry(batcher, color, Vector2(0, 0));
}

void Graphic::EmitQuad(Batcher2D& batcher, const std::shared_ptr<Texture>& texture, float x0, float y0,
                       float x1, float y1, float u0, float v0, float u1, float v1, const Color& tint,
                       const Vector2& offset, float shear) const {
    const Matrix4x4& m = GetTransform().LocalToWorldMatrix();
    const float h = static_cast<float>(Screen::Height());
    // The offset is added before the matrix is applied, so it turns and scales with the object.
    x0 += offset.x, x1 += offset.x, y0 += offset.y, y1 += offset.y;
    // Top-left, top-right, bottom-right, bottom-left, in screen pixels with y down.
    const Vector3 corners[4] = {
        m.MultiplyPoint3x4(Vector3(x0 + shear, y1, 0)), m.MultiplyPoint3x4(Vector3(x1 + shear, y1, 0)),
        m.MultiplyPoint3x4(Vector3(x1, y0, 0)), m.MultiplyPoint3x4(Vector3(x0, y0, 0))};
    float xy[8];
    for (int i = 0; i < 4; ++i) {
        xy[2 * i] = corners[i].x;
        // Flips y: on a screen 600 pixels high, y 100 becomes 500.
        xy[2 * i + 1] = h - corners[i].y;
    }
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    batcher.AddQuad(texture, xy, uv, Rgba{tint.r, tint.g, tint.b, tint.a});
}

} // namespace engine
