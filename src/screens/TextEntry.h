#pragma once
// Typing into a short name field, as the name entry and the file dialog do:
// Enter confirms, Escape cancels, Backspace takes the last character away,
// and any other character that is not a control character and not refused
// is added while the field holds fewer than maxChars characters.
#include <cstddef>
#include <functional>
#include <string>

enum class TEntryKey { Edited, Ok, Cancel };

// What one character from the input queue does to `entry`.
TEntryKey typeIntoEntry(std::string& entry, int code, std::size_t maxChars,
                        const std::function<bool(int)>& refused);
