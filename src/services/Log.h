#pragma once
// The debug log: one line per call on standard output.
#include <string_view>

namespace svc {

void debugLog(std::string_view text);

}  // namespace svc
