/*
 * Checks the rows of a leader board and the boards that show them. The first tests sort, search
 * and format rows on their own; the later ones load a scene with a board, pass rows to its Data
 * and read its slots back. A board is either the in-play kind, which reserves its last slot for
 * the player, or the result kind, which fits its height to the rows. Characters sit in a roster
 * reached through A, which has to be filled after the scene is loaded and before rows are listed
 * or set.
 */
#include "game/ui/LeaderBoard.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/player/BotSpawner.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/ui/LeaderBoardData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Row = std::shared_ptr<LeaderBoardData>;

// The fixed 0 is the second score, which these tests leave alone.
Row MakeRow(std::string name, float score, bool isPlayer = false, bool isLive = true,
            engine::Color col = engine::Color(0.1f, 0.2f, 0.3f, 1)) {
    return std::make_shared<LeaderBoardData>(std::move(name), score, 0.0f, isPlayer, isLive, col);
}

std::vector<std::string> Names(const LeaderBoardDatas& rows) {
    std::vector<std::string> out;
    for (const Row& r : rows) out.push_back(r->name);
    return out;
}

// Being live outweighs the score, so dead5 goes behind c3. Within each group the higher score
// leads, and a3 stays ahead of c3 because equal scores keep the order they came in; an unstable
// sort could swap them.
TEST(LeaderBoardRows, SortPutsLiveRowsFirstEachByScoreKeepingTies) {
    LeaderBoardDatas rows = {MakeRow("dead5", 5, false, false), MakeRow("a3", 3), MakeRow("b7", 7),
                             MakeRow("c3", 3)};
    LeaderBoardData::Sort(rows);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"b7", "a3", "c3", "dead5"}));

    // Both a better and a worse dead row stand against a live row with 0, so sorting by score
    // alone would put d9 first.
    LeaderBoardDatas dead = {MakeRow("d1", 1, false, false), MakeRow("live0", 0),
                             MakeRow("d9", 9, false, false)};
    LeaderBoardData::Sort(dead);
    EXPECT_EQ(Names(dead), (std::vector<std::string>{"live0", "d9", "d1"}));
}

// The result is an index from 0 into the list as given, without sorting. It is -1 for an empty
// list and for one without a player row.
TEST(LeaderBoardRows, PlayerIdxFindsTheFirstPlayerRow) {
    EXPECT_EQ(LeaderBoardData::PlayerIdx({}), -1);
    EXPECT_EQ(LeaderBoardData::PlayerIdx({MakeRow("a", 1), MakeRow("b", 2)}), -1);
    EXPECT_EQ(LeaderBoardData::PlayerIdx({MakeRow("a", 1), MakeRow("me", 2, true), MakeRow("me2", 3, true)}),
              1);
}

TEST(LeaderBoardRows, FormatFillsEveryKeyAndLeavesOtherTextAlone) {
    LeaderBoardData guy("Guy", 12.5f, 0, false, true, engine::Color::White());
    EXPECT_EQ(guy.Format("(place)", 3), "3");
    EXPECT_EQ(guy.Format("(name)", 3), "Guy");
    EXPECT_EQ(guy.Format("no keys", 3), "no keys"); // four pairs never append
    // The place comes from the caller, as a row does not hold its own rank. Scores are written
    // without needless decimals: 12.5 and 0.
    EXPECT_EQ(guy.Format("(place). (name) (score)/(score2)", 2), "2. Guy 12.5/0");
    // An empty name still replaces its key, so the key text does not show up on the board.
    LeaderBoardData unnamed("", 0, 0, true, true, engine::Color::White());
    EXPECT_EQ(unnamed.Format("[(name)]", 1), "[]");
}

// A canvas with boards whose slots are images, each with a name text (child 0) and a score text
// (child 1), and a roster of characters given by the test.
class LeaderBoardTest : public GameFixture {
protected:
    struct Spec {
        int slots = 4;
        bool isHud = true;
        float height = 100;
    };

