#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "game/core/MB.h"

#include <vector>

// Lines both sides of the road with buildings from the resource folder "Shop", edge to edge
// along z from startZ, their inner faces on the road's edges, until each row covers 100 units.
class ForwardHouseSpawner : public MB {
public:
    static constexpr const char* Folder = "Shop";

    float roadWidth = 30;
    float leftLen = 0;  // length already lined on the left
    float rightLen = 0; // and on the right
    float startZ = 0;
    std::vector<engine::Ref<engine::SceneObject>> buildings; // replaced by the folder at creation

    void Awake() override;
    void Start() override;

private:
    // Despite the name, lines both sides.
    void CreateLeftBuildings();
    // The template's footprint: its overall scale times its box collider's size.
    engine::Vector3 GetSize(const engine::SceneObject& go) const;
    // A random building, or null (with an error) when none can advance a row.
    const engine::SceneObject* Pick(engine::Vector3& size) const;
};
