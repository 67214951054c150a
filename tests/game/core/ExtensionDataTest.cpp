/*
 * Pins down how typed game values travel between ExtensionData and the engine::Prefs store. The
 * tests write on one side and read on the other, which fixes the stored form of each type, the
 * type checks on both directions and the fallbacks. A key reads its default when nothing is stored
 * for it or when the stored entry has another type. The tests count on starting with an empty
 * store, because some of them assert that a key is absent.
 */
#include "game/core/ExtensionData.h"
#include "engine/platform/Prefs.h"
#include "game/GameFixture.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/core/GameController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <typeinfo>

namespace ETC = ExtensionTypeCast;

namespace {

using ExtensionDataTest = GameFixture;

TEST_F(ExtensionDataTest, FreshStoreReadsTheDefaults) {
    EXPECT_TRUE(ETC::B(Data::IsWin));
    EXPECT_EQ(ETC::F(Data::Score), 0.0f);
    EXPECT_EQ(ETC::F(Data::Best), 0.0f);
    EXPECT_EQ(ETC::I(Data::Level), 1);
    EXPECT_EQ(ETC::I(Data::Diamond), 0);
    EXPECT_EQ(ETC::I(Data::Coin), 0);
    EXPECT_EQ(ETC::Str(Data::PlayerName), "Player");
    EXPECT_TRUE(ETC::B(Data::IsVibration));
    EXPECT_EQ(ETC::I(Data::PlayerSkinIdx), 0);
    EXPECT_EQ(ETC::I(Data::LevelIdx), -1);
    // Compares addresses, not contents: Datas has to be the very table DataDefaults returns, so a
    // copy with equal entries would fail.
    EXPECT_EQ(&GameController::Datas, &DataDefaults());
    EXPECT_EQ(GameController::Datas.size(), 10u);
}

TEST_F(ExtensionDataTest, WritesUnderTheEnumNameInTheDefaultsForm) {
    ExtensionData::Set(Data::IsWin, false);
    ExtensionData::Set(Data::Score, 12.5f);
    ExtensionData::Set(Data::Level, 7);
    ExtensionData::Set(Data::PlayerName, std::string("Ada"));
    // A bool is stored as an int, false as 0. The fallback of -1 differs from both bool forms, so
    // a missing key cannot pass for a stored false.
    EXPECT_EQ(engine::Prefs::GetInt("IsWin", -1), 0);
    EXPECT_EQ(engine::Prefs::GetFloat("Score", -1), 12.5f);
    EXPECT_EQ(engine::Prefs::GetInt("Level", -1), 7);
    EXPECT_EQ(engine::Prefs::GetString("PlayerName", ""), "Ada");
    EXPECT_FALSE(ETC::B(Data::IsWin));
    EXPECT_EQ(ETC::F(Data::Score), 12.5f);
    EXPECT_EQ(ETC::I(Data::Level), 7);
    EXPECT_EQ(ETC::Str(Data::PlayerName), "Ada");
    ExtensionData::Set(Data::IsVibration, true);
    EXPECT_EQ(engine::Prefs::GetInt("IsVibration", -1), 1);
}

TEST_F(ExtensionDataTest, OnlyOneReadsAsTrue) {
    // IsWin defaults to true, so reading false here also shows that the stored number was used and
    // not the default.
    for (int stored : {2, -1, 0}) {
        engine::Prefs::SetInt("IsWin", stored);
        EXPECT_FALSE(ETC::B(Data::IsWin)) << stored;
    }
    engine::Prefs::SetInt("IsWin", 1);
    EXPECT_TRUE(ETC::B(Data::IsWin));
}

TEST_F(ExtensionDataTest, WrongTypesFailBeforeWriting) {
    // The value's type has to match the type of the key's default exactly, with no numeric
    // conversion: the int 3 is refused for the float Score, and the int 1 for the bool IsWin.
    EXPECT_THROW(ExtensionData::Set(Data::Level, 2.0f), std::bad_cast);
    EXPECT_THROW(ExtensionData::Set(Data::Score, 3), std::bad_cast);
    EXPECT_THROW(ExtensionData::Set(Data::IsWin, 1), std::bad_cast);
    // A refused write must leave no trace, so the type check has to come before the store is
    // touched.
    EXPECT_FALSE(engine::Prefs::HasKey("Level"));
    EXPECT_FALSE(engine::Prefs::HasKey("Score"));
    EXPECT_FALSE(engine::Prefs::HasKey("IsWin"));
    EXPECT_THROW(ExtensionData::Get<float>(Data::Level), std::bad_cast);
    EXPECT_THROW(ExtensionData::Get<int>(Data::IsWin), std::bad_cast);
    // A key outside the table writes nothing.
    EXPECT_NO_THROW(ExtensionData::Set(Data(42), 1));
}

TEST_F(ExtensionDataTest, ValueStoredWithAnotherTypeReadsTheDefault) {
    // Text is not parsed into a number: the stored "5" is passed over and Level reads its default,
    // 1.
    engine::Prefs::SetString("Level", "5");
    EXPECT_EQ(ETC::I(Data::Level), 1);
}

// A file entry of another type than the key's default (hand-edited, or by another program) is
// a bad entry: named in the warning, the original set aside, the key reading its default.
TEST_F(ExtensionDataTest, AFileEntryOfTheWrongTypeIsReportedAndSetAside) {
    struct Case {
        const char* key;
        const char* entry;
        Data data;
        DataValue expected; // the default
    } cases[] = {
        {"Level", R"({"float": 4.0})", Data::Level, 1},
        {"Level", R"({"text": "4"})", Data::Level, 1},
        {"IsWin", R"({"text": "true"})", Data::IsWin, true},
        {"Best", R"({"int": 40})", Data::Best, 0.0f},
        {"PlayerName", R"({"int": 3})", Data::PlayerName, std::string("Player")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.entry);
        // Clears away what the previous case set aside, so that the count of one at the end
        // belongs to this case alone.
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0)
                std::filesystem::remove(e.path());
        // Coin is a well-formed neighbour of the bad entry. Reading 5 from it below shows that one
        // bad entry does not cost the rest of the file.
        const std::string text =
            std::string(R"({"format": 1, "prefs": {"Coin": {"int": 5}, ")") + c.key + "\": " + c.entry + "}}";
        WriteFile(engine::Prefs::FileName, text);
        engine::Prefs::Reload();
        // Cleared after the reload, so the warning looked for below has to come from the reads
        // that follow.
        logLines.clear();
        EXPECT_EQ(ExtensionData::GetValue(c.data), c.expected);
        EXPECT_EQ(ETC::I(Data::Coin), 5);
        std::string warnings;
        for (const std::string& line : logLines) warnings += line + "\n";
        EXPECT_NE(warnings.find(std::string("'") + c.key + "'"), std::string::npos) << warnings;
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) {
                ++aside;
                std::ifstream in(e.path());
                // The copy has to hold the whole original text, the good Coin entry included, so
                // nothing of a hand edit is lost.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
            }
        EXPECT_EQ(aside, 1);
    }
}

TEST_F(ExtensionDataTest, ErasingTheStoreBringsTheDefaultsBack) {
    ExtensionData::Set(Data::Level, 9);
    ExtensionData::Set(Data::PlayerName, std::string("Bo"));
    engine::Prefs::DeleteAll();
    EXPECT_EQ(ETC::I(Data::Level), 1);
    EXPECT_EQ(ETC::Str(Data::PlayerName), "Player");
}

} // namespace
