/*
 * Draws small scenes through the GL backend and reads the pixels back to compare them with exact
 * colours. The fixture opens a hidden 64 x 48 window and then creates the backend, afresh for each
 * test. A test fills a ViewDraw or Batch2D, draws it after BeginFrame and samples points well
 * inside each half of the image, away from the edges.
 */
#include "engine/render/GlBackend.h"
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace {

using engine::Mat4;

// With identity for model, view and projection, vertex positions are already clip-space
// coordinates.
constexpr Mat4 kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

class GlBackendTest : public ::testing::Test {
protected:
    // The window comes first because GL calls need a current context. A failed ASSERT here makes
    // gtest skip the test body, so the tests can use both pointers without checking them.
    void SetUp() override {
        engine::WindowSettings ws;
        ws.width = 64;
        ws.height = 48;
        ws.hidden = true;
        auto opened = engine::Window::Open(ws);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened).Value();
        auto created = engine::GlBackend::Create();
        ASSERT_TRUE(created) << created.Error();
        backend = std::move(created).Value();
    }

    // Rows are w pixels of four RGBA bytes: x = 10, y = 24 in a 64-pixel row starts at byte (24 *
    // 64 + 10) * 4 = 6184.
    std::array<int, 4> Pixel(const std::vector<std::uint8_t>& px, int w, int x, int y) {
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<engine::Window> window;
    // Declared after the window so that it is destroyed before it, while the window still exists.
    std::unique_ptr<engine::GlBackend> backend;
};

TEST_F(GlBackendTest, ShadersAlsoCompileAsGlslEs) {
    EXPECT_EQ(engine::GlBackend::CheckEsSources(), "");
}

// A clockwise quad in clip space covering the left half; the right half keeps the clear colour.
TEST_F(GlBackendTest, DrawsUnlitQuadOverClearColour) {
    // Clip x from -1 to 0 covers pixel columns 0 to 31, so column 10 shows the quad and column 50
    // the background. The quad spans the full height, so the row sampled does not matter.
    const float pos[] = {-1, -1, 0.5f, -1, 1, 0.5f, 0, 1, 0.5f, 0, -1, 0.5f};
    const std::uint32_t idx[] = {0, 1, 3, 3, 1, 2};
    engine::ViewDraw draw;
    draw.view.view = kIdentity;
    draw.view.projection = kIdentity;
    draw.view.width = 64;
    draw.view.height = 48;
    draw.view.background = {0, 0, 1, 1};
    engine::DrawItem item;
    item.geometry = {1, 1, pos, nullptr, nullptr, nullptr, 4, idx, 6};
    item.material.lit = false;
    item.material.color = {1, 0, 0, 1};
    item.model = kIdentity;
    item.normalMatrix = kIdentity;
    draw.items.push_back(item);

    backend->BeginFrame(64, 48);
    backend->DrawView(draw);
    backend->EndFrame();
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(backend->ReadPixels(px, w, h));
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    EXPECT_EQ(Pixel(px, w, 10, 24), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(px, w, 50, 24), (std::array<int, 4>{0, 0, 255, 255}));

    // Wound the other way the quad is a back face and is culled.
    const std::uint32_t flipped[] = {0, 3, 1, 3, 2, 1};
    // The corners and the material stay the same and the index order is reversed, so a blue pixel
    // at column 10 can be put down to culling.
    draw.items[0].geometry = {2, 1, pos, nullptr, nullptr, nullptr, 4, flipped, 6};
    backend->BeginFrame(64, 48);
    backend->DrawView(draw);
    ASSERT_TRUE(backend->ReadPixels(px, w, h));
    EXPECT_EQ(Pixel(px, w, 10, 24), (std::array<int, 4>{0, 0, 255, 255}));
}

// A glyph atlas keeps one byte a texel: it must draw exactly as white RGBA with that alpha.
TEST_F(GlBackendTest, AlphaOnlyTextureDrawsAsWhiteWithItsAlpha) {
    const std::uint8_t alpha[2] = {200, 60};
    const std::uint8_t rgba[8] = {255, 255, 255, 200, 255, 255, 255, 60};
    // Draws one textured quad over the whole frame and returns the image, so two runs differ in
    // nothing but the texture's key, format and bytes.
    auto draw = [&](std::uint64_t key, engine::TextureFormat format, const std::uint8_t* pixels) {
        engine::Batch2D batch;
        batch.texture = {key, 1, 2, 1, pixels, format, engine::FilterMode::Point, engine::WrapMode::Clamp};
        const engine::Rgba c{1, 0.5f, 0, 1};
        const engine::Vertex2D a{0, 0, 0, 1, c}, b{64, 0, 1, 1, c}, d{0, 48, 0, 0, c}, e{64, 48, 1, 0, c};
        batch.vertices = {a, b, d, d, b, e};
        backend->BeginFrame(64, 48);
        backend->Draw2D({batch});
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(backend->ReadPixels(px, w, h));
        return px;
    };
    std::vector<std::uint8_t> fromAlpha = draw(7, engine::TextureFormat::Alpha8, alpha);
    std::vector<std::uint8_t> fromRgba = draw(8, engine::TextureFormat::Rgba32, rgba);
    EXPECT_EQ(fromAlpha, fromRgba);
    // With point sampling, column 10 is at u = 0.16 and reads the left texel, column 50 is at u =
    // 0.79 and reads the right one. Red is 1 * 200 / 255, stored as 200; the vertex colour has no
    // blue.
    EXPECT_EQ(Pixel(fromAlpha, 64, 10, 24)[0], 200); // red weighed by the left texel's alpha, over black
    EXPECT_EQ(Pixel(fromAlpha, 64, 10, 24)[2], 0);
    EXPECT_EQ(Pixel(fromAlpha, 64, 50, 24)[0], 60);
}

} // namespace
