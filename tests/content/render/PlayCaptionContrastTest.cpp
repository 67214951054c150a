#include "content/level/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/RenderFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// WCAG's relative luminance of an 8-bit sRGB colour.
float RelativeLuminance(const std::array<int, 4>& p) {
    auto lin = [](int v) {
        const float c = static_cast<float>(v) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(p[0]) + 0.7152f * lin(p[1]) + 0.0722f * lin(p[2]);
}

// The start menu of "Main" drawn on a small phone's screen.
class PlayCaptionContrast : public support::RenderFixture {
protected:
    PlayCaptionContrast() : support::RenderFixture(360, 780) {}

    // The contrast of the caption on the play button as drawn: the button's own colour is the
    // commonest pixel inside it, the caption the pixel farthest from it in luminance.
    float Contrast() {
        engine::SceneObject* button = engine::SceneManager::Find("PlayButton");
        if (!button) return 0;
        auto c = button->GetComponent<engine::RectTransform>()->WorldCorners();
        std::map<std::array<int, 4>, int> counts;
        const int x0 = static_cast<int>(c[0].x) + 6, x1 = static_cast<int>(c[2].x) - 6;
        const int y0 = static_cast<int>(c[0].y) + 6, y1 = static_cast<int>(c[2].y) - 6;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ++counts[Pixel(x, y)];
        if (counts.empty()) return 0;
        const auto bg = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
        const float lb = RelativeLuminance(bg);
        float far = lb;
        for (const auto& [p, n] : counts)
            if (std::abs(RelativeLuminance(p) - lb) > std::abs(far - lb)) far = RelativeLuminance(p);
        return (std::max(lb, far) + 0.05f) / (std::min(lb, far) + 0.05f);
    }
};

// The caption reads at a contrast of at least 4.5:1 on its button, and keeps it all the time
// (it pulses in size rather than fading out).
TEST_F(PlayCaptionContrast, TheCaptionReadsOnItsButtonAtEveryMomentOfItsPulse) {
    if (!window) GTEST_SKIP() << "no offscreen GL";
    content::RegisterScenes();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    for (int i = 0; i < 5; ++i) Frame();
    float lowest = 100;
    for (int i = 0; i < 6; ++i) {
        for (int f = 0; f < 10; ++f) Frame(); // a sixth of a second apart: over a whole pulse
        lowest = std::min(lowest, Contrast());
    }
    EXPECT_GE(lowest, 4.5f);
}

} // namespace
