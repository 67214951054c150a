#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class Batcher2D;
class RectTransform;

// The root of a screen-space interface, drawn over the scene. Its rectangle covers the screen
// in canvas units: with ScaleWithScreenSize one unit is `ScaleFactor()` pixels, the factor
// blending (in log2 space) between the width ratio and the height ratio to the reference
// resolution by `matchWidthOrHeight` (0 width, 1 height); with ConstantPixelSize it is
// `scaleFactor`. The canvas object keeps its Transform at the screen centre, scaled by the
// factor, so world positions below it are screen pixels (origin bottom-left, y up).
//
// A root canvas should be a root object (or under unmoved, unscaled parents). Root canvases
// draw in increasing sortingOrder (ties: the order they were enabled), the elements of one in
// hierarchy order. A canvas below another is nested: an ordinary rectangle of its root, drawn
// in the root's hierarchy order at the root's scale (its own scaling and sorting are unused).
class Canvas final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0; // 0 match width, 1 match height, between: blend
    float scaleFactor = 1;        // ConstantPixelSize only
    int sortingOrder = 0;

    Canvas() = default;
    Canvas(const Canvas& o);
    ~Canvas() override;

    // Pixels per canvas unit for the current screen size.
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vector2 Size() const;
    RectTransform& Rect() const;

    // Places the canvas on the screen and writes the layout of every rectangle below it.
    void UpdateLayout();
    // Draws the live graphics below the canvas, in hierarchy order.
    void Draw(Batcher2D& batcher);

    // Live root canvases, in drawing order: a copy, so nested calls never disturb an iteration.
    static std::vector<Canvas*> All();
    // The same into `out` (cleared first), for per-frame callers that keep their own list.
    static void CollectAll(std::vector<Canvas*>& out);
    // The outermost live canvas above (or this one).
    Canvas* RootCanvas();
    bool IsRoot() const;

private:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;

    Ref<RectTransform> rect_;
    // What the last full layout was made for; unchanged, the next one is skipped.
    std::uint64_t laidOutEpoch_ = 0;
    int laidOutWidth_ = -1, laidOutHeight_ = -1;
    float laidOutScale_ = 0;
};

} // namespace engine
