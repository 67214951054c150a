/*
 * Loads the bot template, lists the characters already in the scene, then adds n bots to the same
 * list. Create depends on Awake having loaded the template.
 */
#include "game/player/BotSpawner.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Templates.h"
#include "game/player/Bot.h"
#include "game/player/Character.h"
#include "toolkit/A.h"
#include "toolkit/Q.h"

void BotSpawner::Awake() {
    botPf = engine::Templates::Load<Bot>(kBotPath);
    // Gathered before any bot is created here, so that none of them is listed twice.
    for (Character* c : A::FOsOT<Character>()) characters.emplace_back(c);
    CreateBots(n);
}

void BotSpawner::CreateBots(int count) {
    for (int i = 0; i < count; ++i) Create(engine::Vector3::Zero(), engine::Vector3::Zero());
}

void BotSpawner::Create(const engine::Vector3& pos, const engine::Vector3& rot) {
    if (!botPf) return; // the missing template was reported when it was loaded
    if (Bot* bot = engine::Instantiate(botPf.Get(), pos, Q::Euler(rot), &GetTransform()))
        characters.emplace_back(bot);
}