    // Loads a scene holding the board (so it builds its slots at creation, as in "Main").
    LeaderBoard& Board(Spec spec) {
        // The builder is kept under the scene's name and runs when the scene is loaded, so it
        // takes its own copy of spec.
        engine::SceneManager::Register("Board", [spec](engine::Scene&) {
            engine::SceneObject::Create("GameController")->AddComponent<GameController>();
            engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
            engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
            canvas->GetSceneObject().AddComponent<engine::Canvas>();
            engine::RectTransform* board = engine::RectTransform::Create("Board", canvas);
            board->SetSizeDelta(engine::Vector2(200, spec.height));
            LeaderBoard* lb = board->GetSceneObject().AddComponent<LeaderBoard>();
            lb->isHud = spec.isHud;
            lb->nameChild = "0";
            lb->nameFormat = "(place) (name)";
            lb->scoreChild = "1";
            for (int i = 0; i < spec.slots; ++i) {
                engine::RectTransform* slot =
                    engine::RectTransform::Create("Slot" + std::to_string(i), board);
                slot->GetSceneObject().AddComponent<engine::Image>();
                // The order matters, because Name becomes child 0 and Score child 1, as the paths
                // set on the board expect. The grey serves later as the mark of a text whose
                // colour the board has not changed.
                for (const char* part : {"Name", "Score"})
                    engine::RectTransform::Create(part, slot)
                        ->GetSceneObject()
                        .AddComponent<engine::Text>()
                        ->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
            }
        });
        engine::SceneManager::LoadSceneNow("Board");
        // The builder cannot return the board, so it is looked up after loading. Each call loads
        // the scene again, so a board from an earlier call should not be used afterwards.
        return *engine::SceneManager::FindFirstOfType<LeaderBoard>();
    }

    // A character holding row, added to the roster (a Player when the row is the player's).
    Character* AddCharacter(const Row& row) {
        engine::SceneObject* obj = engine::SceneObject::Create(row ? row->name : "NoRow");
        // A null row is allowed and gives a plain Character without data.
        Character* c = row && row->isPlayer ? obj->AddComponent<Player>() : obj->AddComponent<Character>();
        // The row is shared and not copied, so the test and the character see the same object.
        c->data = row;
        A::Characters().push_back(engine::Ref<Character>(c));
        return c;
    }

    // Each slot's name text when shown, "-" when hidden.
    static std::vector<std::string> Shown(const LeaderBoard& board) {
        // The slot's own active flag decides, so text left behind in a hidden slot by an earlier
        // Data call is not counted.
        std::vector<std::string> out;
        for (const LeaderBoardUIData& slot : board.places)
            out.push_back(slot.bgImg->GetSceneObject().IsActiveSelf() ? slot.nameTxt->text : "-");
        return out;
    }

    // n live rows named r1..rn with falling scores; the player's row at rank playerRank (1-based).
    static LeaderBoardDatas Ranked(int n, int playerRank) {
        // Scores run 99, 98 and so on, so sorting keeps the list as built and the rank is the
        // index plus one. The loop starts at 1, which is why a playerRank of 0 gives a list
        // without a player.
        LeaderBoardDatas rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back(MakeRow(i == playerRank ? "me" : "r" + std::to_string(i),
                                   static_cast<float>(100 - i), i == playerRank));
        return rows;
    }
};

// The board is given no list of slots: three child objects under it become three places. The paths
// are looked up from each slot, so every place has to end up with its own texts.
TEST_F(LeaderBoardTest, SlotsAreBuiltFromTheChildrenByChildPath) {
    LeaderBoard& board = Board({.slots = 3});
    ASSERT_EQ(board.places.size(), 3u);
    for (const LeaderBoardUIData& slot : board.places) {
        ASSERT_TRUE(slot.bgImg && slot.nameTxt && slot.scoreTxt);
        EXPECT_EQ(slot.nameTxt->GetSceneObject().Name(), "Name");
        EXPECT_EQ(slot.scoreTxt->GetSceneObject().Name(), "Score");
        EXPECT_FALSE(slot.score2Txt); // an empty path is the slot itself, which has no text
    }
    board.places[0].nameTxt->text = "Guy";
    // The background is written by its object and the texts by their content. The score text is
    // empty, so nothing follows its label, and the absent second score adds nothing after the last
    // comma.
    EXPECT_EQ(board.places[0].ToString(), "bgImg:Slot0 (Image), nameTxt:Guy, scoreTxt:, ");
}

