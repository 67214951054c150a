/*
 * Checks the conversions between text, vectors, colours, numbers and containers, and the record
 * that holds a transform's pose. Many cases convert a value and compare the text Str makes of it,
 * so a change to Str's format fails cases that are about something else; parsed colours are
 * compared channel by channel instead. Vector and RGBA texts that cannot be read throw
 * std::invalid_argument, while hex and single-number texts fall back to zero. The text and number
 * cases need no engine; the pose case at the end loads a scene through the game fixture.
 */
#include "game/core/ExtensionTypeCast.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/GameFixture.h"

#include <array>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace ETC = ExtensionTypeCast;
using engine::Color;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {

// EXPECT_FLOAT_EQ allows a few units of rounding in the last place, which quotients such as 128 /
// 255 need. A failure is reported at these lines, so loops add a SCOPED_TRACE to tell which text
// it was.
void ExpectColor(const Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

TEST(ExtensionTypeCastTest, VectorAndColourTexts) {
    EXPECT_EQ(ETC::Str(Vector2(1.5f, -2)), "(1.5, -2)");
    EXPECT_EQ(ETC::Str(Vector2Int(3, -4)), "(3, -4)");
    // Minus zero loses its sign, and 0.1f prints as the short 0.1, not as the longer decimal
    // expansion of the float.
    EXPECT_EQ(ETC::Str(Vector3(0.1f, 0, -0.0f)), "(0.1, 0, 0)");
    EXPECT_EQ(ETC::Str(Vector3Int(1, 2, 3)), "(1, 2, 3)");
    EXPECT_EQ(ETC::Str(Vector4(1, 2, 3, 4.25f)), "(1, 2, 3, 4.25)");
    // Colours print with three fixed decimals, unlike vectors, so a channel with more decimals
    // does not survive the trip through text.
    EXPECT_EQ(ETC::Str(Color(0.5f, 0, 0, 1)), "RGBA(0.500, 0.000, 0.000, 1.000)");
}

TEST(ExtensionTypeCastTest, TextsReadBackWhatWasWritten) {
    // The components run from 1e-9 to 9e9, so both very small and very large values have to keep
    // their float precision in the text.
    const Vector3 vectors[] = {
        {0, 0, 0}, {1.5f, -2.25f, 1e7f}, {123456.7f, -0.001f, 3.4e-6f}, {1e-9f, 9e9f, -7}};
    for (const Vector3& v : vectors) {
        std::string text = ETC::Str(v);
        SCOPED_TRACE(text);
        Vector3 back = ETC::V3(text);
        EXPECT_FLOAT_EQ(back.x, v.x);
        EXPECT_FLOAT_EQ(back.y, v.y);
        EXPECT_FLOAT_EQ(back.z, v.z);
        // Writing the value that was read back must give the same text again, so repeated saving
        // cannot drift.
        EXPECT_EQ(ETC::Str(back), text);
    }
    Vector4 v4 = ETC::V4(ETC::Str(Vector4(1, -2, 0.5f, 8)));
    EXPECT_EQ(ETC::Str(v4), "(1, -2, 0.5, 8)");
    // A float cannot hold 2147483647 and would round it to 2147483648, so this fails if integer
    // pieces are ever parsed through float.
    Vector2Int v2i = ETC::V2I(ETC::Str(Vector2Int(-7, 2147483647)));
    EXPECT_EQ(v2i.x, -7);
    EXPECT_EQ(v2i.y, 2147483647);
    Vector3Int v3i = ETC::V3I(ETC::Str(Vector3Int(1, -2, 3)));
    EXPECT_EQ(ETC::Str(v3i), "(1, -2, 3)");
    // These channels fit exactly into three decimals, which is why the colour comes back
    // unchanged.
    ExpectColor(ETC::Col(ETC::Str(Color(0.25f, 0.5f, 0.75f, 1))), 0.25f, 0.5f, 0.75f, 1);
}

TEST(ExtensionTypeCastTest, ParsingPiecesAndParentheses) {
    Vector3 two = ETC::V3("(1, 2)"); // missing pieces are 0
    EXPECT_EQ(ETC::Str(two), "(1, 2, 0)");
    EXPECT_EQ(ETC::Str(ETC::V3("1, 2, 3")), "(1, 2, 3)"); // no parentheses: same
    EXPECT_EQ(ETC::Str(ETC::V3("( 1 ,2 , 3 )")), "(1, 2, 3)");
    EXPECT_THROW(ETC::V3(" (1, 2, 3)"), std::invalid_argument); // parentheses only at the very ends
    EXPECT_EQ(ETC::Str(ETC::V2("(4, 5, 6)")), "(4, 5)");        // extra pieces ignored
    EXPECT_EQ(ETC::Str(ETC::V2("  7 ,\t8  ")), "(7, 8)");
    ExpectColor(ETC::Col("RGBA(1, 0.5, 0.25)"), 1, 0.5f, 0.25f, 0); // no alpha: transparent
    ExpectColor(ETC::Col("0.1, 0.2, 0.3, 0.4"), 0.1f, 0.2f, 0.3f, 0.4f);
}

TEST(ExtensionTypeCastTest, PiecesThatAreNotNumbersAreFormatErrors) {
    // An empty piece is not the same as a missing one: "(1,, 2)" and "()" throw, although pieces
    // left off the end count as 0. A parenthesis on one side alone is an error too.
    const char* vectorTexts[] = {"", "()", "(1, x)", "(1,, 2)", "(1, 2", "1, 2)", "(1.5.2, 0)", "(1 2, 3)"};
    for (const char* t : vectorTexts) {
        SCOPED_TRACE(t);
        EXPECT_THROW(ETC::V2(t), std::invalid_argument);
    }
    EXPECT_THROW(ETC::V2I("(1.5, 2)"), std::invalid_argument); // integer pieces take no decimals
    // The second piece is beyond the int range. Here that throws, while I() turns such a text into
    // 0.
    EXPECT_THROW(ETC::V3I("(1, 99999999999)"), std::invalid_argument);
    EXPECT_THROW(ETC::Col("(1, 1, 1, 1)"), std::invalid_argument); // "(" is not "RGBA("
    EXPECT_THROW(ETC::Col("RGBA(1, 1, one)"), std::invalid_argument);
}

TEST(ExtensionTypeCastTest, HexColours) {
    // Hex 80 is 128, so green is 128 / 255, about 0.502. Six digits carry no alpha, and the colour
    // is then opaque.
    ExpectColor(ETC::HexCol("FF8000"), 1, 128 / 255.0f, 0, 1);
    // The "#" is optional, lower case works, and the last pair is alpha: hex 40 is 64, so 64 /
    // 255.
    ExpectColor(ETC::HexCol("#ff800040"), 1, 128 / 255.0f, 0, 64 / 255.0f);
    // Five or seven digits, other letters and a wrong prefix all give transparent black without an
    // exception. A caller cannot tell that result from the valid text "#00000000".
    const char* notColours[] = {"FF800", "#FF800", "", "#GG0000", "xFF8000", "1234567", "#FF80004"};
    for (const char* t : notColours) {
        SCOPED_TRACE(t);
        ExpectColor(ETC::HexCol(t), 0, 0, 0, 0);
    }
    // Channels are rounded, not cut off: 0.5 * 255 = 127.5 becomes 128 (80), and 0.25 * 255 =
    // 63.75 becomes 64 (40).
    EXPECT_EQ(ETC::HexStr(Color(1, 0.5f, 0, 0.25f)), "#FF800040");
    EXPECT_EQ(ETC::HexStr(Color(1, 0.5f, 0, 0.25f), false), "#FF8000");
    // The first flag keeps the alpha pair and the second drops the "#". 2 clamps to FF, -1 to 00,
    // and 0.1 * 255 = 25.5 rounds to 26 (1A).
    EXPECT_EQ(ETC::HexStr(Color(2, -1, 0.1f, 1), true, false), "FF001AFF"); // clamped
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ETC::HexStr(Color(nan, inf, -inf, nan)), "#00FF0000"); // NaN is no channel value: 0
    // 0.2, 0.4, 0.6 and 0.8 are 51, 102, 153 and 204 of 255, whole steps, so the hex trip loses
    // nothing.
    Color back = ETC::HexCol(ETC::HexStr(Color(0.2f, 0.4f, 0.6f, 0.8f)));
    EXPECT_EQ(ETC::HexStr(back), "#336699CC");
}

TEST(ExtensionTypeCastTest, NumberTextsGiveZeroWhenNotNumbers) {
    EXPECT_EQ(ETC::I("42"), 42);
    EXPECT_EQ(ETC::I(" -7 "), -7);
    EXPECT_EQ(ETC::I("+5"), 5);
    // A decimal text is no integer at all: the result is 0, not 4.
    EXPECT_EQ(ETC::I("4.5"), 0);
    // One above the largest int gives 0. Converting a too large float saturates instead, as the
    // vector table below checks.
    EXPECT_EQ(ETC::I("2147483648"), 0);
    EXPECT_EQ(ETC::I("abc"), 0);
    EXPECT_EQ(ETC::I(""), 0);
    EXPECT_FLOAT_EQ(ETC::F("2.5"), 2.5f);
    EXPECT_FLOAT_EQ(ETC::F("1E+07"), 1e7f);
    EXPECT_FLOAT_EQ(ETC::F(" -.5"), -0.5f);
    // A comma does not end the number early: the whole text is rejected rather than read as 1.
    EXPECT_EQ(ETC::F("1,5"), 0.0f);
    EXPECT_EQ(ETC::F("x"), 0.0f);
}

TEST(ExtensionTypeCastTest, VectorConversionTable) {
    // Floats are cut towards zero: -1.7 becomes -1, where rounding down would give -2.
    EXPECT_EQ(ETC::Str(ETC::V2I(Vector2(-1.7f, 2.9f))), "(-1, 2)");
    // Widening fills the new components with 0, and narrowing drops the last ones. The rest of the
    // table keeps to this for each pair of types.
    EXPECT_EQ(ETC::Str(ETC::V3(Vector2(1, 2))), "(1, 2, 0)");
    EXPECT_EQ(ETC::Str(ETC::V3I(Vector2(1.9f, -2.9f))), "(1, -2, 0)");
    EXPECT_EQ(ETC::Str(ETC::V4(Vector2(1, 2))), "(1, 2, 0, 0)");
    EXPECT_EQ(ETC::Str(ETC::V2(Vector2Int(3, 4))), "(3, 4)");
    EXPECT_EQ(ETC::Str(ETC::V3(Vector2Int(3, 4))), "(3, 4, 0)");
    EXPECT_EQ(ETC::Str(ETC::V3I(Vector2Int(3, 4))), "(3, 4, 0)");
    EXPECT_EQ(ETC::Str(ETC::V4(Vector2Int(3, 4))), "(3, 4, 0, 0)");
    EXPECT_EQ(ETC::Str(ETC::V2(Vector3(1, 2, 3))), "(1, 2)");
    EXPECT_EQ(ETC::Str(ETC::V2I(Vector3(1.5f, -2.5f, 3))), "(1, -2)");
    EXPECT_EQ(ETC::Str(ETC::V3I(Vector3(1.5f, -2.5f, 3.99f))), "(1, -2, 3)");
    EXPECT_EQ(ETC::Str(ETC::V4(Vector3(1, 2, 3))), "(1, 2, 3, 0)");
    EXPECT_EQ(ETC::Str(ETC::V2(Vector3Int(1, 2, 3))), "(1, 2)");
    EXPECT_EQ(ETC::Str(ETC::V2I(Vector3Int(1, 2, 3))), "(1, 2)");
    EXPECT_EQ(ETC::Str(ETC::V3(Vector3Int(1, 2, 3))), "(1, 2, 3)");
    EXPECT_EQ(ETC::Str(ETC::V4(Vector3Int(1, 2, 3))), "(1, 2, 3, 0)");
    EXPECT_EQ(ETC::Str(ETC::V2(Vector4(1, 2, 3, 4))), "(1, 2)");
    EXPECT_EQ(ETC::Str(ETC::V2I(Vector4(1.1f, 2.2f, 3, 4))), "(1, 2)");
    EXPECT_EQ(ETC::Str(ETC::V3(Vector4(1, 2, 3, 4))), "(1, 2, 3)");
    EXPECT_EQ(ETC::Str(ETC::V3I(Vector4(-1.1f, 2.2f, 3.3f, 4))), "(-1, 2, 3)");
    ExpectColor(ETC::Col(Vector4(0.1f, 0.2f, 0.3f, 0.4f)), 0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(ETC::Str(ETC::V4(Color(0.5f, 0.25f, 1, 0))), "(0.5, 0.25, 1, 0)");
    // Out-of-range floats saturate instead of being undefined.
    EXPECT_EQ(ETC::Str(ETC::V2I(Vector2(3e9f, -3e9f))), "(2147483647, -2147483648)");
}

TEST(ExtensionTypeCastTest, NumberConversionTable) {
    EXPECT_EQ(ETC::Sign(true), 1);
    EXPECT_EQ(ETC::Sign(false), -1);
    EXPECT_EQ(ETC::I(true), 1);
    EXPECT_EQ(ETC::I(false), 0);
    EXPECT_EQ(ETC::F(true), 1.0f);
    EXPECT_EQ(ETC::F(false), 0.0f);
    // Zero counts as positive, so Sign gives 1 or -1 and can be used as a direction factor. Minus
    // zero is not less than zero and gives 1 as well.
    EXPECT_EQ(ETC::Sign(0), 1);
    EXPECT_EQ(ETC::Sign(-3), -1);
    EXPECT_EQ(ETC::Sign(0.0f), 1);
    EXPECT_EQ(ETC::Sign(-0.0f), 1);
    EXPECT_EQ(ETC::Sign(-0.1f), -1);
    EXPECT_EQ(ETC::F(7), 7.0f);
    EXPECT_EQ(ETC::I(-2.9f), -2);
    EXPECT_EQ(ETC::I(2.9f), 2);
}

TEST(ExtensionTypeCastTest, Collections) {
    std::array<int, 3> arr = {1, 2, 3};
    // Spans, std::array and plain arrays all end up as a std::vector, which owns its own elements.
    std::vector<int> list = ETC::Lis(std::span<const int>(arr));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ETC::Lis(arr), list);
    const int plain[] = {4, 5};
    EXPECT_EQ(ETC::Lis(plain), (std::vector<int>{4, 5}));
    EXPECT_EQ(ETC::Arr(list), list);
    EXPECT_EQ(ETC::Str(list), "1, 2, 3");
    EXPECT_EQ(ETC::Str(std::vector<float>{0.5f, 2}, "|"), "0.5|2");
    // No elements means no separator either, so the text is empty.
    EXPECT_EQ(ETC::Str(std::vector<std::string>{}), "");
    EXPECT_EQ(ETC::Str(std::vector<Vector2Int>{{1, 2}, {3, 4}}, "; "), "(1, 2); (3, 4)");
}

} // namespace

