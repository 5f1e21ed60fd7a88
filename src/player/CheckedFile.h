#pragma once
// Reading the player's own files (settings, profile list, profiles), which
// the game wrote itself, so anything unexpected means the file was damaged
// (a crash of another program, a full disk, a hand edit). A damaged file
// gives what can still be read; its original bytes are kept beside it as
// <file>.damaged before anything overwrites it, and a message for the
// player names it.
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/RCMFile.h"

// True when the bytes cannot be a whole file of ours with the top group
// named group: empty; control characters other than tab, CR and LF; a
// UTF-8 mark followed by invalid UTF-8; UTF-16 of odd length or with a
// broken surrogate pair; braces that do not balance; text not ending with
// the "}" of a group; or no group of that name.
bool isDamagedFile(std::string_view bytes, std::string_view group);

// The file at path read as a grouped data file. When it exists but is
// damaged (isDamagedFile), its bytes are copied to path + ".damaged" and a
// message naming it is appended to problems. A missing file gives an empty
// file object and no problem.
TRCMFile openCheckedRCMFile(std::string_view path, std::string_view group,
                            std::vector<std::string>& problems);

// The message shown for a damaged file.
std::string damagedFileMessage(std::string_view path);
