/*
 * Spawns scene objects from templates or built-in primitives, singly or scattered over a box. The
 * scattering overloads all end in the RndGo that takes a position, which picks the template and
 * the rotation. The box point is drawn before the template, and the template before any random
 * angle, so reordering these steps changes what a given random sequence produces.
 */
#include "toolkit/Crt.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "toolkit/ExtensionOther.h"
#include "toolkit/Rnd.h"

namespace Crt {

engine::SceneObject* GoObj(GoArg goPf, const Tf& tf, const std::string& name, engine::Transform* parTf) {
    engine::SceneObject* o = engine::Instantiate(goPf.Get(), tf.t, tf.q(), parTf);
    if (!o) return nullptr;
    // Replaces the template's own scale rather than multiplying it.
    o->GetTransform().SetLocalScale(tf.s);
    if (!name.empty()) o->SetName(name);
    return o;
}

engine::SceneObject* Pri(engine::PrimitiveType type, const Tf& tf, const engine::Color& col,
                         const std::string& name, engine::Transform* parTf) {
    engine::SceneObject* o = engine::Primitives::Create(type);
    engine::Transform& t = o->GetTransform();
    t.SetPositionAndRotation(tf.t, tf.q());
    t.SetLocalScale(tf.s);
    if (auto* ren = o->GetComponent<engine::Renderer>())
        ren->GetMaterial()->SetColor(ExtensionOther::IsDefault(col) ? engine::Color::White() : col);
    if (!name.empty()) o->SetName(name);
    // Parenting comes last: tf was applied as a world pose, and passing true keeps it.
    if (parTf) t.SetParent(parTf, true);
    return o;
}

engine::SceneObject* RndGo(const engine::Vector3& pos, const Templates& goPfs, RotType rt,
                           const engine::Quaternion& rot, engine::Transform* parTf) {
    if (goPfs.empty()) {
        engine::Log::Error("Crt::RndGo: no templates to choose from");
        return nullptr;
    }
    const engine::SceneObject* pf = goPfs[static_cast<std::size_t>(Rnd::Idx(static_cast<int>(goPfs.size())))];
    // Must stay ahead of the rotation read below, which dereferences pf.
    if (!pf) return engine::Instantiate(pf); // logs the missing template
    // RotType::Def keeps the template's rotation; Rnd replaces it, tilt included, with a turn
    // about the y axis.
    engine::Quaternion q = pf->GetTransform().Rotation();
    if (rt == RotType::Rnd)
        q = engine::Quaternion::Euler(0, Rnd::Ang(), 0);
    else if (rt == RotType::Rot)
        q = rot;
    return engine::Instantiate(pf, pos, q, parTf);
}

engine::SceneObject* RndGo(const engine::Vector3& a, const engine::Vector3& b, const Templates& goPfs,
                           RotType rt, const engine::Quaternion& rot, engine::Transform* parTf) {
    const engine::Vector3 pos = Rnd::Pos(a, b);
    return RndGo(pos, goPfs, rt, rot, parTf);
}

std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const Templates& goPfs, int n, RotType rt,
                                         const engine::Quaternion& rot, engine::Transform* parTf) {
    std::vector<engine::SceneObject*> out;
    if (n > 0 && goPfs.empty()) {
        RndGo(a, goPfs, rt, rot, parTf); // logs the empty list once
        return out;
    }
    // A null template in the list yields no entry, so the result can hold fewer than n objects.
    for (int i = 0; i < n; ++i)
        if (engine::SceneObject* o = RndGo(a, b, goPfs, rt, rot, parTf)) out.push_back(o);
    return out;
}

std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const Templates& goPfs, int n, float dis, RotType rt,
                                         const engine::Quaternion& rot, engine::Transform* parTf) {
    return RndGos(a, b, {}, goPfs, n, dis, rt, rot, parTf);
}

std::vector<engine::SceneObject*> RndGos(const engine::Vector3& a, const engine::Vector3& b,
                                         const std::vector<engine::SceneObject*>& gos, const Templates& goPfs,
                                         int n, float dis, RotType rt, const engine::Quaternion& rot,
                                         engine::Transform* parTf) {
    std::vector<engine::Vector3> taken;
    // Standing objects count wherever they are, even outside the box. With n = 10 and three of
    // them, at most seven are added.
    for (engine::SceneObject* g : gos)
        if (g) taken.push_back(g->GetTransform().Position());
    std::vector<engine::SceneObject*> out;
    if (n <= 0 || static_cast<int>(taken.size()) >= n) return out;
    if (goPfs.empty()) {
        RndGo(a, goPfs, rt, rot, parTf); // logs the empty list once
        return out;
    }
    taken.reserve(static_cast<std::size_t>(n));
    // Squared distances spare a root per pair: for dis = 2 the limit is 4, so points 1.9 apart
    // (3.61) clash and points exactly 2 apart do not. Squaring a negative dis would wrongly give a
    // positive limit, hence the 0.
    const float dis2 = dis > 0 ? dis * dis : 0; // nothing is closer than a distance of 0 or less
    // Accepted and rejected points both use up an attempt, which is what ends the loop when the
    // box is full.
    for (int attempt = 0; attempt < kMaxAttempts && static_cast<int>(taken.size()) < n; ++attempt) {
        const engine::Vector3 p = Rnd::Pos(a, b);
        bool free = true;
        for (const engine::Vector3& q : taken)
            if ((p - q).SqrMagnitude() < dis2) {
                free = false;
                break;
            }
        if (!free) continue;
        // The point is taken before the spawn, so a null template still uses up one of the n
        // places.
        taken.push_back(p);
        if (engine::SceneObject* o = RndGo(p, goPfs, rt, rot, parTf)) out.push_back(o);
    }
    return out;
}

} // namespace Crt
