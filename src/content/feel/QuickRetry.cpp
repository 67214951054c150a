#include "content/feel/QuickRetry.h"

#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"

namespace content {

void QuickRetry::Arm() {
    if (Armed()) return;
    engine::SceneManager::SurviveLoads(engine::SceneObject::Create(kMarker));
}

bool QuickRetry::Armed() {
    return engine::SceneManager::Find(kMarker) != nullptr;
}

void QuickRetry::Update() {
    if (checked_) return;
    checked_ = true; // the first frame after the load only
    engine::SceneObject* marker = engine::SceneManager::Find(kMarker);
    if (!marker) return;
    engine::Object::Destroy(marker);
    marker->SetActive(false); // gone for Find at once, not only at the end of the frame
    if (GameController::State == GameState::Starting) A::CC().Play();
}

} // namespace content
