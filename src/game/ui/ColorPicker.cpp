/*
 * Lets the user choose a colour, kept as separate hue, saturation, value and opacity. Setup finds
 * the children, draws the gradients, splits the input colour into those four numbers and places
 * the knobs. Update then runs one mode a frame through a member pointer: Idle picks a drag on a
 * press, and the drag goes back to Idle on release. A hue change must pass through ApplyHue before
 * ApplySaturationValue, because the second mixes its result from the corner colour the first one
 * writes.
 */
#include "game/ui/ColorPicker.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/ExtensionEntity.h"
#include "toolkit/M.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const engine::Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1}, kCyan{0, 1, 1, 1},
    kBlue{0, 0, 1, 1}, kMagenta{1, 0, 1, 1}, kBlack{0, 0, 0, 1}, kWhite{1, 1, 1, 1};

std::shared_ptr<engine::Texture> Picture(int w, int h, const char* name) {
    auto tex = engine::Texture::Create(w, h, name);
    // Clamping keeps bilinear filtering at one edge from blending in the opposite edge.
    tex->SetWrap(engine::WrapMode::Clamp);
    tex->SetFilter(engine::FilterMode::Bilinear);
    return tex;
}

void Show(engine::SceneObject* go, const std::shared_ptr<engine::Texture>& tex, const engine::Vector4& rect) {
    if (auto* img = go->GetComponent<engine::Image>()) img->sprite = engine::Sprite::Create(tex, rect);
}

void SetKnob(engine::SceneObject* knob, float x, float y) {
    knob->GetTransform().SetLocalPosition(engine::Vector3(x, y, 0));
}

engine::Vector3 KnobAt(engine::SceneObject* knob) {
    return knob->GetTransform().LocalPosition();
}

} // namespace

void ColorPicker::Awake() {
    Setup(kRed);
}

void ColorPicker::Update() {
    if (update) (this->*update)();
}

engine::SceneObject* ColorPicker::Go(std::string_view name) {
    return ExtensionEntity::FindGo(&go(), name);
}

engine::Vector2 ColorPicker::GetWidgetSize(engine::SceneObject* go) {
    auto* r = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    return r ? r->Size() : engine::Vector2(0, 0);
}

bool ColorPicker::GetLocalMouse(engine::SceneObject* go, engine::Vector2& result) const {
    auto* r = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!r) return false;
    const engine::Vector3 local = ExtensionEntity::TfInvPnt(go, MP());
    const engine::Vector4 rect = r->Rect();
    // The rectangle is x, y, width, height. The clamped point lets a drag stop at the edge, while
    // the returned test uses the unclamped one.
    result = engine::Vector2(M::Clamp(local.x, rect.x, rect.x + rect.z),
                             M::Clamp(local.y, rect.y, rect.y + rect.w));
    return local.x >= rect.x && local.x <= rect.x + rect.z && local.y >= rect.y && local.y <= rect.y + rect.w;
}

// For (0.2, 0.8, 0.5) the spread d is 0.6 and green is largest, so h = (0.5 - 0.2) / 0.6 + 2 =
// 2.5, s = 0.6 / 0.8 = 0.75 and v = 0.8.
void ColorPicker::RGBToHSV(const engine::Color& c, float& h, float& s, float& v) {
    const float max = std::max({c.r, c.g, c.b}), min = std::min({c.r, c.g, c.b}), d = max - min;
    // Greys have no hue; 0 is used and the division by d avoided.
    if (d == 0)
        h = 0;
    else if (c.r == max)
        h = M::Rep((c.g - c.b) / d, 6.0f);
    else if (c.g == max)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    // Black would divide by zero, so its saturation is 0.
    s = max == 0 ? 0 : d / max;
    v = max;
}

