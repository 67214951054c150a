#pragma once

#include "engine/render/RenderFrame.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class RenderBackend;
class Texture;

// Collects screen-space triangles (pixels, origin top-left, y down) into as few Batch2D as the
// texture changes allow, in submission order. The canvas and the immediate-mode GUI pass both
// draw through the frame's batcher, so one list keeps their relative order.
//
// Batches and their vertex arrays are reused from frame to frame: once the busiest frame has
// been seen, Begin() and the Add* calls allocate nothing. Batches past Count() are kept empty
// (the backend skips them).
//
// Quads keep their texture alive until the next Begin(), and a batch takes its texture's view
// only when it is drawn: a texture changed later in the frame (a font atlas that rasterised
// more glyphs and replaced its pixels) is drawn as it is then, never from stale pixels.
class Batcher2D {
public:
    // The batcher of the frame's screen drawing.
    static Batcher2D& Screen();

    // Starts a new frame's list (keeps every allocation).
    void Begin();

    // One quad, corners in order top-left, top-right, bottom-right, bottom-left. Texture
    // coordinates likewise (u right, v up as sampled).
    // A null texture draws white.
    void AddQuad(const std::shared_ptr<Texture>& texture, const float (&xy)[8], const float (&uv)[8],
                 const Rgba& color);
    // An axis-aligned rectangle with texture coordinates u0..u1 left to right, v0 (bottom) .. v1 (top).
    void AddRect(const std::shared_ptr<Texture>& texture, float x, float y, float w, float h, float u0,
                 float v0, float u1, float v1, const Rgba& color);
    // Restricts what follows to a rectangle (pixels, origin top-left); w < 0 lifts it.
    void SetScissor(int x, int y, int w, int h);

    std::size_t Count() const noexcept { return count_; }
    const Batch2D& At(std::size_t i) const { return batches_[i]; }
    // The whole pool, for the backend (entries past Count() are empty).
    const std::vector<Batch2D>& Batches() const noexcept { return batches_; }
    std::size_t VertexCount() const noexcept;

    // Takes each batch's texture view, then hands the list to the backend.
    void Draw(RenderBackend& backend);

private:
    Batch2D& Current(const std::shared_ptr<Texture>& texture);

    std::vector<Batch2D> batches_;
    std::vector<std::shared_ptr<Texture>> textures_; // per batch; null: white
    std::size_t count_ = 0;
    bool scissor_ = false;
    int sx_ = 0, sy_ = 0, sw_ = 0, sh_ = 0;
};

} // namespace engine
