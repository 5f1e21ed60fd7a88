#pragma once
// Reading of .gui description text: tokens, declarations, the entries of a
// declaration and the nested declarations of a menu bar, plus the small
// readers that turn entry values into numbers, flags and texts.
// Ownership: plain values owned by the caller.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/FatalError.h"

// One "key = value" entry, both as written.
struct TSimpleEntry {
    std::string _typ;
    std::string _value;

    void wyprintuj(std::string_view prefix) const;
};

struct TSmallObject;

// An entry or a nested declaration, in file order.
struct TGuiNode {
    TSimpleEntry entry;
    std::shared_ptr<TSmallObject> nested;  // set for a nested declaration
};

// A nested declaration inside a menu bar: "word name { ... }".
struct TSmallObject {
    std::vector<TGuiNode> _tokeny;
    std::string _typ;
    std::string _name;
    std::string _tytul;

    void wyprintuj(std::string_view prefix) const;
};

using TGuiEntries = std::vector<TSimpleEntry>;

// One declaration: type (as written), name and the body tokens after "{".
struct TGuiDeclaration {
    std::string type;
    std::string name;
    std::vector<std::string> body;
};

// The text cut into tokens: blanks, tabs and line feeds outside quotes end a
// token, quotes toggle and are dropped, tokens are trimmed of control
// characters. Empty tokens are kept (the grouping skips them).
std::vector<std::string> guiTokens(std::string_view text);

// The tokens grouped into declarations at the closing brace of depth 1.
std::vector<TGuiDeclaration> guiDeclarations(const std::vector<std::string>& tokens);

// The body as "key = value" entries. A token other than "=" after a key is
// fatal ("Nieprawidlowy wpis :" and the token); false after a fatal error.
bool readEntries(const std::vector<std::string>& body, TGuiEntries& entries);

// The body of a menu bar: entries and nested declarations to any depth.
bool readNodes(const std::vector<std::string>& body, std::vector<TGuiNode>& nodes);

// The entries among nodes, nested declarations left out.
TGuiEntries entriesOf(const std::vector<TGuiNode>& nodes);

// The value of the last entry with that key (compared in upper case), or
// nullptr when there is none.
const std::string* findEntry(const TGuiEntries& entries, std::string_view key);

// VISIBLE and ACTIVE: "TRUE" in any case is 1, any other value 0; 1 when absent.
int entryFlag(const TGuiEntries& entries, std::string_view key);

// The numbers of a multi-number value, split at single blanks. Fewer than
// minCount numbers is fatal ("Nieprawidlowy wpis :" and key = value); the
// missing ones then read as 0.
std::vector<int> readNumbers(std::string_view key, std::string_view value, std::size_t minCount);

// The value of a TXT entry: quotes removed; "[path|n]" is line n of a table.
std::string guiText(std::string_view value);

// Watches for fatal errors while it lives: the current handler still runs,
// and `raised` tells whether it did (a handler that returns lets the caller
// stop what it was doing).
class TFatalWatch {
public:
    TFatalWatch();
    ~TFatalWatch();
    TFatalWatch(const TFatalWatch&) = delete;
    TFatalWatch& operator=(const TFatalWatch&) = delete;
    bool raised() const { return *raised_; }

private:
    std::shared_ptr<bool> raised_ = std::make_shared<bool>(false);
    TFatalHandler previous_;
};
