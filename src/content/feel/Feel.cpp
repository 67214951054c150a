#include "content/feel/Feel.h"

#include "content/feel/Feedback.h"
#include "content/feel/QuickRetry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/forging/ForgeTable.h"
#include "game/player/Player.h"

namespace content {

void Feel::Build(Player& player) {
    auto* feedback = engine::SceneObject::Create("Feedback")->AddComponent<Feedback>();
    feedback->player = engine::Ref<Player>(&player);
    feedback->forge = engine::Ref<ForgeTable>(engine::SceneManager::FindFirstOfType<ForgeTable>());
    engine::SceneObject::Create("QuickRetry")->AddComponent<QuickRetry>();
}

} // namespace content
