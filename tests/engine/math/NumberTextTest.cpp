/*
 * Pins down the text NumberText gives for floats, doubles and integers, largely through tables of
 * values and expected strings. General rounds to significant digits, seven by default, and turns
 * to an exponent for very large or small values; Fixed and Grouped round to decimals and write
 * finite values out in full. Where digits run to a double's limits, the text is parsed back and
 * compared by value instead.
 */
#include "engine/math/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using engine::NumberText;

namespace {

TEST(NumberText, GeneralFormatOfFloats) {
    struct Case {
        float v;
        const char* text;
    };
    // Both switches of notation are pinned from either side: 9999999 stays plain but 1e7 does not,
    // and 0.00001 stays plain but 0.000001 does not. Trailing zeros and the sign of -0 are
    // dropped.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {3.14159265f, "3.141593"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {-1.5e10f, "-1.5E+10"},
        {0.0001f, "0.0001"},
        {0.00001f, "0.00001"},
        {0.000001f, "1E-06"},
        {1.5e-6f, "1.5E-06"},
        {123.456f, "123.456"},
        {100.0f, "100"},
        {0.30000001f, "0.3"},
        {9.9999999f, "10"},
        {1e38f, "1E+38"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::General(c.v), c.text) << c.v;
    EXPECT_EQ(NumberText::General(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::General(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::General(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(NumberText, DoublesAndIntegers) {
    EXPECT_EQ(NumberText::General(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText::General(2.0 / 3.0), "0.6666667");
    EXPECT_EQ(NumberText::General(2.0 / 3.0, 15), "0.666666666666667");
    // The double is rounded to seven digits; the int on the next line keeps its nine.
    EXPECT_EQ(NumberText::General(123456789.0), "1.234568E+08");
    EXPECT_EQ(NumberText::General(123456789), "123456789"); // integers are exact
    EXPECT_EQ(NumberText::General(-42LL), "-42");
    EXPECT_EQ(NumberText::Integer(-9000000000LL), "-9000000000");
    EXPECT_EQ(NumberText::Integer(0), "0");
}

// Asking for more digits than a double has must neither overrun nor lose the exponent: the text
// reads back as the same double, also for the smallest subnormals.
TEST(NumberText, ManyDigitsStillReadBackExactly) {
    const double values[] = {7.9e-323, 2.77e-322, 4.9e-324, -1.0 / 3.0, 1e300, 123456789.123, 0.5};
    // 17 significant digits already tell any two doubles apart, so each of these counts must read
    // back exactly.
    const int digitCounts[] = {17, 58, 61, 62, 127, 1000};
    for (double v : values)
        for (int digits : digitCounts) {
            std::string text = NumberText::General(v, digits);
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text << " (" << digits << " digits)";
        }
    // Subnormals are multiples of about 4.94e-324. The nearest to 2.77e-322 is 56 of them, about
    // 2.7668e-322, hence 2.76.
    EXPECT_EQ(NumberText::General(2.77e-322, 60).substr(0, 4), "2.76");
    EXPECT_EQ(NumberText::General(2.77e-322, 60).substr(NumberText::General(2.77e-322, 60).size() - 5),
              "E-322");
}

TEST(NumberText, GroupedRoundsHalfAwayFromZero) {
    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // 2.5 gives 3, not the even neighbour 2. 2.675 is stored slightly below its written value and
    // must still give 2.68. A result that rounds to zero carries no minus sign.
    const Case cases[] = {
        {999.6, 0, "1,000"},
        {0.5, 0, "1"},
        {1.5, 0, "2"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.4, 0, "0"},
        {-0.0, 0, "0"},
        {0, 0, "0"},
        {1234567.89, 0, "1,234,568"},
        {-1234.5, 0, "-1,235"},
        {999, 0, "999"},
        {100000, 0, "100,000"},
        {0.004, 0, "0"},
        {1e15, 0, "1,000,000,000,000,000"},
        {1234.5678, 2, "1,234.57"},
        {2.675, 2, "2.68"},
        {0.005, 2, "0.01"},
        {-0.001, 2, "0.00"},
        {12, 1, "12.0"},
        {0.05, 1, "0.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::Grouped(c.v, c.decimals), c.text) << c.v;
    EXPECT_EQ(NumberText::Fixed(1234.5678, 2), "1234.57");
    EXPECT_EQ(NumberText::Fixed(-0.25, 1), "-0.3");
    EXPECT_EQ(NumberText::Grouped(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

// Near the largest double the rounding's 15 digits can round past it: the fixed and grouped
// forms must still read back as the same finite value.
TEST(NumberText, FixedAndGroupedFormsAtTheLimitOfADoubleReadBackFinite) {
    const double max = std::numeric_limits<double>::max();
    // The largest double, about 1.7976931348623157e308, becomes 1.79769313486232e308 at 15 digits,
    // which is past the limit and would read back as infinity.
    const double values[] = {max, -max, std::nextafter(max, 0.0), -std::nextafter(max, 0.0)};
    for (double v : values) {
        for (int decimals : {0, 2}) {
            for (bool grouped : {false, true}) {
                std::string text =
                    grouped ? NumberText::Grouped(v, decimals) : NumberText::Fixed(v, decimals);
                // strtod would stop at the first comma, so the separators are taken out before
                // parsing.
                std::string plain;
                for (char c : text)
                    if (c != ',') plain += c;
                SCOPED_TRACE(text);
                EXPECT_EQ(std::strtod(plain.c_str(), nullptr), v);
            }
        }
    }
    EXPECT_EQ(NumberText::Grouped(1e300).substr(0, 8), "1,000,00"); // far from the limit: unchanged
}

} // namespace
