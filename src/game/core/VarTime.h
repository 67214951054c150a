#pragma once

#include "game/core/A.h"
#include "game/core/GameController.h"
#include "toolkit/VarTime.h"

// The delayed set of VarTime, through the game controller's VarTimeSet.
template <class T>
template <class O>
void VarTime<T>::Set(O& obj, const std::string& name, T value, float time) {
    A::GC().VarTimeSet(obj, name, std::move(value), time);
}
