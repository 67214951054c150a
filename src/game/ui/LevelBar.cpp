/*
 * Shows level progress in one of two forms, which Data picks by isStage. BarData updates elements
 * that already exist: texts, fill amounts and pointer positions. StageData instead removes the old
 * Stage children, builds a new row from the templates and derives each box's state from the
 * progress. In both forms an element or template that is not set is skipped, so a layout may leave
 * parts out.
 */
#include "game/ui/LevelBar.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/math/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/A.Format.h"
#include "game/ui/Stage.h"
#include "toolkit/ExtensionEntity.h"

#include <vector>

namespace {

template <class T> bool Usable(const engine::Ref<T>& element) {
    return ExtensionEntity::Enabled(element);
}

std::string Number(long long v) {
    return engine::NumberText::General(v);
}

// A box from the template as a child of the bar, at local x along the bar.
Stage* MakeBox(const engine::Ref<Stage>& original, engine::Transform& bar, float x) {
    // Without a template there is no box; callers must check the result for null.
    if (!original) return nullptr;
    Stage* box = engine::Instantiate(original.Get(), bar.Position(), engine::Quaternion::Identity(), &bar);
    if (box) box->tf().SetLocalPosition(engine::Vector3(x, 0, 0));
    return box;
}

} // namespace

void LevelBar::Data(int level, float progressScore, float progressBest, const std::string& progressText,
                    int stage) {
    if (isStage)
        StageData(level, progressScore, stage);
    else
        BarData(level, progressScore, progressBest, progressText);
}

void LevelBar::BarData(int level, float progressScore, float progressBest, const std::string& progressText) {
    if (Usable(curLvlTxt)) curLvlTxt->text = Number(level);
    // Widened: the largest level a store can hold still has a next one to show.
    if (Usable(nxtLvlTxt)) nxtLvlTxt->text = Number(level + 1LL);
    if (Usable(lvlTxt)) lvlTxt->text = A::Format(format, {"(data)", Number(level)});
    if (Usable(dataTxt)) dataTxt->text = progressText;
    if (Usable(bstImg)) bstImg->SetFillAmount(progressBest);
    if (Usable(scrImg)) scrImg->SetFillAmount(progressScore);
    if (Usable(bgImg)) {
        const float width = bgImg->Rect().Rect().z;
        // 0 is the left edge of a centred bar, 1 the right edge.
        auto place = [width](const engine::Ref<engine::Image>& pointer, float progress) {
            if (!Usable(pointer)) return;
            engine::RectTransform& rt = pointer->Rect();
            engine::Vector2 p = rt.AnchoredPosition();
            // With a width of 200, progress 0.25 puts the pointer at x = -50 and progress 1 at x =
            // 100; its height is kept.
            rt.SetAnchoredPosition(engine::Vector2((progress - 0.5f) * width, p.y));
        };
        place(scrPtrImg, progressScore);
        place(bstPtrImg, progressBest);
    }
    // The threshold sits just below 1 so that float rounding in the progress does not hold back
    // the full look.
    if (progressScore >= 0.999f && Usable(nxtLvlImg) && Usable(scrImg)) nxtLvlImg->color = scrImg->color;
}

void LevelBar::StageData(int level, float progressScore, int stage) {
    engine::Transform& bar = tf();
    // This must come before any MakeBox call, since the new boxes become children of the same bar.
    ExtensionEntity::DestroyChilds<Stage>(bar);

    // Centres the row on the bar's origin. With 5 stages, spc 80 and dSpc 95, the stage boxes run
    // from -160 to 160 and the level boxes stand at -255 and 255.
    const float x0 = (1 - stage) * 0.5f * spc;
    Stage* cur = nullptr;
    Stage* nxt = nullptr;
    if (isCurNxtLvl) {
        if (stgLvlPf) {
            cur = MakeBox(stgLvlPf, bar, x0 - dSpc);
            if (cur) cur->SetState(StageState::Done);
            nxt = MakeBox(stgLvlPf, bar, x0 + spc * (stage - 1) + dSpc);
        }
    } else if (Usable(lvlTxt)) {
        lvlTxt->text = A::Format(format, {"(data)", Number(level)});
    }

    std::vector<Stage*> boxes;
    // A negative count would turn into a huge size in the cast, so it reserves nothing.
    boxes.reserve(stage > 0 ? static_cast<std::size_t>(stage) : 0);
    // Null results are stored too, so that an index in boxes stays the stage's number.
    for (int i = 0; i < stage; ++i) boxes.push_back(MakeBox(stgPf, bar, x0 + spc * i));

    if (cur) {
        if (cur->levelTxt) cur->levelTxt->text = Number(level);
        cur->SetState(StageState::Done);
    }
    if (nxt && nxt->levelTxt) nxt->levelTxt->text = Number(level + 1LL);

    // The cast drops the fraction: 5 stages at progress 0.5 give k = 2, so boxes 0 and 1 are done,
    // box 2 is selected and the rest are plain. At progress 1, k is 5: no box is selected and the
    // next-level box is done.
    const int k = static_cast<int>(static_cast<float>(stage) * progressScore);
    for (int i = 0; i < stage; ++i) {
        if (!boxes[static_cast<std::size_t>(i)]) continue;
        boxes[static_cast<std::size_t>(i)]->SetState(i < k    ? StageState::Done
                                                     : i == k ? StageState::Selected
                                                              : StageState::None);
    }
    if (nxt) nxt->SetState(k < stage ? StageState::None : StageState::Done);
}
