/*
 * Turns counts into events by comparing them with the previous reading. Read replaces that
 * reading, so a change is reported once, and two consumers need a watch each.
 */
#include "content/run/StackWatch.h"

#include "game/forging/ForgeTable.h"
#include "game/forging/Sword.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"

namespace content {

namespace {
int Stack(const Player& p) {
    return p.Inventory ? static_cast<int>(p.Inventory->Objects.size()) : 0;
}
int Blades(const Player& p) {
    return p.grabbingSword ? static_cast<int>(p.grabbingSword->Blades.size()) : 0;
}
} // namespace

void StackWatch::Reset(const Player& p) {
    stack_ = Stack(p);
    blades_ = Blades(p);
}

StackWatch::Change StackWatch::Read(const Player& p, const ForgeTable* forge) {
    Change c;
    c.stack = Stack(p);
    c.blades = Blades(p);
    c.picked = c.stack > stack_;
    // The forge takes pieces only while it works, and then the blades grow.
    const bool forging = forge && (forge->working || forge->Forged);
    // Iron that leaves while a sword is held does not count as a hit.
    c.hit = c.stack < stack_ && !forging && c.blades == 0;
    // Grabbing a sword, 0 to 4, gives 0; 4 to 3 gives -1.
    if (c.blades > 0 && blades_ > 0) c.bladeDelta = c.blades - blades_;
    stack_ = c.stack;
    blades_ = c.blades;
    return c;
}

} // namespace content