// Scores 1, 5 and 3 come out as 5, 3, 1, with places counted from 1. The player leads, so the last
// slot has nobody to hold a place for and is hidden like the other spare one.
TEST_F(LeaderBoardTest, InPlayBoardHidesTheSlotsBeyondTheRows) {
    LeaderBoard& board = Board({.slots = 5});
    LeaderBoardDatas rows = {MakeRow("b", 1), MakeRow("me", 5, true), MakeRow("c", 3)};
    board.Data(rows);
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 me", "2 c", "3 b", "-", "-"}));
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"b", "me", "c"})); // the caller's list is not sorted
    EXPECT_EQ(board.places[0].scoreTxt->text, "5");
}

// Of four slots, the first three show the top three rows. The last shows the player at the true
// rank, 4 or 9. When the player is already above, it stays hidden although r4 could have filled
// it.
TEST_F(LeaderBoardTest, InPlayBoardKeepsItsLastSlotForThePlayerBelowTheTop) {
    struct Case {
        int playerRank;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {4, {"1 r1", "2 r2", "3 r3", "4 me"}},
        {9, {"1 r1", "2 r2", "3 r3", "9 me"}},
        {2, {"1 r1", "2 me", "3 r3", "-"}}, // among the top: the last slot is hidden
        {0, {"1 r1", "2 r2", "3 r3", "-"}}, // no player row at all
    };
    // One board serves all cases, so each Data call has to replace whatever the call before it
    // left in the slots.
    LeaderBoard& board = Board({.slots = 4});
    for (const Case& c : cases) {
        board.Data(Ranked(10, c.playerRank));
        EXPECT_EQ(Shown(board), c.shown) << "player ranked " << c.playerRank;
    }
}

// Dead rows sort behind the live ones, so they use up no place number: with 9, a dead 8 and 1, the
// player comes second and not third.
TEST_F(LeaderBoardTest, DeadRowsAreNotShown) {
    LeaderBoard& board = Board({.slots = 4});
    board.Data({MakeRow("a", 9), MakeRow("dead", 8, false, false), MakeRow("me", 1, true)});
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 a", "2 me", "-", "-"}));
    // The player's real place shown in the last slot hangs on the row ranked there being live.
    board.Data({MakeRow("a", 9), MakeRow("b", 8), MakeRow("c", 7), MakeRow("dead", 6, false, false),
                MakeRow("me", 1, true)});
    // The first call hid the last slot, so it has to be shown again here. Sorting moves the dead
    // row behind the player, who ranks fourth although the dead score of 6 is higher.
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 a", "2 b", "3 c", "4 me"}));
    // With the player dead too, both dead rows follow the live three by score. The one with 6
    // takes rank four and the player rank five, so the last slot has no live row to show.
    board.Data({MakeRow("a", 9), MakeRow("b", 8), MakeRow("c", 7), MakeRow("dead", 6, false, false),
                MakeRow("me", 1, true, false)});
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 a", "2 b", "3 c", "-"}));
}