void ColorPicker::Setup(const engine::Color& inputColor) {
    const char* paths[] = {"SaturationValue", "SaturationValue/Knob", "Hue",          "Hue/Knob",
                           "Alpha",           "Alpha/Knob",           "Result/Result"};
    engine::Ref<engine::SceneObject>* slots[] = {&sv_,      &svKnob_,    &hueGo_, &hueKnob_,
                                                 &alphaGo_, &alphaKnob_, &result_};
    for (int i = 0; i < 7; ++i) {
        *slots[i] = Go(paths[i]);
        if (!*slots[i]) {
            engine::Log::Error(std::string("ColorPicker: no child \"") + paths[i] + "\" below " +
                               go().Name());
            // With no mode set, Update does nothing, so no drag can reach a missing child.
            update = nullptr;
            return;
        }
    }
    hues_ = {kRed, kYellow, kGreen, kCyan, kBlue, kMagenta};

    hueTex_ = Picture(1, 7, "Hue");
    // The seventh row repeats red, closing the colour circle at the top of the bar.
    for (int y = 0; y < 7; ++y) hueTex_->SetPixel(0, y, hues_[y % 6]);
    hueTex_->Apply();
    // The cut runs from the centre of the first row to the centre of the last, so hue k lies
    // exactly at k / 6 of the height.
    Show(hueGo_.Get(), hueTex_, engine::Vector4(0, 0.5f, 1, 6));

    alphaTex_ = Picture(2, 1, "Alpha");
    alphaTex_->SetPixel(0, 0, engine::Color(1, 1, 1, 0));
    alphaTex_->SetPixel(1, 0, kWhite);
    alphaTex_->Apply();
    Show(alphaGo_.Get(), alphaTex_, engine::Vector4(0.5f, 0, 1, 1));

    // Indexed as y * 2 + x: the row for value 0 is black, the row for value 1 goes from white to
    // the pure hue, which ApplyHue replaces.
    corners_ = {kBlack, kBlack, kWhite, kRed};
    squareTex_ = Picture(2, 2, "SaturationValue");
    Show(sv_.Get(), squareTex_, engine::Vector4(0.5f, 0.5f, 1, 1));
    RefreshSquare();

    // Sizes are read once here, so a widget resized later needs another Setup to keep knobs and
    // values in step.
    svSize_ = GetWidgetSize(sv_.Get());
    hueSize_ = GetWidgetSize(hueGo_.Get());
    alphaSize_ = GetWidgetSize(alphaGo_.Get());

    // Set before ApplySaturationValue, which copies it into the resulting colour.
    alpha_ = inputColor.a;
    RGBToHSV(inputColor, hue_, saturation_, value_);
    ApplyHue();
    ApplySaturationValue();

    SetKnob(svKnob_.Get(), saturation_ * svSize_.x, value_ * svSize_.y);
    // The inverse of the drag's formula: cyan, hue 3, puts the knob at half the bar's height.
    SetKnob(hueKnob_.Get(), KnobAt(hueKnob_.Get()).x, hue_ / 6 * hueSize_.y);
    SetKnob(alphaKnob_.Get(), alpha_ * alphaSize_.x, KnobAt(alphaKnob_.Get()).y);
    update = &ColorPicker::Idle;
}

void ColorPicker::RefreshSquare() {
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) squareTex_->SetPixel(x, y, corners_[y * 2 + x]);
    squareTex_->Apply();
}

void ColorPicker::ApplyHue() {
    // Hue 4.5 gives k = 4 and blends blue and magenta halfway to (0.5, 0, 1). At the very top, hue
    // 6 is held to k = 5 with a fraction of 1, which lands on red again.
    const int k = M::Clamp(static_cast<int>(hue_), 0, 5);
    corners_[3] = engine::Color::LerpUnclamped(hues_[k], hues_[(k + 1) % 6], hue_ - float(k));
    RefreshSquare();
}

void ColorPicker::ApplySaturationValue() {
    const engine::Color& h = corners_[3];
    const float s = saturation_, v = value_;
    // Fades white towards the hue by s, then darkens by v, matching the square's gradient: red
    // with s 0.5 and v 0.8 gives (0.8, 0.4, 0.4).
    const engine::Color rgb(v * ((1 - s) + h.r * s), v * ((1 - s) + h.g * s), v * ((1 - s) + h.b * s),
                            alpha_);
    if (auto* img = result_->GetComponent<engine::Image>()) img->color = rgb;
    color = rgb;
}

void ColorPicker::Idle() {
    if (!IsDown()) return;
    engine::Vector2 p;
    // The first widget hit wins, hue before square before opacity; the drag itself begins with the
    // next Update.
    if (GetLocalMouse(hueGo_.Get(), p))
        update = &ColorPicker::DragHue;
    else if (GetLocalMouse(sv_.Get(), p))
        update = &ColorPicker::DragSquare;
    else if (GetLocalMouse(alphaGo_.Get(), p))
        update = &ColorPicker::DragAlpha;
}

void ColorPicker::DragHue() {
    engine::Vector2 p;
    // The result is ignored on purpose: a drag goes on when the pointer leaves the bar.
    GetLocalMouse(hueGo_.Get(), p);
    hue_ = hueSize_.y > 0 ? p.y / hueSize_.y * 6 : 0;
    ApplyHue();
    ApplySaturationValue();
    SetKnob(hueKnob_.Get(), KnobAt(hueKnob_.Get()).x, p.y);
    // Checked last, so the position in the release frame still counts.
    if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragSquare() {
    engine::Vector2 p;
    GetLocalMouse(sv_.Get(), p);
    saturation_ = svSize_.x > 0 ? p.x / svSize_.x : 0;
    value_ = svSize_.y > 0 ? p.y / svSize_.y : 0;
    ApplySaturationValue();
    SetKnob(svKnob_.Get(), p.x, p.y);
    if (IsUp()) update = &ColorPicker::Idle;
}

void ColorPicker::DragAlpha() {
    engine::Vector2 p;
    GetLocalMouse(alphaGo_.Get(), p);
    alpha_ = alphaSize_.x > 0 ? p.x / alphaSize_.x : 0;
    auto* img = result_->GetComponent<engine::Image>();
    // Just the opacity changes, so the swatch's present red, green and blue are kept instead of
    // being mixed again.
    engine::Color c = img ? img->color : color;
    c.a = alpha_;
    if (img) img->color = c;
    color = c;
    SetKnob(alphaKnob_.Get(), p.x, KnobAt(alphaKnob_.Get()).y);
    if (IsUp()) update = &ColorPicker::Idle;
}
