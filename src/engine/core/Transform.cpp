/*
 * Links scene objects into an owned tree and turns local position, rotation and scale into cached
 * world values on demand. A local setter stores its value and goes through LocalChanged and
 * MarkDirty, which flag the subtree stale; a world read calls Recompute, which first brings a
 * stale parent up to date. A clean transform therefore has clean ancestors, and the walk down can
 * stop at a dirty one. The same walk puts watched transforms on a shared change list that
 * TakeChanged empties. World setters convert into the parent's space and end in the local setters.
 */
#include "engine/core/Transform.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

Transform::~Transform() {
    // The change list holds raw pointers, so the entry must go before this memory does.
    Dequeue();
    // Children die before this object's other components.
    while (!children_.empty()) children_.pop_back();
}

Transform* Transform::GetChild(std::size_t index) const noexcept {
    return index < children_.size() ? &children_[index]->GetTransform() : nullptr;
}

void Transform::AdoptChild(std::unique_ptr<SceneObject> obj, std::size_t index) {
    obj->transform_->parent_ = this;
    SceneObject& o = *obj;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(obj));
    // MarkDirty returns early on a dirty transform. Clearing the flag makes it run the walk, so a
    // watched object is queued even if it was already dirty.
    o.transform_->dirty_ = false;
    o.transform_->MarkDirty();
    if (o.scene_ != GetSceneObject().scene_) SetSceneRecursive(o, GetSceneObject().scene_);
}

// Looks at direct children only and returns null when obj is not one of them. The released subtree
// keeps its scene pointers, which AdoptChild later compares with the new parent's.
std::unique_ptr<SceneObject> Transform::ReleaseChild(const SceneObject& obj) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &obj) {
            auto out = std::move(*it);
            children_.erase(it);
            out->transform_->parent_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

int Transform::SiblingIndex() const noexcept {
    const SceneObject& me = GetSceneObject();
    if (parent_) {
        for (std::size_t i = 0; i < parent_->children_.size(); ++i)
            if (parent_->children_[i].get() == &me) return static_cast<int>(i);
    } else if (me.scene_) {
        for (std::size_t i = 0; i < me.scene_->roots_.size(); ++i)
            if (me.scene_->roots_[i].get() == &me) return static_cast<int>(i);
    }
    // Also the answer for an object with neither parent nor scene, so 0 does not prove that it has
    // siblings or a place in a list.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& me = GetSceneObject();
    auto& list = parent_ ? parent_->children_ : me.scene_->roots_;
    std::size_t from = 0;
    while (from < list.size() && list[from].get() != &me) ++from;
    if (from == list.size()) return;
    // Clamping to the last slot is what lets SetAsLastSibling pass a huge index.
    std::size_t to = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), list.size() - 1);
    auto first = list.begin();
    // Rotating moves one entry and keeps the order of the others. In A B C D, moving D from 3 to 1
    // gives A D B C; moving A from 0 to 2 gives B C A D.
    if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
    else if (to > from)
        std::rotate(first + from, first + from + 1, first + to + 1);
}

