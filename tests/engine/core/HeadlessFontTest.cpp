#include "engine/core/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/Text3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Headless = support::EngineFixture;

// A headless engine draws nothing, so a screen text and a 3D text on show load no font and
// never ask fontconfig.
TEST_F(Headless, TextsOnShowLoadNoFontUntilSomethingDraws) {
    const int lookups = engine::Font::LookupCount();
    const int loads = engine::Font::FileLoadCount();
    engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
    canvas->GetSceneObject().AddComponent<engine::Canvas>();
    engine::RectTransform* label = engine::RectTransform::Create("Label", canvas);
    label->GetSceneObject().AddComponent<engine::Text>()->text = "Loading...";
    engine::SceneObject::Create("Sign")->AddComponent<engine::Text3D>()->SetText("12");
    Step(30);
    EXPECT_EQ(engine::Font::LookupCount(), lookups);
    EXPECT_EQ(engine::Font::FileLoadCount(), loads);
}

} // namespace
