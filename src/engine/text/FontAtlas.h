#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;
class Texture;

enum class TextAlignment { Left, Center, Right };

// One glyph of an atlas: its box relative to the pen on the baseline (pixels, y down), its
// advance and its rectangle in the atlas (pixels, row 0 at the top).
struct Glyph {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float advance = 0;
    int ax = 0, ay = 0, aw = 0, ah = 0;
};

// A glyph placed by Layout: position in pixels (x right, y down, origin at the top-left of the
// text block) and texture coordinates in the atlas texture (u right, v up, as sampled).
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    float width = 0;  // widest line
    float height = 0; // number of lines x line height
};

// Glyph coverage of one font at one pixel size, rasterised on demand with stb_truetype into a
// single-channel atlas. Used by screen texts, GUI labels and 3D texts alike.
class FontAtlas {
public:
    FontAtlas(const Font& font, int pixelSize);
    ~FontAtlas();

    int PixelSize() const { return size_; }
    float Ascent() const { return ascent_; }   // above the baseline, positive
    float Descent() const { return descent_; } // below the baseline, positive
    float LineHeight() const { return lineHeight_; }

    // The glyph of a code point, rasterised on first use. Code points the font lacks use its
    // missing-glyph box; when the atlas is full the glyph keeps its advance but draws nothing.
    const Glyph& GetGlyph(char32_t cp);

    // Size of a UTF-8 text without wrapping: width of the widest line, lines x line height.
    // '\n' starts a new line.
    TextLayout Layout(std::string_view utf8, TextAlignment align = TextAlignment::Left);
    void Measure(std::string_view utf8, float& width, float& height);

    // Coverage pixels, row 0 at the top; Version() changes whenever glyphs were added.
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::uint32_t Version() const { return version_; }

    // The atlas as a texture (white, coverage in alpha), brought up to date on each call.
    const std::shared_ptr<Texture>& GetTexture();

private:
    bool Place(int w, int h, int& x, int& y);
    float Kern(char32_t a, char32_t b) const;

    const Font& font_;
    int size_;
    float scale_ = 1;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    int width_ = 512, height_ = 512;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    std::uint32_t version_ = 1;
    bool warnedFull_ = false;
    std::shared_ptr<Texture> texture_;
    std::uint32_t textureVersion_ = 0;
};

} // namespace engine
