#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/MB.h"

#include <memory>
#include <vector>

namespace engine {
class Font;
class Image;
class Text;
class Text3D;
} // namespace engine

// Fades a recorded group of interface elements with one master opacity, each element keeping
// its own recorded opacity as its full value. Also two scene-wide restyling operations for
// preparing scenes: one colour replaced by another everywhere, one font on every text.
//
// The engine's world text (Text3D) is both the text kit's text and the 3D text mesh, so it is
// recorded once, in tmpLis; tmLis stays empty.
class UIChange : public MB {
public:
    float alpha = 1;
    engine::Color color{0, 0, 0, 0};  // replaced by Color()
    engine::Color color2{0, 0, 0, 0}; // the replacement
    std::shared_ptr<engine::Font> font;
    std::shared_ptr<engine::Font> tmpFont;
    std::vector<engine::Ref<engine::Text3D>> tmpLis;
    std::vector<engine::Ref<engine::Text3D>> tmLis;
    std::vector<engine::Ref<engine::Text>> txtLis;
    std::vector<engine::Ref<engine::Image>> imgLis;
    std::vector<float> tmpALis, tmALis, txtALis, imgALis; // base opacities, same index

    // Records this object's elements and those of its active descendants with their opacities.
    void Alpha();
    // Every active element of the loaded scenes whose colour equals `color` gets `color2`.
    void Color();
    // Every active world text gets tmpFont, every screen text `font`.
    void Font();

    void Update() override;
};
