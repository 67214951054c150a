/*
 * Draws an image as one quad, a cropped quad or up to nine pieces, depending on its type.
 * DrawGeometry takes the rectangle, has FaceOf turn the sprite into texture coordinates and border
 * sizes, and sends each piece through EmitQuad.
 */
#include "engine/ui/Image.h"

#include "engine/math/Vector4.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// The defaults serve an image without a usable sprite: no texture, the full coordinate range and
// no border, so even Sliced draws a single quad.
struct SpriteFace {
    std::shared_ptr<Texture> texture; // null: white
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Vector4 border;       // left, bottom, right, top, in canvas units
    float bu[2] = {0, 0}; // left and right border in texture coordinates
    float bv[2] = {0, 0}; // bottom and top border in texture coordinates
};

SpriteFace FaceOf(const std::shared_ptr<Sprite>& sprite) {
    SpriteFace f;
    if (!sprite || !sprite->GetTexture()) return f;
    const Texture& tex = *sprite->GetTexture();
    f.texture = sprite->GetTexture();
    const Vector4 uv = sprite->UvRect();
    f.u0 = uv.x, f.v0 = uv.y, f.u1 = uv.z, f.v1 = uv.w;
    const Vector4& b = sprite->Border();
    // Borders are stored in sprite pixels: 12 pixels at 200 pixels per unit become 6 canvas units.
    // A value of zero or less falls back to 1 instead of dividing by it.
    const float units = sprite->PixelsPerUnit() > 0 ? 100.0f / sprite->PixelsPerUnit() : 1.0f;
    f.border = Vector4(b.x * units, b.y * units, b.z * units, b.w * units);
    const float tw = static_cast<float>(tex.Width()), th = static_cast<float>(tex.Height());
    if (tw > 0 && th > 0) {
        // Divided by the whole texture's size, because UvRect is in its coordinates too: 16 pixels
        // of a 256 wide texture are 0.0625.
        f.bu[0] = b.x / tw, f.bu[1] = b.z / tw;
        f.bv[0] = b.y / th, f.bv[1] = b.w / th;
    }
    return f;
}

} // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::DrawGeometry(Batcher2D& batcher, const Color& tint, const Vector2& offset) {
    const Vector4 r = Rect().Rect();
    // z and w are the width and height; an empty rectangle draws nothing.
    if (r.z <= 0 || r.w <= 0) return;
    const SpriteFace f = FaceOf(sprite);
    float x0 = r.x, y0 = r.y, x1 = r.x + r.z, y1 = r.y + r.w;

    if (type == Type::Filled) {
        if (fillAmount_ <= 0) return;
        // Position and texture shrink by the same fraction, so the sprite is cropped, not
        // squeezed. At 0.25 a 200 wide image shows 50 units, measured from x0 or back from x1.
        const float w = (x1 - x0) * fillAmount_, du = (f.u1 - f.u0) * fillAmount_;
        if (fillOrigin == FillOrigin::Left)
            EmitQuad(batcher, f.texture, x0, y0, x0 + w, y1, f.u0, f.v0, f.u0 + du, f.v1, tint, offset);
        else
            EmitQuad(batcher, f.texture, x1 - w, y0, x1, y1, f.u1 - du, f.v0, f.u1, f.v1, tint, offset);
        return;
    }
    const Vector4& b = f.border;
    if (type == Type::Simple || (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0)) {
        EmitQuad(batcher, f.texture, x0, y0, x1, y1, f.u0, f.v0, f.u1, f.v1, tint, offset);
        return;
    }

    // Sliced: positions and texture coordinates of the four cuts along each axis.
    float sx = 1, sy = 1;
    // Borders of 30 and 30 in a width of 40 give 40 / 60, so each shrinks to 20 and the middle
    // column vanishes. The texture cuts stay unscaled, so the corners are squeezed rather than
    // cropped.
    if (b.x + b.z > r.z) sx = r.z / (b.x + b.z);
    if (b.y + b.w > r.w) sy = r.w / (b.y + b.w);
    const float xs[4] = {x0, x0 + b.x * sx, x1 - b.z * sx, x1};
    const float ys[4] = {y0, y0 + b.y * sy, y1 - b.w * sy, y1};
    const float us[4] = {f.u0, f.u0 + f.bu[0], f.u1 - f.bu[1], f.u1};
    const float vs[4] = {f.v0, f.v0 + f.bv[0], f.v1 - f.bv[1], f.v1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips pieces without area, such as the column of a missing border.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            EmitQuad(batcher, f.texture, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1],
                     vs[j + 1], tint, offset);
        }
}

} // namespace engine
