#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// One slot of a leaderboard: the slot's background (whose object is the slot) and its texts.
class LeaderBoardUIData {
public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> nameTxt;   // may be empty
    engine::Ref<engine::Text> scoreTxt;  // may be empty
    engine::Ref<engine::Text> score2Txt; // may be empty

    LeaderBoardUIData() = default;
    LeaderBoardUIData(engine::Ref<engine::Image> bgImg, engine::Ref<engine::Text> nameTxt,
                      engine::Ref<engine::Text> scoreTxt, engine::Ref<engine::Text> score2Txt);

    // "bgImg:<object>, nameTxt:<text>, ..." for each element that is set.
    std::string ToString() const;
};
