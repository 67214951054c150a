/*
 * Lets contiguous, sized ranges use the list operations by turning them into a form that
 * ExtensionList accepts. View gives a span over the caller's storage, while Cln copies the items
 * into a vector. Print and TypeCast go through Cln because their counterparts take a std::vector;
 * Parse and the Rmv functions pass the span and need no such copy. RepIdx and Last index the
 * storage directly and return references into it.
 */
#pragma once

#include "toolkit/ExtensionList.h"

#include <iterator>
#include <ranges>

// The list operations on arrays (std::array, C arrays, spans). Operations that build a result
// return a new array (std::vector); the input is never changed.
namespace ExtensionArray {

template <class R>
concept Array = std::ranges::contiguous_range<const R&> && std::ranges::sized_range<const R&>;
template <class R> using Item = std::remove_cvref_t<std::ranges::range_value_t<const R&>>;

// The span owns nothing: it is valid only while a's storage stays in place.
template <class R>
requires Array<R> std::span<const Item<R>> View(const R& a) {
    return std::span<const Item<R>>(std::ranges::data(a), std::ranges::size(a));
}

template <class R>
requires Array<R>
bool IsEmpty(const R& a) {
    return std::ranges::size(a) == 0;
}
template <class R>
requires Array<R> std::vector<Item<R>> Cln(const R& a) {
    auto v = View(a);
    return std::vector<Item<R>>(v.begin(), v.end());
}
template <class R>
requires Array<R>
const Item<R>& RepIdx(const R& a, int idx) {
    auto v = View(a);
    // An empty range has no index to wrap to, so this test comes before M::RepIdx.
    if (v.empty()) throw std::out_of_range("RepIdx on an empty array");
    return v[static_cast<std::size_t>(M::RepIdx(idx, static_cast<int>(v.size())))];
}
template <class R>
requires Array<R>
const Item<R>& Last(const R& a, int idx = 0) {
    auto v = View(a);
    // Signed arithmetic keeps an index below zero visible to the check: with 4 items, idx 1 gives
    // 2, idx 4 gives -1 and idx -1 gives 4; the last two throw.
    const long long i = static_cast<long long>(v.size()) - 1 - idx;
    if (i < 0 || i >= static_cast<long long>(v.size())) throw std::out_of_range("Last: no such item");
    return v[static_cast<std::size_t>(i)];
}
template <class R>
requires Array<R>
void Print(const R& a, std::string_view separator = ", ") {
    ExtensionList::Print(Cln(a), separator);
}
template <class R, class F>
requires Array<R>
auto TypeCast(const R& a, F&& func) {
    return ExtensionList::TypeCast(Cln(a), std::forward<F>(func));
}
template <class T1, class T2, class R>
requires Array<R> std::vector<T2> TypeCast(const R& a) {
    return ExtensionList::TypeCast<T1, T2>(Cln(a));
}
// A new array: a's items followed by add's.
template <class R, class R2>
requires Array<R> && Array<R2> std::vector<Item<R>> Add(const R& a, const R2& add) {
    // The result starts as its own copy, so add may be a itself.
    std::vector<Item<R>> out = Cln(a);
    auto v = View(add);
    out.insert(out.end(), v.begin(), v.end());
    return out;
}
template <class R, class F>
requires Array<R>
auto Parse(const R& a, F&& func) {
    return ExtensionList::Parse(View(a), std::forward<F>(func));
}
template <class R>
requires Array<R> std::vector<std::string> RmvNull(const R& a) {
    return ExtensionList::RmvNull(View(a));
}
template <class R>
requires Array<R> std::vector<std::string> RmvSpc(const R& a) {
    return ExtensionList::RmvSpc(View(a));
}
template <class R>
requires Array<R> std::string RmvSpcStr(const R& a, std::string_view separator = ", ") {
    return ExtensionList::RmvSpcStr(View(a), separator);
}

} // namespace ExtensionArray
