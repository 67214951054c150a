#pragma once

#include "game/core/MB.h"
#include "game/ui/HWPInfo.h"

#include <memory>

// Puts a screen marker on its object: registers its info with the scene's HWPManager at start-up.
class HWP : public MB {
public:
    std::shared_ptr<HWPInfo> info = std::make_shared<HWPInfo>();

    HWP() = default;
    // A copy gets its own marker (with the same settings).
    HWP(const HWP& other);

    void Show();
    void Hide();

    void Start() override;
};
