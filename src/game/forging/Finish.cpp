/*
 * Labels and colours the finish segments once at start-up. Number and colour both come from child
 * order, so reordering the children renumbers them.
 */
#include "game/forging/Finish.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text3D.h"

#include <string>

void Finish::Start() {
    const engine::Transform& root = GetTransform();
    const std::size_t count = root.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Transform* segment = root.GetChild(i);
        const std::string number = std::to_string(i + 1);
        if (segment->ChildCount() > 1)
            if (auto* text = segment->GetChild(1)->GetSceneObject().GetComponent<engine::Text3D>())
                text->SetText(number);
        if (segment->ChildCount() > 0) {
            engine::SceneObject& plate = segment->GetChild(0)->GetSceneObject();
            // The casts keep i / n from being an integer division, which would give 0 for every
            // segment. The ratio stays below 1: with 10 segments the last one samples the gradient
            // at 0.9.
            if (auto* renderer = plate.GetComponent<engine::MeshRenderer>())
                renderer->GetMaterial()->SetColor(
                    gradient.Evaluate(static_cast<float>(i) / static_cast<float>(count)));
            plate.SetName(number);
        }
    }
}
