#pragma once

#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Primitives.h"
#include "toolkit/ChildPath.h"
#include "toolkit/GoArg.h"
#include "toolkit/RotType.h"
#include "toolkit/Tf.h"

#include <string>
#include <vector>

// Creation helpers: template instances placed by a transform record, primitives, random and
// spaced scattering. A template (goPf) is given as its root object or any of its components.
// Instances go under parTf when given (null: a root of the active scene). A null template logs
// an error and gives null. The game layer adds Crt::Effect.
namespace Crt {

// An instance of goPf at tf.t with rotation tf.q, then local scale tf.s and (when not empty)
// the name; returns the new object's first component T (null when it has none).
engine::SceneObject* GoObj(GoArg goPf, const Tf& tf, const std::string& name = "",
                           engine::Transform* parTf = nullptr);
template <class T>
T* Go(GoArg goPf, const Tf& tf, const std::string& name = "", engine::Transform* parTf = nullptr) {
    engine::SceneObject* o = GoObj(goPf, tf, name, parTf);
    return o ? o->GetComponent<T>() : nullptr;
}
// As Go, destroyed time seconds later.
template <class T>
T* DstGo(GoArg goPf, const Tf& tf, float time, const std::string& name = "",
         engine::Transform* parTf = nullptr) {
    engine::SceneObject* o = GoObj(goPf, tf, name, parTf);
    if (!o) return nullptr;
    engine::Object::Destroy(o, time);
    return o->GetComponent<T>();
}
// As Go, returning the T of the descendant at the child path.
template <class T>
T* GoChild(GoArg goPf, const Tf& tf, ChildPath childs = {}, const std::string& name = "",
           engine::Transform* parTf = nullptr) {
    engine::SceneObject* o = GoObj(goPf, tf, name, parTf);
    engine::Transform* c = o ? childs.Walk(&o->GetTransform()) : nullptr;
    return c ? c->GetSceneObject().GetComponent<T>() : nullptr;
}
// As GoChild, the whole instance destroyed time seconds later.
template <class T>
T* DstGoChild(GoArg goPf, const Tf& tf, float time, ChildPath childs = {}, const std::string& name = "",
              engine::Transform* parTf = nullptr) {
    engine::SceneObject* o = GoObj(goPf, tf, name, parTf);
    if (!o) return nullptr;
    engine::Object::Destroy(o, time);
    engine::Transform* c = childs.Walk(&o->GetTransform());
    return c ? c->GetSceneObject().GetComponent<T>() : nullptr;
}

// An engine primitive at tf.t, tf.q, local scale tf.s; its renderer's own material gets col,
// or opaque white when col is (0, 0, 0, 0); named when name is not empty; finally parented to
// parTf (keeping its world pose).
engine::SceneObject* Pri(engine::PrimitiveType type, const Tf& tf,
                         const engine::Color& col = engine::Color(0, 0, 0, 0), const std::string& name = "",
                         engine::Transform* parTf = nullptr);

using Templates = std::vector<engine::SceneObject*>;
inline constexpr engine::Quaternion kNoRot{0, 0, 0, 0};

// One of goPfs picked at random, at pos, oriented by rt (rot for RotType::Rot). An empty list
// gives null.
engine::SceneObject* RndGo(const engine::Vector3& pos, const Templates& goPfs, RotType rt = RotType::Def,
                           const engine::Quaternion& rot = kNoRot, engine::Transform* parTf = nullptr);
// The same at a random point of the box with corners a and b.
engine::SceneObject* RndGo(const engine::Vector3& a, const engine::Vector3& b, const Templates& goPfs,
                           RotType rt = RotType::Def, const engine::Quaternion& rot = kNoRot,
                           engine::Transform* parTf = nullptr);
// n random spawns in the box, in creation order.
std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const Templates& goPfs, int n, RotType rt = RotType::Def,
                                         const engine::Quaternion& rot = kNoRot,
                                         engine::Transform* parTf = nullptr);
// Spaced: no two spawns closer than dis.
std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const Templates& goPfs, int n, float dis, RotType rt = RotType::Def,
                                         const engine::Quaternion& rot = kNoRot,
                                         engine::Transform* parTf = nullptr);
// Spaced, the objects gos already standing there counting towards n (only new ones are
// returned). At most kMaxAttempts candidate points are drawn, so a box too small for n points
// at distance dis gives fewer.
std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const std::vector<engine::SceneObject*>& gos, const Templates& goPfs,
                                         int n, float dis, RotType rt = RotType::Def,
                                         const engine::Quaternion& rot = kNoRot,
                                         engine::Transform* parTf = nullptr);
inline constexpr int kMaxAttempts = 100000;

} // namespace Crt
