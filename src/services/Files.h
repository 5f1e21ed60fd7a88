#pragma once
// File and folder services. Paths are relative to the current folder, use
// "/" and are matched without regard to letter case: every component is
// looked up in its folder's listing when the exact name does not exist.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

enum FileKind { FILE_NONE = 0, FILE_REGULAR = 1, FILE_FOLDER = 2 };

// The path as it exists on disk (case resolved component by component).
// When some component does not exist, the rest is appended as given, so the
// result is still usable for creating a file.
std::string resolvePath(std::string_view path);

int fileType(std::string_view path);
// Folders are made with mode 0755 (less what the umask takes away): the
// game's folders are writable only by the account that runs it.
bool createDir(std::string_view path, bool recurse);
// Removes a file (not a folder); true when nothing is left at the path.
bool removeFile(std::string_view path);
// Removes a folder only when it is empty; true when nothing is left there.
bool removeEmptyDir(std::string_view path);
std::string currentDir();
bool changeDir(std::string_view path);
std::string realPath(std::string_view path);
std::string extractDir(std::string_view path);
// One entry of a folder's listing.
struct TFolderEntry {
    std::string name;
    int kind = FILE_NONE;
};
// The entries of a folder (without "." and ".."), in no set order;
// nullopt when the folder cannot be read.
std::optional<std::vector<TFolderEntry>> listFolder(std::string_view path);

// The largest file the game reads whole: far above its largest content
// file, and a bound on what a damaged or hostile file can make it allocate.
constexpr std::size_t MOST_FILE_BYTES = std::size_t(256) << 20;

// Whole-file access in bytes; nullopt when the file cannot be read or holds
// more than MOST_FILE_BYTES.
std::optional<std::string> loadBytes(std::string_view path);
// Writes the file whole or not at all: the bytes go to a temporary file in
// the same folder, are flushed to the disk and renamed over the target, and
// the folder is synced. On failure the old file stays as it was, errorText
// (when given) says why, and the result is false.
bool saveBytes(std::string_view path, std::string_view bytes, std::string* errorText = nullptr);

// Whole-file text with the byte-order-mark rules (see TextCodec.h).
// loadText gives "" for a missing file; saveText writes like saveBytes and
// returns false on failure.
std::string loadText(std::string_view path);
bool saveText(std::string_view text, std::string_view path);

}  // namespace svc
