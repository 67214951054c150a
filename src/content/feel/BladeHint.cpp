/*
 * Keeps the blade label and the kill hint in step with the run, touching each only when what it
 * shows has to change.
 */
#include "content/feel/BladeHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/forging/Sword.h"
#include "game/player/Player.h"

#include <string>

namespace content {

bool BladeHint::Shows(int level, int kills, float since) {
    return level <= kTeachLevels && kills > 0 && since < kHintTime;
}

void BladeHint::Start() {
    player_ = engine::Ref<Player>(A::Player());
}

void BladeHint::Update() {
    const Player* p = player_.Get();
    const int blades = p && p->grabbingSword ? static_cast<int>(p->grabbingSword->Blades.size()) : 0;
    // blades_ starts at -1, so the first frame with a label writes it even when no sword is held,
    // which empties it.
    if (blades != blades_ && count) {
        blades_ = blades;
        count->text = blades > 0 ? "BLADES " + std::to_string(blades) : std::string();
    }
    // The clock stands still outside play, so the hint gets its full 4 seconds of playing time.
    if (GameController::Kills > 0 && A::IsPlaying()) since_ += engine::Time::DeltaTime();
    if (hint) {
        const bool show = Shows(GameController::Level, GameController::Kills, since_);
        if (hint->IsActiveSelf() != show) hint->SetActive(show);
    }
}

} // namespace content
