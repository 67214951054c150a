#pragma once

#include "engine/core/Log.h"

#include <exception>
#include <string_view>

namespace engine {

// Runs fn and logs whatever it throws, so that one failing callback never stops the frame.
// `unknown` is the message for something thrown that is not a std::exception.
template <class Fn> void Guarded(Fn&& fn, std::string_view unknown = "unknown exception in a callback") {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(unknown);
    }
}

} // namespace engine
