#pragma once

#include "game/core/Singleton.h"

// The in-game tuning panel. For now it has no panel.
class GameSettings : public Singleton<GameSettings> {};
