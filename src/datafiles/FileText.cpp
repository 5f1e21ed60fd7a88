#include "datafiles/FileText.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "services/Files.h"
#include "services/Log.h"
#include "services/TextCodec.h"

namespace {

bool failSave(std::string_view path, const std::string& reason) {
    logProblem("Nie mozna zapisac pliku : " + std::string(path) + " (" + reason + ")");
    return false;
}

std::string errnoText() {
    return std::generic_category().message(errno);
}

// Writes all bytes and flushes them; the reason of a failure in reason.
bool writeAll(const std::string& path, const std::string& bytes, std::string& reason) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        reason = errnoText();
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written = std::fflush(file) == 0 && written;
    if (!written) reason = errnoText();
    if (std::fclose(file) != 0 && written) {
        reason = errnoText();
        written = false;
    }
    return written;
}

}  // namespace

void logProblem(std::string_view text) {
    svc::warningLog("Napotkano problem : " + std::string(text));
}

std::optional<std::string> readTextFile(std::string_view path) {
    if (svc::fileType(path) != svc::FILE_REGULAR) {
        logProblem("Nie znaleziono pliku : " + std::string(path));
        return std::nullopt;
    }
    std::optional<std::string> bytes = svc::loadBytes(path);
    if (!bytes) {
        logProblem("Nie mozna odczytac pliku : " + std::string(path));
        return std::nullopt;
    }
    return svc::decodeText(*bytes);
}

bool writeTextFileAtomic(std::string_view path, std::string_view text) {
    if (path.empty()) return failSave(path, "empty path");
    std::string target = svc::resolvePath(path);
    std::string temporary = target + ".saving";
    std::string reason;
    if (!writeAll(temporary, svc::encodeText(text), reason)) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return failSave(path, reason);
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return failSave(path, error.message());
    }
    return true;
}
