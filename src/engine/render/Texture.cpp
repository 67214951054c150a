/*
 * Holds a picture's bytes in CPU memory, converts between them and floating-point colours, and
 * exposes them to the renderer as a TextureView. Resize sets the size and allocates the buffer
 * together, which keeps the y * width + x indexing in bounds. SetPixel, SetPixels and SetData
 * leave the version alone, so a batch of edits needs one Apply() at the end, while Resize and the
 * filter and wrap setters raise it themselves. Id() is both the view's key and what the destructor
 * releases.
 */
#include "engine/render/Texture.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace engine {

namespace {

std::uint8_t ToByte(float v) {
    // Clamping first keeps the result within a byte; lround rounds halves up here, so 0.5 gives
    // 127.5 and is stored as 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Maps any texel index into 0..n-1. n must be positive: the modulo and the clamp both need it, so
// callers rule out empty textures first.
int WrapIndex(int i, int n, WrapMode mode) {
    if (mode == WrapMode::Clamp) return std::clamp(i, 0, n - 1);
    if (mode == WrapMode::Mirror) {
        int period = 2 * n;
        // The remainder of a negative number is negative in C++, hence the added period. With n =
        // 4, index -1 gives m = 7 and mirrors to 0, and index 4 mirrors to 3, so edge texels
        // appear twice in a row.
        int m = ((i % period) + period) % period;
        return m < n ? m : period - 1 - m;
    }
    return ((i % n) + n) % n;
}

} // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name, TextureFormat format) {
    return std::make_shared<Texture>(width, height, std::move(name), format);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (Result<> read = Png::Read(path, w, h, rgba); !read) {
        Log::Error("Texture: " + read.Error());
        return nullptr;
    }
    auto t = Create(w, h, std::filesystem::path(path).stem().string());
    t->SetData(std::move(rgba));
    return t;
}

Result<> Texture::SavePng(const std::string& path) const {
    if (format_ == TextureFormat::Rgba32) return Png::Write(path, width_, height_, data_, true);
    // Alpha8 is widened to white RGBA: the fill sets every byte to 255 and the loop replaces each
    // fourth one, so alpha 128 is written as 255, 255, 255, 128.
    std::vector<std::uint8_t> rgba(data_.size() * 4, 255);
    for (std::size_t i = 0; i < data_.size(); ++i) rgba[i * 4 + 3] = data_[i];
    return Png::Write(path, width_, height_, rgba, true);
}

Texture::Texture(int width, int height, std::string name, TextureFormat format)
    : Object(std::move(name)), format_(format) {
    // Resize needs format_ already set, because BytesPerPixel() decides the buffer size.
    Resize(width, height);
}

Texture::Texture(const Texture& other)
    : Object(other), width_(other.width_), height_(other.height_), format_(other.format_), data_(other.data_),
      filter_(other.filter_), wrap_(other.wrap_) {}

Texture::~Texture() {
    Graphics::ReleaseTexture(Id());
}

void Texture::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The cast comes first so the product is computed in size_t rather than overflowing int.
    // Negative sizes have become 0, which leaves an empty buffer.
    data_.assign(static_cast<std::size_t>(width_) * height_ * BytesPerPixel(), 0);
    ++version_;
}

Color Texture::GetPixel(int x, int y) const {
    // Must precede the clamps, whose upper bound would be -1 for an empty texture.
    if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) return Color(1, 1, 1, data_[i] / 255.0f);
    const std::uint8_t* p = &data_[i * 4];
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) {
        data_[i] = ToByte(c.a);
        return;
    }
    std::uint8_t* p = &data_[i * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

bool Texture::SetPixels(const std::vector<Color>& pixels) {
    // Checked before anything is written, so a refused array leaves the picture untouched.
    if (pixels.size() != static_cast<std::size_t>(width_) * height_) {
        Log::Error("Texture: " + std::to_string(pixels.size()) + " pixels given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture");
        return false;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, pixels[static_cast<std::size_t>(y) * width_ + x]);
    return true;
}

bool Texture::SetData(std::vector<std::uint8_t> data) {
    if (data.size() != static_cast<std::size_t>(width_) * height_ * BytesPerPixel()) {
        Log::Error("Texture: " + std::to_string(data.size()) + " bytes given for a " +
                   std::to_string(width_) + "x" + std::to_string(height_) + " texture of " +
                   std::to_string(BytesPerPixel()) + " byte(s) a pixel");
        return false;
    }
    data_ = std::move(data);
    return true;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color(0, 0, 0, 0);
    // Texel centres lie at half positions. At width 4, u = 0.5 gives fx = 1.5, an equal blend of
    // texels 1 and 2.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    // floor rather than a plain cast, which would round -0.5 to 0 and make the blend weight
    // negative.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        return GetPixel(WrapIndex(x, width_, wrap_), WrapIndex(y, height_, wrap_));
    };
    Color a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    auto mix = [](const Color& p, const Color& q, float t) {
        return Color(p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                     p.a + (q.a - p.a) * t);
    };
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

TextureView Texture::View() const {
    TextureView v;
    v.key = Id();
    v.version = version_;
    v.width = width_;
    v.height = height_;
    // The view borrows this pointer without owning it: Resize, SetData or destroying the texture
    // can invalidate it.
    v.pixels = data_.empty() ? nullptr : data_.data();
    v.format = format_;
    v.filter = filter_;
    v.wrap = wrap_;
    return v;
}

const std::shared_ptr<Texture>& Texture::White() {
    struct White {
        std::shared_ptr<Texture> texture = [] {
            auto t = Create(1, 1, "White");
            t->SetPixel(0, 0, Color(1, 1, 1, 1));
            return t;
        }();
    };
    return EngineState::Get<White>().texture;
}

} // namespace engine
