#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Canvas;
class SceneObject;

// An axis-aligned rectangle in the parent rectangle's space: anchors (normalised points of the
// parent rectangle), pivot (normalised point of this rectangle), the pivot's position relative
// to the anchors (anchored position) and the size beyond the anchors' span (size delta).
//
// It accompanies the object's Transform rather than replacing it: the Transform stays the one
// place of the local pose, and the rectangle writes its x and y (the pivot's position in the
// parent's space, whose origin is the parent's pivot) whenever its layout changes and at every
// frame's layout pass. Rotation, scale and z stay the Transform's own. A script that moves the
// Transform directly (local or world position) is understood: the next read of the anchored
// position, or the next layout, takes the move over as the new anchored position.
//
// Under a screen canvas the world space is screen pixels (origin bottom-left, y up, like the
// pointer), so Transform::InverseTransformPoint of a pointer position gives local points.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    // The copy takes the layout, not the canvas link (the copy's own canvas sets that).
    RectTransform(const RectTransform& o);

    // A scene object with a rectangle, under `parent` (null: a root of the active scene).
    static RectTransform* Create(std::string name, RectTransform* parent = nullptr);
    // The rectangle of an object, added when it has none.
    static RectTransform& Of(SceneObject& object);

    const Vector2& AnchorMin() const noexcept { return anchorMin_; }
    const Vector2& AnchorMax() const noexcept { return anchorMax_; }
    const Vector2& Pivot() const noexcept { return pivot_; }
    Vector2 AnchoredPosition() const;
    const Vector2& SizeDelta() const noexcept { return sizeDelta_; }
    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Changing the pivot keeps the anchored position (the rectangle moves around the pivot).
    void SetPivot(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    // Edges relative to the anchors: offsetMin = lower-left corner − lower-left anchor point,
    // offsetMax = upper-right corner − upper-right anchor point.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);
    // Sets the size along one axis, keeping the anchors (changes the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space: x, y (lower-left corner relative to the pivot),
    // width, height. The parent's rectangle is read now, so it is always current.
    Vector4 Rect() const;
    Vector2 Size() const;
    // Corners in world space (screen pixels under a canvas): lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    // A world point (screen pixels under a canvas) in local space, and whether it lies inside.
    Vector2 WorldToLocal(const Vector2& world) const;
    bool ContainsWorldPoint(const Vector2& world) const;

    // Writes the pivot's position into the Transform, for this rectangle and its descendants.
    void ApplyLayout();
    // Counts the rectangles that came, went or moved in the hierarchy: a canvas lays out again
    // only when it or the screen changed (every setter lays out its own subtree at once).
    static std::uint64_t LayoutEpoch() noexcept { return layoutEpoch_; }

private:
    friend class Canvas;
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override { ++layoutEpoch_; }
    void OnHierarchyChanged() override;

    const RectTransform* ParentRect() const;
    // The anchor reference point in the parent's local space (anchors blended by the pivot).
    Vector2 AnchorReference() const;
    void SyncFromTransform() const;
    void ApplyOwn();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 written_{0, 0}; // the local x, y last written to the Transform
    mutable bool hasWritten_ = false;
    Canvas* canvas_ = nullptr; // set while a Canvas on this object drives the rectangle
    static inline std::uint64_t layoutEpoch_ = 0;
};

} // namespace engine
