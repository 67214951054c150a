#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace content {

// Names why the run ended on a game-over or new-best screen: the countdown ran out, or the
// sword lost its last blade. The label is filled each time the screen shows.
class FailReason : public engine::Behaviour {
public:
    enum class Why { SwordBroken, TimeUp };

    engine::Ref<engine::Text> title;  // "SWORD BROKEN" / "TIME'S UP"
    engine::Ref<engine::Text> detail; // what to do about it

    // Why the run that just ended ended: the countdown had reached the level's time, or else
    // (the only other way to fail) the sword broke.
    static Why Current();
    static const char* Title(Why why);
    static const char* Detail(Why why);

    void OnEnable() override;
};

} // namespace content
