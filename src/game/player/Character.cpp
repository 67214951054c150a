/*
 * Gives a character its name display and its score pop-ups. The follow type decides what
 * CreateName sets up: nothing, the on-screen marker, or the marker plus a text label in the world.
 * RemoveName reads the same setting again and blanks what CreateName stored in hwp and followTmp.
 */
#include "game/player/Character.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/text/Text3D.h"
#include "engine/text/Utf8.h"
#include "game/camera/Follow.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/BotSpawner.h"
#include "game/ui/HWP.h"
#include "game/ui/HWPManager.h"
#include "toolkit/Crt.h"
#include "toolkit/Tf.h"

#include <cmath>
#include <string>

namespace {
bool HasWorldLabel(FollowType type) {
    return type == FollowType::Follow || type == FollowType::FollowPointer;
}
// Null when there is no child or the first one carries no text, so callers must test the result.
engine::Text3D* TextOfFirstChild(engine::SceneObject& obj) {
    if (obj.GetTransform().ChildCount() == 0) return nullptr;
    return obj.GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::Text3D>();
}
} // namespace

void Character::Init() {
    tf().SetParent(&A::BS().GetTransform());
}

// Upper case applies to the returned copy only; the stored name keeps its spelling. Without data
// the name is empty.
std::string Character::DisplayName() const {
    if (!data) return {};
    return A::GC().isNameUppercase ? engine::utf8::ToUpper(data->name) : data->name;
}

void Character::CreateName(std::shared_ptr<LeaderBoardData> lbd) {
    // Stored before the early return, so the data is there even when names are not displayed. It
    // may be null: the texts are then empty and the colours stay as they were.
    data = std::move(lbd);
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;
    hwp = GetSceneObject().GetComponent<HWP>();
    if (hwp) {
        const float size = float(engine::Screen::Width()) * kMarkerScale;
        hwp->info->arrow.size = size;
        // This style belongs to the manager, not to one marker, so each call overwrites it. The
        // offset uses the unrounded size: 20.5 gives font size 20 and an offset of -32.8.
        if (HWPManager* manager = HWPManager::instance()) {
            manager->TextStyle.fontSize = static_cast<int>(std::nearbyint(size)); // halves to even
            manager->TextStyle.contentOffset = engine::Vector2(0, -1.6f * size);
        }
        hwp->info->text = DisplayName();
        if (data) hwp->info->color = data->col;
        hwp->info->character = this;
    }
    if (!HasWorldLabel(type)) return;
    engine::SceneObject* tpl = engine::Templates::Load(kFollowNamePath);
    if (!tpl) return;
    engine::SceneObject* label = Crt::GoObj(tpl, Tf(tf().Position()), "", &A::GC().GetTransform());
    if (!label) return;
    if (auto* follow = label->GetComponent<Follow>()) follow->followTf = &tf();
    followTmp = TextOfFirstChild(*label);
    if (followTmp) {
        followTmp->SetText(DisplayName());
        if (data) followTmp->SetColor(data->col);
    }
}

void Character::RemoveName() {
    const FollowType type = A::FollowType();
    if (type == FollowType::None) return;
    if (hwp) {
        // The marker and label objects stay; only their text is emptied, and the arrow shrinks to
        // nothing.
        hwp->info->text.clear();
        hwp->info->arrow.size = 0;
    }
    if (HasWorldLabel(type) && followTmp) followTmp->SetText("");
}

void Character::AddScore(const engine::Vector3& pos, int dScore, float time) {
    engine::SceneObject* tpl = engine::Templates::Load(kAddScorePath);
    if (!tpl) return;
    // A position of exactly zero stands for "none given" and selects the character's own, so a
    // pop-up cannot be requested at the world origin.
    const engine::Vector3 at = pos == engine::Vector3::Zero() ? tf().Position() : pos;
    if (auto* text = Crt::DstGoChild<engine::Text3D>(tpl, Tf(at), time, "0", "", &A::GC().GetTransform()))
        text->SetText("+" + std::to_string(dScore));
}
