#pragma once

#include "engine/core/Time.h"

// A value with the game time at which it was set. The delayed, last-call-wins set of a field
// holding one is GameController::VarTimeSet (it needs the game's controller).
template <class T> struct VarTime {
    T value{};
    float time = 0;

    VarTime() = default;
    VarTime(T value, float time) { Set(std::move(value), time); }

    // Stamped with the current game time.
    void Set(T v) { Set(std::move(v), float(engine::Time::Now())); }
    void Set(T v, float t) {
        value = std::move(v);
        time = t;
    }
};
