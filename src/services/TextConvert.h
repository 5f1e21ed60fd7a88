#pragma once
// The game's text-to-number rule: leading blanks skipped, one optional sign,
// then decimal digits up to the first other character; "%" introduces binary
// and "$" hexadecimal digits. Text without digits gives 0.
#include <string_view>

namespace svc {

int toInt(std::string_view text);

}  // namespace svc
