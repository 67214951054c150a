/*
 * Pins the results of the numeric toolkit to values worked out by hand. Many tests are tables: a
 * small local struct holds the inputs and the expected results, and a loop streams the inputs into
 * the failure message so that a bad row can be found. Exact comparison is used where a result must
 * be exact, and a tolerance where trigonometry, powers or division bring rounding in. No test
 * leaves state behind for another, so they can run in any order. A new edge case is usually one
 * more row.
 */
#include "toolkit/M.h"

#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The integer forms are compared with `out` cast to int, so `out` has to be a whole number.
struct F1 {
    float in, out;
};

TEST(M, ConstantsAreTheFloatValues) {
    EXPECT_EQ(M::PI, static_cast<float>(3.14159265358979));
    EXPECT_EQ(M::e, static_cast<float>(2.71828182845905));
    // This literal rounds to 2^-149, the smallest positive float. The next check fails if the
    // constant has become zero, for example where tiny values are flushed.
    EXPECT_EQ(M::Epsilon, 1.4e-45f);
    EXPECT_GT(M::Epsilon, 0.0f);
    EXPECT_EQ(M::MaxVal, 3.4028235e38f);
    // The lowest finite float, the negative of the largest one, and not the smallest positive
    // value that `std::numeric_limits<float>::min()` returns.
    EXPECT_EQ(M::MinVal, -3.4028235e38f);
    EXPECT_TRUE(std::isnan(M::NaN));
    EXPECT_TRUE(std::isinf(M::PosInf) && M::PosInf > 0 && std::isinf(M::NegInf) && M::NegInf < 0);
    // The degree factor has to multiply back to PI exactly; the unit pairs below only have to be
    // reciprocal within float rounding.
    EXPECT_EQ(M::DegRad * 180.0f, M::PI);
    EXPECT_FLOAT_EQ(M::KmMi * M::MiKm, 1.0f);
    EXPECT_FLOAT_EQ(M::MFt * M::FtM, 1.0f);
    EXPECT_FLOAT_EQ(M::CmIn * M::InCm, 1.0f);
    EXPECT_FLOAT_EQ(M::KgLbs * M::LbsKg, 1.0f);
    EXPECT_FLOAT_EQ(M::LOz * M::OzL, 1.0f);
    EXPECT_FLOAT_EQ(M::Sqrt8 * M::Sqrt8, 8.0f);
}

// The rows use the fixed points of the scales: 100 °C is 212 °F, 0 °C is 273.15 K and 32 °F. At
// -40 Celsius and Fahrenheit agree, which gives -40 + 273.15 = 233.15 K. A float comparison
// against 0 leaves almost no slack, so the 273.15 has to cancel out completely.
TEST(M, TemperaturesRoundTrip) {
    EXPECT_FLOAT_EQ(M::Cf(100), 212);
    EXPECT_FLOAT_EQ(M::Fc(212), 100);
    EXPECT_FLOAT_EQ(M::Ck(0), 273.15f);
    EXPECT_FLOAT_EQ(M::Kc(273.15f), 0);
    EXPECT_FLOAT_EQ(M::Kf(273.15f), 32);
    EXPECT_FLOAT_EQ(M::Fk(-40), 233.15f);
}

