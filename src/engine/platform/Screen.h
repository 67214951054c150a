#pragma once

// The screen facts live in core, below everything that asks for them; this name stays for the
// program and content until they include the core header.
#include "engine/core/Screen.h"
