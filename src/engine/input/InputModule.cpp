/*
 * Forwards the engine's frame-start call to Input, once per call.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Input.h"

namespace engine {

void InputModule::FrameBegin() {
    Input::BeginFrame();
}

} // namespace engine
