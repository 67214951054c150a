#include "game/ui/SkinController.h"
