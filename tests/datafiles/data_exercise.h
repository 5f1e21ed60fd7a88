#pragma once
// One pass of every data-file operation over arbitrary bytes, shared by the
// fuzz target and the regression tests. Returns "" when every property held,
// otherwise a description of the first one that did not.
#include <string>
#include <string_view>

std::string exerciseDataFiles(std::string_view bytes);
