#pragma once

#include "engine/input/InputEvent.h"

namespace engine {

// Sees every feed call as it is made, and the snapshot that takes them into a frame.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnFeed(const InputEvent& event) = 0;
    virtual void OnSnapshot() = 0;
};

} // namespace engine
