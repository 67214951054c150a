#include "game/level/LevelSpawner.h"

void LevelSpawner::Init() {}
