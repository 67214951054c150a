/*
 * Runs the screen interface's share of a frame. Pointer and text events are routed first, then
 * GuiBegin fills one shared batcher with the canvases and opens the GUI pass over them, and GuiEnd
 * closes the pass and submits the batches.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/EngineState.h"
#include "engine/core/Runtime.h"
#include "engine/gui/Gui.h"
#include "engine/render/Batcher2D.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
struct Headless {
    bool draw = false;
};
} // namespace

void UiModule::SetDrawWhenHeadless(bool draw) noexcept {
    EngineState::Get<Headless>().draw = draw;
}

UiModule::UiModule() = default;

UiModule::~UiModule() {
    Batcher2D::Screen().Begin(); // lets go of the last frame's textures
    Runtime::Get().SetBeforeGuiCall(nullptr);
    Gui::EndPass();
}

void UiModule::FrameBegin() {
    EventSystem::Process();
}

void UiModule::GuiBegin() {
    Batcher2D& batcher = Batcher2D::Screen();
    // Runs even when canvases are skipped, because the GUI pass draws into the same batcher.
    batcher.Begin();
    if (EngineState::Get<Headless>().draw || !Graphics::IsHeadless()) {
        Canvas::CollectAll(canvases_);
        for (Canvas* c : canvases_) {
            // Layout precedes drawing, which reads the positions it writes.
            c->UpdateLayout();
            c->Draw(batcher);
        }
    }
    Gui::BeginPass(batcher);
    Runtime::Get().SetBeforeGuiCall(&Gui::ResetCallState);
}

void UiModule::GuiEnd() {
    Runtime::Get().SetBeforeGuiCall(nullptr);
    // The pass must close before its batches are submitted.
    Gui::EndPass();
    // Between the render step and the render module's GuiEnd, which ends the backend frame.
    if (Graphics::IsDrawing()) Batcher2D::Screen().Draw(Graphics::Backend());
}

void UiModule::SceneUnloading(Scene&) {
    EventSystem::Forget();
}

} // namespace engine
