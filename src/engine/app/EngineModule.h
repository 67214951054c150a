#pragma once

// The module interface lives in core, below the modules; this name stays for content until it
// includes the core header.
#include "engine/core/EngineModule.h"
