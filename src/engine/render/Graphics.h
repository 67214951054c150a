#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

// The render step of the frame. It turns the live cameras, renderers, light and debug lines
// into ViewDraw lists and hands them to the backend; 2D batches (UI, GUI pass) submitted
// during the frame are drawn over the scene by FinishFrame(). Without a GL backend (headless
// runs, most tests) the null backend is used and nothing is drawn, but particles, trails and
// debug lines still advance.
class Graphics {
public:
    // Replaces the backend (null gives the null backend). The GL backend needs its context
    // current whenever Graphics runs.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& Backend();
    static bool IsHeadless() { return Backend().IsNull(); }

    // Draws every live camera (in increasing depth) into a target of the Screen's size.
    // `dt` advances particles, trails and debug lines.
    static void Render(float dt);
    // Queues screen-space triangles for this frame (pixels, origin top-left, y down), drawn in
    // submission order over the scene.
    static void Submit2D(Batch2D batch);
    // Appends an axis-aligned quad (two triangles) to a batch: pixel corners (x0, y0) top-left
    // to (x1, y1) bottom-right, texture coordinates u0/v0 at the top-left, u1/v1 at the
    // bottom-right. Glyph quads from FontAtlas::Layout fit as they are.
    static void AppendQuad(Batch2D& batch, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                           float v1, const Rgba& color);
    // Draws the queued 2D batches over the scene and ends the backend frame.
    static void FinishFrame();

    // Reads the last drawn frame back (RGBA8, row 0 at the bottom). False with the null backend.
    static bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Writes the last drawn frame as PNG now. False (with the reason) when there is nothing to
    // read or the file cannot be written. Call it after the frame is complete (the window loop
    // does, for --screenshot); scripts use RequestScreenshot.
    static bool Screenshot(const std::string& path, std::string* error = nullptr);
    // Writes this frame, 2D overlay included, as PNG once it is complete (end of FinishFrame).
    // A failure is logged as an error.
    static void RequestScreenshot(const std::string& path);

    // Drops queued 2D batches and screenshot requests.
    static void DiscardPending();

    // Called by meshes and textures when they go away.
    static void ReleaseGeometry(std::uint64_t key);
    static void ReleaseTexture(std::uint64_t key);

    struct Stats {
        int views = 0;
        int drawItems = 0;
        int culled = 0;
    };
    static const Stats& LastFrame();
};

} // namespace engine
