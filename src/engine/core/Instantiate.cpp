/*
 * Copies a scene object's subtree in phases. Reserve makes an empty control block for each object
 * and component to be copied; Copy then builds the new tree while a CloneContext is active, so a
 * copied handle can name its counterpart before that counterpart exists. Run drives both, then
 * attaches the root, sets its pose and starts it up through ReconcileSubtree. The Instantiate
 * overloads differ only in the parent and pose they hand to Run, and CopyOfComponent finds a given
 * component's counterpart in the finished copy.
 */
#include "engine/core/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct CloneContext::Impl {
    // Original block -> the copy's block, sorted by original (a copy is a few dozen objects).
    std::vector<std::pair<const ObjectControl*, ObjectControl*>> blocks;
    // Binary search, so blocks must already be sorted by original; null means the object is not
    // part of this copy.
    ObjectControl* Find(const ObjectControl* original) const noexcept {
        auto it = std::lower_bound(blocks.begin(), blocks.end(), original,
                                   [](const auto& e, const ObjectControl* k) { return e.first < k; });
        return it != blocks.end() && it->first == original ? it->second : nullptr;
    }
};

// Objects outside the copied subtree map to themselves, which keeps handles to them unchanged.
// ControlForCopy also relies on this to tell a reserved block from an original one.
ObjectControl* CloneContext::Map(ObjectControl* original) const noexcept {
    ObjectControl* copy = impl->Find(original);
    return copy ? copy : original;
}

struct Cloner {
    CloneContext::Impl impl;

    // Phase 0: a control block for the copy of every object and component that will be copied.
    void Reserve(const SceneObject& src) {
        ReserveTree(src);
        std::sort(impl.blocks.begin(), impl.blocks.end());
    }
    void ReserveTree(const SceneObject& src) {
        auto reserve = [&](const Object& o) {
            // The block starts without a target and with one reference, held by this Cloner until
            // ReleaseBlocks.
            impl.blocks.emplace_back(o.Control(), new ObjectControl{nullptr, 1});
        };
        reserve(src);
        // Counting from 0 includes the transform, which Copy handles separately and therefore
        // skips by starting at 1. The dying and destroying tests must match those in Copy, since
        // AdoptControl needs a block for each copied object.
        for (std::size_t i = 0; i < src.components_.size(); ++i)
            if (!src.components_[i]->dying_) reserve(*src.components_[i]);
        for (auto& child : src.transform_->children_)
            if (!child->destroying_) ReserveTree(*child);
    }
    void ReleaseBlocks() {
        // Drops only the Cloner's own reference. Adopted blocks live on through their objects, and
        // the block of a component left out lives as long as some handle holds it, with a null
        // target.
        for (auto& [original, copy] : impl.blocks) copy->Release();
        impl.blocks.clear();
    }
    ObjectControl* BlockFor(const Object& o) const { return impl.Find(o.Control()); }

    // Phase 1: objects and components, children in order. Nothing is attached to a scene yet.
    std::unique_ptr<SceneObject> Copy(const SceneObject& src) {
        auto copy = SceneObject::Make(src.Name());
        copy->tag_ = src.tag_;
        copy->layer_ = src.layer_;
        copy->activeSelf_ = src.activeSelf_;
        Transform& t = *copy->transform_;
        const Transform& st = *src.transform_;
        t.localPosition_ = st.localPosition_;
        t.localRotation_ = st.localRotation_;
        t.localScale_ = st.localScale_;
        // Make gave the new object a block of its own; it is exchanged for the reserved one, which
        // copied handles already name.
        copy->AdoptControl(BlockFor(src));
        t.AdoptControl(BlockFor(st));
        for (std::size_t i = 1; i < src.components_.size(); ++i) {
            const Component& sc = *src.components_[i];
            if (sc.dying_) continue;
            Component* c = sc.Clone();
            if (!c) {
                Log::Error("Instantiate: a component of '" + src.Name() +
                           "' cannot be copied; it is left out");
                continue;
            }
            // Set here whatever Clone() left in these members, so that the component belongs to
            // the new object and not to the source.
            c->object_ = copy.get();
            c->live_ = false;
            c->dying_ = false;
            copy->components_.emplace_back(c);
            // A Clone() override that did not copy-construct still takes its block.
            if (ObjectControl* b = BlockFor(sc); b && c->Control() != b && b->target == nullptr)
                c->AdoptControl(b);
        }
        for (auto& child : st.children_) {
            if (child->destroying_) continue;
            auto cc = Copy(*child);
            // Moving cc into the list moves only the pointer, so the transform and its parent link
            // keep their addresses.
            cc->transform_->parent_ = &t;
            t.children_.push_back(std::move(cc));
        }
        return copy;
    }

