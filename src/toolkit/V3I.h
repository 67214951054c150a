/*
 * Gives callers ready-made integer directions and small functions that derive one vector from
 * another. The constants are fixed at compile time, while the functions are defined in the source
 * file and hand back new values. No state is shared, so calls can be nested in whatever order
 * suits: X(u, 5) gives (5, 1, 0) and leaves u as it was.
 */
#pragma once

#include "engine/math/Vector3Int.h"

// 3-int vector helpers and named constants (letters as for V3: n = -1, z = 0, p = 1).
namespace V3I {

inline constexpr engine::Vector3Int l{-1, 0, 0};
inline constexpr engine::Vector3Int r{1, 0, 0};
inline constexpr engine::Vector3Int d{0, -1, 0};
inline constexpr engine::Vector3Int u{0, 1, 0};
inline constexpr engine::Vector3Int b{0, 0, -1};
inline constexpr engine::Vector3Int f{0, 0, 1};
inline constexpr engine::Vector3Int O{0, 0, 0};
inline constexpr engine::Vector3Int I{1, 1, 1};
// The 27 combinations run in counting order, with the last letter changing fastest, so a gap or a
// swapped entry is easy to spot.
inline constexpr engine::Vector3Int nnn{-1, -1, -1};
inline constexpr engine::Vector3Int nnz{-1, -1, 0};
inline constexpr engine::Vector3Int nnp{-1, -1, 1};
inline constexpr engine::Vector3Int nzn{-1, 0, -1};
inline constexpr engine::Vector3Int nzz{-1, 0, 0};
inline constexpr engine::Vector3Int nzp{-1, 0, 1};
inline constexpr engine::Vector3Int npn{-1, 1, -1};
inline constexpr engine::Vector3Int npz{-1, 1, 0};
inline constexpr engine::Vector3Int npp{-1, 1, 1};
inline constexpr engine::Vector3Int znn{0, -1, -1};
inline constexpr engine::Vector3Int znz{0, -1, 0};
inline constexpr engine::Vector3Int znp{0, -1, 1};
inline constexpr engine::Vector3Int zzn{0, 0, -1};
inline constexpr engine::Vector3Int zzz{0, 0, 0};
inline constexpr engine::Vector3Int zzp{0, 0, 1};
inline constexpr engine::Vector3Int zpn{0, 1, -1};
inline constexpr engine::Vector3Int zpz{0, 1, 0};
inline constexpr engine::Vector3Int zpp{0, 1, 1};
inline constexpr engine::Vector3Int pnn{1, -1, -1};
inline constexpr engine::Vector3Int pnz{1, -1, 0};
inline constexpr engine::Vector3Int pnp{1, -1, 1};
inline constexpr engine::Vector3Int pzn{1, 0, -1};
inline constexpr engine::Vector3Int pzz{1, 0, 0};
inline constexpr engine::Vector3Int pzp{1, 0, 1};
inline constexpr engine::Vector3Int ppn{1, 1, -1};
inline constexpr engine::Vector3Int ppz{1, 1, 0};
inline constexpr engine::Vector3Int ppp{1, 1, 1};

engine::Vector3Int X(engine::Vector3Int v, int x);
engine::Vector3Int Y(engine::Vector3Int v, int y);
engine::Vector3Int Z(engine::Vector3Int v, int z);
engine::Vector3Int Xy(engine::Vector3Int v, int x, int y);
engine::Vector3Int Xz(engine::Vector3Int v, int x, int z);
engine::Vector3Int Yz(engine::Vector3Int v, int y, int z);
// Inside this function the parameter b hides the constant b of the namespace.
engine::Vector3Int Mul(const engine::Vector3Int& a, const engine::Vector3Int& b); // component-wise
// Component-wise, truncating towards zero; a component whose divisor is 0 yields 0.
engine::Vector3Int Div(const engine::Vector3Int& a, const engine::Vector3Int& b);

} // namespace V3I
