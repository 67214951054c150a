#pragma once

#include "engine/core/Result.h"

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;

// The render step of the frame. It turns the live cameras, renderers, light and debug lines
// into ViewDraw lists and hands them to the backend; screen-space drawing (canvases, the GUI
// pass) goes through Batcher2D::Screen(), drawn over the scene before FinishFrame(). Without a GL backend
// (headless runs, most tests) the null backend is used and nothing is drawn, but particles, trails and debug
// lines still advance.
class Graphics {
public:
    // Replaces the backend (null gives the null backend). The GL backend needs its context
    // current whenever Graphics runs.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& Backend();
    static bool IsHeadless() { return Backend().IsNull(); }

    // A frame that will not be shown (a windowed loop running several game frames for one
    // picture) is not drawn: particles, trails and debug lines still advance, the views and 2D
    // batches are skipped, renderers keep the visibility of the last drawn frame and screenshot
    // requests wait for it. On by default.
    static void SetDrawing(bool drawing);
    static bool IsDrawing();

    // Draws every live camera (in increasing depth) into a target of the Screen's size.
    // `dt` advances particles, trails and debug lines.
    static void Render(float dt);
    // Ends the backend frame and writes the requested screenshots.
    static void FinishFrame();

    // Reads the last drawn frame back (RGBA8, row 0 at the bottom). False with the null backend.
    static bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Writes the last drawn frame as PNG now. False (with the reason) when there is nothing to
    // read or the file cannot be written. Call it after the frame is complete (the window loop
    // does, for --screenshot); scripts use RequestScreenshot.
    static Result<> Screenshot(const std::string& path);
    // Writes this frame, 2D overlay included, as PNG once it is complete (end of FinishFrame).
    // A failure is logged as an error.
    static void RequestScreenshot(const std::string& path);

    // Drops screenshot requests.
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
