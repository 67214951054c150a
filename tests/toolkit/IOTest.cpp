/*
 * Covers file and folder helpers, edits of single lines in asset metadata, sprites made from
 * textures, and a rule that shows a field depending on another field's value. The file tests share
 * a fixture that makes a fresh temporary folder current, so their relative paths never touch the
 * source tree. The field rule is tested in two ways: through annotations registered for a small
 * struct, and directly on pairs of values.
 */
#include "toolkit/IO.h"
#include "engine/core/FieldRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/TempDir.h"
#include "toolkit/A.Assets.h"
#include "toolkit/DrawIfAttribute.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Runs in a fresh folder as the current directory.
class IOTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path before = fs::current_path();
    void SetUp() override { fs::current_path(dir.Path()); }
    // Leaves the temporary folder before dir is destroyed, and gives later tests the folder they
    // expect.
    void TearDown() override { fs::current_path(before); }
};

TEST_F(IOTest, ReadFileMissingIsEmptyOtherFailuresThrow) {
    EXPECT_EQ(IO::ReadFile("missing.txt"), "");
    IO::CrtFile("a.txt", "one\ntwo");
    EXPECT_EQ(IO::ReadFile("a.txt"), "one\ntwo");
    IO::CrtFile("a.txt", "new");
    EXPECT_EQ(IO::ReadFile("a.txt"), "new"); // replaced whole
    IO::CrtDir("folder");
    // Only a missing file reads as empty text; a path that exists but cannot be read as a file
    // throws.
    EXPECT_THROW(IO::ReadFile("folder"), std::runtime_error);
    EXPECT_THROW(IO::CrtFile("no/such/folder/x.txt", "x"), std::runtime_error);
}

TEST_F(IOTest, FoldersAndFilesByExtensionAllTheWayDown) {
    IO::CheckCrtDir("art/ui/icons");
    IO::CheckCrtDir("art/ui/icons"); // already there: nothing happens
    // The last two kinds of name are traps: c.png.meta has the extension .meta, and a file called
    // just png has none, so neither may match .png.
    for (const char* f : {"art/a.png", "art/ui/b.png", "art/ui/icons/c.png", "art/ui/icons/c.png.meta",
                          "art/d.txt", "art/png"})
        IO::CrtFile(f, "x");
    const std::string root = IO::GetCurPath();
    EXPECT_EQ(IO::GetFiles("art", {".png"}),
              (std::vector<std::string>{"art/a.png", "art/ui/b.png", "art/ui/icons/c.png"}));
    EXPECT_EQ(IO::GetFiles("art", {".png", ".txt"}).size(), 4u);
    // Without extensions only the folder's own files are listed, while a list of extensions
    // searches all levels below. GetDirs likewise stays at the first level and leaves out
    // art/ui/icons.
    EXPECT_EQ(IO::GetFiles("art"), (std::vector<std::string>{"art/a.png", "art/d.txt", "art/png"}));
    EXPECT_EQ(IO::GetDirs("art"), (std::vector<std::string>{"art/ui"}));
    EXPECT_TRUE(IO::IsDirExists("art/ui"));
    EXPECT_FALSE(IO::IsDirExists("art/a.png"));
    EXPECT_TRUE(IO::IsFileExists("art/a.png"));
    EXPECT_FALSE(IO::IsFileExists("art/ui"));
    // A missing folder throws, unlike a missing file in ReadFile.
    EXPECT_THROW(IO::GetFiles("nowhere"), fs::filesystem_error);
    EXPECT_EQ(root.back(), '/');
    EXPECT_EQ(IO::GetMainPath(), ""); // no Assets folder here
    IO::CrtDir("Assets");
    // Root already ends in a slash, so the folder names are joined to it directly.
    EXPECT_EQ(IO::GetExtPath(), root + "Assets/Scripts/Other/Extentions/");
    EXPECT_EQ(IO::GetPsPath(), root + "ProjectSettings/");
}

