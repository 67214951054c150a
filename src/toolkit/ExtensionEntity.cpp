/*
 * Carries out the scene-object operations by resolving the GoArg to an object or transform and
 * forwarding to the engine. Navigation is layered: the transform form finds the target, the Go
 * form converts it with GoOf, and the activation forms hand it to the local SetActive. Both
 * helpers accept null, so a lookup that finds nothing gives null or no action. The material
 * functions work through the renderers they find, and the transform functions pass their arguments
 * on, with the float overloads packing x, y and z into a vector first.
 */
#include "toolkit/ExtensionEntity.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Text3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/ExtensionRigidbody.h"
#include "toolkit/Mat.h"

namespace ExtensionEntity {

namespace {

// Passes null through, which lets the Go forms wrap a transform lookup without a test of their
// own.
engine::SceneObject* GoOf(engine::Transform* t) {
    return t ? &t->GetSceneObject() : nullptr;
}

void SetActive(engine::Transform* t, bool active) {
    if (t) t->GetSceneObject().SetActive(active);
}

} // namespace

bool Enabled(GoArg a) {
    // Get is used here instead of Go, which throws on an empty argument. The alive test comes
    // before the flag is read, so a destroyed object counts as not enabled.
    engine::SceneObject* o = a.Get();
    return o && o->IsAlive() && o->IsActiveSelf();
}

bool Tag(GoArg a, std::string_view tag) {
    return a.Go().CompareTag(tag);
}

engine::Color UiCol(GoArg a, const engine::Color& col) {
    engine::SceneObject& o = a.Go();
    // The order decides when an object has several of these: with both an Image and a Text, the
    // Image's colour is returned.
    if (auto* img = o.GetComponent<engine::Image>()) return img->color;
    if (auto* txt = o.GetComponent<engine::Text>()) return txt->color;
    if (auto* t3 = o.GetComponent<engine::Text3D>()) return t3->GetColor();
    return col;
}

// ---- navigation ----

engine::Transform* Parent(GoArg a, int parent) {
    engine::Transform* t = a.Tf().Parent();
    // The climb starts at the direct parent, so parent 1 takes one more step to the grandparent.
    // It stops with null once it passes the root, and a negative parent behaves like 0.
    for (int i = 0; i < parent && t; ++i) t = t->Parent();
    return t;
}
engine::SceneObject* ParentGo(GoArg a, int parent) {
    return GoOf(Parent(a, parent));
}

engine::Transform* Child(GoArg a, ChildPath childs) {
    return childs.Walk(&a.Tf());
}
engine::SceneObject* ChildGo(GoArg a, ChildPath childs) {
    return GoOf(Child(a, childs));
}

engine::Transform* ParentChild(GoArg a, int parent, ChildPath childs) {
    // Up first, then down: parent 1 with the path {2} names child 2 of the grandparent.
    return childs.Walk(Parent(a, parent));
}
engine::SceneObject* ParentChildGo(GoArg a, int parent, ChildPath childs) {
    return GoOf(ParentChild(a, parent, childs));
}

engine::Transform* Sibling(GoArg a, int sibling) {
    // A root has no parent, so it gets null here even if the scene has other roots. The index
    // counts all children of the parent, a included, so the result can be a itself.
    engine::Transform* p = Parent(a, 0);
    return p ? Child(p, {sibling}) : nullptr;
}
engine::SceneObject* SiblingGo(GoArg a, int sibling) {
    return GoOf(Sibling(a, sibling));
}

engine::Transform* Find(GoArg a, std::string_view name) {
    return a.Tf().Find(name);
}
engine::SceneObject* FindGo(GoArg a, std::string_view name) {
    return GoOf(Find(a, name));
}

// The list is a snapshot: children added or moved later do not change it, and the pointers own
// nothing.
std::vector<engine::Transform*> Childs(GoArg a) {
    const engine::Transform& tf = a.Tf();
    std::vector<engine::Transform*> out;
    out.reserve(tf.ChildCount());
    for (std::size_t i = 0; i < tf.ChildCount(); ++i) out.push_back(tf.GetChild(i));
    return out;
}
std::vector<engine::SceneObject*> ChildGos(GoArg a) {
    const engine::Transform& tf = a.Tf();
    std::vector<engine::SceneObject*> out;
    out.reserve(tf.ChildCount());
    for (std::size_t i = 0; i < tf.ChildCount(); ++i) out.push_back(&tf.GetChild(i)->GetSceneObject());
    return out;
}

// ---- activation ----

void Active(GoArg a, bool active) {
    a.Go().SetActive(active);
}
void Show(GoArg a) {
    Active(a, true);
}
void Hide(GoArg a) {
    Active(a, false);
}
void SiblingActive(GoArg a, bool active, int sibling) {
    SetActive(Sibling(a, sibling), active);
}
void SiblingShow(GoArg a, int sibling) {
    SiblingActive(a, true, sibling);
}
void SiblingHide(GoArg a, int sibling) {
    SiblingActive(a, false, sibling);
}
void ParentActive(GoArg a, bool active, int parent) {
    SetActive(Parent(a, parent), active);
}
void ParentShow(GoArg a, int parent) {
    ParentActive(a, true, parent);
}
void ParentHide(GoArg a, int parent) {
    ParentActive(a, false, parent);
}
void ChildActive(GoArg a, bool active, ChildPath childs) {
    // With the default empty path this switches a itself.
    SetActive(Child(a, childs), active);
}
void ChildShow(GoArg a, ChildPath childs) {
    ChildActive(a, true, childs);
}
void ChildHide(GoArg a, ChildPath childs) {
    ChildActive(a, false, childs);
}
void ParentChildActive(GoArg a, bool active, int parent, ChildPath childs) {
    SetActive(ParentChild(a, parent, childs), active);
}
void ParentChildShow(GoArg a, int parent, ChildPath childs) {
    ParentChildActive(a, true, parent, childs);
}
void ParentChildHide(GoArg a, int parent, ChildPath childs) {
    ParentChildActive(a, false, parent, childs);
}

// ---- hierarchy and destruction ----

void SibIdx(GoArg a, int i) {
    a.Tf().SetSiblingIndex(i);
}
int SibIdx(GoArg a) {
    return a.Tf().SiblingIndex();
}
void SibFirst(GoArg a) {
    a.Tf().SetAsFirstSibling();
}
void SibLast(GoArg a) {
    a.Tf().SetAsLastSibling();
}
// A literal 0 as the second argument selects the navigation overload, since int is the exact
// match; pass nullptr to make a a root.
void Parent(GoArg a, engine::Transform* parTf) {
    a.Tf().SetParent(parTf, true);
}

void Destroy(GoArg a, float t) {
    engine::Object::Destroy(&a.Go(), t);
}

void DestroyChilds(GoArg a, int sta, int end) {
    // The objects are collected before the first Destroy call, so the indexes keep their meaning
    // while the loop runs.
    const std::vector<engine::SceneObject*> lis = ChildGos(a);
    const int n = static_cast<int>(lis.size());
    // Both bounds are clamped to the list. With 5 children, sta 1 and end 3 destroy children 1 and
    // 2, end 9 becomes 5 and sta -2 becomes 0; sta at or past end destroys nothing.
    if (end < 0 || end > n) end = n;
    for (int i = sta < 0 ? 0 : sta; i < end; ++i) engine::Object::Destroy(lis[i]);
}

// ---- materials ----

std::shared_ptr<engine::Material> RenMat(GoArg a) {
    auto* ren = a.Go().GetComponent<engine::Renderer>();
    return ren ? ren->GetMaterial() : nullptr;
}
std::vector<std::shared_ptr<engine::Material>> RenMats(GoArg a) {
    auto* ren = a.Go().GetComponent<engine::Renderer>();
    return ren ? ren->GetMaterials() : std::vector<std::shared_ptr<engine::Material>>{};
}
void RenMatCol(GoArg a, const engine::Color& col) {
    if (auto m = RenMat(a)) m->SetColor(col);
}
engine::Color RenMatCol(GoArg a) {
    auto m = RenMat(a);
    // Transparent black stands for "no material", so a caller cannot tell it from a material that
    // really has this colour.
    return m ? m->GetColor() : engine::Color(0, 0, 0, 0);
}
void RenMatCol(GoArg a, const std::string& name, const engine::Color& col) {
    if (auto m = RenMat(a)) m->SetColor(name, col);
}
engine::Color RenMatCol(GoArg a, const std::string& name) {
    auto m = RenMat(a);
    return m ? m->GetColor(name) : engine::Color(0, 0, 0, 0);
}
std::vector<std::shared_ptr<engine::Material>> MatLis(GoArg a) {
    std::vector<std::shared_ptr<engine::Material>> out;
    // Gca lists a's own renderers twice, and their materials repeat with them: one renderer with 2
    // materials on a and one with 1 material on an active child give 2 + 2 + 1 = 5 entries.
    for (engine::Renderer* ren : Gca<engine::Renderer>(a))
        for (auto& m : ren->GetMaterials()) out.push_back(m);
    return out;
}
std::vector<std::shared_ptr<engine::Material>> MatLisTransparent(GoArg a) {
    auto out = MatLis(a);
    // The list shares its materials with the renderers, so the mode change reaches the rendered
    // objects and stays after the list is gone.
    for (auto& m : out) Mat::RenMode(m, RenderingMode::Transparent);
    return out;
}

// ---- rigid body ----

engine::RigidBody* Rb(GoArg a) {
    return a.Go().GetComponent<engine::RigidBody>();
}

// ---- transform conversions and moves ----

using V = engine::Vector3;

V TfDir(GoArg a, const V& v) {
    return a.Tf().TransformDirection(v);
}
V TfDir(GoArg a, float x, float y, float z) {
    return TfDir(a, V(x, y, z));
}
// The Inv forms convert the other way, from world to local space.
V TfInvDir(GoArg a, const V& v) {
    return a.Tf().InverseTransformDirection(v);
}
V TfInvDir(GoArg a, float x, float y, float z) {
    return TfInvDir(a, V(x, y, z));
}
V TfPnt(GoArg a, const V& v) {
    return a.Tf().TransformPoint(v);
}
V TfPnt(GoArg a, float x, float y, float z) {
    return TfPnt(a, V(x, y, z));
}
V TfInvPnt(GoArg a, const V& v) {
    return a.Tf().InverseTransformPoint(v);
}
V TfInvPnt(GoArg a, float x, float y, float z) {
    return TfInvPnt(a, V(x, y, z));
}
V TfVec(GoArg a, const V& v) {
    return a.Tf().TransformVector(v);
}
V TfVec(GoArg a, float x, float y, float z) {
    return TfVec(a, V(x, y, z));
}
V TfInvVec(GoArg a, const V& v) {
    return a.Tf().InverseTransformVector(v);
}
V TfInvVec(GoArg a, float x, float y, float z) {
    return TfInvVec(a, V(x, y, z));
}

void TfLookAt(GoArg a, const engine::Transform& tf) {
    a.Tf().LookAt(tf);
}
void TfLookAt(GoArg a, const engine::Transform& tf, const V& up) {
    a.Tf().LookAt(tf, up);
}
void TfLookAt(GoArg a, const V& pos) {
    a.Tf().LookAt(pos);
}
void TfLookAt(GoArg a, const V& pos, const V& up) {
    a.Tf().LookAt(pos, up);
}

void TfRot(GoArg a, float x, float y, float z) {
    a.Tf().Rotate(V(x, y, z));
}
void TfRot(GoArg a, float x, float y, float z, Space spc) {
    a.Tf().Rotate(V(x, y, z), spc);
}
void TfRot(GoArg a, const V& rot) {
    a.Tf().Rotate(rot);
}
void TfRot(GoArg a, const V& rot, Space spc) {
    a.Tf().Rotate(rot, spc);
}
// Here the vector is an axis and ang the turn about it; without ang the same vector is read as
// Euler angles by the overload above.
void TfRot(GoArg a, const V& axis, float ang) {
    a.Tf().Rotate(axis, ang);
}
void TfRot(GoArg a, const V& axis, float ang, Space spc) {
    a.Tf().Rotate(axis, ang, spc);
}
void TfRotAround(GoArg a, const V& pnt, const V& axis, float ang) {
    a.Tf().RotateAround(pnt, axis, ang);
}

void TfTra(GoArg a, float x, float y, float z) {
    a.Tf().Translate(V(x, y, z));
}
void TfTra(GoArg a, float x, float y, float z, Space spc) {
    a.Tf().Translate(V(x, y, z), spc);
}
// The reference means a caller always names a transform; Translate itself takes a pointer, hence
// the address.
void TfTra(GoArg a, float x, float y, float z, const engine::Transform& tf) {
    a.Tf().Translate(V(x, y, z), &tf);
}
void TfTra(GoArg a, const V& tra) {
    a.Tf().Translate(tra);
}
void TfTra(GoArg a, const V& tra, Space spc) {
    a.Tf().Translate(tra, spc);
}
void TfTra(GoArg a, const V& tra, const engine::Transform& tf) {
    a.Tf().Translate(tra, &tf);
}

} // namespace ExtensionEntity