TEST(M, RoundingHalvesToEvenAndSgnRoundsAwayFromZero) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where `std::round` would give 3
    // and 4.
    const F1 round[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4},
                        {0.5f, 0}, {1.5f, 2}, {2.4f, 2},   {-2.6f, -3}};
    for (const F1& c : round) {
        EXPECT_EQ(M::Round(c.in), c.out) << c.in;
        EXPECT_EQ(M::RoundInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // More than a sign: the value is pushed away from zero to the next whole number, so 0.3 gives
    // 1 and 2.5 gives 3, while whole numbers and zero stay as they are.
    const F1 sgn[] = {{0.3f, 1}, {2.5f, 3}, {-0.3f, -1}, {0, 0}, {-2.5f, -3}, {1, 1}, {-1, -1}};
    for (const F1& c : sgn) {
        EXPECT_EQ(M::Sgn(c.in), c.out) << c.in;
        EXPECT_EQ(M::SgnInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    struct R3 {
        float in, floor, ceil, trunc;
    };
    // Truncation agrees with ceil below zero and with floor above it, so -1.5 gives -2, -1, -1 and
    // 1.5 gives 1, 2, 1. The -0.0 row can expect plain 0 because the two compare equal.
    const R3 r3[] = {{-1.5f, -2, -1, -1}, {1.5f, 1, 2, 1}, {-0.0f, 0, 0, 0}, {7, 7, 7, 7}};
    for (const R3& c : r3) {
        EXPECT_EQ(M::Floor(c.in), c.floor);
        EXPECT_EQ(M::Ceil(c.in), c.ceil);
        EXPECT_EQ(M::Truncate(c.in), c.trunc);
        EXPECT_EQ(M::FloorInt(c.in), static_cast<int>(c.floor));
        EXPECT_EQ(M::CeilInt(c.in), static_cast<int>(c.ceil));
        EXPECT_EQ(M::TruncateInt(c.in), static_cast<int>(c.trunc));
    }
    // Out of the int range the int forms saturate rather than invoke undefined behaviour.
    EXPECT_EQ(M::RoundInt(3e9f), INT_MAX);
    EXPECT_EQ(M::FloorInt(-3e9f), INT_MIN);
    // NaN is neither above nor below the int range, so a limit check alone does not settle it; the
    // expected answer is 0.
    EXPECT_EQ(M::TruncateInt(M::NaN), 0);
}

TEST(M, GridSnapsThroughTheOffset) {
    struct G {
        float x, b, c, round, floor, ceil;
    };
    // The expected values follow c + k * b, with k the rounded (x - c) / b. For {7, 5, 1} that is
    // 6 / 5 = 1.2, so k is 1 for round and floor (6) and 2 for ceil (11). A step of zero hands x
    // back, which avoids the division.
    const G cases[] = {
        {7, 5, 1, 6, 6, 11},
        {7.9f, 2, 1, 7, 7, 9},
        {-3, 2, 0, -4, -4, -2}, // -1.5 rounds to -2
        {5, 0, 1, 5, 5, 5},     // no grid
    };
    for (const G& g : cases) {
        EXPECT_FLOAT_EQ(M::BaseRound(g.x, g.b, g.c), g.round) << g.x;
        EXPECT_FLOAT_EQ(M::BaseFloor(g.x, g.b, g.c), g.floor) << g.x;
        EXPECT_FLOAT_EQ(M::BaseCeil(g.x, g.b, g.c), g.ceil) << g.x;
    }
}

TEST(M, RepWrapsAndMirrorsForNegativeLengths) {
    struct W {
        float f, n, out;
    };
    // The result has the sign of the length: [0, n) for a positive n, (n, 0] for a negative one.
    // For {7, -5}, floor(7 / -5) is -2 and 7 - (-2 * -5) = -3. A length of zero gives 0. In the
    // last row -1e-8 + 5 is too close to 5 for a float to tell apart.
    const W rep[] = {{7, -5, -3},  {-1, 5, 4}, {5, 5, 0},     {12, 5, 2}, {-5, -5, 0},
                     {-7, -5, -2}, {3, 0, 0},  {-1e-8f, 5, 5}}; // rounding can land on n itself; the clamp
                                                                // keeps it in range
    for (const W& w : rep) EXPECT_FLOAT_EQ(M::Rep(w.f, w.n), w.out) << w.f << " " << w.n;
    EXPECT_FLOAT_EQ(M::Rep(370, 0, 360), 10);
    EXPECT_FLOAT_EQ(M::Rep(-10, 0, 360), 350);
    // With two bounds the wrap is relative to the first one. Here the offset 1 - 10 = -9 already
    // lies in the window of length -10, so 10 - 9 = 1. In the next line the offset -10 wraps to 0
    // and gives 10.
    EXPECT_FLOAT_EQ(M::Rep(1, 10, 0), 1); // window (0, 10] going down
    EXPECT_FLOAT_EQ(M::Rep(0, 10, 0), 10);

    struct I {
        int idx, n, out;
    };
    // C++ `%` keeps the sign of the dividend, so -6 % 5 is -1 and needs one more 5 to become 4.
    // The negative lengths mirror this, taking 3 to 3 - 5 = -2. The INT_MIN row computes its
    // expected value, 5, in long long to stay clear of overflow.
    const I idx[] = {
        {-1, 5, 4},  {5, 5, 0},
        {13, 5, 3},  {-6, 5, 4},
        {3, -5, -2}, {-3, -5, -3},
        {4, 0, 0},   {INT_MIN, 7, static_cast<int>(((static_cast<long long>(INT_MIN) % 7) + 7) % 7)}};
    for (const I& c : idx) EXPECT_EQ(M::RepIdx(c.idx, c.n), c.out) << c.idx << " " << c.n;
}

TEST(M, PingPongBouncesBetweenTheEnds) {
    struct P {
        float f, n, out;
    };
    // The path repeats every 2 * n: with n = 2, 3 is one past the end and comes back to 1, 4 is at
    // 0 again and 5 is at 1. A negative length mirrors the path, so -3 bounces off -2 to -1.
    const P cases[] = {{0, 2, 0}, {1, 2, 1}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {-3, -2, -1}};
    for (const P& p : cases) EXPECT_FLOAT_EQ(M::PingPong(p.f, p.n), p.out) << p.f << " " << p.n;
    // The bounce is measured from the lower bound: 13 - 10 = 3 folds to 1 in a length of 2, giving
    // 11, and 15 - 10 = 5 folds to 1 as well.
    EXPECT_FLOAT_EQ(M::PingPong(13, 10, 12), 11);
    EXPECT_FLOAT_EQ(M::PingPong(15, 10, 12), 11);
}

TEST(M, IntegerHelpers) {
    struct N {
        int n, out;
    };
    // F(46) is the last value that fits an int. F(47) is 2971215073 and wraps by 2^32 to
    // -1323752223; since signed overflow is undefined in C++, the wrap has to come from unsigned
    // or wider arithmetic. Negative input comes back unchanged.
    const N fib[] = {{-3, -3}, {0, 0}, {1, 1}, {2, 1}, {10, 55}, {46, 1836311903}, {47, -1323752223}};
    for (const N& c : fib) EXPECT_EQ(M::Fibonacci(c.n), c.out) << c.n;
    // 13! is 6227020800, which less 2^32 is 1932053504. 40! holds 38 factors of two, so its low 32
    // bits are all zero. Anything below 2 gives 1.
    const N fact[] = {{-2, 1}, {0, 1}, {1, 1}, {5, 120}, {12, 479001600}, {13, 1932053504}, {40, 0}};
    for (const N& c : fact) EXPECT_EQ(M::Factorial(c.n), c.out) << c.n;

    struct AB {
        int a, b, gcd, lcm;
    };
    // A zero operand makes the gcd the other number and the lcm 0. The gcd stays positive for -4
    // and 6 while the lcm keeps the sign: -4 / 2 * 6 = -12.
    const AB ab[] = {{12, 18, 6, 36}, {18, 12, 6, 36}, {7, 13, 1, 91}, {0, 5, 5, 0},
                     {7, 0, 7, 0},    {-4, 6, 2, -12}, {6, 6, 6, 6},   {1, 1, 1, 1}};
    for (const AB& c : ab) {
        EXPECT_EQ(M::GCD(c.a, c.b), c.gcd) << c.a << " " << c.b;
        EXPECT_EQ(M::LCM(c.a, c.b), c.lcm) << c.a << " " << c.b;
    }

    EXPECT_EQ(M::Permutation(5, 2), 20.0f);
    // 12! is 467775 * 2^10, and 467775 fits a float's 24-bit mantissa, so exact comparison holds
    // even for this large value.
    EXPECT_EQ(M::Permutation(12, 12), 479001600.0f);
    EXPECT_EQ(M::Combination(5, 2), 10.0f);
    EXPECT_EQ(M::Combination(12, 6), 924.0f);
    EXPECT_EQ(M::Combination(4, 0), 1.0f);

    const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(M::Prime(i), primes[i]) << i;
    // A negative index falls back to the first prime. Indices start at zero, so 99 asks for the
    // hundredth prime, 541.
    EXPECT_EQ(M::Prime(-1), 2);
    EXPECT_EQ(M::Prime(99), 541);
    struct P {
        int n;
        bool prime;
    };
    // 9 and 25 are squares of primes and would pass as prime if trial division stopped before the
    // root. 2147483647 is prime and the largest int: 46341 squared no longer fits an int, so a
    // loop bounded by i * i needs a wider type.
    const P isPrime[] = {{-7, false}, {0, false},   {1, false},         {2, true},
                         {3, true},   {4, false},   {9, false},         {25, false},
                         {97, true},  {7919, true}, {2147483647, true}, {1 << 30, false}};
    for (const P& c : isPrime) EXPECT_EQ(M::IsPrime(c.n), c.prime) << c.n;
}

TEST(M, QuadraticRoots) {
    struct Q {
        float a, b, c, r1, r2; // NaN where a root is missing
    };
    const float nan = M::NaN;
    // The root with the added square root comes first, not the larger one: {-2, 0, 8} gives 8 / -4
    // = -2 and then 2. Coefficients as small as 0.0005 for a and 0.0009 for b count as zero;
    // solved in full, the third case would give about 1.999 instead of 2. A linear equation fills
    // only the first slot, and a double root fills both.
    const Q cases[] = {
        {1, -3, 2, 2, 1},    {0, 2, -4, 2, nan},        {0.0005f, 2, -4, 2, nan}, // nearly linear
        {0, 0, 1, nan, nan}, {0, 0.0009f, 1, nan, nan}, {1, 0, 1, nan, nan},      // no real roots
        {1, 2, 1, -1, -1},   {-2, 0, 8, -2, 2},
    };
    for (const Q& q : cases) {
        const engine::Vector2 r = M::QuadraticEquation(q.a, q.b, q.c);
        // NaN is unequal even to itself, so an expected NaN has to select `isnan`. The slots are
        // tested separately because a linear case has one root.
        if (std::isnan(q.r1))
            EXPECT_TRUE(std::isnan(r.x)) << q.a << " " << q.b << " " << q.c;
        else
            EXPECT_FLOAT_EQ(r.x, q.r1) << q.a << " " << q.b << " " << q.c;
        if (std::isnan(q.r2))
            EXPECT_TRUE(std::isnan(r.y)) << q.a << " " << q.b << " " << q.c;
        else
            EXPECT_FLOAT_EQ(r.y, q.r2) << q.a << " " << q.b << " " << q.c;
    }
}

TEST(M, PowersRootsAndLogs) {
    EXPECT_EQ(M::Pow(2, 10), 1024.0f);
    EXPECT_EQ(M::Pow10(3), 1000.0f);
    EXPECT_EQ(M::Pow2(-2), 0.25f);
    EXPECT_EQ(M::PowNeg1(3), -1.0f);
    EXPECT_EQ(M::PowNeg1(-4), 1.0f);
    // A negative base has no real value at a fractional exponent, hence NaN.
    EXPECT_TRUE(std::isnan(M::PowNeg1(0.5f)));
    EXPECT_FLOAT_EQ(M::Exp(1), M::e);
    // `std::pow` returns NaN for a negative base with a fractional exponent, so the root is taken
    // of the magnitude and the sign put back. The expected side repeats that expression, which
    // allows an exact match even where the result is not quite -2.
    EXPECT_EQ(M::Cbrt(-8), -std::pow(8.0f, 0.33333334f));
    EXPECT_NEAR(M::Cbrt(27), 3.0f, 1e-5f);
    EXPECT_EQ(M::Cbrt(0), 0.0f);
    EXPECT_NEAR(M::NthRoot(-27, 3), -3.0f, 1e-5f);
    EXPECT_NEAR(M::NthRoot(16, 4), 2.0f, 1e-6f);
    EXPECT_TRUE(std::isnan(M::NthRoot(-16, 4)));
    EXPECT_TRUE(std::isnan(M::NthRoot(-27, -3))); // -3 % 2 is -1: not taken as odd
    EXPECT_FLOAT_EQ(M::Log(8, 2), 3);
    EXPECT_FLOAT_EQ(M::Lb(1024), 10);
    EXPECT_FLOAT_EQ(M::Ln(M::e), 1);
    EXPECT_FLOAT_EQ(M::Lg(1000), 3);

    struct P2 {
        float v;
        bool is;
        int closest, next;
    };
    // The fraction is dropped first, so 64.9 counts as 64. Closest breaks ties upwards (3 lies
    // between 2 and 4 and gives 4), and next accepts the number itself if it is already a power
    // (64 stays 64). Zero and negative input gives 1 for both.
    const P2 cases[] = {{0, false, 1, 1},
                        {1, true, 1, 1},
                        {2, true, 2, 2},
                        {3, false, 4, 4},
                        {5, false, 4, 8},
                        {6, false, 8, 8},
                        {7, false, 8, 8},
                        {64.9f, true, 64, 64},
                        {65, false, 64, 128},
                        {-4, false, 1, 1},
                        {1000.7f, false, 1024, 1024}};
    for (const P2& c : cases) {
        EXPECT_EQ(M::IsPow2(c.v), c.is) << c.v;
        EXPECT_EQ(M::CloPow2(c.v), c.closest) << c.v;
        EXPECT_EQ(M::NxtPow2(c.v), c.next) << c.v;
    }
}

TEST(M, TestsDistancesAndClamps) {
    // 1.0000001f is the next float after 1. Without an explicit tolerance the slack must shrink
    // with the operands: 1e-30 already differs from 0, so a fixed allowance such as 1e-6 would
    // fail here.
    EXPECT_TRUE(M::Apx(1.0f, 1.0000001f));
    EXPECT_FALSE(M::Apx(1.0f, 1.00001f));
    EXPECT_TRUE(M::Apx(0.0f, M::Epsilon));
    EXPECT_FALSE(M::Apx(0.0f, 1e-30f));
    // An explicit tolerance is an absolute distance and includes its limit: 0.5 passes at 0.5 but
    // not at 0.49.
    EXPECT_TRUE(M::Apx(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(M::Apx(1.0f, 1.5f, 0.49f));
    EXPECT_TRUE(M::IsZero(-0.1f, 0.1f));
    EXPECT_FALSE(M::IsZero(0.11f, 0.1f));
    // The ends may come in either order and both belong to the range.
    EXPECT_TRUE(M::IsBet(5, 10, 0));
    EXPECT_TRUE(M::IsBet(10, 10, 0));
    EXPECT_FALSE(M::IsBet(-1, 10, 0));

    EXPECT_EQ(M::Abs(-3), 3.0f);
    EXPECT_EQ(M::Dis(-2, 3), 5.0f);
    EXPECT_EQ(M::Near(4, 0, 10), 0.0f);
    EXPECT_EQ(M::Near(5, 0, 10), 10.0f); // a tie gives b
    EXPECT_EQ(M::Move(0, 10, 3), 3.0f);
    EXPECT_EQ(M::Move(10, 0, 3), 7.0f);
    // A step larger than the remaining distance lands exactly on the target instead of passing it.
    EXPECT_EQ(M::Move(0, 0.1f, 3), 0.1f);
    EXPECT_FLOAT_EQ(M::Remap(5, 0, 10, 100, 200), 150);
    // Not clamped: 20 is twice the source range, so 100 + 2 * 100 = 300.
    EXPECT_FLOAT_EQ(M::Remap(20, 0, 10, 100, 200), 300);
    EXPECT_EQ(M::Remap(5, 5, 5, 1, 2), 1.0f); // empty source range: no NaN

    EXPECT_EQ(M::Clamp(5, 0, 3), 3);
    EXPECT_EQ(M::Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    // With no bounds given the range is -1 to 1.
    EXPECT_EQ(M::Clamp(1.5f), 1.0f);
    EXPECT_EQ(M::Clamp(-1.5f), -1.0f);
    EXPECT_EQ(M::ClampN(7, 5), 5.0f);
    EXPECT_EQ(M::Clamp01(-2), 0.0f);
    EXPECT_EQ(M::ClampIdx(5, 5), 4);
    EXPECT_EQ(M::ClampIdx(-1, 5), 0);

    EXPECT_EQ(M::Min(2, 3), 2);
    EXPECT_EQ(M::Max(2.5f, 3.5f), 3.5f);
    const std::vector<float> fs{3, -1, 7};
    const std::vector<int> is{3, -1, 7};
    EXPECT_EQ(M::Min(fs), -1.0f);
    EXPECT_EQ(M::Max(fs), 7.0f);
    EXPECT_EQ(M::Min(is), -1);
    EXPECT_EQ(M::Max(is), 7);
    // An empty list yields 0, not an infinity or a read past the end.
    EXPECT_EQ(M::Max(std::vector<float>{}), 0.0f);
    EXPECT_EQ(M::Min({4, -2, 9}), -2);
    EXPECT_EQ(M::Max({0.5f, 2.5f}), 2.5f);
}

TEST(M, BlendsClampOrNot) {
    EXPECT_EQ(M::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(M::Lerp(0, 10, -0.5f), 0.0f);
    EXPECT_EQ(M::UncLerp(0, 10, 1.5f), 15.0f);

    struct Inv {
        float a, b, t, clamped, unclamped;
    };
    // The fraction is (t - a) / (b - a), which also works for falling ranges: {10, 0, 15} gives 5
    // / -10 = -0.5, clamped to 0. For an empty range the clamped form treats it like a falling
    // one, giving 1 below it and 0 otherwise, while the unclamped form gives 0.
    const Inv inv[] = {{0, 10, 5, 0.5f, 0.5f}, {0, 10, -5, 0, -0.5f}, {0, 10, 15, 1, 1.5f},
                       {10, 0, 15, 0, -0.5f},  {10, 0, -5, 1, 1.5f},  {10, 0, 2.5f, 0.75f, 0.75f},
                       {3, 3, 3, 0, 0},        {3, 3, 5, 0, 0},       {3, 3, 1, 1, 0}};
    for (const Inv& c : inv) {
        EXPECT_FLOAT_EQ(M::InvLerp(c.a, c.b, c.t), c.clamped) << c.a << " " << c.b << " " << c.t;
        EXPECT_FLOAT_EQ(M::InvUncLerp(c.a, c.b, c.t), c.unclamped) << c.a << " " << c.b << " " << c.t;
    }

    EXPECT_FLOAT_EQ(M::SmoothStep(0, 10, 0.5f), 5);
    // The weight is 3t² - 2t³: at 0.25 it is 0.1875 - 0.03125 = 0.15625. Unclamped at t = 2 it is
    // 12 - 16 = -4, so the curve turns back and gives -40.
    EXPECT_FLOAT_EQ(M::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_EQ(M::SmoothStep(0, 10, 2), 10.0f);
    EXPECT_FLOAT_EQ(M::UncSmoothStep(0, 10, 2), -40);

    EXPECT_FLOAT_EQ(M::SuperLerp(0, 100, 10, 20, 15), 50);
    EXPECT_FLOAT_EQ(M::SuperLerp(0, 100, 10, 20, 25), 100);
    EXPECT_FLOAT_EQ(M::SuperLerp(0, 100, 20, 10, 25), 0); // reversed source: 25 clamps to 20
    EXPECT_FLOAT_EQ(M::UncSuperLerp(0, 100, 10, 20, 25), 150);
    EXPECT_EQ(M::SuperLerp(4, 100, 10, 10, 10), 4.0f); // empty source range: no NaN

    EXPECT_FLOAT_EQ(M::Sinerp(0, 10, 1), 10);
    // This curve is a half wave that peaks at 0.5 and is back at the start for 1. That end gets a
    // tolerance because the sine of a float PI is not exactly zero.
    EXPECT_FLOAT_EQ(M::SinLerp(0, 10, 0.5f), 10);
    EXPECT_NEAR(M::SinLerp(0, 10, 1), 0, 1e-5f);
    EXPECT_NEAR(M::Coserp(0, 10, 1), 10, 1e-5f);
    EXPECT_FLOAT_EQ(M::Coserp(0, 10, 0), 0);
}

TEST(M, DegLerpEvaluatesBezierControlValues) {
    const std::vector<float> hump{0, 10, 0};
    EXPECT_FLOAT_EQ(M::DegLerp(0.5f, hump), 5);
    const std::vector<float> four{1, 5, 9, 3};
    // t is clamped, so values outside 0 to 1 return the last or the first control value.
    EXPECT_EQ(M::DegLerp(2, four), 3.0f);
    EXPECT_EQ(M::DegLerp(-1, four), 1.0f);
    // Cubic Bernstein form at t = 0.25.
    const float t = 0.25f, u = 0.75f;
    // The terms add up to 0.421875 + 2.109375 + 1.265625 + 0.046875 = 3.84375. An independent
    // formula is used so that the check does not repeat the method's own steps.
    EXPECT_FLOAT_EQ(M::DegLerp(t, four),
                    u * u * u * 1 + 3 * u * u * t * 5 + 3 * u * t * t * 9 + t * t * t * 3);
    EXPECT_EQ(M::DegLerp(0.3f, std::vector<float>{}), 0.0f);
    EXPECT_EQ(M::DegLerp(0.3f, std::vector<float>{7}), 7.0f);
    EXPECT_FLOAT_EQ(M::DegLerp(0.5f, {0, 10, 0}), 5);
}

TEST(M, BerpOvershootsAndSettlesBounceReturnsToStart) {
    EXPECT_FLOAT_EQ(M::Berp(0, 1, 0), 0);
    EXPECT_FLOAT_EQ(M::Berp(0, 1, 1), 1);
    EXPECT_FLOAT_EQ(M::Berp(0, 1, 3), 1); // t clamped
    float peak = 0;
    // Samples t in steps of 0.01, because the test needs only some value above the target and not
    // the exact position of the peak.
    for (int i = 0; i <= 100; ++i) peak = M::Max(peak, M::Berp(0, 1, i / 100.0f));
    EXPECT_GT(peak, 1.0f);
    EXPECT_NEAR(M::Bounce(0, 1, 1), 0, 1e-6f);
    EXPECT_NEAR(M::Bounce(0, 1, 0), 0, 1e-5f);
    // 2.25 turns put the sine at 1, so the offset is half of the span of 2 and the result is about
    // 3.
    EXPECT_FLOAT_EQ(M::Bounce(2, 4, 0.5f), 2 + 2 * std::fabs(0.5f * std::sin(6.2831855f * 2.25f)));
}

TEST(M, TrigonometryInDegreesAndRadians) {
    EXPECT_FLOAT_EQ(M::Sin(90), 1);
    EXPECT_FLOAT_EQ(M::Cos(180), -1);
    EXPECT_FLOAT_EQ(M::Tan(45), 1);
    EXPECT_FLOAT_EQ(M::Csc(30), 2);
    EXPECT_FLOAT_EQ(M::Sec(60), 2);
    EXPECT_FLOAT_EQ(M::Cot(45), 1);
    EXPECT_FLOAT_EQ(M::Asin(1), 90);
    EXPECT_FLOAT_EQ(M::Acos(-1), 180);
    EXPECT_FLOAT_EQ(M::Atan(1), 45);
    // The inverse of a reciprocal function is the plain inverse of 1 / x: the arcsine of 1 / 2 is
    // 30 degrees.
    EXPECT_FLOAT_EQ(M::Acsc(2), 30);
    EXPECT_FLOAT_EQ(M::Asec(2), 60);
    EXPECT_FLOAT_EQ(M::Acot(1), 45);
    // The arguments are y, then x. Both signs matter: the arctangent of the quotient alone would
    // give -45.
    EXPECT_FLOAT_EQ(M::Atan2(1, -1), 135);
    EXPECT_FLOAT_EQ(M::RadSin(M::PI / 2), 1);
    EXPECT_FLOAT_EQ(M::RadCsc(M::PI / 6), 2);
    EXPECT_FLOAT_EQ(M::RadAcot(1), M::PI / 4);
    EXPECT_FLOAT_EQ(M::RadAsec(2), M::PI / 3);
    EXPECT_FLOAT_EQ(M::RadAtan2(-1, 0), -M::PI / 2);
}

TEST(M, PerlinNoiseIsSmoothDeterministicAndInRange) {
    // Both start at the opposite end of the range, so the first sample replaces them. The final
    // bounds then reject noise that is constant or hardly varies.
    float lo = 1, hi = 0;
    for (int i = 0; i < 60; ++i)
        for (int j = 0; j < 60; ++j) {
            // The steps are not whole numbers, so the samples fall at varied places within the
            // unit cells, and x runs from -9 to 12.83 to include negative coordinates.
            const float x = i * 0.37f - 9.0f, y = j * 0.41f + 100.0f;
            const float n = M::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            EXPECT_EQ(n, M::PerlinNoise(x, y));
            // A step of 0.001 may change the value by at most 0.01, which a jump at a cell border
            // would exceed.
            EXPECT_NEAR(n, M::PerlinNoise(x + 0.001f, y), 0.01f);
            lo = M::Min(lo, n);
            hi = M::Max(hi, n);
        }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

} // namespace

namespace {

// Integer parameters would cut 0.5 to 0 and 1.5 to 1, so a single float or double among the
// arguments has to select the float form.
TEST(M, MixedIntAndFloatArgumentsTakeTheFloatForm) {
    EXPECT_EQ(M::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(M::Clamp(1.5, 0, 1), 1.0f);
    EXPECT_EQ(M::Min(2, 1.5f), 1.5f);
    EXPECT_EQ(M::Max(2, 1.5f), 2.0f);
    EXPECT_EQ(M::Clamp(7, 0, 5), 5); // all ints stay ints
}

} // namespace
