#pragma once
// One pass over arbitrary bytes as a level file: read, prepared for play and
// written back. Shared by the fuzz target and its replay test; "" when every
// property held.
#include <string>
#include <string_view>

std::string exerciseLevelFile(std::string_view bytes);
