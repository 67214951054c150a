#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws nothing: headless runs and tests. All camera math works without any backend.
class NullBackend final : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    void BeginFrame(int, int) override {}
    void DrawView(const ViewDraw&) override {}
    void Draw2D(const std::vector<Batch2D>&) override {}
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    void ReleaseGeometry(std::uint64_t) override {}
    void ReleaseTexture(std::uint64_t) override {}
};

} // namespace engine
