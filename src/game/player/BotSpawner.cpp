#include "game/player/BotSpawner.h"

#include "engine/core/SceneManager.h"
#include "game/player/Character.h"

void BotSpawner::Awake() {
    for (Character* c : engine::SceneManager::FindAllOfType<Character>()) characters.emplace_back(c);
}
