#pragma once

#include <concepts>
#include <initializer_list>
#include <limits>
#include <span>
#include <type_traits>

#include "engine/math/Vector2.h"

// Scalar math for game scripts: constants, conversions, tests, integer helpers, wrapping,
// rounding, blends and trigonometry in degrees (Rad... members work in radians).
// All values are 32-bit floats unless a member says otherwise. Other toolkit headers may
// reopen this namespace to add members of their own topic.
namespace M {

// Arguments of mixed int and float types (Clamp(x, 0, 1) with a float x) would make the int and
// float overloads ambiguous; such calls take the float form, as the arithmetic would.
namespace detail {
template <class... Ts>
concept MixedFloat = (std::is_arithmetic_v<Ts> && ...) && (std::floating_point<Ts> || ...) &&
                     !(std::same_as<Ts, float> && ...);
} // namespace detail

// --- constants -------------------------------------------------------------------------------
inline constexpr float PI = 3.1415927f;
inline constexpr float e = 2.7182817f;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min(); // 1.4e-45
inline constexpr float MaxVal = std::numeric_limits<float>::max();
inline constexpr float MinVal = -std::numeric_limits<float>::max();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NegInf = -std::numeric_limits<float>::infinity();
inline constexpr float PosInf = std::numeric_limits<float>::infinity();
inline constexpr float GoldenRatio = 1.618034f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float Sqrt5 = 2.236068f;
inline constexpr float Sqrt6 = 2.4494898f;
inline constexpr float Sqrt7 = 2.6457512f;
inline constexpr float Sqrt8 = 2.828427f;
inline constexpr float DegRad = 0.017453292f; // degrees to radians
inline constexpr float RadDeg = 57.29578f;    // radians to degrees
inline constexpr float KmMi = 0.6213712f;
inline constexpr float MiKm = 1.609344f;
inline constexpr float MFt = 3.28084f;
inline constexpr float FtM = 0.3048f;
inline constexpr float CmIn = 0.39370078f;
inline constexpr float InCm = 2.54f;
inline constexpr float KgLbs = 2.2046225f;
inline constexpr float LbsKg = 0.45359236f;
inline constexpr float LOz = 33.814022f; // litres to US fluid ounces
inline constexpr float OzL = 0.02957353f;

// --- temperature -----------------------------------------------------------------------------
float Ck(float c); // Celsius to Kelvin
float Cf(float c); // Celsius to Fahrenheit
float Kc(float k);
float Kf(float k);
float Fc(float f);
float Fk(float f);

// --- tests -----------------------------------------------------------------------------------
bool IsZero(float f, float d);         // |f| <= d
bool Apx(float a, float b, float d);   // |a - b| <= d
bool Apx(float a, float b);            // equal up to a relative 1e-6 (or 8 smallest floats)
bool IsBet(float f, float a, float b); // inside [min(a, b), max(a, b)]

// --- distance --------------------------------------------------------------------------------
float Abs(float f);
float Dis(float a, float b);
float Near(float f, float a, float b); // the nearer of a and b; a tie gives b
float Move(float a, float b, float d); // step from a towards b by at most d, landing exactly on b

// --- remap -----------------------------------------------------------------------------------
// f taken from [a, b] to [a2, b2], unclamped. An empty source range (a == b) maps to a2.
float Remap(float f, float a, float b, float a2, float b2);

// --- integers (32-bit, overflowing silently by wrapping) ------------------------------------
int Fibonacci(int n);
int GCD(int a, int b);
int LCM(int a, int b);
int Factorial(int n);
float Permutation(int n, int k);
float Combination(int n, int k);
int Prime(int n); // the (n + 1)-th prime: 0 -> 2, 1 -> 3, 2 -> 5
bool IsPrime(int n);

// --- equation --------------------------------------------------------------------------------
// Roots of a x^2 + b x + c; NaN marks a missing root. A nearly zero a solves the linear equation.
engine::Vector2 QuadraticEquation(float a, float b, float c);

// --- powers ----------------------------------------------------------------------------------
float Pow(float b, float n);
float Pow10(float n);
float Pow2(float n);
float PowNeg1(float n); // (-1)^n; NaN for a non-integer n
float Exp(float n);
float Sqrt(float x);
float Cbrt(float x);           // sign-preserving x^0.33333334
float NthRoot(float x, int n); // odd roots of negative numbers stay real

// --- powers of two (on v truncated to an int) -------------------------------------------------
bool IsPow2(float v);
int CloPow2(float v); // closest power of two; a tie takes the larger one
int NxtPow2(float v); // smallest power of two >= v

// --- logs ------------------------------------------------------------------------------------
float Log(float x, float b);
float Lb(float x);
float Ln(float x);
float Lg(float x);

// --- wrapping --------------------------------------------------------------------------------
// Rep(f, n): f repeated into [0, n) for n >= 0, mirrored into (n, 0] for n < 0; n = 0 gives 0.
float Rep(float f, float n);
float Rep(float f, float a, float b);
int RepIdx(int idx, int n); // an index wrapped into [0, n): -1 with n = 5 gives 4
float PingPong(float f, float n);
float PingPong(float f, float a, float b);

// --- rounding --------------------------------------------------------------------------------
float Round(float x); // halves to the even neighbour
float Floor(float x);
float Ceil(float x);
float Truncate(float x);
float Sgn(float x); // away from zero: the sign for |x| <= 1, 0 for 0
// The int forms saturate at the int range; NaN gives 0.
int RoundInt(float x);
int FloorInt(float x);
int CeilInt(float x);
int TruncateInt(float x);
int SgnInt(float x);

// --- grid: x snapped to the grid of step b through c (b = 0 leaves x as it is) ---------------
float BaseRound(float x, float b, float c);
float BaseFloor(float x, float b, float c);
float BaseCeil(float x, float b, float c);

// --- min / max -------------------------------------------------------------------------------
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);
// Over an array; an empty array gives 0.
float Min(std::span<const float> vals);
float Max(std::span<const float> arr);
int Min(std::span<const int> vals);
int Max(std::span<const int> arr);
// The same over a braced list: M::Min({a, b, c}).
inline float Min(std::initializer_list<float> vals) {
    return Min(std::span<const float>(vals.begin(), vals.size()));
}
inline float Max(std::initializer_list<float> arr) {
    return Max(std::span<const float>(arr.begin(), arr.size()));
}
inline int Min(std::initializer_list<int> vals) {
    return Min(std::span<const int>(vals.begin(), vals.size()));
}
inline int Max(std::initializer_list<int> arr) {
    return Max(std::span<const int>(arr.begin(), arr.size()));
}
template <class A, class B>
requires detail::MixedFloat<A, B>
float Min(A a, B b) {
    return Min(static_cast<float>(a), static_cast<float>(b));
}
template <class A, class B>
requires detail::MixedFloat<A, B>
float Max(A a, B b) {
    return Max(static_cast<float>(a), static_cast<float>(b));
}

