#pragma once
// Arbitrary bytes as a text table file (read with its byte-order-mark rules
// and cut into lines). Shared by the fuzz target and its replay test; ""
// when every property held.
#include <string>
#include <string_view>

std::string exerciseTxtFile(std::string_view bytes);
