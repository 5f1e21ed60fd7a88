#pragma once
// Grouped data files: every .dat, .lvl, profile and settings file is a tree
// of named groups holding named entries with one or more text values. A file
// is read whole, queried by key paths such as "settings::musicVolume"
// (groups joined by "::", the entry last), changed in memory and written
// back whole. Names match without regard to case; the first match wins.
//
// Ownership: a TRCMFile is a move-only value owned by its user. Its root
// group owns the sub-groups and entries (unique_ptr); nothing is ever
// removed from a tree, so pointers returned by lookups stay valid while the
// file lives, even as groups and entries are added.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The kinds of an entry: text values are written quoted, numbers bare.
constexpr int RCM_TEXT = 0;
constexpr int RCM_NUMBER = 1;
// The most items a count in a data file may announce, whatever the file holds.
constexpr int MOST_FILE_ITEMS = 10000;

class TRCMEntry {
public:
    std::string _id;
    std::vector<std::string> _value;  // never empty for a parsed entry
    int _type = RCM_TEXT;

    // The written line without indentation or line break: the name, " = ",
    // then the values separated by ", ". Whole numbers are written without
    // their fraction, and anything that reads as no number as 0.
    std::string toTxt() const;
    // Stores the value at pos, growing the array with "" as needed.
    void setValue(std::string_view value, int pos);
    static std::vector<std::string> createArray(int length);
};

class TRCMGroup {
public:
    std::string _id;
    std::size_t _pos = 0;  // after parsing: just past the closing brace, counted from the body's start
    std::vector<std::unique_ptr<TRCMGroup>> _listaGrup;
    std::vector<std::unique_ptr<TRCMEntry>> _listaWpisow;

    TRCMGroup() = default;
    explicit TRCMGroup(std::string id) : _id(std::move(id)) {}
    // Deep trees are taken apart without recursion, so any nesting depth that
    // a file can hold is safe.
    ~TRCMGroup();
    TRCMGroup(TRCMGroup&&) noexcept = default;
    TRCMGroup& operator=(TRCMGroup&& other) noexcept;

    // Direct children by name, first match; nullptr when missing.
    TRCMGroup* getGroup(std::string_view name);
    const TRCMGroup* getGroup(std::string_view name) const;
    TRCMEntry* getEntry(std::string_view name);
    const TRCMEntry* getEntry(std::string_view name) const;

    // Store a value at a position; a missing entry is created with text kind
    // (setStringEntry) or number kind (setFloatEntry); an existing entry
    // keeps its kind whatever the setter.
    void setStringEntry(std::string_view name, std::string_view text, int pos);
    void setFloatEntry(std::string_view name, float value, int pos);
    TRCMEntry& _addEntry(std::string_view name, std::string_view value, int pos);

    // The written form of the group with the given indentation.
    std::string save(std::string_view indent) const;
    // The group's listing on the debug log.
    void showGroup(std::string_view indent) const;

private:
    void _releaseChildren() noexcept;
};

class TRCMFile {
public:
    TRCMGroup _grupa;       // the root: empty and unnamed until a load succeeds, then "MAINGROUP"
    std::string _path;      // as handed to Load
    std::string _realPath;  // absolute form, for information
    std::string _txt;       // the text of the last load

    // Reads the file into the tree. Never fails: a missing, unreadable or
    // malformed file leaves an empty root and a debug-log line.
    void Load(std::string_view path);
    // The same from text already in memory (brace check, then the tree).
    void loadFromText(std::string text);
    // Writes the tree over the file at path without ever destroying the old
    // file; false (and a debug-log line) when writing failed.
    bool save(std::string_view path) const;
    // The written text: every sub-group of the root; entries placed directly
    // in the root are not written.
    std::string saveTxt() const;

    // The value at pos (from 0) of the entry at keyPath; "" or 0.0 when a
    // group, the entry or the position is missing. Number values keep the
    // blank that followed "=" or "," in the file (" 5"). With listing on,
    // the entry's group is first written to the debug log.
    std::string getString(std::string_view keyPath, int pos = 0) const;
    float getFloat(std::string_view keyPath, int pos = 0, int listing = 0) const;
    // getFloat made a whole number, cut toward zero and clamped to int's
    // range (NaN gives 0): the way every file number becomes an int.
    int getInt(std::string_view keyPath, int pos = 0) const;
    // A count of items that follow the entry in its group (such as "cards::i"
    // before c1..cN), never below 0, above limit or above the number of
    // entries and groups its group holds: a damaged count cannot make a
    // reader loop or allocate beyond what the file carries. Items counted
    // from 0 (p0..pN) pass the highest index, which the same bound fits.
    int getCount(std::string_view keyPath, int limit = MOST_FILE_ITEMS) const;
    // Store at pos, creating groups and the entry as needed. setFloat writes
    // the value as "%#.9g" (3.0 -> "3.00000000").
    void setString(std::string_view keyPath, std::string_view text, int pos = 0);
    void setFloat(std::string_view keyPath, float value, int pos = 0);

    // The group holding the last name of a split key path: the root for a
    // single name; nullptr as soon as one group is missing. getGroupSet
    // creates the missing groups, named as in the path.
    TRCMGroup* getGroup(const std::vector<std::string>& names);
    const TRCMGroup* getGroup(const std::vector<std::string>& names) const;
    TRCMGroup* getGroupSet(const std::vector<std::string>& names);

    // 1 when "{" and "}" outside double quotes are equally many in _txt.
    // checkTxt also writes the counts to the debug log when they differ.
    int checkGroups() const;
    int checkTxt() const;

    // Parses text as the body of a group with that name.
    static TRCMGroup readAll(std::string_view text, std::string_view name);
    // An entry from one trimmed line "name = values".
    static TRCMEntry readEntry(std::string_view line);

    void printAll() const;
    static void errorMsg(std::string_view text);

private:
    const TRCMEntry* _findEntry(std::string_view keyPath, const TRCMGroup** group = nullptr) const;
};

// A file object on which Load has run; never fails.
TRCMFile openRCMFile(std::string_view path);
// An empty file object, to be filled and saved.
TRCMFile newRCMFile();
