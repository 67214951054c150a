/*
 * Passes each line unchanged to the engine log at the matching level.
 */
#include "engine/platform/ServiceLog.h"

#include "engine/core/Log.h"

namespace engine::service_log {

void Info(std::string_view text) {
    Log::Info(text);
}

void Warning(std::string_view text) {
    Log::Warning(text);
}

} // namespace engine::service_log
