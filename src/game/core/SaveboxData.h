#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Data.h"

// One row of the tuning panel: the stored value and the control that shows it. The control's
// object name picks its kind ("ColorPicker", "Dropdown", "InputField", "Slider", "Toggle",
// "Vector").
struct SaveboxData {
    Data key = Data::IsWin;
    engine::Ref<engine::SceneObject> go;
};
