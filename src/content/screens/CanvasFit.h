#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// Keeps the canvas readable in any window: a tall screen scales by its width, a wide one by
// its height, so the reference layout always fits.
class CanvasFit : public engine::Behaviour {
public:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

} // namespace content
