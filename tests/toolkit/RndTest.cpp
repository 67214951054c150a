/*
 * Checks random draws by their range, by which values turn up and by their frequency. All draws
 * come from one generator shared through `engine::Random`, so each test seeds it first and then
 * sees a fixed sequence, whatever ran before. Adding or moving a draw inside a test shifts the
 * ones after it. Value checks run on every draw, while sets and counters gather results that are
 * compared after the loop.
 */
#include "toolkit/Rnd.h"

#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "toolkit/Col.h"

namespace {

// The values have gaps, so a number drawn between the first and the last and cast to the enum
// would often be no enumerator at all.
enum class Suit { Clubs = 1, Diamonds = 5, Hearts = 9 };

} // namespace

// A specialization has to be declared in the namespace of its template and before the first use
// that needs it, so the unnamed namespace is closed for it and opened again below.
template <> struct EnumValues<Suit> {
    static constexpr Suit values[] = {Suit::Clubs, Suit::Diamonds, Suit::Hearts};
};

namespace {

// Also sets the odds tolerances: at 2000 draws the standard deviation of a 0.5 share is about
// 0.011, so 0.05 is more than four of them.
constexpr int kDraws = 2000;

TEST(Rnd, ScalarDrawsStayInTheirRanges) {
    engine::Random::Seed(11);
    // Comparing whole sets catches both a value that should not appear and one that never does.
    std::set<int> valI, val1I, rngI, rngIn, idx, sign;
    for (int i = 0; i < kDraws; ++i) {
        const float v = Rnd::Val();
        ASSERT_TRUE(v >= 0 && v <= 1);
        const float v1 = Rnd::Val1();
        ASSERT_TRUE(v1 >= -1 && v1 <= 1);
        const float a = Rnd::Ang();
        ASSERT_TRUE(a >= 0 && a <= 360);
        // The range runs between zero and the argument, so a negative one reaches down to -4.
        const float n = Rnd::N(-4);
        ASSERT_TRUE(n >= -4 && n <= 0);
        // The ends are given in reverse, and the draw still has to fall between them.
        const float r = Rnd::Rng(2.5f, -1.5f);
        ASSERT_TRUE(r >= -1.5f && r <= 2.5f);
        valI.insert(Rnd::ValI());
        val1I.insert(Rnd::Val1I());
        // The integer form leaves out the upper end, so 3 and 6 give 3 to 5; the `RngIn` line
        // below includes it.
        rngI.insert(Rnd::Rng(3, 6));
        rngIn.insert(Rnd::RngIn(3, 6));
        idx.insert(Rnd::Idx(4));
        sign.insert(static_cast<int>(Rnd::Sign()));
    }
    EXPECT_EQ(valI, (std::set<int>{0, 1}));
    EXPECT_EQ(val1I, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(rngI, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(rngIn, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(idx, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(sign, (std::set<int>{-1, 1}));
    // An empty integer range returns its lower end, although the upper one is normally excluded.
    EXPECT_EQ(Rnd::Rng(5, 5), 5);
    EXPECT_EQ(Rnd::RngIn(5, 5), 5);
}

TEST(Rnd, ProbabilitiesAndSelectionsFollowTheirOdds) {
    engine::Random::Seed(5);
    int p = 0, b = 0, sel = 0, selP = 0;
    for (int i = 0; i < kDraws; ++i) {
        p += Rnd::P(0.2f);
        b += Rnd::Bool();
        sel += Rnd::Select(1, 0);
        // The leading number is the chance of the first value. With 1 and 0 as the choices the sum
        // counts how often the first was taken.
        selP += Rnd::Select(0.9f, 1, 0);
    }
    EXPECT_NEAR(p / double(kDraws), 0.2, 0.04);
    EXPECT_NEAR(b / double(kDraws), 0.5, 0.05);
    EXPECT_NEAR(sel / double(kDraws), 0.5, 0.05);
    EXPECT_NEAR(selP / double(kDraws), 0.9, 0.04);
    EXPECT_FALSE(Rnd::P(0));
}

TEST(Rnd, IndexOtherThanTheGivenOne) {
    engine::Random::Seed(3);
    // No other index exists when the only one is excluded, or when the count is zero; both cases
    // answer 0.
    EXPECT_EQ(Rnd::Idx(1, 0), 0);
    EXPECT_EQ(Rnd::Idx(0, 5), 0);
    std::set<int> notLast, notOne;
    for (int i = 0; i < 500; ++i) {
        // An exclusion of -1 stands for the last index, so of 0, 1, 2 only 0 and 1 remain.
        notLast.insert(Rnd::Idx(3, -1));
        notOne.insert(Rnd::Idx(3, 1));
    }
    EXPECT_EQ(notLast, (std::set<int>{0, 1}));
    EXPECT_EQ(notOne, (std::set<int>{0, 2}));
}

TEST(Rnd, SeededStreamRepeats) {
    // Mixes floats, an index, a point and a colour so that the comparison shows whether each kind
    // draws from the seeded stream. Everything is stored as float to fit one vector.
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 8; ++i) v.push_back(Rnd::Val());
        v.push_back(static_cast<float>(Rnd::Idx(100)));
        v.push_back(Rnd::Pos({0, 0, 0}, {1, 1, 1}).z);
        v.push_back(Rnd::Col().g);
        return v;
    };
    engine::Random::Seed(99);
    const auto first = draw();
    engine::Random::Seed(99);
    EXPECT_EQ(draw(), first);
    // A generator stuck on one value would also repeat perfectly, so the draws have to differ from
    // each other.
    EXPECT_EQ(std::set<float>(first.begin(), first.begin() + 8).size(), 8u); // distinct draws
}

TEST(Rnd, PointsRotationsAndColours) {
    engine::Random::Seed(21);
    for (int i = 0; i < 300; ++i) {
        const engine::Vector3 p = Rnd::Pos({2, -1, 5}, {-2, 1, 4}); // corners in any order
        ASSERT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= -1 && p.y <= 1 && p.z >= 4 && p.z <= 5);
        ASSERT_NEAR(Rnd::OnUnitSphere().Magnitude(), 1, 1e-5f);
        // The slack of 1e-6 is for rounding in the length, which can lift a point on the surface
        // slightly above 1.
        ASSERT_LE(Rnd::InUnitSphere().Magnitude(), 1 + 1e-6f);
        ASSERT_LE(Rnd::InUnitCircle().Magnitude(), 1 + 1e-6f);
        ASSERT_NEAR(Rnd::OnUnitCircle().Magnitude(), 1, 1e-5f);
        const engine::Quaternion q = Rnd::Rot(), u = Rnd::RotUniform();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a
        // rotation.
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1, 1e-5f);
        ASSERT_NEAR(engine::Quaternion::Dot(u, u), 1, 1e-5f);

        const engine::Color c = Rnd::Col();
        ASSERT_TRUE(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a == 1);
        ASSERT_EQ(Rnd::ColA().a, 1);
        // The arguments are pairs of limits for hue, saturation, value and alpha. Saturation and
        // value stay well above zero because grey and black have no hue to read back, and the trip
        // through RGB needs the 1e-5 of slack.
        const engine::Color h = Rnd::ColHSV(0.2f, 0.3f, 0.5f, 0.6f, 0.7f, 0.8f, 0.1f, 0.4f);
        ASSERT_GE(Col::H(h), 0.2f - 1e-5f);
        ASSERT_LE(Col::H(h), 0.3f + 1e-5f);
        ASSERT_GE(Col::S(h), 0.5f - 1e-5f);
        ASSERT_LE(Col::S(h), 0.6f + 1e-5f);
        ASSERT_GE(Col::V(h), 0.7f - 1e-5f);
        ASSERT_LE(Col::V(h), 0.8f + 1e-5f);
        ASSERT_TRUE(h.a >= 0.1f && h.a <= 0.4f);
        ASSERT_EQ(Rnd::ColHSV(0.5f, 0.5f, 1, 1).a, 1);
        // Equal limits leave no choice, so the hue has to come back as given.
        ASSERT_NEAR(Col::H(Rnd::ColHSV(0.5f, 0.5f, 1, 1, 1, 1)), 0.5f, 1e-5f);
    }
}

TEST(Rnd, EnumAndListDraws) {
    engine::Random::Seed(8);
    std::set<Suit> suits;
    for (int i = 0; i < 200; ++i) suits.insert(Rnd::Enum<Suit>());
    EXPECT_EQ(suits.size(), 3u);

    const std::vector<int> five{10, 20, 30, 40, 50};
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(Rnd::List(five));
    EXPECT_EQ(picked, std::set<int>(five.begin(), five.end()));
    // With nothing to pick from, the element type's default value is returned.
    EXPECT_EQ(Rnd::List(std::vector<int>{}), 0);

    for (int i = 0; i < 50; ++i) {
        // As long as the list has enough different elements, each is taken at most once; asking
        // for all five therefore gives a permutation.
        const auto three = Rnd::List(five, 3);
        ASSERT_EQ(three.size(), 3u);
        ASSERT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        const auto all = Rnd::List(five, 5);
        ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 5u);
    }
    // More elements than the list holds can only be supplied by repeating some.
    const auto seven = Rnd::List(five, 7);
    EXPECT_EQ(seven.size(), 7u);
    EXPECT_LT(std::set<int>(seven.begin(), seven.end()).size(), 7u);
    EXPECT_TRUE(Rnd::List(five, 0).empty());
    EXPECT_TRUE(Rnd::List(five, -2).empty());
    // Enough elements but too few distinct values: repetition instead of an endless draw.
    EXPECT_EQ(Rnd::List(std::vector<int>{1, 1, 1, 2}, 3).size(), 3u);
}

} // namespace

namespace {

// As integers the ends would be 0 and 1 with the upper one excluded, so each draw would be 0. One
// value with a fraction proves that the float form was chosen.
TEST(Rnd, MixedEndsDrawTheFloatRange) {
    engine::Random::Seed(4);
    bool fractional = false;
    for (int i = 0; i < 100; ++i) {
        const float r = Rnd::Rng(0, 1.5f);
        ASSERT_TRUE(r >= 0 && r <= 1.5f);
        fractional |= r != std::floor(r);
    }
    EXPECT_TRUE(fractional);
}

} // namespace
