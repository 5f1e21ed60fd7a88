#pragma once
// Arbitrary bytes as a profile file: the player's standing, the quest level,
// the wild cards, the tutorial and the cup restored from it, then saved.
// Shared by the fuzz target and its replay test; "" when every property held.
#include <string>
#include <string_view>

std::string exerciseProfileFile(std::string_view bytes);
