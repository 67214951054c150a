/*
 * Checks a static random generator on two sides: exact promises (equal seeds give equal streams,
 * states can be restored, range ends are hit precisely) and statistical ones (even counts, uniform
 * points and rotations). The generator's state is shared between calls, so the tests set a fixed
 * seed before they draw, which makes the numbers repeatable. Tolerances are wide against the
 * expected scatter, so a failure points to bias rather than chance.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::Quaternion;
using engine::Random;
using engine::Vector3;

TEST(Random, ReseedingRepeatsTheStreamAndStateCanBeSavedAndRestored) {
    Random::Seed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 16; ++i) first.push_back(Random::NextUInt());
    Random::Seed(42);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::NextUInt(), first[size_t(i)]) << i;

    Random::Seed(43);
    int same = 0;
    for (int i = 0; i < 16; ++i) same += Random::NextUInt() == first[size_t(i)];
    // Two different streams may agree at one position by chance; two matches in 16 would already
    // suggest that the seed hardly matters.
    EXPECT_LT(same, 2);

    Random::Seed(7);
    // Moves the stream on, so that the saved state comes from mid-stream and is not simply what
    // Seed(7) leaves.
    Random::Range(0, 10);
    Random::State saved = Random::GetState();
    float a = Random::Value();
    Vector3 p = Random::InsideUnitSphere();
    Random::SetState(saved);
    EXPECT_EQ(Random::Value(), a);
    EXPECT_EQ(Random::InsideUnitSphere().x, p.x);

    // The all-zero state would stick at zero forever; it is replaced.
    Random::SetState(Random::State{});
    EXPECT_NE(Random::GetState(), Random::State{});
}

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::Seed(1);
    struct Case {
        int a, b;
    };
    for (Case c : {Case{0, 10}, Case{-5, 3}, Case{7, 8}, Case{-2147483647 - 1, -2147483647 + 2}}) {
        // One bucket per value: {-5, 3} gives 3 - (-5) = 8 buckets and 16000 draws, and the value
        // -5 lands in bucket 0.
        std::vector<int> counts(size_t(int64_t(c.b) - c.a), 0);
        const int draws = 2000 * int(counts.size());
        for (int i = 0; i < draws; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            ++counts[size_t(int64_t(v) - c.a)];
        }
        for (size_t k = 0; k < counts.size(); ++k) {
            // Expected 2000 each; 5 sigma is about +-224.
            EXPECT_NEAR(counts[k], 2000, 250) << c.a << ".." << c.b << " value " << k;
        }
    }
    // The whole int range, and spans where rejection matters, stay inside.
    for (int i = 0; i < 10000; ++i) {
        Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        // From -1 up to the maximum there are 2147483648 values, one more than an int can hold, so
        // a width computed in int would overflow.
        int v = Random::Range(-1, std::numeric_limits<int>::max());
        ASSERT_GE(v, -1);
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(Random, EmptyOrReversedIntegerRangeReturnsTheStartAndDrawsNothing) {
    Random::Seed(5);
    Random::State before = Random::GetState();
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(9, -4), 9);
    EXPECT_EQ(Random::GetState(), before);
}

TEST(Random, FloatDrawsIncludeBothEnds) {
    // The bit mapping reaches exactly 0 and exactly 1 and is monotonic in between.
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    // 0xFF still gives 0 and 0x100 is already above it, so the lowest 8 bits alone cannot lift the
    // result off zero.
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);
    EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
    EXPECT_LT(Random::UnitFromBits(0xFFFFFEFFu), 1.0f);
    // Range ends are exact for awkward bounds, in either order.
    const float bounds[][2] = {{0.1f, 0.7f}, {-3.3f, 1e-7f}, {5.0f, -2.5f}, {-3.4e38f, 3.4e38f}};
    for (const auto& ab : bounds) {
        EXPECT_EQ(Random::RangeAt(ab[0], ab[1], 0.0f), ab[0]);
        EXPECT_EQ(Random::RangeAt(ab[0], ab[1], 1.0f), ab[1]);
        // For the last pair, b - a would be 6.8e38, beyond the largest float, so a plain a + (b -
        // a) * t would give infinity here.
        EXPECT_TRUE(std::isfinite(Random::RangeAt(ab[0], ab[1], 0.5f)));
    }

    Random::Seed(99);
    // Each starts at the opposite end so that the draws pull them apart. The chance that 20000
    // even draws all miss the lowest thousandth is about e^-20.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        // Reversed bounds span the same interval here, unlike in the integer overload, which
        // returns the start for them.
        float r = Random::Range(2.0f, -1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 2.0f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, PointsAndRotationsAreUniform) {
    Random::Seed(2024);
    const int n = 20000;
    int innerBall = 0, innerDisc = 0, capSphere = 0, capRotation = 0;
    Vector3 meanSphere, meanRotated;
    for (int i = 0; i < n; ++i) {
        Vector3 b = Random::InsideUnitSphere();
        ASSERT_LE(b.SqrMagnitude(), 1.0f);
        innerBall += b.SqrMagnitude() < 0.25f; // radius 0.5 holds 1/8 of the ball's volume

        engine::Vector2 d = Random::InsideUnitCircle();
        ASSERT_LE(d.x * d.x + d.y * d.y, 1.0f);
        innerDisc += d.x * d.x + d.y * d.y < 0.25f; // and 1/4 of the disc's area

        Vector3 s = Random::OnUnitSphere();
        ASSERT_NEAR(s.Magnitude(), 1.0f, 1e-5f);
        meanSphere += s;
        capSphere += s.z > 0.5f; // a cap of height 1/2 holds 1/4 of the sphere

        Quaternion q = Random::Rotation();
        ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.0f, 1e-5f);
        // A uniform rotation turns one fixed vector into a uniform direction, so the cap share of
        // 1/4 and the zero mean hold for f as well.
        Vector3 f = q * Vector3::Forward();
        meanRotated += f;
        capRotation += f.y > 0.5f;
    }
    // Binomial 5-sigma bounds.
    EXPECT_NEAR(innerBall / double(n), 0.125, 0.012);
    EXPECT_NEAR(innerDisc / double(n), 0.25, 0.016);
    EXPECT_NEAR(capSphere / double(n), 0.25, 0.016);
    EXPECT_NEAR(capRotation / double(n), 0.25, 0.016);
    // Uniform directions cancel out: each axis of the mean scatters by about sqrt(1 / (3 * 20000))
    // = 0.004, so 0.03 leaves ample room.
    EXPECT_LT((meanSphere / float(n)).Magnitude(), 0.03f);
    EXPECT_LT((meanRotated / float(n)).Magnitude(), 0.03f);
}
