#pragma once
// Text tables: the display strings of a screen, one per line of a file under
// txt/, picked by line number counted from 1.
// Ownership: TTxtFile is a plain value; screens keep theirs for the whole run.
#include <string>
#include <string_view>
#include <vector>

struct TTxtFile {
    std::vector<std::string> txt;  // one element per line, in file order

    int lines() const { return static_cast<int>(txt.size()); }
};

// The file's lines. A missing or unreadable file gives a table of no lines
// and a debug-log line.
TTxtFile loadTxtFile(std::string_view path);

// The lines of text: cut at every line feed (a carriage return before it
// stays), empty lines kept; a final line feed adds no empty line.
TTxtFile txtFileFromText(std::string_view text);

// Line n counted from 1; "(BEYOND TEXT ARRAY LENGTH!)" for any other n.
std::string txtLine(const TTxtFile& table, int n);
