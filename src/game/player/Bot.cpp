/*
 * Start-up goes straight to the inherited Init, with no further steps.
 */
#include "game/player/Bot.h"

void Bot::Start() {
    Init();
}
