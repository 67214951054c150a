#pragma once

#include "game/core/MB.h"

// A script with nothing to do, for binding a control to in a scene.
class Test : public MB {
public:
    void Start() override {}
    void Button() {}
};
