/*
 * Splits a text file into display lines numbered from 1. loadTxtFile reads the file through
 * readTextFile and treats an unreadable file as empty text.
 */
#include "datafiles/TxtFile.h"

#include "datafiles/FileText.h"

TTxtFile loadTxtFile(std::string_view path) {
    return txtFileFromText(readTextFile(path).value_or(""));
}

TTxtFile txtFileFromText(std::string_view text) {
    TTxtFile table;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n', start)) {
        table.txt.emplace_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    // Only text after the last line feed adds a line, so "a\n\nb\n" gives "a", "" and "b".
    if (start < text.size()) table.txt.emplace_back(text.substr(start));
    return table;
}

std::string txtLine(const TTxtFile& table, int n) {
    if (n < 1 || n > table.lines()) return "(BEYOND TEXT ARRAY LENGTH!)";
    return table.txt[static_cast<std::size_t>(n - 1)];
}
