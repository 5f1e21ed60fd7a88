#include "services/Log.h"

#include <cstdio>

namespace svc {

void debugLog(std::string_view text) {
    // Flushed at once so the log survives a crash or a sudden exit.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace svc
