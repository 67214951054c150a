/*
 * Builds sprites over a shared texture and turns their pixel rectangle into normalised
 * coordinates, worked out on each call from the texture's current size.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Vector4& rect,
                                       const Vector2& pivot, float pixelsPerUnit, const Vector4& border) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    // Zero, negative and NaN scales fail this test and become 100.
    s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

Vector4 Sprite::UvRect() const {
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return Vector4(0, 0, 0, 0);
    float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    // In a 64-pixel-wide texture, x 32 and width 16 give u from 0.5 to 0.75.
    return Vector4(rect_.x / w, rect_.y / h, (rect_.x + rect_.z) / w, (rect_.y + rect_.w) / h);
}

} // namespace engine