TEST_F(IOTest, MetaLineAndSpriteBorderRewriteOnlyTheirLines) {
    IO::CrtFile("b.png.meta",
                "fileFormatVersion: 2\n  spriteBorder: {x: 0, y: 0, z: 0, w: 0}\n  spritePivot: {x: 0.5}\n"
                "  other spriteBorder: old\n");
    // The arguments go to x, z, w and y in that order, so 1, 2, 3, 4.5 is written as x 1, y 4.5, z
    // 2, w 3. The text before the name, indentation or other words, is kept on each matching line.
    A::SetSprBorder("b.png.meta", A::SprBorder(1, 2, 3, 4.5f));
    EXPECT_EQ(IO::ReadFile("b.png.meta"),
              "fileFormatVersion: 2\n  spriteBorder: {x: 1, y: 4.5, z: 2, w: 3}\n"
              "  spritePivot: {x: 0.5}\n  other spriteBorder: {x: 1, y: 4.5, z: 2, w: 3}\n");
    EXPECT_EQ(A::SprBorder(1, 2, 3, 4), engine::Vector4(1, 4, 2, 3));
    // A name or a line with pattern characters is taken literally.
    IO::CrtFile("c.txt", "a.b: 1\naxb: 2\n");
    // A dot read as a pattern would also match axb, and $1 would be replaced by a group; neither
    // may happen.
    IO::SetMetaLine("c.txt", "a.b", "a.b: $1 and $&");
    EXPECT_EQ(IO::ReadFile("c.txt"), "a.b: $1 and $&\naxb: 2\n");
    // This function does take patterns and groups. The first line stays as it is because a dollar
    // sign, not a digit, follows its colon; in the second, axb and 2 change places.
    IO::FileReplaceStrings("c.txt", "(\\w+): (\\d)", "$2=$1");
    EXPECT_EQ(IO::ReadFile("c.txt"), "a.b: $1 and $&\n2=axb\n");
}

TEST(AssetsTest, SpriteOverAWholeTexture) {
    auto tex = engine::Texture::Create(64, 32);
    const auto spr = A::TexSpr(tex);
    EXPECT_EQ(spr->Rect(), engine::Vector4(0, 0, 64, 32));
    // The pivot is a fraction of the size, so 0.5 is the middle whatever the texture measures.
    EXPECT_EQ(spr->Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(A::SprTex(*spr), tex);
    EXPECT_EQ(A::LoadAsset<engine::Texture>("UI/anything"), nullptr);
}

struct Panel {
    int mode = 0;
    float speed = 1;
    std::string label;
    static void RegisterFields(engine::ClassFields<Panel>& f) {
        f.Add("mode", &Panel::mode).Add("speed", &Panel::speed).Add("label", &Panel::label);
        // Annotations refer to fields by name: speed is shown while mode is 2 or more.
        f.Annotate("speed",
                   std::make_shared<DrawIfAttribute>("mode", typeid(int), 2, ComparisonType::GreaterOrEqual));
        // A list of values needs no comparison type: it becomes Or, and the rule holds when mode
        // equals one of them.
        f.Annotate("label", std::make_shared<DrawIfAttribute>("mode", typeid(int),
                                                              std::vector<engine::FieldValue>{1, 3}));
    }
};

TEST(DrawIfAttributeTest, ConditionsOnAnotherField) {
    const auto& table = engine::FieldRegistry::Of<Panel>();
    const auto* speedIf = table.FindAnnotation<DrawIfAttribute>("speed");
    const auto* labelIf = table.FindAnnotation<DrawIfAttribute>("label");
    // Both pointers are used below, so the test has to stop here if one is null.
    ASSERT_TRUE(speedIf && labelIf);
    EXPECT_EQ(table.FindAnnotation<DrawIfAttribute>("mode"), nullptr);
    EXPECT_EQ(labelIf->comparisonType, ComparisonType::Or);
    EXPECT_EQ(labelIf->disablingType, DisablingType::DontDraw);
    Panel p;
    for (int mode : {0, 1, 2, 3}) {
        p.mode = mode;
        EXPECT_EQ(speedIf->Holds(table, &p), mode >= 2) << mode;
        EXPECT_EQ(labelIf->Holds(table, &p), mode == 1 || mode == 3) << mode;
    }
    struct Case {
        ComparisonType type;
        // value belongs to the attribute and other is the field's current value. The field stands
        // on the left, so GreaterThan with 1.5 and 2 asks whether 2 > 1.5.
        engine::FieldValue value, other;
        bool holds;
    };
    // Whole and fractional numbers are compared by value, so 2 equals 2.0f. Text can only be equal
    // or different: GreaterThan fails for a and b even though b sorts after a.
    for (const Case& c :
         std::vector<Case>{{ComparisonType::Equals, 2, 2.0f, true},
                           {ComparisonType::NotEqual, std::string("a"), std::string("b"), true},
                           {ComparisonType::GreaterThan, 1.5f, 2, true},
                           {ComparisonType::SmallerThan, 1.5f, 2, false},
                           {ComparisonType::SmallerOrEqual, 2, 2, true},
                           {ComparisonType::GreaterThan, std::string("a"), std::string("b"), false}})
        EXPECT_EQ(DrawIfAttribute("x", typeid(int), c.value, c.type).Holds(c.other), c.holds);
}

} // namespace
