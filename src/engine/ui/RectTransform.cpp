/*
 * Computes a rectangle's size and pivot position from its parent and keeps the Transform in step.
 * Sizes are worked out on demand by walking up the parents, while ApplyLayout pushes positions
 * down the subtree. written_ holds the last position stored, so SyncFromTransform can tell an
 * outside move from the layout's own write. Setters therefore sync first, then change their field,
 * then lay out.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
    SceneObject* o = SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    return &Of(*o);
}

// AnchoredPosition takes over a pending move of the source first. written_ and hasWritten_ keep
// their defaults, so the copy's first layout writes its position instead of reading one.
RectTransform::RectTransform(const RectTransform& o)
    : Component(o), anchorMin_(o.anchorMin_), anchorMax_(o.anchorMax_), pivot_(o.pivot_),
      anchoredPosition_(o.AnchoredPosition()), sizeDelta_(o.sizeDelta_) {}

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

// Looks at the direct parent only: a plain object in between yields null, and callers then use a
// zero size or reference point.
const RectTransform* RectTransform::ParentRect() const {
    Transform* p = GetTransform().Parent();
    return p ? p->GetSceneObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
    if (canvas_) return canvas_->Size();
    Vector2 parentSize(0, 0);
    if (const RectTransform* p = ParentRect()) parentSize = p->Size();
    // A parent 200 wide, anchors 0.25 and 0.75 and a delta of 10 give 200 * 0.5 + 10 = 110.
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Vector4 RectTransform::Rect() const {
    Vector2 s = Size();
    return Vector4(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p) return Vector2(0, 0);
    Vector4 pr = p->Rect();
    Vector2 a;
    // For a centred parent 200 wide (pr.x = -100), anchors 0 and 1 and pivot 0.25 give a.x = 0.25
    // and a reference x of -50.
    a.x = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    a.y = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return Vector2(pr.x + pr.z * a.x, pr.y + pr.w * a.y);
}

void RectTransform::SyncFromTransform() const {
    // Until the first write there is nothing to compare with, so the Transform's position does not
    // count as a move.
    if (canvas_ || !hasWritten_) return;
    const Vector3& lp = GetTransform().LocalPosition();
    Vector2 now(lp.x, lp.y);
    if (now.x == written_.x && now.y == written_.y) return;
    // Someone moved the Transform: that position is the new anchored position.
    anchoredPosition_ = now - AnchorReference();
    written_ = now;
}

Vector2 RectTransform::AnchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::ApplyOwn() {
    if (canvas_) return;
    SyncFromTransform();
    Vector2 p = AnchorReference() + anchoredPosition_;
    Transform& t = GetTransform();
    const Vector3& lp = t.LocalPosition();
    if (!hasWritten_ || lp.x != p.x || lp.y != p.y) t.SetLocalPosition(Vector3(p.x, p.y, lp.z));
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::ApplyLayout() {
    ApplyOwn();
    Transform& t = GetTransform();
    // Inactive subtrees are laid out when they become active again (OnEnabledInHierarchy).
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        SceneObject& o = t.GetChild(i)->GetSceneObject();
        // A child without a rectangle also ends the descent, so rectangles below it are not
        // reached from here.
        if (!o.IsActiveSelf()) continue;
        if (auto* child = o.GetComponent<RectTransform>()) child->ApplyLayout();
    }
}

void RectTransform::OnEnabledInHierarchy() {
    ++layoutEpoch_;
    ApplyLayout();
}

void RectTransform::OnHierarchyChanged() {
    ++layoutEpoch_;
    ApplyLayout();
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    // Must come before the anchors change: a pending move is converted with AnchorReference, which
    // depends on them.
    SyncFromTransform();
    anchorMin_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
    SyncFromTransform();
    anchorMax_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    SyncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyLayout();
}

void RectTransform::SetPivot(const Vector2& v) {
    SyncFromTransform();
    pivot_ = v;
    ApplyLayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    // Marks a pending move as taken over; otherwise the sync inside ApplyLayout would overwrite
    // the new value with it.
    SyncFromTransform();
    anchoredPosition_ = v;
    ApplyLayout();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
    SyncFromTransform();
    sizeDelta_ = v;
    ApplyLayout();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta_ * pivot_;
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    // Read before any field changes, to hold the opposite corner still. With pivot 0.5, size 100
    // and position 0, setting -30 gives size 80 and position 10, and the upper offset stays 50.
    Vector2 offsetMax = OffsetMax();
    sizeDelta_ = offsetMax - v;
    anchoredPosition_ = v + sizeDelta_ * pivot_;
    ApplyLayout();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 offsetMin = OffsetMin();
    sizeDelta_ = v - offsetMin;
    anchoredPosition_ = offsetMin + sizeDelta_ * pivot_;
    ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    SyncFromTransform();
    const int i = static_cast<int>(axis);
    Vector2 parentSize(0, 0);
    if (const RectTransform* p = ParentRect()) parentSize = p->Size();
    // The inverse of Size: 150 wanted in a parent of 200 with anchors 0 and 1 stores -50.
    sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayout();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    Vector4 r = Rect();
    const Transform& t = GetTransform();
    return {t.TransformPoint(Vector3(r.x, r.y, 0)), t.TransformPoint(Vector3(r.x, r.y + r.w, 0)),
            t.TransformPoint(Vector3(r.x + r.z, r.y + r.w, 0)), t.TransformPoint(Vector3(r.x + r.z, r.y, 0))};
}

Vector2 RectTransform::WorldToLocal(const Vector2& world) const {
    Vector3 p = GetTransform().InverseTransformPoint(Vector3(world.x, world.y, GetTransform().Position().z));
    return Vector2(p.x, p.y);
}

bool RectTransform::ContainsWorldPoint(const Vector2& world) const {
    Vector2 p = WorldToLocal(world);
    Vector4 r = Rect();
    // Tested in local space, so rotation and scale are accounted for; points on the edges count as
    // inside.
    return p.x >= r.x && p.x <= r.x + r.z && p.y >= r.y && p.y <= r.y + r.w;
}

} // namespace engine
