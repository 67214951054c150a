/*
 * Checks the helpers for lists, arrays, strings, regular expressions and default or null tests.
 * The list and array helpers answer alike, but a list is extended in place while an array yields a
 * new vector. Most tests work on plain values; the last one needs a running engine, because
 * whether a scene object still exists depends on stepped frames.
 */
#include "toolkit/ExtensionArray.h"
#include "toolkit/ExtensionList.h"
#include "toolkit/ExtensionOther.h"
#include "toolkit/ExtensionString.h"
#include "toolkit/Rgx.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Vector3;
using S = std::vector<std::string>;

namespace {

// RepIdx must wrap negative indexes too, and C++ % keeps the sign: -4 % 3 is -1, which needs 3
// added to reach index 2. Last counts back from the end, so 2 gives the first of three items. Last
// does not wrap, and an empty list has nothing to wrap onto, so both throw.
TEST(ExtensionList, RepIdxWrapsAndLastCountsFromTheEnd) {
    std::vector<int> a = {10, 20, 30};
    struct Case {
        int idx, item;
    };
    for (Case c : {Case{5, 30}, Case{-4, 30}, Case{-1, 30}, Case{3, 10}, Case{0, 10}, Case{-3, 10}})
        EXPECT_EQ(ExtensionList::RepIdx(a, c.idx), c.item) << c.idx;
    EXPECT_EQ(ExtensionList::Last(a), 30);
    EXPECT_EQ(ExtensionList::Last(a, 2), 10);
    EXPECT_THROW(ExtensionList::Last(a, 3), std::out_of_range);
    std::vector<int> none;
    EXPECT_THROW(ExtensionList::Last(none, 0), std::out_of_range);
    EXPECT_THROW(ExtensionList::RepIdx(none, 0), std::out_of_range);
    const std::array<int, 3> arr = {1, 2, 3};
    EXPECT_EQ(ExtensionArray::RepIdx(arr, -4), 3);
    EXPECT_EQ(ExtensionArray::Last(arr, 1), 2);
    EXPECT_THROW(ExtensionArray::Last(std::array<int, 0>{}), std::out_of_range);
}

TEST(ExtensionList, AddTypeCastAndParse) {
    std::vector<int> a = {1, 2};
    const int more[] = {3, 4};
    EXPECT_EQ(&ExtensionList::Add(a, more), &a); // a list grows in place
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
    const std::array<int, 2> x = {1, 2};
    EXPECT_EQ(ExtensionArray::Add(x, more), (std::vector<int>{1, 2, 3, 4})); // an array gives a new one
    EXPECT_EQ(ExtensionList::TypeCast(a, [](int v) { return v * 0.5f; }),
              (std::vector<float>{0.5f, 1, 1.5f, 2}));
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template types.
    EXPECT_EQ((ExtensionList::TypeCast<int, float>(a)), (std::vector<float>{1, 2, 3, 4}));
    // Empty texts are skipped before the parser runs; std::stoi would throw on one.
    EXPECT_EQ(ExtensionList::Parse(S{"1", "", "3"}, [](const std::string& s) { return std::stoi(s); }),
              (std::vector<int>{1, 3}));
    EXPECT_TRUE(ExtensionList::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(ExtensionArray::IsEmpty(x));
}

// The cast checks the real type of each element, which needs a polymorphic base, hence the virtual
// destructor. One wrong element fails the whole list, while an empty list has nothing to check.
TEST(ExtensionList, CheckedPointerCastRefusesAnotherType) {
    struct Base {
        virtual ~Base() = default;
    };
    struct D1 : Base {};
    struct D2 : Base {};
    D1 d1;
    D2 d2;
    std::vector<Base*> mixed = {&d1, &d2};
    EXPECT_THROW((ExtensionList::TypeCast<Base*, D1*>(mixed)), std::bad_cast);
    EXPECT_TRUE((ExtensionList::TypeCast<Base*, D1*>(std::vector<Base*>{})).empty());
}

// RmvSpc drops texts that are empty on arrival and then strips whitespace, so " " survives as an
// empty text. RmvNull does not strip at all.
TEST(ExtensionList, TextListsDropEmptyTexts) {
    const S in = {"a b", "", " "};
    EXPECT_EQ(ExtensionList::RmvSpc(in), (S{"ab", ""}));
    EXPECT_EQ(ExtensionList::RmvNull(in), (S{"a b", " "}));
    EXPECT_EQ(ExtensionList::RmvSpcStr(S{" x ", "", "y\tz"}), "x, yz");
    EXPECT_EQ(ExtensionArray::RmvSpcStr(std::array<std::string, 2>{"1 2", "3"}, "|"), "12|3");
}

TEST(ExtensionString, SubstringsAndReplacements) {
    // The last argument counts characters left off the end: 6 - 1 - 2 leaves three. In the
    // throwing case below, 3 - 2 - 2 is negative.
    EXPECT_EQ(ExtensionString::SubStrLast("abcdef", 1, 2), "bcd");
    EXPECT_EQ(ExtensionString::SubStr("abcdef", 2, 3), "cde");
    EXPECT_EQ(ExtensionString::SubStr("abcdef", 4), "ef");
    // A count past the end throws here, whereas std::string::substr would shorten it.
    EXPECT_THROW(ExtensionString::SubStr("abc", 2, 5), std::out_of_range);
    EXPECT_THROW(ExtensionString::SubStrLast("abc", 2, 2), std::out_of_range);
    struct Case {
        const char *in, *sta, *end, *both;
    };
    // In "x" the same character is both start and end, and it must be replaced just once.
    for (Case c : {Case{"xAx", "yAx", "xAy", "yAy"}, Case{"A", "A", "A", "A"}, Case{"x", "y", "y", "y"}}) {
        EXPECT_EQ(ExtensionString::RplStaWth(c.in, "x", "y"), c.sta) << c.in;
        EXPECT_EQ(ExtensionString::RplEndWth(c.in, "x", "y"), c.end) << c.in;
        EXPECT_EQ(ExtensionString::RplStaEndWth(c.in, "x", "y"), c.both) << c.in;
    }
    EXPECT_EQ(ExtensionString::RmvWhiteSpace(" a \t b\n"), "ab");
    EXPECT_TRUE(ExtensionString::Contains("b", S{"a", "b"}));
    EXPECT_FALSE(ExtensionString::Contains("c", S{"a", "b"}));
    EXPECT_TRUE(ExtensionString::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(ExtensionString::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(ExtensionString::IsNullOrWhiteSpace(" x"));
}

TEST(Rgx, StockPatternsAndSplits) {
    EXPECT_TRUE(Rgx::IsMatch("x-12y", "^x" + Rgx::Int + "y$"));
    EXPECT_TRUE(Rgx::IsMatch(".5", "^" + Rgx::Float + "$"));
    EXPECT_TRUE(Rgx::IsMatch("-1.5e+3", "^" + Rgx::EInFloat + "$"));
    // An exponent mark without digits is no number. The anchors matter, since otherwise the
    // leading "1.5" could match by itself.
    EXPECT_FALSE(Rgx::IsMatch("1.5e", "^" + Rgx::EInFloat + "$"));
    EXPECT_TRUE(Rgx::IsMatch("#ff00AA", "^" + Rgx::HexColor + "$"));
    EXPECT_FALSE(Rgx::IsMatch("#ff00A", "^" + Rgx::HexColor + "$"));
    // Empty fields are kept, and empty input still gives one field.
    EXPECT_EQ(Rgx::Split("a,,b", ","), (S{"a", "", "b"}));
    EXPECT_EQ(Rgx::Split("", ","), (S{""}));
    EXPECT_EQ(ExtensionString::RgxSplitWord("one, two;three"), (S{"one", "two", "three"}));
    EXPECT_EQ(ExtensionString::RgxReplace("a1b22", "[0-9]+", "#"), "a#b#");
}

TEST(ExtensionOther, DefaultsCompareExactly) {
    EXPECT_TRUE(ExtensionOther::IsDefault(0));
    EXPECT_TRUE(ExtensionOther::IsDefault(Vector3(0, 0, 0)));
    EXPECT_FALSE(ExtensionOther::IsDefault(Vector3(1e-7f, 0, 0))); // near-equal is not default
    EXPECT_TRUE(ExtensionOther::IsDefault(engine::Color(0, 0, 0, 0)));
    EXPECT_FALSE(ExtensionOther::IsDefault(engine::Color(0, 0, 0, 1)));
    EXPECT_TRUE(ExtensionOther::IsDefault(engine::Ref<engine::SceneObject>()));
    EXPECT_TRUE(ExtensionOther::IsDefault(std::string()));
}

class ExtensionOtherEngine : public support::EngineFixture {};

// The object is destroyed and one frame is stepped before the reference is expected to read as
// null.
TEST_F(ExtensionOtherEngine, DestroyedObjectsCountAsNull) {
    engine::Ref<engine::SceneObject> r = engine::SceneObject::Create("x");
    EXPECT_TRUE(ExtensionOther::NotNull(r));
    engine::Object::Destroy(r);
    Step();
    EXPECT_TRUE(ExtensionOther::Null(r));
    EXPECT_TRUE(ExtensionOther::Null(static_cast<engine::SceneObject*>(nullptr)));
}

} // namespace
