#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace engine {

class Texture;

// A rectangle of a texture with a pivot and a nine-slice border, as images draw it.
class Sprite : public Object {
public:
    // rect: x, y, width, height in texture pixels from the bottom-left; pivot: normalised in the
    // rectangle; border: left, bottom, right, top in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Vector4& rect,
                                          const Vector2& pivot = Vector2(0.5f, 0.5f),
                                          float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0, 0, 0, 0));

    Sprite() : Object("Sprite") {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Vector4& Rect() const { return rect_; }
    const Vector2& Pivot() const { return pivot_; } // normalised
    Vector2 PivotPixels() const { return Vector2(pivot_.x * rect_.z, pivot_.y * rect_.w); }
    const Vector4& Border() const { return border_; } // left, bottom, right, top
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    void SetBorder(const Vector4& b) { border_ = b; }

    // The rectangle in texture coordinates: u0, v0, u1, v1 (all 0 without a texture).
    Vector4 UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Vector4 rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_;
    float pixelsPerUnit_ = 100.0f;
};

} // namespace engine
