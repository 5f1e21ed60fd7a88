/*
 * Reads and writes whole text files through the platform file services, and each failure writes
 * one warning-log line through logProblem. Reading first checks that the path is a regular file,
 * then loads the bytes and decodes them. Saving encodes the text and hands it to saveBytes.
 */
#include "datafiles/FileText.h"

#include "services/Files.h"
#include "services/Log.h"
#include "services/TextCodec.h"

namespace {

bool failSave(std::string_view path, const std::string& reason) {
    logProblem("Nie mozna zapisac pliku : " + std::string(path) + " (" + reason + ")");
    return false;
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
    std::string reason;
    // The reason that saveBytes fills in goes into the log line beside the path.
    if (!svc::saveBytes(path, svc::encodeText(text), &reason)) return failSave(path, reason);
    return true;
}
