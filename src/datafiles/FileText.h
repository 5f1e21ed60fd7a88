#pragma once
// Whole-file text for data files and text tables: reading with the
// byte-order-mark rules, and saving that never destroys the previous file.
// Ownership: plain functions; results are owned by the caller.
#include <optional>
#include <string>
#include <string_view>

// Writes "Napotkano problem : " and the text as one debug-log line.
void logProblem(std::string_view text);

// The file's text as UTF-8. A missing file and a file that cannot be read
// each give their own log line and nullopt.
std::optional<std::string> readTextFile(std::string_view path);

// Writes the text (Latin-1, or UTF-16LE with its mark when a character is
// beyond Latin-1) to a temporary file in the target's folder and renames it
// over the target, so a failed save leaves the old file as it was. On failure
// one log line names the path and the reason, and the result is false.
bool writeTextFileAtomic(std::string_view path, std::string_view text);
