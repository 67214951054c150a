/*
 * Supplies the non-template half of the generic helpers: splitting an enum's text into names, and
 * the distance tables behind the nearest-item and sorting templates. A template picks a row from
 * the first item's type, ObjectRow choosing it for objects, then calls that row's function with
 * untyped addresses. Row key and address must therefore agree on the type, since value rows cast
 * without a check. The tables are built once and then only read.
 */
#include "toolkit/A.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <cmath>
#include <limits>

namespace A {

// Cuts at commas and trims spaces and newlines from both ends, so "Red, Green,\n Blue," gives Red,
// Green and Blue. Other characters, tabs included, stay in the piece.
std::vector<std::string> SplitEnumList(std::string_view list) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // With <= a from equal to the size still gets a pass, which yields an empty piece that is
    // dropped; the next from is size + 1 and ends the loop.
    while (from <= list.size()) {
        std::size_t to = list.find(',', from);
        if (to == std::string_view::npos) to = list.size();
        std::string_view piece = list.substr(from, to - from);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\n')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\n')) piece.remove_suffix(1);
        if (!piece.empty()) out.emplace_back(piece);
        from = to + 1;
    }
    return out;
}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The world position of an object row's item; null items are infinitely far.
template <class O> bool PosOf(const void* p, engine::Vector3& out) {
    // The address was made from an engine::Object*, so it must return to that type before the
    // dynamic_cast. A null item or one of another kind gives null here.
    const O* o = dynamic_cast<const O*>(static_cast<const engine::Object*>(p));
    if (!o) return false;
    out = o->GetTransform().Position();
    return true;
}

template <class O> float ObjDis(const void* a, const void* b) {
    engine::Vector3 pa, pb;
    // Infinity is not below NearIdx's starting best, the largest finite float, so such an item is
    // never picked, and DisSort puts it last.
    if (!PosOf<O>(a, pa) || !PosOf<O>(b, pb)) return kInf;
    return engine::Vector3::Distance(pa, pb);
}
template <class O> float ObjPosDis(const void* a, const engine::Vector3& pos) {
    engine::Vector3 pa;
    return PosOf<O>(a, pa) ? engine::Vector3::Distance(pa, pos) : kInf;
}
// Unchecked: p must point to a V, which holds as long as the row was looked up by the item's own
// type.
template <class V> const V& As(const void* p) {
    return *static_cast<const V*>(p);
}

} // namespace

// The table is a function-local static, so the row pointers handed out by RowOf stay valid between
// calls.
const std::unordered_map<std::type_index, DisFunc>& dicDisFunc() {
    static const std::unordered_map<std::type_index, DisFunc> table = {
        {typeid(int),
         [](const void* a, const void* b) { return std::fabs(float(As<int>(a)) - float(As<int>(b))); }},
        {typeid(float), [](const void* a, const void* b) { return std::fabs(As<float>(a) - As<float>(b)); }},
        {typeid(engine::Vector2),
         [](const void* a, const void* b) {
             return engine::Vector2::Distance(As<engine::Vector2>(a), As<engine::Vector2>(b));
         }},
        {typeid(engine::Vector2Int),
         [](const void* a, const void* b) {
             const auto& p = As<engine::Vector2Int>(a);
             const auto& q = As<engine::Vector2Int>(b);
             // Offsets of 3 and 4 give 5.
             return std::hypot(float(p.x - q.x), float(p.y - q.y));
         }},
        {typeid(engine::Vector3),
         [](const void* a, const void* b) {
             return engine::Vector3::Distance(As<engine::Vector3>(a), As<engine::Vector3>(b));
         }},
        {typeid(engine::Vector3Int),
         [](const void* a, const void* b) {
             const auto& p = As<engine::Vector3Int>(a);
             const auto& q = As<engine::Vector3Int>(b);
             const float dx = float(p.x - q.x), dy = float(p.y - q.y), dz = float(p.z - q.z);
             return std::sqrt(dx * dx + dy * dy + dz * dz);
         }},
        {typeid(engine::Vector4),
         [](const void* a, const void* b) {
             const auto& p = As<engine::Vector4>(a);
             const auto& q = As<engine::Vector4>(b);
             // w counts as a fourth dimension like the others.
             const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z, dw = p.w - q.w;
             return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
         }},
        {typeid(engine::Transform), ObjDis<engine::Transform>},
        {typeid(engine::SceneObject), ObjDis<engine::SceneObject>},
        {typeid(engine::Behaviour), ObjDis<engine::Behaviour>},
    };
    return table;
}

// Smaller than dicDisFunc: a list of int or Vector2 has no row here, so GetPosNearIdx answers -1
// for it.
const std::unordered_map<std::type_index, PosDisFunc>& dicPosDisFunc() {
    static const std::unordered_map<std::type_index, PosDisFunc> table = {
        {typeid(engine::Vector3),
         [](const void* a, const engine::Vector3& pos) {
             return engine::Vector3::Distance(As<engine::Vector3>(a), pos);
         }},
        {typeid(engine::Transform), ObjPosDis<engine::Transform>},
        {typeid(engine::SceneObject), ObjPosDis<engine::SceneObject>},
        {typeid(engine::Behaviour), ObjPosDis<engine::Behaviour>},
    };
    return table;
}

namespace detail {

// Table lookup needs an exact type, so every class derived from Behaviour is mapped to the one
// Behaviour row. A null object matches no cast and gets void, which has no row; a list whose first
// item is null therefore yields -1 or nothing.
std::type_index ObjectRow(const engine::Object* o) {
    if (dynamic_cast<const engine::Behaviour*>(o)) return typeid(engine::Behaviour);
    if (dynamic_cast<const engine::Transform*>(o)) return typeid(engine::Transform);
    if (dynamic_cast<const engine::SceneObject*>(o)) return typeid(engine::SceneObject);
    return typeid(void);
}

} // namespace detail

} // namespace A
