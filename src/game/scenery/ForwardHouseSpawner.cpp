/*
 * Loads the building templates in Awake and, in Start, places random ones in two rows beside the
 * road. Pick supplies a template together with its size, and the row's length so far serves both
 * as the position of the next building and as the loop's end test. Placement ends early when Pick
 * finds nothing usable.
 */
#include "game/scenery/ForwardHouseSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "toolkit/Rnd.h"

using engine::Vector3;

void ForwardHouseSpawner::Awake() {
    buildings.clear();
    for (engine::SceneObject* b : engine::Templates::LoadAll(Folder)) buildings.emplace_back(b);
}

void ForwardHouseSpawner::Start() {
    CreateLeftBuildings();
}

Vector3 ForwardHouseSpawner::GetSize(const engine::SceneObject& go) const {
    const engine::BoxCollider* box = go.GetComponent<engine::BoxCollider>();
    // A template without a box collider counts as size zero, which Pick then rejects.
    return Vector3::Scale(go.GetTransform().LossyScale(), box ? box->Size() : Vector3::Zero());
}

const engine::SceneObject* ForwardHouseSpawner::Pick(Vector3& size) const {
    if (buildings.empty()) {
        engine::Log::Error(std::string("ForwardHouseSpawner: no buildings in \"") + Folder + "\"");
        return nullptr;
    }
    const engine::Ref<engine::SceneObject> b = Rnd::List(buildings);
    if (!b) return nullptr;
    // Written before the depth test, so size is meaningful only when a building is returned.
    size = GetSize(*b);
    // A row only advances by a building's depth: none would line it forever.
    if (!(size.z > 0)) {
        engine::Log::Error("ForwardHouseSpawner: building \"" + b->Name() +
                           "\" has no depth (it needs a box collider with a positive size)");
        return nullptr;
    }
    return b.Get();
}

void ForwardHouseSpawner::CreateLeftBuildings() {
    Vector3 s;
    while (leftLen < 100) {
        const engine::SceneObject* b = Pick(s);
        if (!b) return;
        // With a road of 30, a building 10 wide and 8 deep is centred at x = -20, z = startZ + 4;
        // it spans x from -25 to -15, and the next one begins at startZ + 8.
        engine::Instantiate(b, Vector3(-s.x / 2 - roadWidth / 2, 0, startZ + leftLen + s.z / 2),
                            engine::Quaternion::Euler(Vector3(0, 0, 0)), &tf());
        leftLen += s.z;
    }
    // Length is tested before placing, so a row at 98 still takes a building of depth 8 and ends
    // at 106.
    while (rightLen < 100) {
        const engine::SceneObject* b = Pick(s);
        if (!b) return;
        // Turned round to face the road from the other side.
        engine::Instantiate(b, Vector3(roadWidth / 2 + s.x / 2, 0, startZ + rightLen + s.z / 2),
                            engine::Quaternion::Euler(Vector3(0, 180, 0)), &tf());
        rightLen += s.z;
    }
}
