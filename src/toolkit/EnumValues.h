#pragma once

#include <string_view>

// The declared values of an enumeration, for helpers that pick or list them (C++ cannot
// enumerate an enum by itself). Register an enum once, next to it, at global scope:
//
//   FR_ENUM_VALUES(Colour, Red, Green)
//
// which gives EnumValues<Colour>::values (in declaration order) and ::list, the names as one
// text ("Red, Green"). List the names only (no "= 4"). A specialisation written by hand may give only
// `values`.
template <class E> struct EnumValues;

#define FR_ENUM_VALUES(E, ...)                                                                               \
    template <> struct EnumValues<E> {                                                                       \
        using enum E;                                                                                        \
        static constexpr E values[] = {__VA_ARGS__};                                                         \
        static constexpr std::string_view list = #__VA_ARGS__;                                               \
    };
