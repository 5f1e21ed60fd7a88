/*
 * Puts decoded text through the grouped data-file reader and writer, the text helpers and the
 * text-table loader. It checks the properties each must keep and returns the first broken one as a
 * message, or "" when all hold. exerciseDataFiles runs checkTree first and runs checkTextUtilities
 * only if that passed. Last, it reads the trimmed first line as a single entry. Calls whose
 * results are thrown away only need to return without crashing or hanging.
 */
#include "data_exercise.h"

#include <vector>

#include "datafiles/FatalError.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "services/TextCodec.h"

namespace {

bool hasAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

// A tree whose written text reads back as the same tree: names and values
// hold nothing that the format cannot carry (quotes, braces, "=", line ends
// in values, blanks at the end of a line), and every group below the root
// has a name.
bool writable(const TRCMGroup& group, bool isRoot) {
    // The root is exempt, so its name never blocks the save-stability check.
    if (!isRoot && (group._id.empty() || group._id != trimBlanks(group._id) || hasAny(group._id, "\"="))) {
        return false;
    }
    for (const auto& entry : group._listaWpisow) {
        if (entry->_id != trimBlanks(entry->_id) || hasAny(entry->_id, "\"")) return false;
        for (const std::string& value : entry->_value) {
            if (hasAny(value, "\"{}=\r\n")) return false;
        }
        bool blankAtLineEnd = entry->_type == RCM_NUMBER && !entry->_value.empty() &&
                              !entry->_value.back().empty() &&
                              static_cast<unsigned char>(entry->_value.back().back()) <= 32;
        if (blankAtLineEnd) return false;
    }
    for (const auto& sub : group._listaGrup) {
        if (!writable(*sub, false)) return false;
    }
    return true;
}

std::string checkTree(const std::string& text) {
    TRCMFile file;
    file.loadFromText(text);
    std::string written = file.saveTxt();
    TRCMFile again;
    again.loadFromText(written);
    // The text from one save is loaded and saved again. The two texts must match, but only for
    // trees the format can carry.
    if (writable(file._grupa, true) && again.saveTxt() != written) return "saving is not stable";

    // Along the first sub-group of every level, the first entry is found by
    // its key path (names with ":" would cut the path elsewhere).
    std::string path;
    const TRCMGroup* group = &file._grupa;
    // The depth limit of 64 bounds the walk on deeply nested input. Names collect as "g::h::", so
    // entry k of the group at depth 2 is looked up as "g::h::k".
    for (int depth = 0; group && depth < 64; ++depth) {
        if (group->_id.find(':') != std::string::npos) break;
        if (depth > 0) path += group->_id + "::";
        if (!group->_listaWpisow.empty()) {
            const TRCMEntry& entry = *group->_listaWpisow[0];
            if (!entry._id.empty() && entry._id.find(':') == std::string::npos &&
                file.getString(path + entry._id, 0) != entry._value[0]) {
                return "the first entry is not found by its key path";
            }
        }
        group = group->_listaGrup.empty() ? nullptr : group->_listaGrup[0].get();
    }
    // Lookups of an absent key and writes under the same path, followed by a save; none of them
    // may fail.
    file.getString(path + "x", 0);
    file.getFloat(path + "x", 3, 0);
    file.setString(path + "new", text.substr(0, 16), 2);
    file.setFloat(path + "num", textToFloat(text), 1);
    file.saveTxt();
    return "";
}

std::string checkTextUtilities(const std::string& text) {
    if (!sameTextNoCase(text, upperText(text))) return "upper case does not match its own text";
    // The separator is 0 to 2 leading characters. A 7-byte text gives a 1-character separator.
    std::string separator = text.substr(0, text.size() % 3);
    splitTokens(text, separator);
    splitTokens(text, " ", "[", "]");
    splitTokens(text, "|", "'", "'");
    nonBlank(splitTokens(text, ","));
    stripQuotes(text);
    isDigits(text);
    textToFloat(text);
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = charLengthAt(text, pos);
        // A length of zero would stop the walk from advancing, and a length past the end would
        // read out of the text. Either one fails the check.
        if (length == 0 || pos + length > text.size()) return "character length out of the text";
        pos += length;
    }
    std::string_view inner = dropChars(text, 2, 1);
    if (inner.size() > text.size()) return "dropChars grew the text";

    int fatal = 0;
    // Malformed marks may raise fatal errors. This handler counts them instead of letting the
    // default handler end the run.
    TFatalHandlerScope scope([&](const std::string&) { ++fatal; });
    for (int quoteMode : {0, 1}) {
        extractMarked(text, '[', ']', quoteMode);
        removeMarked(text, '{', '}', quoteMode);
    }

    TTxtFile table = txtFileFromText(text);
    std::string joined;
    for (const std::string& line : table.txt) joined += line + "\n";
    // The table's lines rejoined with "\n" must give back the text, with at most one extra line
    // end.
    if (joined != text && joined != text + "\n") return "text table lines do not join to the text";
    txtLine(table, static_cast<int>(text.size() % 5));
    return "";
}

}  // namespace

std::string exerciseDataFiles(std::string_view bytes) {
    std::string text = svc::decodeText(bytes);
    std::string failure = checkTree(text);
    if (failure.empty()) failure = checkTextUtilities(text);
    if (failure.empty()) TRCMFile::readEntry(trimBlanks(text.substr(0, text.find('\n'))));
    return failure;
}
