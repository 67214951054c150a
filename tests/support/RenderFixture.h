#pragma once

#include "EngineFixture.h"
#include "engine/platform/Window.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace support {

// A headless engine that really draws: a hidden window on SDL's offscreen driver with the GL
// backend installed in Graphics and the render module in the frame. Frame() runs one frame and
// reads the picture back.
class RenderFixture : public EngineFixture {
protected:
    RenderFixture(int width = 320, int height = 240);
    ~RenderFixture() override;

    // Runs one frame and reads it back into `pixels`.
    void Frame();
    // RGBA at pixel (x, y), origin bottom-left (as screen points).
    std::array<int, 4> Pixel(int x, int y) const;
    float Luminance(int x, int y) const;
    // Writes the last frame read back as PNG (folders are created).
    void SavePng(const std::string& path) const;

    int width, height;
    std::unique_ptr<engine::Window> window;
    std::vector<std::uint8_t> pixels;
};

} // namespace support
