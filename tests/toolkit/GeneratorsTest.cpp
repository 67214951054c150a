/*
 * Checks the source generators at three levels: their text against the files in the source tree,
 * details of that text for chosen inputs, and their behaviour when run in a project folder. The
 * text functions take their input as arguments and return a string, so most tests need no files.
 * The project fixture copies the watched sources into a temporary folder and makes it current,
 * because the generators that write files work with relative paths there. The last test covers the
 * banner comments drawn from glyph rows.
 */
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "toolkit/IO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

// FR_SOURCE_DIR has to be an absolute path, as the project fixture calls this after it has moved
// to another folder.
std::string Source(const std::string& path) {
    return IO::ReadFile(std::string(FR_SOURCE_DIR) + "/" + path);
}

// Counts matches that do not overlap. The searched text must not be empty, or the search would
// stay at one place for ever.
size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The checked-in generated sources are exactly what the generators write from today's sources:
// nobody edited them by hand, and nobody changed a watched source without regenerating.
TEST(GeneratorsTest, CheckedInOutputsAreCurrent) {
    struct Vec {
        int n;
        bool isInt;
        const char* file;
    };
    for (const Vec& v : {Vec{2, false, "V2.h"}, Vec{2, true, "V2I.h"}, Vec{3, false, "V3.Generated.h"},
                         Vec{3, true, "V3I.h"}, Vec{4, false, "V4.h"}})
        EXPECT_EQ(Source(std::string("src/toolkit/") + v.file), IO::VectorText(v.n, v.isInt))
            << v.file << ": run scripts/generate.sh";
    EXPECT_EQ(Source("src/toolkit/ExtensionEntity.Tf.h"), IO::ExtensionEntityTfText());
    const std::string rb = Source(IO::RigidBodySource());
    EXPECT_EQ(Source("src/toolkit/ExtensionEntity.Rb.h"), IO::ExtensionEntityRbText(rb));
    // The data file holds the source text word for word, so it has to be renewed together with the
    // output.
    EXPECT_EQ(Source("tools/gen/data/ExtensionEntityRb"), rb);
    std::string enums;
    // The sources are joined in the order of EnumSources with nothing between them; another order
    // would give a different text and fail both comparisons.
    for (const std::string& path : IO::EnumSources()) enums += Source(path);
    EXPECT_EQ(Source("src/toolkit/ExtensionEnum.h"), IO::ExtensionEnumText(enums));
    EXPECT_EQ(Source("tools/gen/data/ExtensionEnum"), enums);
}

TEST(GeneratorsTest, VectorConstantsCoverEveryCombination) {
    const std::string v3 = IO::VectorText(3, false);
    // Each of three components is n, z or p for -1, 0 or 1, which makes 3 * 3 * 3 = 27 names and
    // 37 constants in all.
    EXPECT_EQ(Count(v3, "inline constexpr engine::Vector3 "),
              8u + 2u + 27u); // l r d u b f O I, infinities, nzp
    EXPECT_NE(v3.find("nzp{-1.0f, 0.0f, 1.0f}; // (-1, 0, 1)"), std::string::npos);
    EXPECT_LT(v3.find(" nnn{"), v3.find(" nnz{")); // the first component varies slowest
    EXPECT_LT(v3.find(" pnp{"), v3.find(" ppn{"));
    const std::string v4 = IO::VectorText(4, false);
    // The space before and the brace after the name make this match a whole name and not the end
    // of a longer one.
    EXPECT_EQ(v4.find(" l{"), std::string::npos); // no directions for four components
    EXPECT_NE(v4.find("Yzw(engine::Vector4 v, float y, float z, float w)"), std::string::npos);
    const std::string v2i = IO::VectorText(2, true);
    EXPECT_EQ(v2i.find("Inf"), std::string::npos);
    EXPECT_NE(v2i.find("IntDiv"), std::string::npos);
}

TEST(GeneratorsTest, EnumTestsForEachValueOfOneLineAndSplitDeclarations) {
    const std::string one = IO::ExtensionEnumText("enum class RotType { Def, Rnd, Rot };\n");
    EXPECT_EQ(Count(one, "inline constexpr bool Is"), 3u);
    for (const char* v : {"IsDef(RotType v)", "IsRnd(RotType v)", "IsRot(RotType v)"})
        EXPECT_NE(one.find(v), std::string::npos) << v;
    // Values on separate lines, with initialisers and comments between them, still give one test
    // each. The enum inside the block comment must add none, so the count stays at 3.
    const std::string split = IO::ExtensionEnumText("enum class Mode : int {\n    A = 0, // first\n    B = "
                                                    "2,\n    C\n};\n/* enum class Gone { X }; */\n");
    EXPECT_EQ(Count(split, "inline constexpr bool Is"), 3u);
    EXPECT_NE(split.find("IsC(Mode v) { return v == Mode::C; }"), std::string::npos);
    EXPECT_EQ(split.find("IsX"), std::string::npos);
}

