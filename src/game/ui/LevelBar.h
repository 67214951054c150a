#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class Stage;

// The level's progress on the head-up display: a bar with pointers (isStage false) or a row of
// stage boxes between a current-level and a next-level box (isStage true). An element is used
// only when it is set and its own object is active.
class LevelBar : public MB {
public:
    engine::Ref<engine::Image> bgImg;     // its width scales the pointer positions
    engine::Ref<engine::Image> bstImg;    // filled to the best progress
    engine::Ref<engine::Image> scrImg;    // filled to the current progress
    engine::Ref<engine::Image> scrPtrImg; // pointer at the current progress
    engine::Ref<engine::Image> bstPtrImg; // pointer at the best progress
    engine::Ref<engine::Image> nxtLvlImg; // takes scrImg's colour once the bar is full
    engine::Ref<engine::Text> curLvlTxt;
    engine::Ref<engine::Text> nxtLvlTxt;
    engine::Ref<engine::Text> lvlTxt;
    engine::Ref<engine::Text> dataTxt;
    std::string format = "LEVEL (data)";
    bool isStage = false;
    engine::Ref<Stage> stgLvlPf; // template of the current- and next-level boxes
    engine::Ref<Stage> stgPf;    // template of one stage box
    bool isCurNxtLvl = true;
    float dSpc = 95; // level box to the nearest stage box, canvas units
    float spc = 80;  // between neighbouring stage boxes, canvas units

    // Stage mode rebuilds every box on each call (the old ones go at the end of the frame).
    void Data(int level, float progressScore, float progressBest, const std::string& progressText, int stage);

private:
    void BarData(int level, float progressScore, float progressBest, const std::string& progressText);
    void StageData(int level, float progressScore, int stage);
};
