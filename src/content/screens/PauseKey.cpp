#include "content/screens/PauseKey.h"

#include "engine/app/PageVisibility.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/A.h"
#include "game/ui/CanvasController.h"

namespace content {

void PauseKey::OnEnable() {
    listener_ = engine::PageVisibility::AddListener([](bool hidden) {
        if (!hidden || !A::IsPlaying() || !A::CC().pause) return;
        A::CC().Pause(0);
        // The pause screen comes at the next frame, after that frame's updates: time stands
        // still from now, so the countdown loses nothing to the return.
        engine::Time::SetTimeScale(0);
    });
}

void PauseKey::OnDisable() {
    engine::PageVisibility::RemoveListener(listener_);
    listener_ = 0;
}

void PauseKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (A::IsPlaying())
        A::CC().Pause(0);
    else if (A::IsPause())
        A::CC().Resume(0);
}

} // namespace content
