/*
 * Holds the interface elements of one leaderboard slot and describes those that are set as a line
 * of text.
 */
#include "game/ui/LeaderBoardUIData.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

LeaderBoardUIData::LeaderBoardUIData(engine::Ref<engine::Image> bgImg, engine::Ref<engine::Text> nameTxt,
                                     engine::Ref<engine::Text> scoreTxt, engine::Ref<engine::Text> score2Txt)
    : bgImg(std::move(bgImg)), nameTxt(std::move(nameTxt)), scoreTxt(std::move(scoreTxt)),
      score2Txt(std::move(score2Txt)) {}

std::string LeaderBoardUIData::ToString() const {
    std::string out;
    // The background has no text of its own, so its object's name identifies it. Each part ends
    // with a comma and a space, the last one too.
    if (bgImg) out += "bgImg:" + bgImg->GetSceneObject().Name() + " (Image), ";
    if (nameTxt) out += "nameTxt:" + nameTxt->text + ", ";
    if (scoreTxt) out += "scoreTxt:" + scoreTxt->text + ", ";
    if (score2Txt) out += "score2Txt:" + score2Txt->text + ", ";
    return out;
}