// The height is scaled by rows over slots, 100 * 3 / 6 = 50, and stored as the new height. A
// second call with the same rows starts from 50 and gives 25, so passing rows twice is not the
// same as passing them once.
TEST_F(LeaderBoardTest, ResultBoardShrinksToItsRowsFromItsCurrentHeight) {
    LeaderBoard& board = Board({.slots = 6, .isHud = false, .height = 100});
    engine::RectTransform& rt = *board.GetSceneObject().GetComponent<engine::RectTransform>();
    LeaderBoardDatas rows = {MakeRow("a", 1), MakeRow("me", 3, true), MakeRow("c", 2)};
    board.Data(rows);
    // In this rectangle w is the height and z the width.
    EXPECT_FLOAT_EQ(rt.Rect().w, 50);
    EXPECT_FLOAT_EQ(rt.Rect().z, 200); // the width stays
    // Places are always 0 on a result board: the order is the slot order.
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"0 me", "0 c", "0 a", "-", "-", "-"}));
    board.Data(rows);
    EXPECT_FLOAT_EQ(rt.Rect().w, 25);
}

// On the in-play board the flag decides which part takes the row's colour: when on, the name does
// and the background uses the settings; when off, it is the other way round. On the result board
// the background keeps to the settings, and the flag decides only whether the names are coloured
// at all.
TEST_F(LeaderBoardTest, ColoursFollowTheBoardKindAndTheGameSettings) {
    const engine::Color botCol(0, 0, 1, 1);
    const engine::Color playerCol(1, 0, 0, 1);
    const engine::Color sceneCol(0.5f, 0.5f, 0.5f, 1);
    auto rows = [&] {
        return LeaderBoardDatas{MakeRow("me", 2, true, true, playerCol),
                                MakeRow("b", 1, false, true, botCol)};
    };
    struct Case {
        bool isHud;
        bool constOrUseCol; // isLbhBgColConst for the in-play board, isLbgNameUseCol for results
        engine::Color playerBg, botBg, playerName, botName;
    };
    // This one is read for its default values only. The controller in each loaded scene is a
    // separate object that starts from the same defaults.
    GameController probe; // the defaults of the settings
    const std::vector<Case> cases = {
        {true, true, probe.LbhPlayerCol, probe.LbhBotCol, playerCol, botCol},
        {true, false, playerCol, botCol, probe.LbhPlayerCol, probe.LbhBotCol},
        {false, true, probe.LbgPlayerCol, probe.LbgBotCol, playerCol, botCol},
        {false, false, probe.LbgPlayerCol, probe.LbgBotCol, sceneCol,
         sceneCol}, // names keep the scene's colour
    };
    for (const Case& c : cases) {
        // Loading brings a new GameController, so the flags can be set only after this call, and
        // they must be set before Data uses them. Both get the same value because just one of them
        // matters for each kind of board.
        LeaderBoard& board = Board({.slots = 3, .isHud = c.isHud});
        A::GC().isLbhBgColConst = c.constOrUseCol;
        A::GC().isLbgNameUseCol = c.constOrUseCol;
        board.Data(rows());
        SCOPED_TRACE(std::string(c.isHud ? "in-play " : "result ") + (c.constOrUseCol ? "on" : "off"));
        EXPECT_EQ(board.places[0].bgImg->color, c.playerBg);
        EXPECT_EQ(board.places[1].bgImg->color, c.botBg);
        EXPECT_EQ(board.places[0].nameTxt->color, c.playerName);
        EXPECT_EQ(board.places[1].nameTxt->color, c.botName);
    }
}

// One slot without a background must not stop the ones after it. Slot 0 belongs to the leading row
// and keeps its empty text, while the player, second of two, still appears in slot 1.
TEST_F(LeaderBoardTest, ASlotWithoutBackgroundIsSkipped) {
    LeaderBoard& board = Board({.slots = 2});
    board.places[0].bgImg = nullptr;
    board.Data({MakeRow("a", 2), MakeRow("me", 1, true)});
    EXPECT_EQ(board.places[0].nameTxt->text, ""); // untouched
    EXPECT_TRUE(board.places[1].bgImg->GetSceneObject().IsActiveSelf());
}

// The rows keep the order of the roster and are not sorted: me with 0 comes before bot with 4. The
// character without a row is passed over and leaves no null entry.
TEST_F(LeaderBoardTest, GetDatasListsTheRosterRowsInOrder) {
    Board({});
    AddCharacter(MakeRow("me", 0, true));
    AddCharacter(nullptr);
    AddCharacter(MakeRow("bot", 4));
    EXPECT_EQ(Names(LeaderBoardData::GetDatas()), (std::vector<std::string>{"me", "bot"}));
}

