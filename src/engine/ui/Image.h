#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

// A picture in a rectangle: the sprite (white without one) tinted by the colour.
//   Simple: stretched over the rectangle.
//   Sliced: nine pieces, the sprite's border kept at its size (one canvas unit per sprite
//           pixel at 100 pixels per unit), the middle stretched; borders wider than the
//           rectangle shrink in proportion.
//   Filled: horizontally from the fill origin, over fillAmount of the width (and of the
//           sprite), so a bar at 0.5 shows its left half.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillOrigin { Left = 0, Right = 1 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;

    float FillAmount() const noexcept { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    void DrawGeometry(Batcher2D& batcher, const Color& tint, const Vector2& offset) override;

private:
    float fillAmount_ = 1;
};

} // namespace engine
