#include "player/CheckedFile.h"

#include <optional>

#include "datafiles/FileText.h"
#include "datafiles/TextUtils.h"
#include "services/Files.h"
#include "services/TextCodec.h"

namespace {

bool startsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

// Control characters never stand in a file the game wrote.
bool hasControlCharacters(std::string_view text) {
    for (char c : text) {
        auto code = static_cast<unsigned char>(c);
        if ((code < 32 && c != '\t' && c != '\r' && c != '\n') || code == 127) return true;
    }
    return false;
}

// UTF-16 with a broken surrogate pair (a lone half). little says the order.
bool hasBrokenSurrogates(std::string_view bytes, bool little) {
    bool expectLow = false;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        unsigned unit = little ? (a | (b << 8)) : ((a << 8) | b);
        bool high = unit >= 0xD800 && unit <= 0xDBFF, low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (expectLow != low) return true;
        expectLow = high;
    }
    return expectLow;
}

// The encoding layer: what the byte-order mark promises is kept.
bool badEncoding(std::string_view bytes) {
    bool little = startsWith(bytes, "\xFF\xFE"), big = startsWith(bytes, "\xFE\xFF");
    if (little || big) return bytes.size() % 2 != 0 || hasBrokenSurrogates(bytes, little);
    if (startsWith(bytes, "\xEF\xBB\xBF")) return !isValidUtf8(bytes.substr(3));
    return false;  // without a mark every byte is a Latin-1 character
}

}  // namespace

bool isDamagedFile(std::string_view bytes, std::string_view group) {
    if (bytes.empty() || badEncoding(bytes)) return true;
    std::string text = svc::decodeText(bytes);
    if (hasControlCharacters(text)) return true;
    // Every file ends with the closing brace of its last group, so a file
    // cut short (anywhere but right after a whole group) ends elsewhere.
    std::string_view body = trimBlanks(text);
    if (body.empty() || body.back() != '}') return true;
    TRCMFile file;
    file.loadFromText(text);
    return !file.checkGroups() || !file._grupa.getGroup(group);
}

std::string damagedFileMessage(std::string_view path) {
    return "The file " + std::string(path) +
           " was damaged. What could be read from it is kept; the damaged file " + "is saved as " +
           std::string(path) + ".damaged.";
}

TRCMFile openCheckedRCMFile(std::string_view path, std::string_view group,
                            std::vector<std::string>& problems) {
    std::optional<std::string> bytes = svc::loadBytes(path);
    if (!bytes || !isDamagedFile(*bytes, group)) return openRCMFile(path);
    std::string copy = std::string(path) + ".damaged";
    if (!svc::saveBytes(copy, *bytes)) logProblem("Nie mozna zapisac pliku : " + copy);
    logProblem("Uszkodzony plik : " + std::string(path));
    problems.push_back(damagedFileMessage(path));
    // Whatever still parses is kept, even past unbalanced braces: a file cut
    // short lacks only its last closing braces and keeps its first keys.
    TRCMFile file;
    file._path = path;
    file._realPath = svc::realPath(path);
    file._txt = svc::decodeText(*bytes);
    file._grupa = TRCMFile::readAll(file._txt, "MAINGROUP");
    return file;
}
