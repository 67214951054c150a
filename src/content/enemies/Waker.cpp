/*
 * Wakes sleepers in list order up to the runner's z plus range; next_ only moves forward, so the
 * list must stay sorted, and vanished entries are stepped over.
 */
#include "content/enemies/Waker.h"

#include "engine/core/SceneObject.h"

namespace content {

void Waker::Update() {
    if (!runner) return;
    float z = runner->Position().z + range;
    while (next_ < sleepers.size()) {
        engine::SceneObject* s = sleepers[next_].Get();
        if (s && s->GetTransform().Position().z > z) break;
        if (s) s->SetActive(true);
        ++next_;
    }
}

} // namespace content
