/*
 * Tests the line table built from text files. It covers how text is cut into lines, lookups
 * counted from one, loading files in each byte-order-marked encoding as UTF-8 lines, a missing
 * file, bracketed path|line references, and the popup texts. Out-of-range lookups give the BEYOND
 * marker rather than failing. The last test runs awkward byte strings and stored fuzz findings
 * through exerciseTxtFile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "datafiles/GuiTextRef.h"
#include "datafiles/Teksty.h"
#include "datafiles/TxtFile.h"
#include "fuzz/FuzzReplay.h"
#include "temp_folder.h"
#include "txt_exercise.h"

namespace {

// The text a lookup returns for any line number outside the table.
const std::string BEYOND = "(BEYOND TEXT ARRAY LENGTH!)";

struct LinesCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST(TxtFile, CutsTextIntoLines) {
    // A final line feed ends the last line rather than starting an empty one, so "\n" is one empty
    // line. Carriage returns stay in the line text and are not line ends.
    const LinesCase cases[] = {
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
        {"one", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"x\r\ny\r\n", {"x\r", "y\r"}},
        {"  padded  \n", {"  padded  "}},
        {"\n\n\n", {"", "", ""}},
        {"zażółć\n", {"zażółć"}},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(txtFileFromText(c.text).txt, c.lines) << "text: " << c.text;
    }
}

TEST(TxtFile, LooksUpLinesCountedFromOne) {
    TTxtFile table = txtFileFromText("a\n\nb\n");
    ASSERT_EQ(table.lines(), 3);
    // Numbers count from 1: 0, negatives and anything past lines() give BEYOND, as does any lookup
    // in an empty table.
    const std::pair<int, std::string> cases[] = {
        {1, "a"}, {2, ""}, {3, "b"}, {4, BEYOND}, {0, BEYOND}, {-1, BEYOND}, {1000000, BEYOND},
    };
    for (const auto& [n, expected] : cases) EXPECT_EQ(txtLine(table, n), expected) << "line " << n;
    EXPECT_EQ(txtLine(TTxtFile{}, 1), BEYOND);
}

TEST(TxtFile, LoadsFilesWithEveryEncoding) {
    TempFolder folder;
    // "Ab" and a line feed, then "é", in each encoding the game reads.
    const std::pair<std::string, std::string> cases[] = {
        {"latin1.txt", "Ab\n\xE9"},
        {"utf8.txt",
         "\xEF\xBB\xBF"
         "Ab\n\xC3\xA9"},
        {"utf16le.txt", std::string("\xFF\xFE"
                                    "A\0b\0\n\0\xE9\0",
                                    10)},
        {"utf16be.txt", std::string("\xFE\xFF\0A\0b\0\n\0\xE9", 10)},
        {"utf16odd.txt", std::string("\xFF\xFE"
                                     "A\0b\0\n\0\xE9\0!",
                                     11)},
    };
    // Without a mark the bytes read as Latin-1. Every file must give the same two UTF-8 lines, so
    // the UTF-16 file's odd trailing byte leaves no trace.
    for (const auto& [name, bytes] : cases) {
        folder.write(name, bytes);
        TTxtFile table = loadTxtFile(folder.path(name));
        EXPECT_EQ(table.txt, (std::vector<std::string>{"Ab", "\xC3\xA9"})) << name;
    }
}

TEST(TxtFile, MissingFileGivesNoLines) {
    TempFolder folder;
    // Capturing stderr lets the test check that a missing file is reported by its path while still
    // giving an empty table.
    testing::internal::CaptureStderr();
    TTxtFile table = loadTxtFile(folder.path("nothing.txt"));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(table.lines(), 0);
    EXPECT_EQ(txtLine(table, 1), BEYOND);
    EXPECT_NE(log.find("Nie znaleziono pliku : " + folder.path("nothing.txt")), std::string::npos) << log;
}

TEST(TxtFile, ResolvesGuiReferences) {
    TempFolder folder;
    folder.write("menu.txt", "Start\nOptions\nQuit\n");
    std::string path = folder.path("menu.txt");
    // A reference loses its first and last character and the rest splits at '|' into path and
    // line. A non-number, zero, a missing line part or a line past the end each give BEYOND.
    const std::pair<std::string, std::string> cases[] = {
        {"[" + path + "|2]", "Options"}, {"[" + path + "|3]", "Quit"},
        {"(" + path + "|1)", "Start"},  // the outer characters are dropped whatever they are
        {"[" + path + "|x]", BEYOND},    {"[" + path + "|0]", BEYOND},
        {"[" + path + "]", BEYOND},      {"[" + path + "|9]", BEYOND},
    };
    for (const auto& [reference, expected] : cases) EXPECT_EQ(txtReference(reference), expected) << reference;
}

TEST(TxtFile, TekstySetupReadsPopupLines) {
    TempFolder folder;
    folder.write("txt/popup.txt", "Your name?\nDelete \n for ever?\n");
    // Teksty::setup reads txt/popup.txt from the current folder, so the test switches into the
    // temporary one. Lines one to three feed the three popup strings with their spaces kept.
    CurrentFolder inside(folder.root());
    Teksty::setup();
    EXPECT_EQ(popupNameText, "Your name?");
    EXPECT_EQ(popupDeleteLead, "Delete ");
    EXPECT_EQ(popupDeleteText, " for ever?");
}

// Awkward files hold the table's properties: its lines put back together are
// the text, and lines beyond it give the marker. Then the fuzz findings.
TEST(TxtFile, AwkwardFilesAndFuzzFindingsKeepTheTablesProperties) {
    // Each entry probes one case: empty or feed-only files, mixed and lone carriage returns, a
    // mark with no text, UTF-16 cut in half, NUL bytes, and bytes invalid as UTF-8.
    const std::string awkward[] = {
        "",
        "\n",
        "\n\n\n",
        "no final feed",
        "cr\r\nlf\n\rlone\r",
        std::string("\xEF\xBB\xBF", 3),
        std::string("\xFF\xFE", 2),
        std::string("\xFF\xFE"
                    "a",
                    3),                        // UTF-16 cut in half
        std::string("\xFE\xFF\0a\0\n\0b", 8),  // big-endian mark
        std::string("\0\0\0", 3),
        std::string("\xE9t\xE9\n\xFF", 5),  // Latin-1
    };
    for (const std::string& bytes : awkward)
        EXPECT_EQ(exerciseTxtFile(bytes), "") << testing::PrintToString(bytes);
    // Every stored input in the fuzz fixture folder is replayed through the same checks.
    fuzztest::replayFolder(BRODLIN_FIXTURES_DIR "/fuzz/txt", exerciseTxtFile);
}

}  // namespace
