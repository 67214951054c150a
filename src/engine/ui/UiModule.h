#pragma once

#include "engine/core/EngineModule.h"

#include <vector>

namespace engine {

class Canvas;

// Plugs the screen interface into the frame:
//   FrameBegin (after the input snapshot): canvases lay out, the pointer and typed text are
//     routed (EventSystem);
//   GuiBegin: the frame's 2D batcher starts, canvases draw into it (increasing sorting
//     order), then the GUI pass opens: each OnGui call starts from a white tint and an
//     identity matrix and draws into the same batcher, over the canvases;
//   GuiEnd: the pass closes and the batches go to the render backend.
// Every engine adds one with kOrder: before the render module's GuiEnd, which ends the
// backend's frame.
class UiModule : public EngineModule {
public:
    static constexpr int kOrder = 500;

    UiModule();
    ~UiModule() override;
    void FrameBegin() override;
    void GuiBegin() override;
    void GuiEnd() override;
    void SceneUnloading(Scene&) override;

    // Headless (the null backend) canvases are laid out and routed but not drawn, so that no
    // font is loaded for nothing; tests that inspect the screen batches switch drawing on.
    static void SetDrawWhenHeadless(bool draw) noexcept;

private:
    std::vector<Canvas*> canvases_; // this frame's root canvases, kept to reuse its storage
};

} // namespace engine
