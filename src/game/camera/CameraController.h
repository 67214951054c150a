#pragma once

#include "game/core/Singleton.h"

// Follows the action with the camera rig. For now it does nothing.
class CameraController : public Singleton<CameraController> {};
