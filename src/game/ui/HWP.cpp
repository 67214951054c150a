/*
 * Registers a marker with the scene's manager at start-up and later shows or hides it through that
 * manager, which holds the same shared info.
 */
#include "game/ui/HWP.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/ui/HWPManager.h"

// Copies the info itself, since a shared pointer would make both objects hide and pulse together.
HWP::HWP(const HWP& other) : MB(other), info(std::make_shared<HWPInfo>(*other.info)) {
    // A target that was the original's own object becomes the copy's at start-up.
    if (info->m_Target.Get() == &other.GetSceneObject().GetTransform()) info->m_Target = nullptr;
    info->character = nullptr;
}

void HWP::Start() {
    HWPManager* manager = HWPManager::instance();
    if (!manager) {
        engine::Log::Error("Need have a Hud Manager in scene");
        return;
    }
    // The manager drops entries without a target when it draws, so one is filled in before
    // registering.
    if (!info->m_Target) info->m_Target = &tf();
    if (info->ShowDynamically) info->Hide = true;
    manager->CreateHud(info);
}

void HWP::Show() {
    HWPManager* manager = HWPManager::instance();
    if (!manager) {
        engine::Log::Warning("the instance of HWPManager in scene wasn't found.");
        return;
    }
    manager->HideStateHud(info, false);
}

void HWP::Hide() {
    HWPManager* manager = HWPManager::instance();
    if (!manager) {
        engine::Log::Warning("the instance of HWPManager in scene wasn't found.");
        return;
    }
    manager->HideStateHud(info, true);
}