    static SceneObject* Run(const SceneObject* original, Transform* parent, bool keepWorld,
                            const Vector3* pos, const Quaternion* rot) {
        if (!original || !original->IsAlive()) {
            Log::Error("Instantiate: the original is empty or destroyed");
            return nullptr;
        }
        // A dead parent counts as none: the copy becomes a root and keeps a world pose.
        if (parent && !parent->IsAlive()) parent = nullptr;
        Cloner cloner;
        cloner.Reserve(*original);
        CloneContext ctx;
        ctx.impl = &cloner.impl;
        // Clone() may itself call Instantiate, so the previous context is saved and put back on
        // both the normal and the throwing path; otherwise Active() would keep pointing at a local
        // of a finished call.
        CloneContext* outer = CloneContext::Active();
        CloneContext::Active() = &ctx;
        std::unique_ptr<SceneObject> root;
        try {
            root = cloner.Copy(*original);
        } catch (...) {
            CloneContext::Active() = outer;
            cloner.ReleaseBlocks();
            throw;
        }
        CloneContext::Active() = outer;
        cloner.ReleaseBlocks();

        SceneObject* raw = root.get();
        const Transform& st = original->GetTransform();
        Vector3 worldPos = pos ? *pos : st.Position();
        Quaternion worldRot = rot ? *rot : st.Rotation();
        if (parent)
            parent->AdoptChild(std::move(root), parent->ChildCount());
        else
            Runtime::Get().CreationTarget().AdoptRoot(std::move(root), ~std::size_t{0});
        Transform& t = raw->GetTransform();
        t.dirty_ = false;
        t.MarkDirty();
        // Skipped only for a parented copy without a given position or keepWorld, whose copied
        // local values then stand. For example, local x 2 under an unrotated, unscaled parent at x
        // 10 ends at world x 12.
        if (pos || !parent || keepWorld) t.SetPositionAndRotation(worldPos, worldRot);
        // Comes last so that Awake and OnEnable see the final parent and pose.
        raw->ReconcileSubtree();
        return raw;
    }
};

Component* CopyOfComponent(const Component& original, SceneObject* copy) {
    if (!copy) return nullptr;
    const SceneObject& src = original.GetSceneObject();
    // Same rank among the components of the same type.
    std::size_t rank = 0;
    for (std::size_t i = 0; i < src.ComponentCount() && src.ComponentAt(i) != &original; ++i) {
        const Component& c = *src.ComponentAt(i);
        if (typeid(c) == typeid(original)) ++rank;
    }
    for (std::size_t i = 0; i < copy->ComponentCount(); ++i) {
        Component* c = copy->ComponentAt(i);
        // The rank drops only on a type match, thanks to the short circuit. With rank 1, the first
        // match compares 1 and leaves 0, and the second match is returned.
        if (typeid(*c) == typeid(original) && rank-- == 0) return c;
    }
    return nullptr;
}

} // namespace detail

SceneObject* Instantiate(const SceneObject* original) {
    return detail::Cloner::Run(original, nullptr, true, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
    return detail::Cloner::Run(original, parent, worldPositionStays, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
    return detail::Cloner::Run(original, parent, true, &position, &rotation);
}

} // namespace engine
