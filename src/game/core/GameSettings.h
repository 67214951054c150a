#pragma once

#include "game/core/Singleton.h"

// The in-game tuning panel. For now it has no panel: the buttons' operations do nothing.
class GameSettings : public Singleton<GameSettings> {
public:
    virtual void Settings() {}
    virtual void Save() {}
    virtual void Done() {}
    virtual void Clear() {}
};
