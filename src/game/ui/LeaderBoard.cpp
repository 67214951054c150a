/*
 * Fills a board's slots from leaderboard rows. Awake builds the slots from the child objects and
 * has to run before Data, which ranks the rows and passes each slot a row or nothing.
 * LeaderBoardUIDataActive then colours and writes the slot or hides it. Both kinds of board share
 * this path but differ in the rows they choose, the place numbers and the colour settings.
 */
#include "game/ui/LeaderBoard.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/ExtensionEntity.h"

#include <algorithm>

namespace EE = ExtensionEntity;

namespace {

// Compared exactly, without tolerance, because the value meaning "no colour" is set from literal
// zeros.
bool IsClear(const engine::Color& c) {
    return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}

} // namespace

void LeaderBoard::Awake() {
    // Emptied first, so that a repeated call does not double the slots.
    places.clear();
    engine::Transform& board = tf();
    for (std::size_t i = 0; i < board.ChildCount(); ++i) {
        engine::SceneObject& slot = board.GetChild(i)->GetSceneObject();
        places.emplace_back(EE::Gc<engine::Image>(slot), EE::Child<engine::Text>(slot, nameChild),
                            EE::Child<engine::Text>(slot, scoreChild),
                            EE::Child<engine::Text>(slot, score2Child));
    }
}

void LeaderBoard::Data(const LeaderBoardDatas& datas) {
    ranked_.assign(datas.begin(), datas.end());
    LeaderBoardData::Sort(ranked_);
    const int n = static_cast<int>(ranked_.size());
    const int slots = static_cast<int>(places.size());

    if (isHud) {
        const int a = LeaderBoardData::PlayerIdx(ranked_);
        // With 5 slots, the first four are for places 1 to 4 and the fifth is for the player's
        // row, used only when its index is 4 or more.
        const int last = slots - 1;
        for (int i = 0; i < slots; ++i) {
            if (i >= n)
                LeaderBoardUIDataActive(i, false, 0, nullptr);
            else if (i < last)
                LeaderBoardUIDataActive(i, ranked_[i]->isLive, i + 1, ranked_[i].get());
            else if (a >= last)
                LeaderBoardUIDataActive(i, ranked_[last]->isLive, a + 1, ranked_[a].get());
            else
                LeaderBoardUIDataActive(i, false, 0, nullptr);
        }
        return;
    }

    if (slots > 0) {
        engine::RectTransform& rt = engine::RectTransform::Of(go());
        // Example: a board 500 high with 5 slots and 3 rows is set to 500 / 5 * 3 = 300.
        const float height = rt.Rect().w;
        rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                     height / static_cast<float>(slots) *
                                         static_cast<float>(std::min(n, slots)));
    }
    for (int i = 0; i < slots; ++i) {
        // A row that is not live hides its own slot; later rows do not move up.
        const bool shown = i < n && ranked_[i]->isLive;
        LeaderBoardUIDataActive(i, shown, 0, shown ? ranked_[i].get() : nullptr);
    }
}

void LeaderBoard::LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData* data) {
    if (idx < 0 || idx >= static_cast<int>(places.size())) return;
    LeaderBoardUIData& slot = places[static_cast<std::size_t>(idx)];
    // A slot without its background cannot be shown or hidden.
    if (!slot.bgImg) return;
    if (!active || !data) {
        slot.bgImg->GetSceneObject().SetActive(false);
        return;
    }
    slot.bgImg->GetSceneObject().SetActive(true);

    const GameController& gc = A::GC();
    engine::Color bg;
    engine::Color nameCol;
    if (isHud) {
        // isLbhBgColConst decides whether the background or the name gets the fixed player or bot
        // colour; the other one gets the row's own colour.
        const engine::Color constant = data->isPlayer ? gc.LbhPlayerCol : gc.LbhBotCol;
        bg = gc.isLbhBgColConst ? constant : data->col;
        nameCol = gc.isLbhBgColConst ? data->col : constant;
    } else {
        bg = data->isPlayer ? gc.LbgPlayerCol : gc.LbgBotCol;
        nameCol = gc.isLbgNameUseCol ? data->col : engine::Color(0, 0, 0, 0);
    }
    slot.bgImg->color = bg;
    if (slot.nameTxt) {
        // Transparent black means: keep the colour the scene gave the text.
        if (!IsClear(nameCol)) slot.nameTxt->color = nameCol;
        data->Format(slot.nameTxt->text, nameFormat, place);
    }
    if (slot.scoreTxt) data->Format(slot.scoreTxt->text, scoreFormat, place);
    if (slot.score2Txt) data->Format(slot.score2Txt->text, score2Format, place);
}
