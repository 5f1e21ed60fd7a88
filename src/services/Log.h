#pragma once
// The game's two logs.
//   warningLog: what a player may need to know (a file that could not be
//     read or written, no sound device, no window): always on standard
//     error, flushed at once.
//   debugLog: the trace of what the game does (navigation, states, dumps of
//     data files): written only when asked for with openDebugLog (the
//     --debug-log option or BRODLIN_DEBUG_LOG), buffered, and flushed when
//     it closes, when the program ends and by flushDebugLog.
// Warnings are copied into an open debug log too, so it tells the whole
// story.
#include <string>
#include <string_view>

namespace svc {

void debugLog(std::string_view text);
void warningLog(std::string_view text);

// Opens the debug log: a file (made anew) or "-" for standard output. False,
// with a warning, when the file cannot be opened; the debug log stays off.
bool openDebugLog(const std::string& path);
void closeDebugLog();
bool debugLogOpen();
void flushDebugLog();

}  // namespace svc
