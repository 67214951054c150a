#pragma once

#include "game/core/MB.h"
#include "game/ui/FlexibleUIData.h"

#include <memory>

// Takes an element's look from a shared style asset, once at creation (and, inside an editor,
// every frame so that edits to the asset show at once; the game never runs in one).
class FlexibleUI : public MB {
public:
    std::shared_ptr<FlexibleUIData> skinData;

    virtual void OnSkinUI() {}

    static inline bool isEditor = false;

    void Awake() override;
    void Update() override;
};
