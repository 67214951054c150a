/*
 * Draws a font's glyphs at one pixel size into a single coverage sheet and lays out text as quads
 * that point into it. GetGlyph rasterises a character on first request, using Place to find room
 * on horizontal shelves, and caches the result. Layout and Measure both go through it, so even
 * measuring can add glyphs and grow the sheet. GetTexture copies the sheet into an Alpha8 texture
 * only when it has changed, so fetch the texture after laying out the text it must show.
 */
#include "engine/text/FontAtlas.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace engine {

namespace {

const stbtt_fontinfo* InfoOf(const Font& font) {
    return static_cast<const stbtt_fontinfo*>(font.Info());
}

constexpr int kMaxAtlasHeight = 4096;

// The smallest power of two that holds one shelf of glyphs a line high, with its padding rows.
int InitialHeight(float lineHeight) {
    // A line height of 19.2 needs 20 + 2 = 22 rows, which gives a sheet 32 high.
    const int needed = static_cast<int>(std::ceil(lineHeight)) + 2;
    int height = 16;
    while (height < needed && height < kMaxAtlasHeight) height *= 2;
    return height;
}

} // namespace

FontAtlas::FontAtlas(const Font& font, int pixelSize) : font_(font), size_(pixelSize) {
    const stbtt_fontinfo* info = InfoOf(font_);
    scale_ = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(size_));
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(info, &asc, &desc, &gap);
    ascent_ = asc * scale_;
    // stb reports the descent as a negative number below the baseline; it is stored here as a
    // positive distance.
    descent_ = -desc * scale_;
    lineHeight_ = (asc - desc + gap) * scale_;
    // Big sizes get a wider sheet so a typical alphabet fits on few shelves. The sheet starts one
    // shelf high (a power of two) and doubles as shelves are added: most sizes draw a few digits
    // or a word or two, and a sheet and its texture for a whole alphabet cost far more.
    width_ = size_ > 48 ? 1024 : 512;
    height_ = InitialHeight(lineHeight_);
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

FontAtlas::~FontAtlas() = default;

const std::shared_ptr<Texture>& FontAtlas::GetTexture() {
    if (!texture_) {
        texture_ =
            Texture::Create(width_, height_, "Font Atlas " + std::to_string(size_), TextureFormat::Alpha8);
        // Keeps samples at the sheet's border from blending in texels of the opposite edge.
        texture_->SetWrap(WrapMode::Clamp);
    }
    // The height is tested as well because Place can grow the sheet and still fail at the limit,
    // which leaves the version unchanged.
    if (textureVersion_ != version_ || texture_->Height() != height_) {
        if (texture_->Width() != width_ || texture_->Height() != height_) texture_->Resize(width_, height_);
        // Coverage as alpha (samples white); texture rows run bottom-up, atlas rows top-down.
        std::vector<std::uint8_t> alpha(pixels_.size());
        // In a sheet 32 high, texture row 0 takes atlas row 31.
        for (int y = 0; y < height_; ++y)
            std::copy_n(&pixels_[static_cast<std::size_t>(height_ - 1 - y) * width_], width_,
                        &alpha[static_cast<std::size_t>(y) * width_]);
        texture_->SetData(std::move(alpha));
        texture_->Apply();
        textureVersion_ = version_;
    }
    return texture_;
}

