#pragma once

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/TextAnchor.h"

#include <memory>
#include <string>

namespace engine {

class Font;

// A UTF-8 text in the world, in its object's x-y plane, read by a viewer looking along the
// object's forward axis (+z): turn the object like the camera and the text faces the camera.
// `size` is the height of one line in world units (before the object's scale).
class Text3D : public Renderer {
public:
    Text3D();
    Text3D(const Text3D& other);
    ~Text3D() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c);
    float Size() const { return size_; }
    void SetSize(float worldLineHeight);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a);
    // Glyphs are rasterised at this pixel size (sharper when larger).
    int FontPixelSize() const { return pixelSize_; }
    void SetFontPixelSize(int px);
    // Null: the default font.
    void SetFont(std::shared_ptr<Font> font);
    const std::shared_ptr<Font>& GetFont() const { return font_; }

    // The mesh as last built (local units), rebuilt when anything changed.
    const Mesh& BuiltMesh();
    void Advance(float dt) override;
    Bounds WorldBounds() const override;
    void Collect(RenderCollector& out) override;

private:
    void Rebuild();

    std::string text_;
    Color color_{1, 1, 1, 1};
    float size_ = 1.0f;
    TextAlignment alignment_ = TextAlignment::Center;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    int pixelSize_ = 64;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Mesh> mesh_;
    std::uint32_t atlasVersion_ = 0;
    bool dirty_ = true;
};

} // namespace engine
