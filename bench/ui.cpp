// Cost of the screen interface per frame: canvases laying out and drawing panels of images,
// filled bars and texts, the pointer routed, and a GUI pass of rotated rich-text labels, all
// into the shared 2D batcher. Also counts heap allocations per frame, which should stay at zero
// once the batcher and the font atlases are warm.
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiLayout.h"
#include "engine/render/Batcher2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "AllocCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vector2;

// What the GUI pass of a marker manager does: rotated labels with markup.
void GuiLabels(int n) {
    static engine::GuiStyle style = [] {
        engine::GuiStyle s;
        s.fontSize = 24;
        s.alignment = engine::TextAnchor::MiddleCenter;
        return s;
    }();
    for (int i = 0; i < n; ++i) {
        engine::Gui::ResetCallState();
        engine::Gui::SetColor(engine::Color(1, 1, 1, 0.8f));
        engine::Gui::RotateAroundPivot(static_cast<float>(i * 7), Vector2(100.0f + i, 200));
        engine::Gui::Label(engine::Rect(60.0f + i, 180, 200, 40), "Bot <color=whitte>[12m]</color>", style);
    }
    engine::GuiLayout::Label("fps 60", style);
}

void BM_UiFrame(benchmark::State& state) {
    engine::Engine eng;
    engine::Screen::SetSize(1080, 1920);
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetSceneObject().AddComponent<engine::Canvas>();
    const int panels = static_cast<int>(state.range(0));
    for (int i = 0; i < panels; ++i) {
        RectTransform* panel = RectTransform::Create("panel", root);
        panel->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        panel->SetPivot(Vector2(0.5f, 1));
        panel->SetSizeDelta(Vector2(-40, 80));
        panel->SetAnchoredPosition(Vector2(0, -20.0f - 90.0f * static_cast<float>(i % 20)));
        panel->GetSceneObject().AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.5f);
        RectTransform* bar = RectTransform::Create("bar", panel);
        bar->SetSizeDelta(Vector2(300, 20));
        auto* fill = bar->GetSceneObject().AddComponent<engine::Image>();
        fill->type = engine::Image::Type::Filled;
        fill->SetFillAmount(0.5f);
        RectTransform* label = RectTransform::Create("text", panel);
        label->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        label->SetSizeDelta(Vector2(0, 0));
        auto* text = label->GetSceneObject().AddComponent<engine::Text>();
        text->text = "Player " + std::to_string(i) + "  <b>1234</b>";
        text->fontSize = 36;
    }
    engine::Batcher2D& batcher = engine::Batcher2D::Screen();
    std::vector<engine::Canvas*> canvases;
    auto frame = [&] {
        engine::EventSystem::Process();
        batcher.Begin();
        engine::Canvas::CollectAll(canvases);
        for (engine::Canvas* c : canvases) {
            c->UpdateLayout();
            c->Draw(batcher);
        }
        engine::Gui::BeginPass(batcher);
        GuiLabels(8);
        engine::Gui::EndPass();
    };
    frame(); // warm: batches, atlases, glyphs
    long frames = 0, allocations = 0;
    for (auto _ : state) {
        long before = alloc_count::Now();
        frame();
        allocations += alloc_count::Now() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["vertices"] = static_cast<double>(batcher.VertexCount());
    state.counters["batches"] = static_cast<double>(batcher.Count());
}
BENCHMARK(BM_UiFrame)->Arg(1)->Arg(20)->Arg(100);

} // namespace
