#pragma once

#include "game/core/Singleton.h"

// The scene's controller reserved for environment spawning; it has nothing of its own.
class EnvSpawner : public Singleton<EnvSpawner> {};
