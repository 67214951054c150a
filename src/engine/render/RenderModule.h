#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Plugs Graphics into the frame: the scene is drawn at the render step, and the 2D batches
// queued by the UI and the GUI pass are drawn after the GUI pass. Add it with a late order so
// other modules' GUI hooks have queued their batches first.
class RenderModule : public EngineModule {
public:
    static constexpr int kOrder = 1000;

    // A new engine starts without 2D batches or screenshot requests left from an old one.
    RenderModule();

    void Render() override;
    void GuiEnd() override;
    void SceneUnloading(Scene&) override;
};

} // namespace engine
