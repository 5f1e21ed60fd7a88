#pragma once
// File and folder services. Paths are relative to the current folder, use
// "/" and are matched without regard to letter case: every component is
// looked up in its folder's listing when the exact name does not exist.
#include <optional>
#include <string>
#include <string_view>

namespace svc {

enum FileKind { FILE_NONE = 0, FILE_REGULAR = 1, FILE_FOLDER = 2 };

// The path as it exists on disk (case resolved component by component).
// When some component does not exist, the rest is appended as given, so the
// result is still usable for creating a file.
std::string resolvePath(std::string_view path);

int fileType(std::string_view path);
bool createDir(std::string_view path, bool recurse);
std::string currentDir();
bool changeDir(std::string_view path);
std::string realPath(std::string_view path);
std::string extractDir(std::string_view path);

// Whole-file access in bytes; nullopt when the file cannot be read.
std::optional<std::string> loadBytes(std::string_view path);
bool saveBytes(std::string_view path, std::string_view bytes);

// Whole-file text with the byte-order-mark rules (see TextCodec.h).
// loadText gives "" for a missing file; saveText returns false on failure.
std::string loadText(std::string_view path);
bool saveText(std::string_view text, std::string_view path);

}  // namespace svc
