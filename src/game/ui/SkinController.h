#pragma once

#include "game/core/MB.h"

// Marks the skin screen's object; it has no behaviour of its own.
class SkinController : public MB {};
