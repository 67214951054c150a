#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Batcher2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

namespace uitest {

// A headless engine with the UI module, a 1080 x 1920 screen and a canvas of the same
// reference resolution (so canvas units are pixels until a test changes the screen).
class UiFixture : public support::EngineFixture {
protected:
    UiFixture() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiModule::SetDrawWhenHeadless(true); // these tests read the screen batches
        canvasRect = engine::RectTransform::Create("Canvas");
        canvas = canvasRect->GetSceneObject().AddComponent<engine::Canvas>();
        canvas->referenceResolution = engine::Vector2(1080, 1920);
    }

    // A child rectangle: anchors at `anchor`, pivot, anchored position and size.
    engine::RectTransform* Element(const char* name, engine::RectTransform* parent, engine::Vector2 anchor,
                                   engine::Vector2 pivot, engine::Vector2 pos, engine::Vector2 size) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, parent ? parent : canvasRect);
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(pivot);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    engine::Image* ImageAt(const char* name, engine::Vector2 centre, engine::Vector2 size,
                           engine::RectTransform* parent = nullptr) {
        engine::RectTransform* rt =
            Element(name, parent, engine::Vector2(0, 0), engine::Vector2(0.5f, 0.5f), centre, size);
        return rt->GetSceneObject().AddComponent<engine::Image>();
    }

    // One frame with the pointer pressed / moved / released at a screen point (y up).
    void Press(engine::Vector2 p) {
        engine::Input::FeedPointerDown(p);
        Step();
    }
    void Move(engine::Vector2 p) {
        engine::Input::FeedPointerMove(p);
        Step();
    }
    void Release(engine::Vector2 p) {
        engine::Input::FeedPointerUp(p);
        Step();
    }
    void Tap(engine::Vector2 p) {
        Press(p);
        Release(p);
    }

    engine::RectTransform* canvasRect = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace uitest
