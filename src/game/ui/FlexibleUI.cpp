/*
 * Leaves the styling itself to OnSkinUI, which derived classes override.
 */
#include "game/ui/FlexibleUI.h"

void FlexibleUI::Awake() {
    OnSkinUI();
}

void FlexibleUI::Update() {
    if (isEditor) OnSkinUI();
}
