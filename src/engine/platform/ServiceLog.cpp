#include "engine/platform/ServiceLog.h"

#include <cstdio>

namespace engine::service_log {

void Info(std::string_view text) {
    std::fprintf(stdout, "%.*s\n", int(text.size()), text.data());
}

void Warning(std::string_view text) {
    std::fprintf(stderr, "warning: %.*s\n", int(text.size()), text.data());
}

} // namespace engine::service_log
