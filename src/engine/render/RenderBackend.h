#pragma once

#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <vector>

namespace engine {

// Executes the frame lists. The GL backend draws them; the null backend draws nothing and is
// what headless runs and most tests use.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool IsNull() const = 0;

    // Starts a frame on a target of this size in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawView(const ViewDraw& draw) = 0;
    virtual void Draw2D(const std::vector<Batch2D>& batches) = 0;
    virtual void EndFrame() = 0;

    // Reads the current frame back as RGBA8, row 0 at the bottom. False when nothing can be read.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;

    // A mesh or texture is gone: free what the backend keeps for it.
    virtual void ReleaseGeometry(std::uint64_t key) = 0;
    virtual void ReleaseTexture(std::uint64_t key) = 0;
};

} // namespace engine
