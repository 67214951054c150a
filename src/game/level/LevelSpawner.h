#pragma once

#include "game/core/Singleton.h"

// Lays out the track of the current level. For now it builds nothing.
class LevelSpawner : public Singleton<LevelSpawner> {
public:
    // Builds the level for GameController::Level.
    void Init();
};
