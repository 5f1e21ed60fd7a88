#pragma once
// Arbitrary bytes as an input script. Shared by the fuzz target and its
// replay test; "" when every property held.
#include <string>
#include <string_view>

std::string exerciseInputScript(std::string_view bytes);
