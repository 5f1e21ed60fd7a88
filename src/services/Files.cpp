#include "services/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "services/TextCodec.h"

namespace fs = std::filesystem;

namespace svc {

namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The entry of folder whose name equals name without regard to case; the
// alphabetically first one when several differ only in case, so the choice
// does not depend on the listing order. "" when there is none.
std::string findIgnoringCase(const std::string& folder, std::string_view name) {
    std::error_code ec;
    std::string best;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (sameIgnoringAsciiCase(entry, name) && (best.empty() || entry < best)) best = entry;
    }
    return best;
}

// Writes every byte, retrying short writes and interruptions.
bool writeFully(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Makes a rename inside the folder durable.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string errnoText() {
    return std::generic_category().message(errno);
}

// The temporary file beside target, opened for writing; -1 on failure. One
// fixed name per target: a file left by a writer that died is simply
// written over by the next save.
int openTemporaryBeside(const std::string& target, std::string& temporary) {
    temporary = target + ".saving";
    return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

}  // namespace

std::string resolvePath(std::string_view path) {
    std::string resolved;
    bool lookingUp = true;  // stops at the first component that cannot be found
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        std::string_view name = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        std::string component(name);
        bool plainName = !name.empty() && name != "." && name != "..";
        if (lookingUp && plainName && !exists(resolved + component)) {
            component = findIgnoringCase(resolved, name);
            if (component.empty()) {
                component = name;
                lookingUp = false;
            }
        }
        resolved += component;
        if (slash == std::string_view::npos) break;
        resolved += '/';
        start = slash + 1;
    }
    return resolved;
}

int fileType(std::string_view path) {
    if (path.empty()) return FILE_NONE;
    std::error_code ec;
    fs::file_status status = fs::status(resolvePath(path), ec);
    if (fs::is_regular_file(status)) return FILE_REGULAR;
    if (fs::is_directory(status)) return FILE_FOLDER;
    return FILE_NONE;
}

bool createDir(std::string_view path, bool recurse) {
    if (path.empty()) return false;
    std::string resolved = resolvePath(path);
    std::error_code ec;
    if (recurse) {
        // Every missing folder on the way, parents first.
        for (std::size_t slash = resolved.find('/', 1); slash != std::string::npos;
             slash = resolved.find('/', slash + 1)) {
            ::mkdir(resolved.substr(0, slash).c_str(), 0755);
        }
    }
    ::mkdir(resolved.c_str(), 0755);
    return fs::is_directory(resolved, ec);
}

bool removeFile(std::string_view path) {
    if (path.empty()) return false;
    std::string resolved = resolvePath(path);
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(resolved, ec))) return false;
    fs::remove(resolved, ec);
    return !exists(resolved);
}

bool removeEmptyDir(std::string_view path) {
    if (path.empty()) return false;
    std::string resolved = resolvePath(path);
    ::rmdir(resolved.c_str());
    return !exists(resolved);
}

std::string currentDir() {
    std::error_code ec;
    std::string dir = fs::current_path(ec).generic_string();
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool changeDir(std::string_view path) {
    std::error_code ec;
    fs::current_path(resolvePath(path), ec);
    return !ec;
}

std::string realPath(std::string_view path) {
    // Lexical on purpose: "." and ".." are folded but links are kept, so the
    // result reads like the path the game asked for.
    std::error_code ec;
    fs::path absolute = fs::absolute(fs::path(resolvePath(path)), ec);
    std::string real = absolute.lexically_normal().generic_string();
    if (real.size() > 1 && real.back() == '/') real.pop_back();
    return real;
}

std::string extractDir(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::optional<std::vector<TFolderEntry>> listFolder(std::string_view path) {
    std::error_code ec;
    fs::directory_iterator it(resolvePath(path), ec);
    if (ec) return std::nullopt;
    std::vector<TFolderEntry> entries;
    for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        TFolderEntry entry;
        entry.name = it->path().filename().string();
        // Links count as what they point at.
        if (it->is_directory(kindError))
            entry.kind = FILE_FOLDER;
        else if (it->is_regular_file(kindError))
            entry.kind = FILE_REGULAR;
        entries.push_back(entry);
    }
    if (ec) return std::nullopt;
    return entries;
}

std::optional<std::string> loadBytes(std::string_view path) {
    std::string resolved = resolvePath(path);
    std::error_code ec;
    if (!fs::is_regular_file(resolved, ec)) return std::nullopt;
    std::ifstream in(resolved, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in pieces up to one byte past the limit: the size on disk may
    // change while reading, so only what was read counts.
    std::string bytes;
    char piece[65536];
    while (in && bytes.size() <= MOST_FILE_BYTES) {
        in.read(piece, sizeof piece);
        bytes.append(piece, std::size_t(in.gcount()));
    }
    if (in.bad() || bytes.size() > MOST_FILE_BYTES) return std::nullopt;
    return bytes;
}

bool saveBytes(std::string_view path, std::string_view bytes, std::string* errorText) {
    auto fail = [&](std::string reason) {
        if (errorText) *errorText = std::move(reason);
        return false;
    };
    if (path.empty()) return fail("empty path");
    std::string target = resolvePath(path);
    std::string temporary;
    int fd = openTemporaryBeside(target, temporary);
    if (fd < 0) return fail(errnoText());
    bool written = writeFully(fd, bytes) && ::fsync(fd) == 0;
    std::string reason = written ? "" : errnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        reason = errnoText();
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        written = false;
        reason = errnoText();
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(reason);
    }
    syncFolder(extractDir(target));
    return true;
}

std::string loadText(std::string_view path) {
    return decodeText(loadBytes(path).value_or(""));
}

bool saveText(std::string_view text, std::string_view path) {
    return saveBytes(path, encodeText(text));
}

}  // namespace svc
