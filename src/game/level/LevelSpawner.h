#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "game/core/Singleton.h"
#include "game/level/Level.h"

#include <vector>

// Lays out the run's track when a game starts: floors, iron pieces, saws and Orgos objects at
// integer steps along +z, every one a child of the spawner, the floors tinted with one colour
// drawn per layout. Each kind continues from its own cursor, so a second layout lies further on.
class LevelSpawner : public Singleton<LevelSpawner> {
public:
    // Resource paths of the templates a scene leaves unset.
    static constexpr const char* FloorPath = "Main/Floor";
    static constexpr const char* IronPath = "Main/Iron";
    static constexpr const char* SawPath = "Main/Saw";
    static constexpr const char* OrgosPath = "Main/Orgos";

    std::vector<Level> levels;              // only the count is used
    engine::Ref<engine::SceneObject> Floor; // child 0 has the mesh renderer that is tinted
    engine::Ref<engine::SceneObject> Iron;
    engine::Ref<engine::SceneObject> Saw;
    engine::Ref<engine::SceneObject> Orgos;
    std::vector<engine::Color> tileColors;
    int tileColorIndex = 0;
    // Cursors: z of the next object of each kind.
    int lastFloorZ = -20;
    int lastIronZ = 10;
    int lastSawZ = 10;
    int lastOrgosZ = 15;

    void Awake() override;

    void Init();
    // One layout: a colour, then 5 floors, 10 iron pieces, 5 saws and 7 Orgos, in that order.
    void LoadLevel();

    // Which authored level to play: the first ones in order, then a random one after each win
    // (never the same twice in a row) and the same one again after a loss, kept in the store.
    // The layout does not depend on it.
    int GetLevelIdx();

private:
    void InstantiateFloor(int times);
    void InstantiateIron(int times);
    void InstantiateSaw(int times);
    void InstantiateOrgos(int times);
    engine::SceneObject* Spawn(const engine::Ref<engine::SceneObject>& original, float x, int z);
};
