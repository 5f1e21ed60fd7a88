/*
 * Writes arbitrary bytes to a scratch file and reads them both as raw text and as a line table,
 * returning the first failed property or "" when all hold. An unreadable file must give no lines.
 * Otherwise the lines must hold no line feed and must rejoin to the text less one final feed, and
 * out-of-range numbers must give the marker.
 */
#include "txt_exercise.h"

#include "datafiles/FileText.h"
#include "datafiles/TxtFile.h"
#include "fuzz/ScratchFile.h"

std::string exerciseTxtFile(std::string_view bytes) {
    std::string path = fuzztest::scratchFile(std::string(bytes), ".txt");
    std::optional<std::string> text = readTextFile(path);
    TTxtFile table = loadTxtFile(path);
    if (!text) return table.lines() == 0 ? "" : "an unreadable file gave lines";
    // The lines put back together are the text, less one final line feed.
    std::string joined;
    for (int n = 1; n <= table.lines(); ++n) {
        std::string line = txtLine(table, n);
        if (line.find('\n') != std::string::npos) return "a line holds a line feed";
        joined += line;
        if (n < table.lines()) joined += '\n';
    }
    std::string expected = *text;
    // Only one final feed is dropped, so "\n\n\n" must rejoin as "\n\n" from its three empty
    // lines.
    if (!expected.empty() && expected.back() == '\n') expected.pop_back();
    if (joined != expected) return "the lines are not the text";
    for (int n : {0, -1, table.lines() + 1})
        if (txtLine(table, n) != "(BEYOND TEXT ARRAY LENGTH!)") return "a line beyond the table";
    return "";
}
