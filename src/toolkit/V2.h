#pragma once

#include "engine/math/Vector2.h"

// 2-float vector helpers and named constants. In the combination constants each letter gives
// one component in order x, y: n = -1, z = 0, p = 1 (np = (-1, 1)).
namespace V2 {

inline constexpr engine::Vector2 l{-1.0f, 0.0f};
inline constexpr engine::Vector2 r{1.0f, 0.0f};
inline constexpr engine::Vector2 d{0.0f, -1.0f};
inline constexpr engine::Vector2 u{0.0f, 1.0f};
inline constexpr engine::Vector2 O{0.0f, 0.0f};
inline constexpr engine::Vector2 I{1.0f, 1.0f};
inline constexpr engine::Vector2 negInf = engine::Vector2::NegativeInfinity();
inline constexpr engine::Vector2 posInf = engine::Vector2::PositiveInfinity();
inline constexpr engine::Vector2 nn{-1.0f, -1.0f};
inline constexpr engine::Vector2 nz{-1.0f, 0.0f};
inline constexpr engine::Vector2 np{-1.0f, 1.0f};
inline constexpr engine::Vector2 zn{0.0f, -1.0f};
inline constexpr engine::Vector2 zz{0.0f, 0.0f};
inline constexpr engine::Vector2 zp{0.0f, 1.0f};
inline constexpr engine::Vector2 pn{1.0f, -1.0f};
inline constexpr engine::Vector2 pz{1.0f, 0.0f};
inline constexpr engine::Vector2 pp{1.0f, 1.0f};

engine::Vector2 X(engine::Vector2 v, float x); // v with x replaced
engine::Vector2 Y(engine::Vector2 v, float y);
engine::Vector2 Mul(const engine::Vector2& a, const engine::Vector2& b); // component-wise
engine::Vector2 Div(const engine::Vector2& a, const engine::Vector2& b);

} // namespace V2
