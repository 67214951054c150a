#pragma once

#include "engine/core/Log.h"
#include "toolkit/M.h"
#include "toolkit/detail/ItemText.h"

#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Small operations on lists (std::vector). ExtensionArray has the same ones for arrays.
// Index errors throw std::out_of_range.
namespace ExtensionList {

template <class T> bool IsEmpty(const std::vector<T>& a) {
    return a.empty();
}
// A shallow copy.
template <class T> std::vector<T> Cln(const std::vector<T>& a) {
    return a;
}

// The item at idx wrapped into the index range: -1 is the last, count the first.
template <class T> T& RepIdx(std::vector<T>& a, int idx) {
    if (a.empty()) throw std::out_of_range("RepIdx on an empty list");
    return a[static_cast<std::size_t>(M::RepIdx(idx, static_cast<int>(a.size())))];
}
template <class T> const T& RepIdx(const std::vector<T>& a, int idx) {
    return RepIdx(const_cast<std::vector<T>&>(a), idx);
}
// The item at count - 1 - idx: 0 is the last, 1 the one before.
template <class T> T& Last(std::vector<T>& a, int idx = 0) {
    const long long i = static_cast<long long>(a.size()) - 1 - idx;
    if (i < 0 || i >= static_cast<long long>(a.size())) throw std::out_of_range("Last: no such item");
    return a[static_cast<std::size_t>(i)];
}
template <class T> const T& Last(const std::vector<T>& a, int idx = 0) {
    return Last(const_cast<std::vector<T>&>(a), idx);
}

// Writes the items' texts joined by separator to the log.
template <class T> void Print(const std::vector<T>& a, std::string_view separator = ", ") {
    std::string s;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i) s += separator;
        s += toolkit_detail::ItemText(a[i]);
    }
    engine::Log::Info(s);
}

// func(item) for each item, in order.
template <class T, class F> auto TypeCast(const std::vector<T>& a, F&& func) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
    out.reserve(a.size());
    for (const T& v : a) out.push_back(func(v));
    return out;
}
// Each item cast to T2: pointers are checked (an item of another type throws std::bad_cast),
// values converted.
template <class T1, class T2> std::vector<T2> TypeCast(const std::vector<T1>& a) {
    std::vector<T2> out;
    out.reserve(a.size());
    for (const T1& v : a) {
        if constexpr (std::is_pointer_v<T1> && std::is_pointer_v<T2>) {
            T2 c = dynamic_cast<T2>(v);
            if (v && !c) throw std::bad_cast();
            out.push_back(c);
        } else {
            out.push_back(static_cast<T2>(v));
        }
    }
    return out;
}

// Appends the items of add (a list or an array) and returns a.
template <class T, class R>
requires std::ranges::input_range<const R&> std::vector<T>
&Add(std::vector<T>& a, const R& add) {
    std::vector<T> copy(std::ranges::begin(add), std::ranges::end(add)); // add may be a itself
    a.insert(a.end(), copy.begin(), copy.end());
    return a;
}

// func(text) for each text that is not empty, in order.
template <class F> auto Parse(std::span<const std::string> a, F&& func) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const std::string&>>> out;
    for (const std::string& s : a)
        if (!s.empty()) out.push_back(func(s));
    return out;
}
template <class F> auto Parse(const std::vector<std::string>& a, F&& func) {
    return Parse(std::span<const std::string>(a), std::forward<F>(func));
}

// The texts that are not empty.
std::vector<std::string> RmvNull(std::span<const std::string> a);
// The texts that are not empty, each with its white space removed (one that becomes empty stays).
std::vector<std::string> RmvSpc(std::span<const std::string> a);
// RmvSpc(a) joined by separator.
std::string RmvSpcStr(std::span<const std::string> a, std::string_view separator = ", ");

} // namespace ExtensionList
