#pragma once

#include "engine/core/Time.h"

#include <string>

// A value with the game time at which it was set.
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
    // Delayed, last-call-wins set of obj's VarTime<T> field `name`: value is written time
    // seconds after the last of overlapping requests. It runs on the game controller, so it is
    // defined in the game layer: include "game/core/VarTime.h" to call it.
    template <class O> static void Set(O& obj, const std::string& name, T value, float time);
};
