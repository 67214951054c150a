#pragma once

#include "engine/math/Vector4.h"

// 4-float vector helpers and named constants. In the combination constants each letter gives
// one component in order x, y, z, w: n = -1, z = 0, p = 1.
namespace V4 {

inline constexpr engine::Vector4 O{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 I{1.0f, 1.0f, 1.0f, 1.0f};
// Being constexpr, these two compile only while the engine's infinity functions can themselves be
// evaluated at compile time.
inline constexpr engine::Vector4 negInf = engine::Vector4::NegativeInfinity();
inline constexpr engine::Vector4 posInf = engine::Vector4::PositiveInfinity();
// From here the table lists all 81 combinations of three values in four places. It counts like a
// base-3 number with n, z, p as digits 0, 1, 2 and w changing fastest. The zero-based position of
// nzpn is 0*27 + 1*9 + 2*3 + 0 = 15, so it is the sixteenth entry. Keeping this order makes a
// missing or duplicated entry visible.
inline constexpr engine::Vector4 nnnn{-1.0f, -1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 nnnz{-1.0f, -1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 nnnp{-1.0f, -1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 nnzn{-1.0f, -1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 nnzz{-1.0f, -1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 nnzp{-1.0f, -1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 nnpn{-1.0f, -1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 nnpz{-1.0f, -1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 nnpp{-1.0f, -1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 nznn{-1.0f, 0.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 nznz{-1.0f, 0.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 nznp{-1.0f, 0.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 nzzn{-1.0f, 0.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 nzzz{-1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 nzzp{-1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 nzpn{-1.0f, 0.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 nzpz{-1.0f, 0.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 nzpp{-1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 npnn{-1.0f, 1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 npnz{-1.0f, 1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 npnp{-1.0f, 1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 npzn{-1.0f, 1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 npzz{-1.0f, 1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 npzp{-1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 nppn{-1.0f, 1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 nppz{-1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 nppp{-1.0f, 1.0f, 1.0f, 1.0f};
// The first letter turns from n to z here, after 27 entries; it turns to p after another 27.
inline constexpr engine::Vector4 znnn{0.0f, -1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 znnz{0.0f, -1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 znnp{0.0f, -1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 znzn{0.0f, -1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 znzz{0.0f, -1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 znzp{0.0f, -1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 znpn{0.0f, -1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 znpz{0.0f, -1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 znpp{0.0f, -1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 zznn{0.0f, 0.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 zznz{0.0f, 0.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 zznp{0.0f, 0.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 zzzn{0.0f, 0.0f, 0.0f, -1.0f};
// This is the middle of the table, with 40 entries before it and 40 after. Entries at equal
// distance on either side are negatives of each other, such as zzzn and zzzp.
inline constexpr engine::Vector4 zzzz{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 zzzp{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 zzpn{0.0f, 0.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 zzpz{0.0f, 0.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 zzpp{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 zpnn{0.0f, 1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 zpnz{0.0f, 1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 zpnp{0.0f, 1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 zpzn{0.0f, 1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 zpzz{0.0f, 1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 zpzp{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 zppn{0.0f, 1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 zppz{0.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 zppp{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 pnnn{1.0f, -1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 pnnz{1.0f, -1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 pnnp{1.0f, -1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 pnzn{1.0f, -1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 pnzz{1.0f, -1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 pnzp{1.0f, -1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 pnpn{1.0f, -1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 pnpz{1.0f, -1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 pnpp{1.0f, -1.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 pznn{1.0f, 0.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 pznz{1.0f, 0.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 pznp{1.0f, 0.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 pzzn{1.0f, 0.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 pzzz{1.0f, 0.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 pzzp{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 pzpn{1.0f, 0.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 pzpz{1.0f, 0.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 pzpp{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr engine::Vector4 ppnn{1.0f, 1.0f, -1.0f, -1.0f};
inline constexpr engine::Vector4 ppnz{1.0f, 1.0f, -1.0f, 0.0f};
inline constexpr engine::Vector4 ppnp{1.0f, 1.0f, -1.0f, 1.0f};
inline constexpr engine::Vector4 ppzn{1.0f, 1.0f, 0.0f, -1.0f};
inline constexpr engine::Vector4 ppzz{1.0f, 1.0f, 0.0f, 0.0f};
inline constexpr engine::Vector4 ppzp{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr engine::Vector4 pppn{1.0f, 1.0f, 1.0f, -1.0f};
inline constexpr engine::Vector4 pppz{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Vector4 pppp{1.0f, 1.0f, 1.0f, 1.0f};

// v with the named components replaced, in the order the name gives them.
engine::Vector4 X(engine::Vector4 v, float x);
engine::Vector4 Y(engine::Vector4 v, float y);
engine::Vector4 Z(engine::Vector4 v, float z);
engine::Vector4 W(engine::Vector4 v, float w);
// With several components, the arguments follow the letters of the name. They are all plain
// floats, so the compiler accepts swapped arguments without complaint and the values land on the
// wrong axes.
engine::Vector4 Xy(engine::Vector4 v, float x, float y);
engine::Vector4 Xz(engine::Vector4 v, float x, float z);
engine::Vector4 Xw(engine::Vector4 v, float x, float w);
engine::Vector4 Yz(engine::Vector4 v, float y, float z);
engine::Vector4 Yw(engine::Vector4 v, float y, float w);
engine::Vector4 Zw(engine::Vector4 v, float z, float w);
engine::Vector4 Xyz(engine::Vector4 v, float x, float y, float z);
engine::Vector4 Xyw(engine::Vector4 v, float x, float y, float w);
// Components absent from the name pass through: Xzw((1, 2, 3, 4), 7, 8, 9) gives (7, 2, 8, 9),
// with y still 2.
engine::Vector4 Xzw(engine::Vector4 v, float x, float z, float w);
engine::Vector4 Yzw(engine::Vector4 v, float y, float z, float w);
engine::Vector4 Mul(const engine::Vector4& a, const engine::Vector4& b); // component-wise
// Component-wise float division without a special case for zero, so a zero divisor does not yield
// 0 as it does in V3I::Div.
engine::Vector4 Div(const engine::Vector4& a, const engine::Vector4& b);

} // namespace V4
