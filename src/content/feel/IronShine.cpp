/*
 * Animates the ingots of the iron lying in the level and mirrors the size of the player's stack in
 * a text. Gather scans the scene into a list of pieces and notes each one's parent; Update then
 * moves just the listed ones and lays an ingot flat once its piece has another parent.
 */
#include "content/feel/IronShine.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/player/Inventory.h"
#include "game/player/Iron.h"
#include "game/player/Player.h"

#include <cmath>
#include <string>

namespace content {

// Swings between 0.07 and 0.43 (0.25 plus or minus 0.18), so the ingot never dips below its root.
// Each unit of z shifts the phase by 0.7 radians.
float IronShine::Height(float t, float z) {
    return kLift + kBob * std::sin(kRate * t + 0.7f * z);
}

void IronShine::Gather() {
    // Update calls this twice in a run, so the list starts empty or a piece would be listed
    // double.
    pieces_.clear();
    if (!player) player = engine::Ref<Player>(A::Player()); // a scene search: here, not per frame
    for (Iron* iron : engine::SceneManager::FindAllOfType<Iron>()) {
        engine::Transform& root = iron->GetTransform();
        Piece p{engine::Ref<engine::Transform>(&root), {}, {}, root.Parent()};
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            engine::SceneObject& c = root.GetChild(i)->GetSceneObject();
            if (c.Name() == "Ingot") p.ingot = engine::Ref<engine::Transform>(&c.GetTransform());
            if (c.Name() == "Glow") p.glow = engine::Ref<engine::SceneObject>(&c);
        }
        // A piece without an "Ingot" child has nothing to move and is left out; a missing "Glow"
        // is allowed.
        if (p.ingot) pieces_.push_back(p);
    }
}

void IronShine::Update() {
    // The level lays its iron out as the game starts: look once then, and once more at play.
    if (!gathered_ || (!gatheredPlaying_ && A::IsPlaying())) {
        Gather();
        gathered_ = true;
        gatheredPlaying_ = A::IsPlaying();
    }
    const float t = engine::Time::Now();
    for (Piece& p : pieces_) {
        // A taken piece stays in the list with its ingot reference emptied, and is passed over
        // here.
        if (!p.ingot || !p.root) continue;
        if (p.root->Parent() != p.parent) {
            // Taken (or knocked loose): it sits flat on the stack from now on.
            p.ingot->SetLocalPosition(engine::Vector3::Zero());
            p.ingot->SetLocalEulerAngles(engine::Vector3::Zero());
            p.ingot = engine::Ref<engine::Transform>();
            if (p.glow) p.glow->SetActive(false);
            continue;
        }
        p.ingot->SetLocalPosition(engine::Vector3(0, Height(t, p.root->Position().z), 0));
        p.ingot->SetLocalEulerAngles(engine::Vector3(0, kTurn * t, 0));
    }
    const Player* pl = player.Get();
    const int n = pl && pl->Inventory ? static_cast<int>(pl->Inventory->Objects.size()) : 0;
    // shown_ starts at -1, so a stack of 0 is written too. It changes only along with the text, so
    // a count set late still gets its number.
    if (n != shown_ && count) {
        shown_ = n;
        count->text = "IRON " + std::to_string(n);
    }
}

} // namespace content
