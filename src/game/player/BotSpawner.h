#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

#include <vector>

class Character;
class Bot;

// Creates the bots when the scene starts and keeps the list of all characters of the level:
// those in the scene at start (the player), then the bots in creation order.
class BotSpawner : public Singleton<BotSpawner> {
public:
    int n = 0; // bots to create
    std::vector<engine::Ref<Character>> characters;
    engine::Ref<Bot> botPf; // the template at kBotPath

    static constexpr const char* kBotPath = "Main/Bot";

    void Awake() override;

    void CreateBots(int n);
    // A bot at pos with the Euler angles rot (degrees), under the spawner.
    void Create(const engine::Vector3& pos, const engine::Vector3& rot);
};
