#include "engine/text/Text3D.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderCollector.h"
#include "engine/text/Font.h"

namespace engine {

Text3D::Text3D() : mesh_(Mesh::Create("Text3D")) {
    castShadows = false;
    receiveShadows = false;
    SetSharedMaterial(Material::Create("Text/World"));
}

// The copy draws the same text but builds its own mesh and has its own material.
Text3D::Text3D(const Text3D& o)
    : Renderer(o), text_(o.text_), color_(o.color_), size_(o.size_), alignment_(o.alignment_),
      anchor_(o.anchor_), pixelSize_(o.pixelSize_), font_(o.font_), mesh_(Mesh::Create("Text3D")) {
    if (o.SharedMaterial()) SetSharedMaterial(Material::Instance(*o.SharedMaterial()));
}

Text3D::~Text3D() = default;

void Text3D::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    dirty_ = true;
}

void Text3D::SetColor(const Color& c) {
    color_ = c;
    dirty_ = true;
}

void Text3D::SetSize(float s) {
    size_ = s;
    dirty_ = true;
}

void Text3D::SetAlignment(TextAlignment a) {
    alignment_ = a;
    dirty_ = true;
}

void Text3D::SetAnchor(TextAnchor a) {
    anchor_ = a;
    dirty_ = true;
}

void Text3D::SetFontPixelSize(int px) {
    pixelSize_ = px < 4 ? 4 : px;
    dirty_ = true;
}

void Text3D::SetFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    dirty_ = true;
}

void Text3D::Rebuild() {
    std::shared_ptr<Font> font = font_ ? font_ : Font::Default();
    mesh_->Clear();
    dirty_ = false;
    if (!font || text_.empty()) return;
    FontAtlas& atlas = font->Atlas(pixelSize_);
    TextLayout layout = atlas.Layout(text_, alignment_);
    atlasVersion_ = atlas.Version();
    const float k = size_ / atlas.LineHeight(); // world units per atlas pixel
    // Horizontal: the layout is aligned around x = 0 already for centre/right; shift the block
    // so the anchor column sits at the origin.
    int col = static_cast<int>(anchor_) % 3, row = static_cast<int>(anchor_) / 3;
    float alignX = alignment_ == TextAlignment::Left     ? 0.0f
                   : alignment_ == TextAlignment::Center ? -0.5f * layout.width
                                                         : -layout.width;
    float anchorX = col == 0 ? 0.0f : col == 1 ? 0.5f * layout.width : layout.width;
    float shiftX = -alignX - anchorX;
    float anchorY = row == 0 ? 0.0f : row == 1 ? 0.5f * layout.height : layout.height;
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    for (const GlyphQuad& q : layout.quads) {
        float x0 = (q.x0 + shiftX) * k, x1 = (q.x1 + shiftX) * k;
        float y0 = (anchorY - q.y0) * k, y1 = (anchorY - q.y1) * k; // y up, y0 is the top
        int b = static_cast<int>(v.size());
        v.insert(v.end(), {Vector3(x0, y1, 0), Vector3(x0, y0, 0), Vector3(x1, y0, 0), Vector3(x1, y1, 0)});
        uv.insert(uv.end(),
                  {Vector2(q.u0, q.v1), Vector2(q.u0, q.v0), Vector2(q.u1, q.v0), Vector2(q.u1, q.v1)});
        c.insert(c.end(), {color_, color_, color_, color_});
        // Clockwise seen from behind the text (looking along +z), the side it is read from.
        tris.insert(tris.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    mesh_->SetVertices(std::move(v));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(c));
    mesh_->SetTriangles(std::move(tris));
    if (auto m = SharedMaterial()) m->SetMainTexture(atlas.GetTexture());
}

const Mesh& Text3D::BuiltMesh() {
    std::shared_ptr<Font> font = font_ ? font_ : Font::Default();
    if (dirty_ || (font && font->Atlas(pixelSize_).Version() != atlasVersion_)) Rebuild();
    return *mesh_;
}

// Built before the cameras look, so culling sees the real bounds.
// Headless runs draw nothing: the mesh (and the font behind it) waits for a real draw.
void Text3D::Advance(float) {
    if (!Graphics::IsHeadless()) BuiltMesh();
}

Bounds Text3D::WorldBounds() const {
    return RenderCollector::TransformBounds(mesh_->GetBounds(), GetTransform().LocalToWorldMatrix());
}

void Text3D::Collect(RenderCollector& out) {
    const Mesh& mesh = BuiltMesh();
    if (mesh.Triangles().empty()) return;
    std::shared_ptr<Font> font = font_ ? font_ : Font::Default();
    if (auto m = SharedMaterial()) {
        if (font) m->SetMainTexture(font->Atlas(pixelSize_).GetTexture()); // uploads new glyphs
        out.Add(mesh, *m, GetTransform().LocalToWorldMatrix(), *this);
    }
}

} // namespace engine
