#pragma once

#include "engine/core/FieldRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "toolkit/EnumValues.h"
#include "toolkit/Rnd.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Behaviour;
class SceneObject;
class Transform;
} // namespace engine

// The generic helpers of A (the service access of the game reopens the same namespace).
namespace A {

template <class T> void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
}

// For every position i from the first to the last, swaps it with a position drawn over the
// whole list (Rnd::Idx). Any list with size() and [] (a vector, an array).
template <class List> void Shuffle(List& lis) {
    const int n = static_cast<int>(lis.size());
    for (int i = 0; i < n; ++i)
        Swap(lis[static_cast<std::size_t>(i)], lis[static_cast<std::size_t>(Rnd::Idx(n))]);
}

// Appends all items of b to a, in order; returns a.
template <class T> std::vector<T>& Add2List(std::vector<T>& a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// All values / names of an enum registered with FR_ENUM_VALUES, in declaration order.
template <class T> std::vector<T> EnumArr() {
    return std::vector<T>(std::begin(EnumValues<T>::values), std::end(EnumValues<T>::values));
}
std::vector<std::string> SplitEnumList(std::string_view list);
template <class T> std::vector<std::string> EnumStrArr() {
    return SplitEnumList(EnumValues<T>::list);
}

// Components T on the objects active in the loaded scenes, in scene order.
template <class T> std::vector<T*> FOsOT() {
    return engine::SceneManager::FindAllOfType<T>();
}
// Components T on every object of the loaded scenes, inactive ones included.
template <class T> std::vector<T*> FOsOTA() {
    std::vector<T*> out;
    for (engine::Scene* s : {&engine::SceneManager::ActiveScene(), &engine::SceneManager::SurvivingScene()})
        for (std::size_t r = 0; r < s->RootCount(); ++r)
            s->Root(r)->VisitSubtree(true, [&](const engine::SceneObject& o) {
                for (T* t : o.GetComponents<T>()) out.push_back(t);
                return true;
            });
    return out;
}

// The registered field `name` of a's run-time type (or of T when that type has no table);
// null when there is none.
template <class T> const engine::FieldInfo* Field(const T& a, std::string_view name) {
    const engine::FieldTable* table = nullptr;
    if constexpr (std::is_polymorphic_v<T>) table = engine::FieldRegistry::Find(typeid(a));
    if (!table) table = &engine::FieldRegistry::Of<T>();
    return table->Find(name);
}

// ---- distances by item type ----
// A row takes two items of its type (values by address, objects as the object itself).
using DisFunc = std::function<float(const void* a, const void* b)>;
using PosDisFunc = std::function<float(const void* a, const engine::Vector3& pos)>;
// Rows: int, float, Vector2, Vector2Int, Vector3, Vector3Int, Vector4, Transform, SceneObject,
// Behaviour (every script). Built on first use.
const std::unordered_map<std::type_index, DisFunc>& dicDisFunc();
// Rows: Vector3, Transform, SceneObject, Behaviour.
const std::unordered_map<std::type_index, PosDisFunc>& dicPosDisFunc();

namespace detail {
template <class T> struct Pointee { using type = void; };
template <class T>
requires std::is_base_of_v<engine::Object, std::remove_cv_t<T>>
struct Pointee<T*> {
    using type = T;
};
template <class T> struct Pointee<engine::Ref<T>> { using type = T; };
template <class T> constexpr bool IsObjectItem = !std::is_void_v<typename Pointee<T>::type>;

// The address a row is given for an item: values by address, objects as engine::Object*.
template <class T> const void* Addr(const T& v) {
    if constexpr (std::is_pointer_v<T>)
        return static_cast<const engine::Object*>(v);
    else if constexpr (IsObjectItem<T>)
        return static_cast<const engine::Object*>(v.Get());
    else
        return &v;
}
std::type_index ObjectRow(const engine::Object* o);
// The row of an item's type: objects by their run-time kind, values by their type.
template <class T> std::type_index Row(const T& v) {
    if constexpr (IsObjectItem<T>)
        return ObjectRow(static_cast<const engine::Object*>(Addr(v)));
    else
        return typeid(T);
}
template <class Table> auto* RowOf(const Table& table, std::type_index row) {
    auto it = table.find(row);
    return it == table.end() ? nullptr : &it->second;
}
template <class F> int NearIdx(std::size_t n, F&& dis) {
    int idx = -1;
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const float d = dis(i);
        if (d < best) best = d, idx = static_cast<int>(i);
    }
    return idx;
}
} // namespace detail

// Index of the item nearest to t (row of the first item's type); -1 for an empty list or a
// type without a row. Equal distances: the lowest index.
template <class T> int GetNearIdx(const std::vector<T>& lis, const T& t) {
    if (lis.empty()) return -1;
    const DisFunc* f = detail::RowOf(dicDisFunc(), detail::Row(lis[0]));
    if (!f) return -1;
    return detail::NearIdx(lis.size(),
                           [&](std::size_t i) { return (*f)(detail::Addr(lis[i]), detail::Addr(t)); });
}
// The same, measured to the point pos.
template <class T> int GetPosNearIdx(const std::vector<T>& l, const engine::Vector3& pos) {
    if (l.empty()) return -1;
    const PosDisFunc* f = detail::RowOf(dicPosDisFunc(), detail::Row(l[0]));
    if (!f) return -1;
    return detail::NearIdx(l.size(), [&](std::size_t i) { return (*f)(detail::Addr(l[i]), pos); });
}
// The items ordered by ascending distance to t (equal distances keep their order); nothing
// for an empty list or a type without a row.
template <class T> std::optional<std::vector<T>> DisSort(const std::vector<T>& l, const T& t) {
    if (l.empty()) return std::nullopt;
    const DisFunc* f = detail::RowOf(dicDisFunc(), detail::Row(l[0]));
    if (!f) return std::nullopt;
    std::vector<std::pair<float, std::size_t>> keyed;
    keyed.reserve(l.size());
    for (std::size_t i = 0; i < l.size(); ++i)
        keyed.emplace_back((*f)(detail::Addr(l[i]), detail::Addr(t)), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<T> out;
    out.reserve(l.size());
    for (auto& [d, i] : keyed) out.push_back(l[i]);
    return out;
}

} // namespace A
