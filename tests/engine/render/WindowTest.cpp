#include "engine/platform/Window.h"
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_timer.h>

namespace {

TEST(Window, OpensPortraitAndLandscapeResizesAndTogglesFullscreen) {
    for (auto [w, h] : {std::pair{72, 128}, std::pair{128, 72}}) {
        engine::WindowSettings ws;
        ws.width = w;
        ws.height = h;
        ws.hidden = true;
        auto opened = engine::Window::Open(ws);
        ASSERT_TRUE(opened) << opened.Error();
        std::unique_ptr<engine::Window> window = std::move(opened).Value();
        EXPECT_EQ(window->Width(), w);
        EXPECT_EQ(window->Height(), h);
        EXPECT_FALSE(window->RendererName().empty());
        window->Resize(100, 60);
        EXPECT_EQ(window->Width(), 100);
        EXPECT_EQ(window->Height(), 60);
        window->ToggleFullscreen();
        window->ToggleFullscreen();
        EXPECT_FALSE(window->IsFullscreen());
    }
}

TEST(FramePacer, WaitsForTheTargetFrameTime) {
    engine::FramePacer pacer(100.0);
    pacer.Wait();
    double total = 0;
    for (int i = 0; i < 5; ++i) total += pacer.Wait();
    // 5 frames of 10 ms; a first frame that woke late (a busy machine) may shorten the sum by up
    // to one frame, since later frames are not pulled earlier to make up for it.
    EXPECT_GE(total, 0.035);
    // A frame that ran long is not followed by short catch-up frames.
    SDL_Delay(50);
    pacer.Wait();
    EXPECT_GE(pacer.Wait(), 0.009);
}

} // namespace