// Reserves a w by h cell and returns its top-left corner in x and y, or false when it cannot fit.
// Cells fill a shelf from left to right, with a pixel left between neighbours so that filtering
// does not mix them.
bool FontAtlas::Place(int w, int h, int& x, int& y) {
    // A fresh shelf starts at x = 1 and needs a free column on the right, so a 512-wide sheet
    // takes glyphs up to 510 wide.
    if (w + 2 > width_) return false;
    if (shelfX_ + w + 1 > width_) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    // Only the height grows. A changed width would alter the row stride and scramble the glyphs
    // already drawn.
    while (shelfY_ + h + 1 > height_) {
        if (height_ * 2 > kMaxAtlasHeight) return false;
        height_ *= 2; // rows are kept: existing glyph rectangles stay valid in pixels
        pixels_.resize(static_cast<std::size_t>(width_) * height_, 0);
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const Glyph& FontAtlas::GetGlyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;

    const stbtt_fontinfo* info = InfoOf(font_);
    // Characters the font lacks get index 0, its missing-glyph shape, and are drawn as that.
    int index = stbtt_FindGlyphIndex(info, static_cast<int>(cp));
    Glyph g;
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(info, index, &adv, &lsb);
    g.advance = adv * scale_;
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    // The box is relative to the pen on the baseline with y pointing down, so the top of most
    // letters is negative.
    stbtt_GetGlyphBitmapBox(info, index, scale_, scale_, &ix0, &iy0, &ix1, &iy1);
    int w = ix1 - ix0, h = iy1 - iy0;
    if (w > 0 && h > 0 && cp != U' ' && cp != U'\t') {
        int x = 0, y = 0;
        if (Place(w, h, x, y)) {
            // The address is taken only after Place, which may have reallocated pixels_. The
            // stride is the whole sheet's width, so the rows land below one another.
            stbtt_MakeGlyphBitmap(info, pixels_.data() + static_cast<std::size_t>(y) * width_ + x, w, h,
                                  width_, scale_, scale_, index);
            g.x0 = static_cast<float>(ix0);
            g.y0 = static_cast<float>(iy0);
            g.x1 = static_cast<float>(ix1);
            g.y1 = static_cast<float>(iy1);
            g.ax = x, g.ay = y, g.aw = w, g.ah = h;
            ++version_;
        } else if (!warnedFull_) {
            warnedFull_ = true;
            Log::Warning("font: atlas for size " + std::to_string(size_) +
                         " is full; further glyphs are not drawn");
        }
    }
    // Stored even when nothing was drawn: spaces and glyphs that found no room still advance the
    // pen, and are not tried again.
    return glyphs_.emplace(cp, g).first->second;
}

float FontAtlas::Kern(char32_t a, char32_t b) const {
    return stbtt_GetCodepointKernAdvance(InfoOf(font_), static_cast<int>(a), static_cast<int>(b)) * scale_;
}

TextLayout FontAtlas::Layout(std::string_view utf8, TextAlignment align) {
    TextLayout out;
    std::size_t lineStart = 0; // first quad of the current line
    float penX = 0;
    int line = 0;
    char32_t prev = 0;
    auto finishLine = [&]() {
        out.width = std::max(out.width, penX);
        float shift = 0;
        if (align == TextAlignment::Center) shift = -penX * 0.5f;
        if (align == TextAlignment::Right) shift = -penX;
        for (std::size_t i = lineStart; i < out.quads.size(); ++i) {
            out.quads[i].x0 += shift;
            out.quads[i].x1 += shift;
        }
    };
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = utf8::Next(utf8, pos);
        // Skipped without touching prev or the pen, so a CR LF pair counts as one line break.
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            finishLine();
            lineStart = out.quads.size();
            penX = 0;
            prev = 0;
            ++line;
            continue;
        }
        // prev is 0 at the start of each line, so no kerning is applied across a break.
        if (prev) penX += Kern(prev, cp);
        const Glyph& g = GetGlyph(cp);
        if (g.aw > 0) {
            float baseline = line * lineHeight_ + ascent_;
            GlyphQuad q{};
            q.x0 = penX + g.x0;
            q.x1 = penX + g.x1;
            q.y0 = baseline + g.y0;
            q.y1 = baseline + g.y1;
            out.quads.push_back(q);
            // uv filled below, once the atlas height is final for this layout
            out.quads.back().u0 = static_cast<float>(g.ax);
            out.quads.back().v0 = static_cast<float>(g.ay);
            out.quads.back().u1 = static_cast<float>(g.ax + g.aw);
            out.quads.back().v1 = static_cast<float>(g.ay + g.ah);
        }
        penX += g.advance;
        prev = cp;
    }
    // The last line has no newline to close it. Text ending in a newline counts the empty line
    // after it in the height.
    finishLine();
    out.height = (line + 1) * lineHeight_;
    if (utf8.empty()) out.height = 0;
    // The texture stores row 0 of the atlas at v = 1 (textures are bottom-up), so flip v.
    const float iw = 1.0f / width_, ih = 1.0f / height_;
    for (auto& q : out.quads) {
        q.u0 *= iw;
        q.u1 *= iw;
        q.v0 = 1.0f - q.v0 * ih;
        q.v1 = 1.0f - q.v1 * ih;
    }
    return out;
}

// Moves the pen by the same rules as Layout, without building quads. Changes to line breaks,
// kerning or advances must be made in both, or measured sizes stop matching the drawn text.
void FontAtlas::Measure(std::string_view utf8, float& width, float& height) {
    width = 0;
    height = 0;
    float penX = 0;
    int lines = utf8.empty() ? 0 : 1;
    char32_t prev = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = utf8::Next(utf8, pos);
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            width = std::max(width, penX);
            penX = 0;
            prev = 0;
            ++lines;
            continue;
        }
        if (prev) penX += Kern(prev, cp);
        penX += GetGlyph(cp).advance;
        prev = cp;
    }
    width = std::max(width, penX);
    height = lines * lineHeight_;
}

} // namespace engine
