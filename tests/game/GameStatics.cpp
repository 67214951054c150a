/*
 * Puts the game's static state back to fixed starting values by plain assignment, and hands that
 * reset to the test support through a constant in the unnamed namespace, so that what one test
 * leaves in these fields does not reach the next.
 */
#include "game/camera/CameraController.h"
#include "game/core/ABTestManager.h"
#include "game/core/ExceptionHandler.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"
#include "game/ui/FlexibleUI.h"
#include "support/TestEnvironment.h"

#include "game/GameStatics.h"

void ResetGameStatics() {
    GameController::State = GameState::Starting;
    GameController::Score = 0;
    GameController::GameTime = 0;
    GameController::Level = 1;
    GameController::Diamond = 0;
    GameController::Coin = 0;
    GameController::Kills = 0;
    GameController::Life = 1;
    GameController::PlayerSkinIdx = 0;
    GameController::PlayerName.clear();
    GameController::IsVibration = true;
    ABTestManager::Instance = nullptr;
    GameSettings::ForgetFieldRows();
    CameraController::IsZoom = false;
    FlexibleUI::isEditor = false;
    ExceptionHandler::isEditor = false;
}

namespace {
// Exists for the call that initialises it; no test needs to name it.
const bool registered = support::BeforeEachTest(&ResetGameStatics);
} // namespace