// --- clamp -----------------------------------------------------------------------------------
float Clamp(float f, float a, float b); // below a gives a, above b gives b
int Clamp(int f, int a, int b);
template <class F, class A, class B>
requires detail::MixedFloat<F, A, B>
float Clamp(F f, A a, B b) {
    return Clamp(static_cast<float>(f), static_cast<float>(a), static_cast<float>(b));
}
float Clamp(float f); // to [-1, 1]
float ClampN(float f, float n);
float Clamp01(float f);
int ClampIdx(int idx, int n); // to [0, n - 1]

// --- blends (a = start, b = end, t = parameter) ---------------------------------------------
float Lerp(float a, float b, float t);
float UncLerp(float a, float b, float t);
float InvLerp(float a, float b, float t); // an empty range (a == b == t) gives 0
float InvUncLerp(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float UncSmoothStep(float a, float b, float t);
float SuperLerp(float a, float b, float a2, float b2, float t); // t remapped from [a2, b2], clamped
float UncSuperLerp(float a, float b, float a2, float b2, float t);
float DegLerp(float t, std::span<const float> arr); // Bezier of control values; empty gives 0
inline float DegLerp(float t, std::initializer_list<float> arr) {
    return DegLerp(t, std::span<const float>(arr.begin(), arr.size()));
}
float Sinerp(float a, float b, float t);
float SinLerp(float a, float b, float t); // returns to a at t = 1
float Coserp(float a, float b, float t);
float Berp(float a, float b, float t); // overshoots b and settles
float Bounce(float a, float b, float t);

// --- trigonometry in degrees -------------------------------------------------------------------
float Sin(float f);
float Cos(float f);
float Tan(float f);
float Csc(float f);
float Sec(float f);
float Cot(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Acsc(float f);
float Asec(float f);
float Acot(float f);
float Atan2(float y, float x);

// --- trigonometry in radians -------------------------------------------------------------------
float RadSin(float f);
float RadCos(float f);
float RadTan(float f);
float RadCsc(float f);
float RadSec(float f);
float RadCot(float f);
float RadAsin(float f);
float RadAcos(float f);
float RadAtan(float f);
float RadAcsc(float f);
float RadAsec(float f);
float RadAcot(float f);
float RadAtan2(float y, float x);

// --- noise -----------------------------------------------------------------------------------
float PerlinNoise(float x, float y); // the engine's 2D gradient noise, in [0, 1]

} // namespace M
