#include "engine/app/BrowserCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

// The page's layout counter: it moves on every resize, rotation or change of the insets.
EM_JS(int, fr_layout_version, (), { return Module['layoutVersion'] | 0; });
// One of the page's safe-area insets in CSS pixels: 0 top, 1 right, 2 bottom, 3 left.
EM_JS(double, fr_safe_inset, (int side), {
    var insets = Module['safeAreaInsets'] ? Module['safeAreaInsets']() : null;
    var v = insets ? Number(insets[side]) : 0;
    return isFinite(v) && v > 0 ? v : 0;
});
EM_JS(void, fr_give_touch_targets, (const char* json), { Module['touchTargets'] = UTF8ToString(json); });
#endif

namespace engine {

namespace {

struct State {
    RenderScale scale;
    int layoutVersion = -1;
    double cssPerPixel = 1; // CSS pixels per drawing pixel, as last measured
    // The same for the size the canvases were last laid out at: a new measure reaches the
    // layout only with the next frames, and the touch targets must use the layout's scale.
    double laidOutCssPerPixel = 1;
};

State& S() {
    static State s;
    return s;
}

#ifdef __EMSCRIPTEN__
void Measure() {
    State& s = S();
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 ||
        cssH < 1)
        return;
    const double ratio = s.scale.PixelRatio(emscripten_get_device_pixel_ratio());
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    int haveW = 0, haveH = 0;
    emscripten_get_canvas_element_size("#canvas", &haveW, &haveH);
    if (haveW != w || haveH != h) emscripten_set_canvas_element_size("#canvas", w, h);
    s.cssPerPixel = cssW / w;
    const double k = w / cssW;
    auto px = [k](int side) { return static_cast<int>(std::lround(fr_safe_inset(side) * k)); };
    Screen::SetInsets({px(3), px(0), px(1), px(2)});
}
#endif

} // namespace

void BrowserCanvas::Tick(double now, int framesRun) {
    State& s = S();
    if (framesRun > 0) s.laidOutCssPerPixel = s.cssPerPixel;
    const bool rescaled = s.scale.Observe(now, framesRun);
#ifdef __EMSCRIPTEN__
    const int version = fr_layout_version();
    if (rescaled || version != s.layoutVersion) {
        s.layoutVersion = version;
        Measure();
    }
#else
    (void)rescaled;
#endif
}

void BrowserCanvas::Restart() {
    S().scale.Restart();
}

const RenderScale& BrowserCanvas::Scale() {
    return S().scale;
}

std::string BrowserCanvas::TouchTargetsJson() {
    const double k = S().laidOutCssPerPixel;
    const float height = static_cast<float>(Screen::Height());
    std::string out = "[";
    std::vector<Canvas*> canvases;
    Canvas::CollectAll(canvases);
    for (Canvas* canvas : canvases) {
        canvas->GetSceneObject().VisitSubtree(false, [&](const SceneObject& o) {
            for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
                auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i));
                if (!g || !g->IsLive() || !g->raycastTarget) continue;
                const auto c = g->Rect().WorldCorners(); // lower-left, upper-left, upper-right, lower-right
                const float left = std::min(c[0].x, c[1].x), right = std::max(c[2].x, c[3].x);
                const float top = height - std::max(c[1].y, c[2].y),
                            bottom = height - std::min(c[0].y, c[3].y);
                out += out.size() > 1 ? ",[\"" : "[\"";
                for (char ch : o.Name())
                    if (ch != '"' && ch != '\\' && static_cast<unsigned char>(ch) >= 0x20) out += ch;
                char line[120];
                std::snprintf(line, sizeof line, "\",%.1f,%.1f,%.1f,%.1f]", left * k, top * k,
                              (right - left) * k, (bottom - top) * k);
                out += line;
            }
            return true;
        });
    }
    return out + "]";
}

} // namespace engine

#ifdef __EMSCRIPTEN__
// The page's test asks for the controls with Module._fr_list_touch_targets(), then reads
// Module.touchTargets.
extern "C" EMSCRIPTEN_KEEPALIVE void fr_list_touch_targets() {
    fr_give_touch_targets(engine::BrowserCanvas::TouchTargetsJson().c_str());
}
#endif