// Takes the first child with a matching name at each level and never backs up: if two children are
// called "a" and only the second has a "b", "a/b" gives null. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips empty segments, so "/a//b/" finds the same child as "a/b".
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (auto& c : cur->children_)
            if (c->Name() == name) {
                next = &c->GetTransform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::Root() noexcept {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const noexcept {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

void Transform::SetSceneRecursive(SceneObject& o, Scene* scene) {
    o.scene_ = scene;
    for (auto& c : o.transform_->children_) SetSceneRecursive(*c, scene);
}

void Transform::NotifyHierarchyChanged() {
    std::vector<Ref<SceneObject>> objs;
    GetSceneObject().CollectSubtree(objs);
    // A callback may destroy objects or change component lists, so the handle and the size are
    // tested again before each call.
    for (auto& o : objs)
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) o->components_[i]->OnHierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    SceneObject& me = GetSceneObject();
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: '" + me.Name() + "' cannot become a child of itself or of a descendant");
        return;
    }
    // The world pose has to be read while the old parent is still linked; afterwards it would be
    // computed from the new one.
    const Vector3 pos = Position();
    const Quaternion rot = Rotation();
    const Vector3 scale = LossyScale();
    // Between release and adoption this local pointer is the sole owner of the object.
    std::unique_ptr<SceneObject> own = parent_ ? parent_->ReleaseChild(me) : me.scene_->ReleaseRoot(me);
    if (parent) {
        parent->AdoptChild(std::move(own), parent->children_.size());
    } else {
        Scene* scene = me.scene_;
        scene->AdoptRoot(std::move(own), scene->roots_.size());
    }
    dirty_ = false; // force the walk below to reach every descendant
    MarkDirty();
    if (worldPositionStays) {
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        // Local scale is the old world scale divided by the parent's: 6 under a parent of 2
        // becomes 3. For a parent scale of 0 no quotient exists, and the world value is stored as
        // it is.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
        localDirty_ = true;
        SetPositionAndRotation(pos, rot);
    }
    // Comes after the links, scene and pose are settled, because the callbacks may read them. The
    // reconcile then accounts for active flags inherited from the new ancestors.
    NotifyHierarchyChanged();
    me.ReconcileSubtree();
}

} // namespace engine

