/*
 * Opens a hidden GL window, installs the backend in Graphics and, after each stepped frame, copies
 * the picture into pixels. The reading methods work on that copy, so they show the last Frame()
 * and not later scene changes.
 */
#include "RenderFixture.h"

#include "engine/core/Screen.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"

#include <algorithm>

namespace support {

RenderFixture::RenderFixture(int w, int h) : width(w), height(h) {
    engine::WindowSettings ws;
    ws.width = w;
    ws.height = h;
    ws.hidden = true;
    ws.resizable = false;
    auto opened = engine::Window::Open(ws);
    if (!opened) {
        ADD_FAILURE() << "no offscreen GL window: " << opened.Error();
        return;
    }
    window = std::move(opened).Value();
    auto backend = engine::GlBackend::Create();
    if (!backend) {
        ADD_FAILURE() << backend.Error();
        return;
    }
    engine::Graphics::SetBackend(std::move(backend).Value());
    engine::Screen::SetSize(window->Width(), window->Height());
    // Later indexing uses these as the picture's dimensions, so they take the window's actual size
    // rather than the requested one.
    width = window->Width();
    height = window->Height();
}

RenderFixture::~RenderFixture() {
    // GL calls act on the current context, so it is made current before the backend is released.
    if (window) window->MakeCurrent();
    engine::Graphics::SetBackend(nullptr);
}

void RenderFixture::Frame() {
    Step(1);
    int w = 0, h = 0;
    pixels.clear();
    if (!engine::Graphics::ReadPixels(pixels, w, h)) ADD_FAILURE() << "no pixels read back";
}

std::array<int, 4> RenderFixture::Pixel(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    if (pixels.size() < static_cast<std::size_t>(width) * height * 4) return {0, 0, 0, 0};
    // Four bytes per pixel, row after row: at width 320, pixel (2, 1) starts at (320 + 2) * 4 =
    // 1288.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

float RenderFixture::Luminance(int x, int y) const {
    auto p = Pixel(x, y);
    // The weights add up to 1, so the result stays within 0..255.
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

void RenderFixture::SavePng(const std::string& path) const {
    if (engine::Result<> written = engine::Png::Write(path, width, height, pixels, true); !written)
        ADD_FAILURE() << written.Error();
}

} // namespace support
