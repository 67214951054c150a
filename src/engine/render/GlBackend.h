#pragma once

#include "engine/core/Result.h"

#include "engine/render/RenderBackend.h"

#include <memory>
#include <string>

namespace engine {

// Forward renderer on OpenGL 3.3 core (needs a current context, see Window): a shadow pass for
// the directional light, then the sorted items, debug lines and 2D batches. GPU copies of
// meshes and textures are cached by key and refreshed when their version changes.
class GlBackend final : public RenderBackend {
public:
    // Builds the programs on the current context; fails (naming the reason) when they do not link.
    static Result<std::unique_ptr<GlBackend>> Create();

    // Compiles every program as GLSL ES 3.00 on the current context (which must accept it)
    // to prove the sources stay portable. Returns the first compiler message, empty when fine.
    static std::string CheckEsSources();

    ~GlBackend() override;

    bool IsNull() const override { return false; }
    void BeginFrame(int width, int height) override;
    void DrawView(const ViewDraw& draw) override;
    void Draw2D(const std::vector<Batch2D>& batches) override;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void ReleaseGeometry(std::uint64_t key) override;
    void ReleaseTexture(std::uint64_t key) override;

    int ShadowMapSize() const;

private:
    GlBackend();
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace engine