TEST_F(LeaderBoardTest, SetPlayerDataGivesThePlayerAFreshRowAndNothingWithoutOne) {
    LeaderBoard& board = Board({.slots = 2});
    Character* bot = AddCharacter(MakeRow("bot", 4));
    LeaderBoardData::SetPlayerData("Ann"); // no player in the scene
    EXPECT_EQ(Names(LeaderBoardData::GetDatas()), (std::vector<std::string>{"bot"}));
    EXPECT_EQ(bot->data->name, "bot");

    Character* me = AddCharacter(MakeRow("old", 9, true));
    // Holding on to the old row keeps its memory in use, so a new row cannot get the same address.
    // The comparison below is between pointers and shows that the row was replaced, not rewritten.
    Row old = me->data;
    LeaderBoardData::SetPlayerData("Ann");
    ASSERT_TRUE(me->data);
    EXPECT_NE(me->data, old);
    EXPECT_EQ(me->data->name, "Ann");
    EXPECT_EQ(me->data->score, 0);
    EXPECT_TRUE(me->data->isPlayer);
    EXPECT_TRUE(me->data->isLive);
    EXPECT_EQ(me->data->col, A::GC().playerCol);

    // A level that carries a score: the row starts at it, as the head-up display does.
    GameController::Score = 18;
    // The score goes into the row during this call, so it has to be set beforehand.
    LeaderBoardData::SetPlayerData("Ann");
    EXPECT_EQ(me->data->score, 18);
    board.Data(LeaderBoardData::GetDatas());
    // 18 beats the bot's 4, so the player takes place 1.
    EXPECT_EQ(board.places[0].nameTxt->text, "1 Ann");
    EXPECT_EQ(board.places[0].scoreTxt->text, "18");
}

// Twenty bots start without a row and have to get one each. Distinct names for all of them need at
// least twenty entries in the table. The player has a name beforehand, so the empty one shows that
// the row was set anew or cleared.
TEST_F(LeaderBoardTest, SetDatasNamesTheBotsFromTheTableAndLeavesThePlayerUnnamed) {
    Board({});
    Character* me = AddCharacter(MakeRow("me", 5, true));
    std::vector<Character*> bots;
    for (int i = 0; i < 20; ++i) bots.push_back(AddCharacter(nullptr));
    LeaderBoardData::SetDatas();

    EXPECT_EQ(me->data->name, "");
    EXPECT_TRUE(me->data->isPlayer);
    std::set<std::string> names;
    const std::set<std::string> table(A::Names.begin(), A::Names.end());
    const std::vector<engine::Color>& botCols = A::GC().botCols;
    for (Character* b : bots) {
        ASSERT_TRUE(b->data);
        EXPECT_FALSE(b->data->isPlayer);
        EXPECT_TRUE(b->data->isLive);
        // Which entry a bot gets is left open; the name has to come from the table and the colour
        // from the list of bot colours.
        EXPECT_TRUE(table.count(b->data->name)) << b->data->name;
        EXPECT_NE(std::find(botCols.begin(), botCols.end(), b->data->col), botCols.end());
        names.insert(b->data->name);
    }
    EXPECT_EQ(names.size(), bots.size()); // distinct names
}

// If the rows went away with the names, GetDatas would return nothing and all three slots would be
// hidden. The name and the order by score are both expected to survive.
TEST_F(LeaderBoardTest, RemoveNamesKeepsTheRows) {
    LeaderBoard& board = Board({.slots = 3});
    AddCharacter(MakeRow("me", 1, true));
    AddCharacter(MakeRow("bot", 2));
    LeaderBoardData::RemoveNames();
    board.Data(LeaderBoardData::GetDatas());
    EXPECT_EQ(Shown(board), (std::vector<std::string>{"1 bot", "2 me", "-"}));
}

} // namespace
