/*
 * Creates the rectangles, images and texts that the screens are put together from, and draws their
 * sprites in code. Stretch and At are shorthands for Rect; Panel, Disc and Label then add
 * components to a rectangle that already exists. The sprites come from signed distance functions
 * that Shape samples pixel by pixel and Cover turns into alpha. A sprite is baked at its first use
 * and shared from then on.
 */
#include "content/screens/UiKit.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace content::ui {

namespace {
// Coverage of a shape given by its signed distance (negative inside), antialiased over a pixel.
float Cover(float d) {
    // A pixel centre half a pixel inside gives 1, one on the edge 0.5, and one half a pixel
    // outside 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

std::shared_ptr<engine::Texture> Shape(int n, float (*sdf)(float x, float y, int n), const char* name) {
    auto t = engine::Texture::Create(n, n, name);
    // Samples at pixel centres, hence the + 0.5. The colour stays white and only alpha carries the
    // shape, so the image's own colour decides the tint.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            t->SetPixel(x, y, engine::Color(1, 1, 1, Cover(sdf(x + 0.5f, y + 0.5f, n))));
    t->Apply();
    return t;
}

float RoundBox(float x, float y, int n) {
    float r = 28, h = n / 2.0f;
    // Distances past the inner box on which the corner circles are centred. With n = 64 it reaches
    // 32 - 28 = 4 from the middle. The pixel at (0.5, 0.5) gives 27.5 on both axes, so 38.9 - 28 =
    // 10.9: outside, and clear.
    float qx = std::abs(x - h) - (h - r), qy = std::abs(y - h) - (h - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, int n) {
    float h = n / 2.0f;
    // The radius is one pixel short of the half size, so the soft edge fits inside the texture.
    return std::sqrt((x - h) * (x - h) + (y - h) * (y - h)) - (h - 1);
}
// A fist with the index finger up.
float Hand(float x, float y, int n) {
    // The hand is laid out on a 64 grid. Scaling the result back by s gives pixels again, which
    // keeps the edge one pixel soft at any size.
    float s = n / 64.0f;
    x /= s, y /= s;
    auto box = [](float px, float py, float cx, float cy, float hx, float hy, float r) {
        float qx = std::abs(px - cx) - hx + r, qy = std::abs(py - cy) - hy + r;
        return std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f)) +
               std::min(std::max(qx, qy), 0.0f) - r;
    };
    float palm = box(x, y, 32, 20, 17, 16, 8);
    float finger = box(x, y, 24, 44, 6, 18, 6);
    // The smaller distance joins the two shapes; they overlap between 26 and 36 in y, so no seam
    // shows.
    return std::min(palm, finger) * s;
}
} // namespace

engine::RectTransform* Rect(engine::RectTransform* parent, std::string name, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pos, Vector2 size, Vector2 pivot) {
    auto* r = engine::RectTransform::Create(std::move(name), parent);
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(pos);
    r->SetSizeDelta(size);
    return r;
}

engine::RectTransform* Stretch(engine::RectTransform* parent, std::string name) {
    return Rect(parent, std::move(name), Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(0, 0));
}

engine::RectTransform* At(engine::RectTransform* parent, std::string name, Vector2 anchor, Vector2 pos,
                          Vector2 size) {
    return Rect(parent, std::move(name), anchor, anchor, pos, size);
}

engine::Image* Panel(engine::RectTransform* r, const engine::Color& c, bool round) {
    auto* img = r->GetSceneObject().AddComponent<engine::Image>();
    img->color = c;
    if (round) {
        img->sprite = RoundSprite();
        img->type = engine::Image::Type::Sliced;
    }
    return img;
}

engine::Image* Disc(engine::RectTransform* r, const engine::Color& c) {
    auto* img = r->GetSceneObject().AddComponent<engine::Image>();
    img->color = c;
    img->sprite = DiscSprite();
    return img;
}

engine::Text* Label(engine::RectTransform* r, std::string text, int size, const engine::Color& c,
                    engine::TextAnchor align, bool shadow) {
    auto* t = r->GetSceneObject().AddComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = c;
    t->alignment = align;
    // Lets presses through to the panel behind, so a caption does not block its button.
    t->raycastTarget = false;
    t->horizontalOverflow = engine::Text::HorizontalOverflow::Overflow;
    t->verticalOverflow = engine::Text::VerticalOverflow::Overflow;
    if (shadow) {
        auto* s = r->GetSceneObject().AddComponent<engine::Shadow>();
        s->effectColor = engine::Color(0, 0, 0, 0.7f); // dark enough under light text on the pale sky
        s->effectDistance = Vector2(3, -4);
    }
    return t;
}

std::shared_ptr<engine::Sprite> RoundSprite() {
    // The border of 28 must equal the radius in RoundBox, so that slicing stretches only the
    // straight parts and leaves the corners round.
    static auto s = engine::Sprite::Create(Shape(64, RoundBox, "Round"), engine::Vector4(0, 0, 64, 64),
                                           Vector2(0.5f, 0.5f), 100, engine::Vector4(28, 28, 28, 28));
    return s;
}
std::shared_ptr<engine::Sprite> DiscSprite() {
    static auto s = engine::Sprite::Create(Shape(128, Circle, "Disc"), engine::Vector4(0, 0, 128, 128));
    return s;
}
std::shared_ptr<engine::Sprite> HandSprite() {
    static auto s = engine::Sprite::Create(Shape(128, Hand, "Hand"), engine::Vector4(0, 0, 128, 128));
    return s;
}

} // namespace content::ui
