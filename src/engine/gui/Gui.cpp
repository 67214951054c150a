/*
 * Turns immediate-mode GUI calls into textured quads on a 2D batcher. BeginPass stores the batcher
 * and EndPass clears it; the label, box, texture and rectangle calls return early while it is
 * null. Text is laid out by the shared TextGenerator, and its glyphs end in Quad like backgrounds
 * and plain rectangles do, where the current matrix is applied. Tint, matrix and layout cursor sit
 * in one GuiState, so a change affects later calls until ResetCallState.
 */
#include "engine/gui/Gui.h"
#include "engine/core/EngineState.h"

#include "engine/gui/TextGenerator.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Texture.h"
#include "engine/text/FontAtlas.h"

#include <cmath>

namespace engine {

namespace {

struct GuiState {
    // Not owned: it must stay alive from BeginPass to EndPass. Quad uses it unchecked, so a caller
    // tests InPass first.
    Batcher2D* batcher = nullptr;
    Color tint = Color::White();
    Matrix4x4 matrix = Matrix4x4::Identity();
    float cursor = 0;
};

GuiState& S() {
    return EngineState::Get<GuiState>();
}

Color Mul(const Color& a, const Color& b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// A quad in GUI points through the matrix; shear slants the top edge right (italics).
void Quad(const std::shared_ptr<Texture>& tex, float x0, float y0, float x1, float y1, float u0, float v0,
          float u1, float v1, const Color& c, float shear = 0) {
    GuiState& s = S();
    const Matrix4x4& m = s.matrix;
    const Vector3 p[4] = {m.MultiplyPoint3x4(Vector3(x0 + shear, y0, 0)),
                          m.MultiplyPoint3x4(Vector3(x1 + shear, y0, 0)),
                          m.MultiplyPoint3x4(Vector3(x1, y1, 0)), m.MultiplyPoint3x4(Vector3(x0, y1, 0))};
    const float xy[8] = {p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y};
    // The first two corners are the top edge and take v1, because y runs down while v runs up.
    const float uv[8] = {u0, v1, u1, v1, u1, v0, u0, v0};
    s.batcher->AddQuad(tex, xy, uv, Rgba{c.r, c.g, c.b, c.a});
}

void DrawText(const Rect& r, std::string_view text, const GuiStyle& style) {
    if (text.empty()) return;
    TextSettings t;
    t.font = style.font.get();
    t.fontSize = style.EffectiveFontSize();
    t.color = style.textColor;
    t.richText = style.richText;
    t.wordWrap = style.wordWrap;
    t.wrapWidth = r.width;
    t.alignment = style.alignment;
    TextGenerator& gen = TextGenerator::Shared();
    gen.Layout(text, t);
    // Align adds its offset to the glyphs in place, so it runs once, after Layout has rebuilt
    // them.
    gen.Align(r.x + style.contentOffset.x, r.y + style.contentOffset.y, r.width, r.height, style.alignment);
    const Color& tint = S().tint;
    for (const PlacedGlyph& g : gen.Glyphs()) {
        // A glyph without width, as a blank may be, has nothing to draw.
        if (g.x1 <= g.x0) continue;
        const Color c = Mul(g.color, tint);
        const std::shared_ptr<Texture>& view = g.atlas->GetTexture();
        // A glyph 10 pixels tall has its top edge moved 2 pixels to the right.
        const float shear = g.italic ? (g.y1 - g.y0) * 0.2f : 0.0f;
        Quad(view, g.x0, g.y0, g.x1, g.y1, g.u0, g.v0, g.u1, g.v1, c, shear);
        // Bold is the same glyph drawn again one pixel to the right; Layout widens the advance of
        // bold glyphs by that pixel.
        if (g.bold) Quad(view, g.x0 + 1, g.y0, g.x1 + 1, g.y1, g.u0, g.v0, g.u1, g.v1, c, shear);
    }
}

} // namespace

const Color& Gui::GetColor() {
    return S().tint;
}
void Gui::SetColor(const Color& tint) {
    S().tint = tint;
}
const Matrix4x4& Gui::GetMatrix() {
    return S().matrix;
}
void Gui::SetMatrix(const Matrix4x4& m) {
    S().matrix = m;
}

void Gui::RotateAroundPivot(float degrees, const Vector2& pivot) {
    const float rad = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // In y-down pixels the plain z rotation turns x towards +y, that is clockwise on screen.
    Matrix4x4 rz = Matrix4x4::Identity();
    rz(0, 0) = c, rz(0, 1) = -s;
    rz(1, 0) = s, rz(1, 1) = c;
    // The rightmost factor applies first, so the pivot is given in the space the existing matrix
    // maps to, not in the points passed to the drawing calls.
    S().matrix = Matrix4x4::Translate(Vector3(pivot.x, pivot.y, 0)) * rz *
                 Matrix4x4::Translate(Vector3(-pivot.x, -pivot.y, 0)) * S().matrix;
}

namespace {
struct Styles {
    GuiStyle label;
    GuiStyle box = [] {
        GuiStyle s;
        s.alignment = TextAnchor::UpperCenter;
        return s;
    }();
};
} // namespace

// Returned by mutable reference: an edit changes later labels that pass no style of their own.
GuiStyle& Gui::LabelStyle() {
    return EngineState::Get<Styles>().label;
}

GuiStyle& Gui::BoxStyle() {
    return EngineState::Get<Styles>().box;
}

void Gui::Label(const Rect& r, std::string_view text) {
    Label(r, text, LabelStyle());
}

void Gui::Label(const Rect& r, std::string_view text, const GuiStyle& style) {
    if (!InPass()) return;
    if (style.background) DrawTexture(r, style.background);
    DrawText(r, text, style);
}

void Gui::Box(const Rect& r, std::string_view text) {
    Box(r, text, BoxStyle());
}

void Gui::Box(const Rect& r, std::string_view text, const GuiStyle& style) {
    if (!InPass()) return;
    // Without a picture the box is half-transparent black; a tint alpha of 0.5 brings its alpha
    // down to 0.25.
    if (style.background)
        DrawTexture(r, style.background);
    else
        Quad(nullptr, r.x, r.y, r.XMax(), r.YMax(), 0, 0, 1, 1, Mul(Color(0, 0, 0, 0.5f), S().tint));
    DrawText(r, text, style);
}

void Gui::DrawTexture(const Rect& r, const std::shared_ptr<Texture>& texture) {
    if (!InPass() || !texture) return;
    Quad(texture, r.x, r.y, r.XMax(), r.YMax(), 0, 0, 1, 1, S().tint);
}

void Gui::DrawRect(const Rect& r, const Color& color) {
    if (!InPass()) return;
    Quad(nullptr, r.x, r.y, r.XMax(), r.YMax(), 0, 0, 1, 1, Mul(color, S().tint));
}

void Gui::BeginPass(Batcher2D& batcher) {
    S().batcher = &batcher;
    ResetCallState();
}

void Gui::EndPass() {
    S().batcher = nullptr;
    ResetCallState();
}

bool Gui::InPass() {
    return S().batcher != nullptr;
}

// Leaves the batcher alone, so it can run between callbacks inside one pass.
void Gui::ResetCallState() {
    GuiState& s = S();
    s.tint = Color::White();
    s.matrix = Matrix4x4::Identity();
    s.cursor = 0;
}

float& Gui::LayoutCursor() {
    return S().cursor;
}

} // namespace engine
