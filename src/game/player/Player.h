#pragma once

#include "game/player/Character.h"

// The player's character. For now it only marks the player in the scene.
class Player : public Character {};
