#include "content/screens/PauseKey.h"

#include "engine/input/Input.h"
#include "game/core/A.h"
#include "game/ui/CanvasController.h"

namespace content {

void PauseKey::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (A::IsPlaying()) A::CC().Pause(0);
    else if (A::IsPause()) A::CC().Resume(0);
}

} // namespace content
