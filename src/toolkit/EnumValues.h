#pragma once

// The declared values of an enumeration, for helpers that pick or list them (C++ cannot
// enumerate an enum by itself). Specialise next to the enum:
//
//   template <> struct EnumValues<Colour> {
//       static constexpr Colour values[] = {Colour::Red, Colour::Green};
//   };
template <class E> struct EnumValues;
