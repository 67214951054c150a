#pragma once

#include "engine/math/Vector2Int.h"

// 2-int vector helpers and named constants (letters as for V2: n = -1, z = 0, p = 1).
namespace V2I {

inline constexpr engine::Vector2Int l{-1, 0};
inline constexpr engine::Vector2Int r{1, 0};
inline constexpr engine::Vector2Int d{0, -1};
inline constexpr engine::Vector2Int u{0, 1};
inline constexpr engine::Vector2Int O{0, 0};
inline constexpr engine::Vector2Int I{1, 1};
inline constexpr engine::Vector2Int nn{-1, -1};
inline constexpr engine::Vector2Int nz{-1, 0};
inline constexpr engine::Vector2Int np{-1, 1};
inline constexpr engine::Vector2Int zn{0, -1};
inline constexpr engine::Vector2Int zz{0, 0};
inline constexpr engine::Vector2Int zp{0, 1};
inline constexpr engine::Vector2Int pn{1, -1};
inline constexpr engine::Vector2Int pz{1, 0};
inline constexpr engine::Vector2Int pp{1, 1};

engine::Vector2Int X(engine::Vector2Int v, int x);
engine::Vector2Int Y(engine::Vector2Int v, int y);
engine::Vector2Int Mul(const engine::Vector2Int& a, const engine::Vector2Int& b); // component-wise
// Component-wise, truncating towards zero; a component whose divisor is 0 yields 0.
engine::Vector2Int Div(const engine::Vector2Int& a, const engine::Vector2Int& b);

} // namespace V2I