namespace {

class TransformRecordTest : public GameFixture {};

TEST_F(TransformRecordTest, LocalOrWorldPose) {
    engine::SceneManager::LoadSceneNow("Empty");
    engine::SceneObject* parent = engine::SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition(Vector3(10, 0, 0));
    parent->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    parent->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::SceneObject* child = engine::SceneObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition(Vector3(0, 0, 1));
    child->GetTransform().SetLocalScale(Vector3(1, 3, 1));

    // Without a space argument the record holds the local pose, relative to the parent.
    Tf local = ETC::Tf(child->GetTransform());
    EXPECT_EQ(local.t, Vector3(0, 0, 1));
    EXPECT_EQ(local.r, Vector3(0, 0, 0));
    EXPECT_EQ(local.s, Vector3(1, 3, 1));

    Tf world = ETC::Tf(child->GetTransform(), engine::Transform::Space::World);
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then
    // moved by the parent's (10, 0, 0).
    EXPECT_EQ(world.t, Vector3(12, 0, 0)); // +z turned to +x, scaled by 2
    // The angle is worked out from a rotation and may be off by rounding, hence the tolerance.
    EXPECT_NEAR(world.r.y, 90, 1e-3);
    // Scales multiply per axis: 2 * 1, 2 * 3, 2 * 1.
    EXPECT_EQ(world.s, Vector3(2, 6, 2));
}

} // namespace
