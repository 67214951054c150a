#pragma once

#include <string_view>

namespace engine::service_log {

// Where the local platform kits (analytics, social, vibration) write their lines.
void Info(std::string_view text);
void Warning(std::string_view text);

} // namespace engine::service_log
