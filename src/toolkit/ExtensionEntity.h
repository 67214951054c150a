#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "toolkit/ChildPath.h"
#include "toolkit/ExtensionEntity.Rb.h"
#include "toolkit/ExtensionEntity.Tf.h"
#include "toolkit/GoArg.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class RigidBody;
} // namespace engine

// The scene-object vocabulary of the game's scripts. Every operation takes a GoArg first, so
// the same spelling works on a scene object, any component, a collision and a 2D collision
// (the other side's object); ExtensionComponent, ExtensionCollision and ExtensionCollision2D
// name this same set. Write `using namespace ExtensionEntity;` in a source file to call them
// unqualified.
//
// Lookups return null (or an empty list) when nothing is found. An empty first argument throws
// std::invalid_argument, except for Enabled, which tests for it.
namespace ExtensionEntity {

using Space = engine::Transform::Space;

// ---- component lookup ---------------------------------------------------------------------

template <class T> T* Gc(GoArg a) {
    return a.Go().GetComponent<T>();
}
// a or its active descendants, depth first, a first.
template <class T> T* Gcic(GoArg a) {
    return a.Go().GetComponentInChildren<T>();
}
// a or its ancestors, nearest first.
template <class T> T* Gcip(GoArg a) {
    return a.Go().GetComponentInParent<T>();
}
template <class T> std::vector<T*> Gcs(GoArg a) {
    return a.Go().GetComponents<T>();
}
// a's own first, then its active descendants depth first.
template <class T> std::vector<T*> Gcsic(GoArg a) {
    return a.Go().GetComponentsInChildren<T>();
}
// a's own, then each ancestor's, nearest first.
template <class T> std::vector<T*> Gcsip(GoArg a) {
    std::vector<T*> out;
    for (engine::SceneObject* o = &a.Go(); o; o = o->Parent())
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
}
template <class T> bool Contains(GoArg a) {
    return a.Go().GetComponent<T>() != nullptr;
}
// When a has a T: a's own components T, then the whole of Gcsic (so a's own appear twice);
// otherwise Gcsic.
template <class T> std::vector<T*> Gca(GoArg a) {
    std::vector<T*> out;
    if (Contains<T>(a)) out = Gcs<T>(a);
    for (T* t : Gcsic<T>(a)) out.push_back(t);
    return out;
}

// False for an empty argument, else a's own active flag (not the hierarchy's).
bool Enabled(GoArg a);
bool Tag(GoArg a, std::string_view tag);
// The colour of a's UI image, else its UI text, else its 3D text (the first that exists), else col.
engine::Color UiCol(GoArg a, const engine::Color& col = engine::Color(0, 0, 0, 0));

// ---- navigation -----------------------------------------------------------------------------
// Each comes as a transform (plain name), a scene object (name + Go) and a component T (Gc<T>
// of the object found); null when the object does not exist.

// parent + 1 levels up: 0 the direct parent, 1 the grandparent.
engine::Transform* Parent(GoArg a, int parent = 0);
engine::SceneObject* ParentGo(GoArg a, int parent = 0);
template <class T> T* Parent(GoArg a, int parent = 0);
// The object at the child path below a (the empty path is a).
engine::Transform* Child(GoArg a, ChildPath childs = {});
engine::SceneObject* ChildGo(GoArg a, ChildPath childs = {});
template <class T> T* Child(GoArg a, ChildPath childs = {});
// The object at the child path below Parent(a, parent).
engine::Transform* ParentChild(GoArg a, int parent = 0, ChildPath childs = {});
engine::SceneObject* ParentChildGo(GoArg a, int parent = 0, ChildPath childs = {});
template <class T> T* ParentChild(GoArg a, int parent = 0, ChildPath childs = {});
// Child number `sibling` of a's direct parent.
engine::Transform* Sibling(GoArg a, int sibling = 0);
engine::SceneObject* SiblingGo(GoArg a, int sibling = 0);
template <class T> T* Sibling(GoArg a, int sibling = 0);
// The descendant at the name path ("a/b/c") below a.
engine::Transform* Find(GoArg a, std::string_view name);
engine::SceneObject* FindGo(GoArg a, std::string_view name);
template <class T> T* Find(GoArg a, std::string_view name);
// Direct children in order: their transforms, their objects, or the T of each child that has
// one (children without T are skipped).
std::vector<engine::Transform*> Childs(GoArg a);
std::vector<engine::SceneObject*> ChildGos(GoArg a);
template <class T> std::vector<T*> Childs(GoArg a);

// ---- activation -----------------------------------------------------------------------------
// a's own active flag; the other forms act on the object the navigation of the same name finds
// (nothing happens when there is none).

void Active(GoArg a, bool active);
void Show(GoArg a);
void Hide(GoArg a);
void SiblingActive(GoArg a, bool active, int sibling = 0);
void SiblingShow(GoArg a, int sibling = 0);
void SiblingHide(GoArg a, int sibling = 0);
void ParentActive(GoArg a, bool active, int parent = 0);
void ParentShow(GoArg a, int parent = 0);
void ParentHide(GoArg a, int parent = 0);
void ChildActive(GoArg a, bool active, ChildPath childs = {});
void ChildShow(GoArg a, ChildPath childs = {});
void ChildHide(GoArg a, ChildPath childs = {});
void ParentChildActive(GoArg a, bool active, int parent = 0, ChildPath childs = {});
void ParentChildShow(GoArg a, int parent = 0, ChildPath childs = {});
void ParentChildHide(GoArg a, int parent = 0, ChildPath childs = {});

// ---- hierarchy and destruction ----------------------------------------------------------------

void SibIdx(GoArg a, int i);
int SibIdx(GoArg a);
void SibFirst(GoArg a);
void SibLast(GoArg a);
// Makes a a child of parTf (null: a root), keeping its world pose.
void Parent(GoArg a, engine::Transform* parTf);
inline void Parent(GoArg a, engine::Transform& parTf) {
    Parent(a, &parTf);
}
// Destroys a's object after t scaled seconds (at the end of a frame at the earliest).
void Destroy(GoArg a, float t = 0);
// Destroys the direct children with index sta up to end - 1 (end < 0: up to the last).
void DestroyChilds(GoArg a, int sta = 0, int end = -1);
// The same over Childs<T>(a): the indexes count only children that have a T. The list is taken
// before anything is destroyed.
template <class T> void DestroyChilds(GoArg a, int sta = 0, int end = -1) {
    const std::vector<T*> lis = Childs<T>(a);
    const int n = static_cast<int>(lis.size());
    if (end < 0 || end > n) end = n;
    for (int i = sta < 0 ? 0 : sta; i < end; ++i) engine::Object::Destroy(&lis[i]->GetSceneObject());
}

// ---- materials --------------------------------------------------------------------------------
// The renderer's own instances (made on first use); null or empty without a renderer.

std::shared_ptr<engine::Material> RenMat(GoArg a);
std::vector<std::shared_ptr<engine::Material>> RenMats(GoArg a);
void RenMatCol(GoArg a, const engine::Color& col);
engine::Color RenMatCol(GoArg a);
void RenMatCol(GoArg a, const std::string& name, const engine::Color& col);
engine::Color RenMatCol(GoArg a, const std::string& name);
// Every material of every renderer in Gca<renderer>(a), renderer by renderer.
std::vector<std::shared_ptr<engine::Material>> MatLis(GoArg a);
// MatLis(a), each switched to the transparent rendering mode first.
std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(GoArg a);

// ---- rigid body: ExtensionEntity.Rb.h (generated) ----

// ---- transform conversions and moves ----------------------------------------------------------

engine::Vector3 TfDir(GoArg a, const engine::Vector3& v); // direction, local to world
engine::Vector3 TfDir(GoArg a, float x, float y, float z);
engine::Vector3 TfInvDir(GoArg a, const engine::Vector3& v);
engine::Vector3 TfInvDir(GoArg a, float x, float y, float z);
engine::Vector3 TfPnt(GoArg a, const engine::Vector3& v); // point
engine::Vector3 TfPnt(GoArg a, float x, float y, float z);
engine::Vector3 TfInvPnt(GoArg a, const engine::Vector3& v);
engine::Vector3 TfInvPnt(GoArg a, float x, float y, float z);
engine::Vector3 TfVec(GoArg a, const engine::Vector3& v); // vector, scale included
engine::Vector3 TfVec(GoArg a, float x, float y, float z);
engine::Vector3 TfInvVec(GoArg a, const engine::Vector3& v);
engine::Vector3 TfInvVec(GoArg a, float x, float y, float z);

void TfLookAt(GoArg a, const engine::Transform& tf);
void TfLookAt(GoArg a, const engine::Transform& tf, const engine::Vector3& up);
void TfLookAt(GoArg a, const engine::Vector3& pos);
void TfLookAt(GoArg a, const engine::Vector3& pos, const engine::Vector3& up);
// By Euler angles or about an axis, in local space unless spc says World.
void TfRot(GoArg a, float x, float y, float z);
void TfRot(GoArg a, float x, float y, float z, Space spc);
void TfRot(GoArg a, const engine::Vector3& rot);
void TfRot(GoArg a, const engine::Vector3& rot, Space spc);
void TfRot(GoArg a, const engine::Vector3& axis, float ang);
void TfRot(GoArg a, const engine::Vector3& axis, float ang, Space spc);
void TfRotAround(GoArg a, const engine::Vector3& pnt, const engine::Vector3& axis, float ang);
// By an offset in local space, in space spc, or along the axes of tf.
void TfTra(GoArg a, float x, float y, float z);
void TfTra(GoArg a, float x, float y, float z, Space spc);
void TfTra(GoArg a, float x, float y, float z, const engine::Transform& tf);
void TfTra(GoArg a, const engine::Vector3& tra);
void TfTra(GoArg a, const engine::Vector3& tra, Space spc);
void TfTra(GoArg a, const engine::Vector3& tra, const engine::Transform& tf);

// ---- transform property shortcuts: ExtensionEntity.Tf.h (generated) ----

// ---- component forms of the navigation --------------------------------------------------------

template <class T> T* Parent(GoArg a, int parent) {
    engine::SceneObject* o = ParentGo(a, parent);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class T> T* Child(GoArg a, ChildPath childs) {
    engine::SceneObject* o = ChildGo(a, childs);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class T> T* ParentChild(GoArg a, int parent, ChildPath childs) {
    engine::SceneObject* o = ParentChildGo(a, parent, childs);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class T> T* Sibling(GoArg a, int sibling) {
    engine::SceneObject* o = SiblingGo(a, sibling);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class T> T* Find(GoArg a, std::string_view name) {
    engine::SceneObject* o = FindGo(a, name);
    return o ? o->GetComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Childs(GoArg a) {
    std::vector<T*> out;
    const engine::Transform& tf = a.Tf();
    for (std::size_t i = 0; i < tf.ChildCount(); ++i)
        if (T* t = tf.GetChild(i)->GetSceneObject().GetComponent<T>()) out.push_back(t);
    return out;
}

} // namespace ExtensionEntity