// Runs in a copy of the watched sources as the current folder.
class GeneratorsProjectTest : public ::testing::Test {
protected:
    TempDir dir;
    // Taken when the fixture is built, before SetUp moves away. TearDown goes back while dir still
    // exists, since members are destroyed after it.
    fs::path before = fs::current_path();
    support::LogCapture log;
    void SetUp() override {
        fs::current_path(dir.Path());
        // The folder comes first because CrtFile does not create missing folders.
        IO::CrtDir("src/toolkit");
        for (const std::string& path : IO::EnumSources()) IO::CrtFile(path, Source(path));
        IO::CrtFile(IO::RigidBodySource(), Source(IO::RigidBodySource()));
    }
    void TearDown() override { fs::current_path(before); }
};

TEST_F(GeneratorsProjectTest, UnchangedSourcesWriteAndLogNothing) {
    // Nothing has been generated in this folder yet, so the first run writes both outputs and logs
    // each.
    IO::ExtensionEnum();
    IO::ExtensionEntityRb();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ExtensionEnum"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ExtensionEntityRb"));
    ASSERT_TRUE(IO::IsFileExists("src/toolkit/ExtensionEnum.h"));
    ASSERT_TRUE(IO::IsFileExists("src/toolkit/ExtensionEntity.Rb.h"));
    // A second run with the same sources touches nothing: a removed output stays removed.
    fs::remove("src/toolkit/ExtensionEnum.h");
    fs::remove("src/toolkit/ExtensionEntity.Rb.h");
    // Drops the entries of the first run, so that anything found below comes from the second.
    log.Clear();
    IO::ExtensionEnum();
    IO::ExtensionEntityRb();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_FALSE(IO::IsFileExists("src/toolkit/ExtensionEnum.h"));
    // A changed source regenerates its own output only.
    IO::CrtFile("src/toolkit/RotType.h", "enum class RotType { Def, Rnd, Rot, Spin };\n");
    IO::ExtensionEnum();
    IO::ExtensionEntityRb();
    EXPECT_NE(IO::ReadFile("src/toolkit/ExtensionEnum.h").find("IsSpin(RotType v)"), std::string::npos);
    EXPECT_FALSE(IO::IsFileExists("src/toolkit/ExtensionEntity.Rb.h"));
}

TEST(GeneratorsTest, BannerCommentRowsAndTabs) {
    const std::u32string glyphs = U"АБВГДЕЁЖЗИЙКЛМНОӨПРСТУҮФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмноөпрстуүфхцчшщъыьэюя"
                                  U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                  U"`1234567890-=~!@#$%^&*()_+[]\\;',./{}|:\"<>? ";
    // 70 Cyrillic letters, 52 Latin letters and 43 digits, signs and the space.
    ASSERT_EQ(glyphs.size(), 165u);
    EXPECT_EQ(IO::charDataStr.size(), glyphs.size() + 70); // the 70 Cyrillic letters take two bytes
    for (const std::string& row : IO::charDataArr) {
        size_t cps = 0;
        // Counts characters, not bytes: in UTF-8 each byte after the first of a character has the
        // form 10xxxxxx and is skipped.
        for (unsigned char c : row) cps += (c & 0xC0) != 0x80;
        EXPECT_EQ(cps, 6 * glyphs.size());
    }
    const std::string two = IO::GetComment("Hi\nyou", 4);
    EXPECT_EQ(Count(two, "\n\t// "), 8u); // four rows per text line
    // The mark above Ё needs a row of its own, so one line takes 5 rows instead of 4.
    EXPECT_EQ(Count(IO::GetComment("Ёлка", 4), "\n\t// "), 5u);
    EXPECT_EQ(Count(IO::GetComment("A\nЙ", 4), "\n\t// "), 10u); // the marks row for every line
    // A glyph is six characters; unknown characters are dropped; a tab pads to the tab stop.
    auto width = [](const std::string& comment) {
        // The comment starts with a line break, so its first row runs from position 1 to the next
        // break.
        const std::string row = comment.substr(1, comment.find('\n', 1) - 1);
        size_t cps = 0;
        for (unsigned char c : row) cps += (c & 0xC0) != 0x80;
        return (cps - 4) / 6; // less "\t// "
    };
    EXPECT_EQ(width(IO::GetComment("ab€c", 4)), 3u);
    // The tab fills up to column 4 and b follows: 5 glyphs. After abcd the tab starts at a stop
    // and fills to 8, so b makes 9. With a tab size of 0 the tab adds nothing.
    EXPECT_EQ(width(IO::GetComment("a\tb", 4)), 5u);
    EXPECT_EQ(width(IO::GetComment("abcd\tb", 4)), 9u);
    EXPECT_EQ(width(IO::GetComment("a\tb", 0)), 2u);
}

} // namespace
