#pragma once

#include "engine/core/Result.h"

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A picture, row 0 at the bottom (pixel (0, 0) is the bottom-left corner), RGBA8 or alpha only
// (Alpha8: reads as white with the stored alpha, writes keep only the alpha). Pixel writes reach
// the GPU on Apply(), as with any texture whose CPU copy is edited. Shared asset: hold it by
// std::shared_ptr.
class Texture : public Object {
public:
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = "Texture",
                                           TextureFormat format = TextureFormat::Rgba32);
    // A texture from a PNG file, named after the file; null (error logged) when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // Writes the pixels as PNG.
    Result<> SavePng(const std::string& path) const;

    Texture(int width, int height, std::string name = "Texture",
            TextureFormat format = TextureFormat::Rgba32);
    Texture(const Texture& other);
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    int BytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }

    // Out-of-range reads clamp to the edge; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Row by row from the bottom; a wrong-sized array is refused with a log line.
    std::vector<Color> GetPixels() const;
    bool SetPixels(const std::vector<Color>& pixels);
    // Raw access, row 0 at the bottom, BytesPerPixel() a pixel (RGBA8, or the alpha alone).
    const std::vector<std::uint8_t>& Data() const { return data_; }
    bool SetData(std::vector<std::uint8_t> data);
    // Bilinear sample at normalised coordinates, with the wrap mode.
    Color GetPixelBilinear(float u, float v) const;

    // Makes pixel changes visible to the renderer.
    void Apply() { ++version_; }
    // New size; the pixels become transparent black.
    void Resize(int width, int height);

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode f) { filter_ = f, ++version_; }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode w) { wrap_ = w, ++version_; }

    std::uint32_t Version() const { return version_; }
    TextureView View() const;

    // A shared 1x1 opaque white texture.
    static const std::shared_ptr<Texture>& White();

private:
    int width_ = 0, height_ = 0;
    TextureFormat format_ = TextureFormat::Rgba32;
    std::vector<std::uint8_t> data_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Repeat;
    std::uint32_t version_ = 1;
};

} // namespace engine
