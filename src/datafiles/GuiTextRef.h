#pragma once
// The text reference of GUI text objects: "[" path "|" n "]" stands for line
// n of the table at path. The table is loaded anew for every reference.
// Ownership: nothing is kept; the result is a new string for the caller.
#include <string>
#include <string_view>

// The line the reference names. The first and last characters are dropped
// whatever they are; a missing or non-numeric number reads as line 0 and so
// gives the out-of-range text.
std::string txtReference(std::string_view reference);
