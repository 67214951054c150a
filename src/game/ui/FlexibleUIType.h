#pragma once

#include "game/ui/FlexibleUI.h"

#include <cstdint>

// Styles the image, screen text or shadow on its own object from the style asset by index.
class FlexibleUIType : public FlexibleUI {
public:
    enum class UIType : std::int32_t { Image = 0, Text = 1, Shadow = 2, TextColor = 3, TextFont = 4 };

    UIType type = UIType::Image;
    int colorIdx = 0;     // beyond the list: colour 0
    int fontIdx = 0;      // beyond the list: font 0
    bool isAplha = false; // keep the text's own opacity

    // Nothing changes without an asset, with styling off, with an empty list or a negative index.
    void OnSkinUI() override;
};
