#include "game/player/Character.h"

void Character::RemoveName() {}
