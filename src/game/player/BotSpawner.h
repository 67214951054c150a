#pragma once

#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

#include <vector>

class Character;

// Keeps the list of all characters of the level (the player first, then the bots) and will
// create the bots. For now it only collects the characters found in the scene at creation.
class BotSpawner : public Singleton<BotSpawner> {
public:
    int n = 0; // bots to create
    std::vector<engine::Ref<Character>> characters;

    void Awake() override;
};
