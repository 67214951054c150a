#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct Cloner;
}

class SceneObject;
class Scene;

// Position, rotation and scale of a scene object, and its place in the hierarchy: the parent and
// the ordered children (the transform owns the child objects). Every scene object has exactly
// one, as its first component; it cannot be disabled or destroyed on its own.
class Transform final : public Component {
public:
    enum class Space { Self, World };

    Transform() = default;
    ~Transform() override;

    // --- local pose -------------------------------------------------------------------------
    const Vector3& LocalPosition() const noexcept { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& LocalRotation() const noexcept { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& LocalScale() const noexcept { return localScale_; }
    void SetLocalScale(const Vector3& s);
    // Degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);
    // All three local values at once; the very values already held are no change (nothing is
    // marked or queued), as for a bone an animation leaves where it was.
    void SetLocalPose(const Vector3& p, const Quaternion& q, const Vector3& s);

    // --- world pose (cached; recomputed after a change above) ---------------------------------
    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the hierarchy (exact without skew).
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetRight(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), v)); }
    void SetUp(const Vector3& v) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), v)); }
    void SetForward(const Vector3& v) { SetRotation(Quaternion::LookRotation(v)); }
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    // --- moving -----------------------------------------------------------------------------
    // Self: along this transform's axes; World: along the world axes.
    void Translate(const Vector3& v, Space space = Space::Self);
    // Along the axes of `relativeTo` (world axes when null).
    void Translate(const Vector3& v, const Transform* relativeTo);
    // Euler angles in degrees, applied z, x, y like Quaternion::Euler.
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angleDeg, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDeg);
    // Points forward at the target, up as close to worldUp as possible. A target at the
    // position itself leaves the rotation alone.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) {
        LookAt(target.Position(), worldUp);
    }

    // --- conversions ----------------------------------------------------------------------
    Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
    // The affine inverse (3x3 and translation) applied to the point: no 4x4 inverse.
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
    // Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

    // True when the world pose may have changed since the last SetHasChanged(false) on this
    // transform: its own writes, re-parenting, and any write to an ancestor count.
    bool HasChanged() const noexcept;
    void SetHasChanged(bool v) noexcept;

    // --- change feed ------------------------------------------------------------------------
    // A watched transform is put once on the change list when its world pose may have changed
    // (its own write, an ancestor's, re-parenting) or its object's layer changed. One module
    // (physics) drains the list; it must read the pose of what it takes (LocalToWorldMatrix), so
    // that a later change queues the transform again. Watches are counted.
    void Watch() noexcept;
    void Unwatch() noexcept;
    // Moves the queued transforms into `out` (cleared first); null entries are left out.
    static void TakeChanged(std::vector<Transform*>& out);
    static bool AnyChanged() noexcept;

    // --- hierarchy ------------------------------------------------------------------------
    Transform* Parent() const noexcept { return parent_; }
    // Re-parents (null: to the root of the scene). With worldPositionStays the world pose is
    // kept, otherwise the local values are. Parenting under itself or a descendant logs an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const noexcept { return children_.size(); }
    Transform* GetChild(std::size_t index) const noexcept;
    // Index among the siblings (the roots of the scene for a root object).
    int SiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Child by name path "a/b/c" below this transform; null when absent.
    Transform* Find(std::string_view path) const;
    Transform* Root() noexcept;
    bool IsChildOf(const Transform& other) const noexcept; // true for itself too

    Component* Clone() const override { return nullptr; }

private:
    friend class SceneObject;
    friend struct detail::Cloner;
    friend class Scene;
    friend class Runtime;

    // Moves ownership of `obj` under this transform at `index` (or the end).
    void AdoptChild(std::unique_ptr<SceneObject> obj, std::size_t index);
    std::unique_ptr<SceneObject> ReleaseChild(const SceneObject& obj);
    static void SetSceneRecursive(SceneObject& o, Scene* scene);
    void NotifyHierarchyChanged();
    void MarkDirty() noexcept;
    void LocalChanged() noexcept;
    struct ChangeList; // the engine's queue of watched transforms that changed
    static ChangeList& Changed();
    // Marks this clean transform and its clean descendants dirty; `list` is looked up on the
    // first watched one.
    void DirtySubtree(ChangeList*& list) noexcept;
    void Recompute() const;
    void Queue() noexcept;
    void Queue(ChangeList& list) noexcept;
    void Dequeue() noexcept;

    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 local_; // TRS of the local values, remade only after they change
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_ = Quaternion::Identity();
    mutable Vector3 worldScale_ = Vector3::One();
    mutable bool dirty_ = true;
    mutable bool localDirty_ = true;
    std::uint64_t changedAt_ = 1; // change clock at the last own change
    std::uint64_t seenAt_ = 0;    // change clock at the last SetHasChanged(false)
    std::uint32_t watchers_ = 0;
    std::int32_t queueSlot_ = -1;
};

} // namespace engine