namespace engine {

// --- pose -----------------------------------------------------------------------------------

struct Transform::ChangeList {
    // While a transform is queued, its queueSlot_ is its index here; otherwise the slot is -1.
    // Null entries are holes left by Dequeue.
    std::vector<Transform*> list;
    std::size_t live = 0; // non-null entries of the list
};

Transform::ChangeList& Transform::Changed() {
    return EngineState::Get<ChangeList>();
}

namespace {
// The clock change marks are read against: the process's, like object ids, so that a write
// needs no lookup of the engine's state; only the order of the marks matters.
std::uint64_t Tick() noexcept {
    // The first tick returns 2, above the initial changedAt_ of 1 and seenAt_ of 0. A new
    // transform thus reads as changed until it is cleared.
    static std::uint64_t clock = 1;
    return ++clock;
}
} // namespace

bool Transform::HasChanged() const noexcept {
    // Own changes and ancestors' ones after the last clear: no walk down the tree on a write.
    for (const Transform* t = this; t; t = t->parent_)
        if (t->changedAt_ > seenAt_) return true;
    return false;
}

// Clearing moves seenAt_ and leaves changedAt_ alone, since descendants compare that mark with
// their own seenAt_. With a parent written at tick 7, a child cleared at 8 reads unchanged, while
// its sibling cleared at 6 still reads changed. Setting true counts as a change for descendants
// too.
void Transform::SetHasChanged(bool v) noexcept {
    if (v)
        changedAt_ = Tick();
    else
        seenAt_ = Tick();
}

void Transform::Watch() noexcept {
    // An already dirty transform must be queued here: later writes stop early in MarkDirty and
    // would not put it on the list.
    if (watchers_++ == 0 && dirty_) Queue();
}

void Transform::Unwatch() noexcept {
    // The count is unsigned, so an unmatched call must not reach the decrement, which would wrap
    // to a huge number of watchers.
    if (watchers_ == 0) return;
    if (--watchers_ == 0) Dequeue();
}

void Transform::Queue() noexcept {
    // Testing the slot first saves the state lookup when the transform is already queued.
    if (queueSlot_ < 0) Queue(Changed());
}

void Transform::Queue(ChangeList& c) noexcept {
    if (queueSlot_ >= 0) return;
    auto& list = c.list;
    // Nobody may drain the list for a while (no steps while paused): drop the holes left by
    // watchers that went away before it grows.
    if (list.size() > 64 && list.size() > 2 * c.live) {
        // Packs the live entries to the front in place; keep never passes the read position. Each
        // slot is rewritten because Dequeue indexes by it. With 100 entries and 40 live, 100
        // exceeds both 64 and 80, so the list shrinks to 40 and the new entry gets slot 40.
        std::size_t keep = 0;
        for (Transform* t : list)
            if (t) {
                t->queueSlot_ = static_cast<std::int32_t>(keep);
                list[keep++] = t;
            }
        list.resize(keep);
    }
    queueSlot_ = static_cast<std::int32_t>(list.size());
    list.push_back(this);
    ++c.live;
}

void Transform::Dequeue() noexcept {
    if (queueSlot_ < 0) return;
    ChangeList& c = Changed();
    // Leaves a hole instead of erasing, which would shift later entries and make their slots
    // wrong.
    c.list[static_cast<std::size_t>(queueSlot_)] = nullptr;
    queueSlot_ = -1;
    --c.live;
}

void Transform::TakeChanged(std::vector<Transform*>& out) {
    out.clear();
    ChangeList& c = Changed();
    for (Transform* t : c.list)
        if (t) {
            // Without this reset, Queue would take the transform for queued and skip it, and
            // Dequeue would index into the emptied list.
            t->queueSlot_ = -1;
            out.push_back(t);
        }
    c.list.clear();
    c.live = 0;
}

bool Transform::AnyChanged() noexcept {
    // Counts live entries, since a list holding nothing but holes is not empty.
    return Changed().live != 0;
}

void Transform::MarkDirty() noexcept {
    // Stamped even when already dirty: HasChanged may have been cleared since the last write
    // without the pose having been read.
    changedAt_ = Tick();
    if (dirty_) return; // descendants of a dirty transform are dirty (and queued) already
    ChangeList* list = nullptr;
    DirtySubtree(list);
}

// Descendants need no change mark of their own: HasChanged looks at the ancestors' marks.
void Transform::DirtySubtree(ChangeList*& list) noexcept {
    dirty_ = true;
    if (watchers_ && queueSlot_ < 0) {
        if (!list) list = &Changed();
        Queue(*list);
    }
    for (auto& c : children_) {
        Transform& t = *c->transform_;
        // A dirty child's own subtree is dirty already, so repeated writes without reads in
        // between stay cheap.
        if (!t.dirty_) t.DirtySubtree(list);
    }
}

namespace {
// a * b column by column in four lanes: the same products summed in the same order as the
// matrix product, so the same floats, in a quarter of the instructions.
using Lanes = float __attribute__((vector_size(16)));
Lanes Column(const Matrix4x4& a, int col) {
    Lanes v;
    // Copying the bytes asks no 16-byte alignment of the matrix, which a cast to the vector type
    // would.
    __builtin_memcpy(&v, a.m + col * 4, sizeof v);
    return v;
}
void Product(const Matrix4x4& a, const Matrix4x4& b, Matrix4x4& out) {
    const Lanes a0 = Column(a, 0), a1 = Column(a, 1), a2 = Column(a, 2), a3 = Column(a, 3);
    for (int col = 0; col < 4; ++col) {
        const float* bc = b.m + col * 4;
        // Adding to zero turns a first product of -0 into +0, as in a scalar sum that starts from
        // 0.
        Lanes r = Lanes{} + a0 * bc[0];
        r = r + a1 * bc[1];
        r = r + a2 * bc[2];
        r = r + a3 * bc[3];
        __builtin_memcpy(out.m + col * 4, &r, sizeof r);
    }
}
} // namespace

void Transform::Recompute() const {
    // The local matrix has its own flag, so when just an ancestor moved, the TRS is reused and
    // only the product is redone.
    if (localDirty_) {
        local_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localDirty_ = false;
    }
    if (parent_) {
        // This call must come first: it recomputes a dirty parent, recursively up to the nearest
        // clean ancestor. The next two lines read the parent's cached rotation and scale directly
        // and rely on that.
        Product(parent_->LocalToWorldMatrix(), local_, world_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
    } else {
        world_ = local_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

// The reference points at the cache, whose contents change with a later recompute; copy the matrix
// to keep a pose across writes.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (dirty_) Recompute();
    return world_;
}

void Transform::LocalChanged() noexcept {
    // MarkDirty flags only the world values, so without this line Recompute would reuse the old
    // local matrix.
    localDirty_ = true;
    MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    LocalChanged();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.Normalized();
    LocalChanged();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    LocalChanged();
}

// Storing both values before one LocalChanged means a single walk down the subtree instead of two.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = q.Normalized();
    LocalChanged();
}

namespace {
// Unlike ==, a byte comparison treats a NaN as equal to the same NaN and tells -0 from +0.
template <class T> bool SameBits(const T& a, const T& b) {
    return __builtin_memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

void Transform::SetLocalPose(const Vector3& p, const Quaternion& q, const Vector3& s) {
    // The stored rotation is normalized, so the input is compared in that form; otherwise a scaled
    // quaternion for the same rotation would look like a change.
    const Quaternion n = q.Normalized();
    if (SameBits(p, localPosition_) && SameBits(n, localRotation_) && SameBits(s, localScale_)) return;
    localPosition_ = p;
    localRotation_ = n;
    localScale_ = s;
    LocalChanged();
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    const float* a = LocalToWorldMatrix().m;
    // Cofactors of the upper 3x3 (column-major): row i of the inverse times det.
    const float c00 = a[5] * a[10] - a[9] * a[6], c01 = a[8] * a[6] - a[4] * a[10],
                c02 = a[4] * a[9] - a[8] * a[5];
    const float c10 = a[9] * a[2] - a[1] * a[10], c11 = a[0] * a[10] - a[8] * a[2],
                c12 = a[8] * a[1] - a[0] * a[9];
    const float c20 = a[1] * a[6] - a[5] * a[2], c21 = a[4] * a[2] - a[0] * a[6],
                c22 = a[0] * a[5] - a[4] * a[1];
    const float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
    if (det == 0.0f || !std::isfinite(det)) return Vector3::Zero(); // as the 4x4 inverse of a singular matrix
    const float inv = 1.0f / det;
    // Undoes the translation first, then the 3x3 part. For a transform at (10, 0, 0) with scale 2,
    // the point (14, 0, 0) gives x = 4, c00 = 4 and det = 8, so the local x is 4 * 4 / 8 = 2.
    const float x = p.x - a[12], y = p.y - a[13], z = p.z - a[14];
    return {(c00 * x + c01 * y + c02 * z) * inv, (c10 * x + c11 * y + c12 * z) * inv,
            (c20 * x + c21 * y + c22 * z) * inv};
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& p) {
    // A parent flattened to zero scale has no inverse; the conversion then returns zero, which
    // becomes the local position.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    if (dirty_) Recompute();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // Recompute forms world as parent * local, so local is the parent's inverse times world, in
    // that order.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (parent_)
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(p),
                                    Quaternion::Inverse(parent_->Rotation()) * q);
    else
        SetLocalPositionAndRotation(p, q);
}

Vector3 Transform::LossyScale() const {
    if (dirty_) Recompute();
    return worldScale_;
}

// The offset is in world units in both modes. TransformDirection rotates without scaling, so
// moving by 1 under a parent of scale 2 still covers one unit.
void Transform::Translate(const Vector3& v, Space space) {
    if (space == Space::World)
        SetPosition(Position() + v);
    else
        SetPosition(Position() + TransformDirection(v));
}

void Transform::Translate(const Vector3& v, const Transform* relativeTo) {
    SetPosition(Position() + (relativeTo ? relativeTo->TransformDirection(v) : v));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angleDeg, Space space) {
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDeg, axis));
    else
        SetRotation(Quaternion::AngleAxis(angleDeg, axis) * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDeg) {
    Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    // Turns the offset from the pivot and the object by the same rotation. Around (5, 0, 0), an
    // object at (7, 0, 0) turned 180 degrees about y lands at (3, 0, 0). Both arguments are
    // computed from the old pose before the write.
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 forward = target - Position();
    // Too short a vector gives no usable direction, so targets within a millionth of a unit are
    // ignored as well.
    if (forward.Magnitude() < 1e-6f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

} // namespace engine
