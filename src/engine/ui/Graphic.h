#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <memory>

namespace engine {

class Batcher2D;
class Canvas;
class RectTransform;
class Texture;

// Something a canvas draws in its rectangle (images, texts). The pointer finds the topmost
// graphic with raycastTarget set whose rectangle holds the pointer; a Shadow on the same object
// draws the geometry once more behind it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform& Rect() const;
    // The nearest canvas above (or on) this object, or null.
    Canvas* GetCanvas() const;

    // Shadow (when there is a live one on the object), then the graphic itself.
    void Draw(Batcher2D& batcher);
    // Emits the geometry in `tint`, moved by `offset` in local units.
    virtual void DrawGeometry(Batcher2D& batcher, const Color& tint, const Vector2& offset) = 0;

protected:
    // True while Draw emits the shadow's copy (one colour for everything).
    bool DrawingShadow() const noexcept { return drawingShadow_; }
    // A quad given in local coordinates (y up): corners x0..x1, y0..y1, texture coordinates
    // u0..u1 left to right and v0..v1 bottom to top. `shear` slants the top edge to the right
    // by that many local units (italics).
    void EmitQuad(Batcher2D& batcher, const std::shared_ptr<Texture>& texture, float x0, float y0, float x1,
                  float y1, float u0, float v0, float u1, float v1, const Color& tint, const Vector2& offset,
                  float shear = 0) const;

private:
    bool drawingShadow_ = false;
};

} // namespace engine
