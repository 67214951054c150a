/*
 * Scalar helpers for conversion, comparison, powers, logs, wrapping, rounding, grids and clamping,
 * none of which keeps state. Functions that turn a float into an int go through ToInt, so large
 * values saturate. The range forms of Rep and PingPong shift to zero, use the one-bound form and
 * shift back. Empty source ranges, zero steps and empty spans get a defined result.
 */
#include "toolkit/M.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Scalar.h"

namespace {

// Float to int that saturates instead of overflowing (a plain cast out of range is undefined).
int ToInt(float x) {
    // NaN fails both comparisons below and would otherwise reach the undefined cast.
    if (std::isnan(x)) return 0;
    // 2^31 is exact as a float while the largest int is not, hence >= here. -2^31 itself fits an
    // int, hence the strict < below.
    if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (x < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

} // namespace

namespace M {

// --- temperature -----------------------------------------------------------------------------
float Ck(float c) {
    return c + 273.15f;
}
float Cf(float c) {
    return c * 9.0f / 5.0f + 32.0f;
}
float Kc(float k) {
    return k - 273.15f;
}
float Kf(float k) {
    return Cf(Kc(k));
}
float Fc(float f) {
    return (f - 32.0f) * 5.0f / 9.0f;
}
float Fk(float f) {
    return Ck(Fc(f));
}

// --- tests -----------------------------------------------------------------------------------
bool IsZero(float f, float d) {
    return std::fabs(f) <= d;
}
bool Apx(float a, float b, float d) {
    return std::fabs(a - b) <= d;
}
bool Apx(float a, float b) {
    return engine::Scalar::Approximately(a, b);
}
bool IsBet(float f, float a, float b) {
    // The bounds may come in either order, and both count as inside.
    return Min(a, b) <= f && f <= Max(a, b);
}

// --- distance --------------------------------------------------------------------------------
float Abs(float f) {
    return std::fabs(f);
}
float Dis(float a, float b) {
    return std::fabs(a - b);
}
float Near(float f, float a, float b) {
    // A tie goes to b: Near(5, 0, 10) is 10.
    return std::fabs(f - a) < std::fabs(f - b) ? a : b;
}
float Move(float a, float b, float d) {
    return engine::Scalar::MoveTowards(a, b, d);
}

// --- remap -----------------------------------------------------------------------------------
float Remap(float f, float a, float b, float a2, float b2) {
    if (a == b) return a2; // an empty source range has no fraction: avoid 0/0
    // Nothing is clamped, so f outside a to b extrapolates: 15 from 0..10 to 100..200 gives 250.
    return (f - a) / (b - a) * (b2 - a2) + a2;
}

// --- powers ----------------------------------------------------------------------------------
float Pow(float b, float n) {
    return std::pow(b, n);
}
float Pow10(float n) {
    return std::pow(10.0f, n);
}
float Pow2(float n) {
    return std::pow(2.0f, n);
}
float PowNeg1(float n) {
    // -1 has real powers only for whole n. Infinity equals its own truncation, so it needs the
    // separate test.
    if (!std::isfinite(n) || n != std::trunc(n)) return NaN;
    return std::fmod(n, 2.0f) == 0.0f ? 1.0f : -1.0f;
}
float Exp(float n) {
    return std::exp(n);
}
float Sqrt(float x) {
    return std::sqrt(x);
}
float Cbrt(float x) {
    // pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
    // magnitude and the sign put back.
    return x < 0.0f ? -std::pow(-x, 0.33333334f) : std::pow(x, 0.33333334f);
}
float NthRoot(float x, int n) {
    const float inv = 1.0f / static_cast<float>(n);
    // For positive odd n a negative x has a real root: x = -8 with n = 3 gives about -2. With n =
    // 2 it falls through to pow and gives NaN.
    if (x < 0.0f && n % 2 == 1) return -std::pow(-x, inv);
    return std::pow(x, inv);
}

// --- powers of two ---------------------------------------------------------------------------
bool IsPow2(float v) {
    const int i = ToInt(std::trunc(v));
    // A power of two has a single set bit: 8 & 7 is 0, but 6 & 5 is 4. The fraction is dropped
    // first, so 4.9 counts as 4.
    return i > 0 && (i & (i - 1)) == 0;
}
int NxtPow2(float v) {
    const int i = ToInt(std::trunc(v));
    if (i <= 1) return 1;
    // Subtracting 1 lets an exact power map to itself. The shifts then fill every bit below the
    // highest: 5 becomes 4, then 7, and the final + 1 gives 8.
    std::uint32_t u = static_cast<std::uint32_t>(i) - 1u;
    u |= u >> 1;
    u |= u >> 2;
    u |= u >> 4;
    u |= u >> 8;
    u |= u >> 16;
    return static_cast<int>(u + 1u); // above 2^30 this wraps like the int it is
}
int CloPow2(float v) {
    const int i = ToInt(std::trunc(v));
    if (i <= 1) return 1;
    // Going through unsigned reads a wrapped 2^31 as positive, so the distances below come out
    // right.
    const std::int64_t next = static_cast<std::uint32_t>(NxtPow2(v));
    const std::int64_t prev = next / 2;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return static_cast<int>(static_cast<std::uint32_t>(next - i <= i - prev ? next : prev));
}

// --- logs ------------------------------------------------------------------------------------
float Log(float x, float b) {
    return std::log(x) / std::log(b);
}
float Lb(float x) {
    return std::log2(x);
}
float Ln(float x) {
    return std::log(x);
}
float Lg(float x) {
    return std::log10(x);
}

// --- wrapping --------------------------------------------------------------------------------
float Rep(float f, float n) {
    // A negative n mirrors the positive case: Rep(1, -3) is -Rep(-1, 3) = -2.
    if (n < 0.0f) return -Rep(-f, -n);
    if (n == 0.0f) return 0.0f; // no room to repeat into; f / 0 would give NaN
    // floor makes negative values wrap upwards: Rep(-1, 3) is -1 + 3 = 2. The clamp catches
    // rounding that lands just outside the range.
    return Clamp(f - std::floor(f / n) * n, 0.0f, n);
}
float Rep(float f, float a, float b) {
    // For example, 190 in -180..180 becomes Rep(370, 360) = 10, then -170.
    return Rep(f - a, b - a) + a;
}
namespace {
// 64 bits leave room to negate the lowest int. n must not be 0, which RepIdx rules out.
std::int64_t RepI(std::int64_t idx, std::int64_t n) {
    if (n < 0) return -RepI(-idx, -n);
    const std::int64_t m = idx % n;
    // % takes the sign of idx: -1 % 5 is -1, moved up to 4.
    return m < 0 ? m + n : m;
}
} // namespace
// Integer form of Rep(idx, n) truncated: the same result, but exact for every int where the float
// form is exact only below 2^24.
int RepIdx(int idx, int n) {
    return n == 0 ? 0 : static_cast<int>(RepI(idx, n));
}
float PingPong(float f, float n) {
    if (n < 0.0f) return -PingPong(-f, -n);
    // Rises to n and falls back over a period of 2n: for f = 5 and n = 3, Rep gives 5 and the
    // result is 3 - 2 = 1.
    return n - std::fabs(Rep(f, 2.0f * n) - n);
}
float PingPong(float f, float a, float b) {
    return PingPong(f - a, b - a) + a;
}

// --- rounding --------------------------------------------------------------------------------
float Round(float x) {
    return engine::Scalar::Round(x);
} // halves to even
float Floor(float x) {
    return std::floor(x);
}
float Ceil(float x) {
    return std::ceil(x);
}
float Truncate(float x) {
    return std::trunc(x);
}
float Sgn(float x) {
    // Rounds away from zero rather than returning a sign: 1.2 gives 2 and -1.2 gives -2.
    return x >= 0.0f ? std::ceil(x) : std::floor(x);
}
int RoundInt(float x) {
    return ToInt(Round(x));
}
int FloorInt(float x) {
    return ToInt(std::floor(x));
}
int CeilInt(float x) {
    return ToInt(std::ceil(x));
}
int TruncateInt(float x) {
    return ToInt(std::trunc(x));
}
int SgnInt(float x) {
    return ToInt(Sgn(x));
}

// --- grid ------------------------------------------------------------------------------------
// A step of 0 is no grid at all; (x - c) / 0 would turn x into NaN.
float BaseRound(float x, float b, float c) {
    // The grid runs through c in steps of b: x = 7 with b = 5 and c = 1 rounds 1.2 to 1 and gives
    // 6.
    return b == 0.0f ? x : Round((x - c) / b) * b + c;
}
float BaseFloor(float x, float b, float c) {
    // A negative step turns the direction round: 7 with b = -5 and c = 0 floors -1.4 to -2 and
    // gives 10.
    return b == 0.0f ? x : std::floor((x - c) / b) * b + c;
}
float BaseCeil(float x, float b, float c) {
    return b == 0.0f ? x : std::ceil((x - c) / b) * b + c;
}

// --- min / max -------------------------------------------------------------------------------
float Min(float a, float b) {
    // A comparison with NaN is false, so b is returned if either value is NaN; Max behaves alike.
    return a < b ? a : b;
}
float Max(float a, float b) {
    return a > b ? a : b;
}
int Min(int a, int b) {
    return a < b ? a : b;
}
int Max(int a, int b) {
    return a > b ? a : b;
}

namespace {
template <class T, class Pick> T Fold(std::span<const T> vals, Pick pick) {
    // An empty span gives 0, and vals[0] is not touched.
    if (vals.empty()) return T{};
    T r = vals[0];
    for (const T& v : vals.subspan(1)) r = pick(r, v);
    return r;
}
} // namespace

float Min(std::span<const float> vals) {
    // The lambda selects the two-value overload; the bare name Min would be ambiguous as a
    // template argument.
    return Fold(vals, [](float a, float b) { return Min(a, b); });
}
float Max(std::span<const float> arr) {
    return Fold(arr, [](float a, float b) { return Max(a, b); });
}
int Min(std::span<const int> vals) {
    return Fold(vals, [](int a, int b) { return Min(a, b); });
}
int Max(std::span<const int> arr) {
    return Fold(arr, [](int a, int b) { return Max(a, b); });
}

// --- clamp -----------------------------------------------------------------------------------
float Clamp(float f, float a, float b) {
    // Expects a <= b. NaN fails both tests and is returned unchanged.
    return f < a ? a : (f > b ? b : f);
}
int Clamp(int f, int a, int b) {
    return f < a ? a : (f > b ? b : f);
}
float Clamp(float f) {
    return Clamp(f, -1.0f, 1.0f);
}
float ClampN(float f, float n) {
    return Clamp(f, 0.0f, n);
}
float Clamp01(float f) {
    return Clamp(f, 0.0f, 1.0f);
}
int ClampIdx(int idx, int n) {
    // n must be at least 1, since an empty sequence has no index to clamp to.
    return Clamp(idx, 0, n - 1);
}

} // namespace M
