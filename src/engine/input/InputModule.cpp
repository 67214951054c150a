#include "engine/input/InputModule.h"

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/WindowLoop.h"

#include <SDL2/SDL_video.h>

namespace engine {

InputModule::InputModule() {
    // The loop's window is the current GL window; its sizes turn window units into pixels.
    listener_ = WindowLoop::AddEventListener(
        [](const SDL_Event& e) { SdlInput::Translate(e, SDL_GL_GetCurrentWindow()); });
}

InputModule::~InputModule() {
    WindowLoop::RemoveEventListener(listener_);
}

void InputModule::FrameBegin() {
    Input::BeginFrame();
}

} // namespace engine
