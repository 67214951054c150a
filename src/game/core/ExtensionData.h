#pragma once

#include "game/core/Data.h"

#include <typeinfo>

// Reads and writes the stored values in the preference store, under their Data names and in the
// form their default's type decides: booleans as the integers 1 and 0 (only 1 reads as true),
// integers, floats and texts as themselves, vectors and colours as their texts. No cache: every
// read and write goes to the store.
namespace ExtensionData {

// Writes value under key. A key without a default does nothing; a value of another type than
// the default's throws std::bad_cast before anything is written.
void Set(Data key, const DataValue& value);

// The stored value, or the default when nothing is stored. Throws std::bad_cast when T is not
// the key's type, std::invalid_argument when a stored vector or colour text does not parse.
DataValue GetValue(Data key);

template <class T> T Get(Data key) {
    DataValue v = GetValue(key);
    if (T* typed = std::get_if<T>(&v)) return *typed;
    throw std::bad_cast();
}

} // namespace ExtensionData
