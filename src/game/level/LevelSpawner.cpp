/*
 * Fills empty template fields in Awake, then lays out one stretch of track when Init is called.
 * The four kinds all go through Spawn, each moved along by its own z cursor that outlives the
 * call, and none looks at the positions of the others. Awake has to run before Init, or the
 * templates it would load place nothing. GetLevelIdx stands apart from the layout and works only
 * on the progress counter and the stored index.
 */
#include "game/level/LevelSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Data.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/core/GameController.h"
#include "toolkit/Rnd.h"

namespace {
void LoadIfUnset(engine::Ref<engine::SceneObject>& field, const char* path) {
    if (!field) field = engine::Templates::Load(path);
}
} // namespace

void LevelSpawner::Awake() {
    LoadIfUnset(Floor, FloorPath);
    LoadIfUnset(Iron, IronPath);
    LoadIfUnset(Saw, SawPath);
    LoadIfUnset(Orgos, OrgosPath);
}

void LevelSpawner::Init() {
    LoadLevel();
}

void LevelSpawner::LoadLevel() {
    // The draw is used as an index, so it relies on the upper bound being left out. It comes
    // before the floors because they read it.
    tileColorIndex = engine::Random::Range(0, static_cast<int>(tileColors.size()));
    InstantiateFloor(5);
    InstantiateIron(10);
    InstantiateSaw(5);
    InstantiateOrgos(7);
}

engine::SceneObject* LevelSpawner::Spawn(const engine::Ref<engine::SceneObject>& original, float x, int z) {
    if (!original) return nullptr; // Templates::Load has already named the missing path
    return engine::Instantiate(original.Get(), engine::Vector3(x, 0, static_cast<float>(z)),
                               engine::Quaternion::Identity(), &tf());
}

void LevelSpawner::InstantiateFloor(int times) {
    for (int i = 0; i < times; ++i) {
        // From a cursor of -20 the five plates land at z -20, 80, 189, 289 and 389, leaving it at
        // 489. The cursor moves before the null check, so the spacing holds even when a plate is
        // not created.
        engine::SceneObject* floor = Spawn(Floor, 0, lastFloorZ);
        // The gap after the second plate is the water crossing.
        lastFloorZ += i == 1 ? 109 : 100;
        if (!floor) continue;
        engine::MeshRenderer* renderer = nullptr;
        if (floor->GetTransform().ChildCount() > 0)
            renderer =
                floor->GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::MeshRenderer>();
        if (!renderer) {
            engine::Log::Error("LevelSpawner: the floor's first child has no mesh renderer to tint");
            continue;
        }
        // No colours to choose from: the plate keeps its own.
        if (tileColors.empty()) continue;
        renderer->GetMaterial()->SetColor(tileColors[static_cast<std::size_t>(tileColorIndex)]);
    }
}

void LevelSpawner::InstantiateIron(int times) {
    for (int i = 0; i < times; ++i) {
        const int x = engine::Random::Range(-7, 7);
        Spawn(Iron, static_cast<float>(x), lastIronZ);
        lastIronZ += 10;
    }
}

void LevelSpawner::InstantiateSaw(int times) {
    for (int i = 0; i < times; ++i) {
        Spawn(Saw, 0, lastSawZ);
        lastSawZ += 20;
    }
}

void LevelSpawner::InstantiateOrgos(int times) {
    for (int i = 0; i < times; ++i) {
        const int x = engine::Random::Range(-5, 6);
        Spawn(Orgos, static_cast<float>(x), lastOrgosZ);
        lastOrgosZ += 15;
    }
}

int LevelSpawner::GetLevelIdx() {
    const int count = static_cast<int>(levels.size());
    const int level = GameController::Level;
    if (level <= count) return level - 1;
    // With 3 levels, level 2 gives index 1 directly, while level 4 gets here and keeps the stored
    // index unless it is negative or IsWin() holds. A newly drawn index is stored so that later
    // calls can repeat it.
    int idx = ExtensionTypeCast::I(Data::LevelIdx);
    if (idx < 0 || GameController::IsWin()) {
        idx = Rnd::Idx(count, idx);
        ExtensionData::Set(Data::LevelIdx, idx);
    }
    return idx;
}
