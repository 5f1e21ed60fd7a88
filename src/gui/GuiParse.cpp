/*
 * Reads .gui text in stages: guiTokens cuts it into tokens, guiDeclarations groups them into
 * typed, named declarations, then readEntries (flat "key = value" bodies) or readNodes (menu bars
 * with nested declarations) turns a body into entries for findEntry, entryFlag, readNumbers and
 * guiText to interpret. Every malformed input goes through fatalError, and the readers still
 * return false afterwards, so a fatal handler that returns lets the caller stop. TFatalWatch
 * reports whether such a handler ran.
 */
#include "gui/GuiParse.h"

#include "datafiles/GuiTextRef.h"
#include "datafiles/TextUtils.h"
#include "services/Log.h"
#include "services/TextConvert.h"

void TSimpleEntry::wyprintuj(std::string_view prefix) const {
    svc::debugLog(std::string(prefix) + _typ + " = " + _value);
}

// Each nesting level indents its entries three spaces more than its own line.
void TSmallObject::wyprintuj(std::string_view prefix) const {
    svc::debugLog(std::string(prefix) + _typ + " " + _name);
    std::string inner = std::string(prefix) + "   ";
    for (const TGuiNode& node : _tokeny) {
        if (node.nested) {
            node.nested->wyprintuj(inner);
        } else {
            node.entry.wyprintuj(inner);
        }
    }
}

// Every blank outside quotes ends a token, so two blanks in a row give an empty token. Quotes only
// toggle, so `a"b c"d` becomes the single token `ab cd`, and `TXT = "Hi there"` gives TXT, =, Hi
// there.
std::vector<std::string> guiTokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            tokens.emplace_back(trimBlanks(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // The last token is added only when something is left, unlike tokens ended by a blank.
    if (!trimBlanks(current).empty()) tokens.emplace_back(trimBlanks(current));
    return tokens;
}

namespace {

// The closing brace never reaches the group, so body holds exactly what lies between the braces.
TGuiDeclaration toDeclaration(const std::vector<std::string>& group) {
    TGuiDeclaration declaration;
    if (!group.empty()) declaration.type = group[0];
    if (group.size() > 1) declaration.name = group[1];
    // The third token is the opening brace; it is not checked.
    if (group.size() > 3) declaration.body.assign(group.begin() + 3, group.end());
    return declaration;
}

void badEntry(std::string_view token) {
    fatalError("Nieprawidlowy wpis :" + std::string(token));
}

// Menus open inside menus this deep at most. Reading, laying out and freeing
// a menu recurse once per level, so a hostile file must not choose the depth.
constexpr int MOST_MENU_DEPTH = 16;

// Reads nodes from pos until the end or a "}" that closes a nested body
// (inside is true there, depth counts the enclosing bodies); pos ends past
// that brace.
bool readNodesFrom(const std::vector<std::string>& body, std::size_t& pos, std::vector<TGuiNode>& nodes,
                   bool inside, int depth) {
    while (pos < body.size()) {
        const std::string& word = body[pos];
        if (inside && word == "}") {
            ++pos;
            return true;
        }
        // A word with nothing after it is neither "key = value" nor "word name {".
        if (pos + 1 >= body.size()) {
            badEntry("");
            return false;
        }
        if (body[pos + 1] == "=") {
            if (pos + 2 >= body.size()) {
                badEntry(word);
                return false;
            }
            nodes.push_back(TGuiNode{TSimpleEntry{word, body[pos + 2]}, nullptr});
            pos += 3;
            continue;
        }
        auto nested = std::make_shared<TSmallObject>();
        nested->_typ = word;
        nested->_name = body[pos + 1];
        pos += 3;  // word, name and the opening brace
        // Top-level nodes sit at depth 0, so nested bodies reach depth 16 at most, and a
        // declaration found inside the sixteenth is refused. The return after fatalError is for a
        // handler that returns.
        if (depth >= MOST_MENU_DEPTH) {
            fatalError("Zbyt gleboko zagniezdzone menu :" + nested->_name);
            return false;
        }
        // A pos past the end means the name was the last token and no brace followed. A pos equal
        // to the end lets the recursive call report the unclosed body.
        if (pos > body.size() || !readNodesFrom(body, pos, nested->_tokeny, true, depth + 1)) {
            if (pos > body.size()) badEntry(nested->_name);
            return false;
        }
        nodes.push_back(TGuiNode{TSimpleEntry{}, std::move(nested)});
    }
    if (inside) {
        // A nested body that the declaration's end cut short.
        badEntry("}");
        return false;
    }
    return true;
}

}  // namespace

std::vector<TGuiDeclaration> guiDeclarations(const std::vector<std::string>& tokens) {
    std::vector<TGuiDeclaration> declarations;
    std::vector<std::string> group;
    int depth = 0;
    for (const std::string& token : tokens) {
        if (token.empty()) continue;
        // Only a brace that takes depth from 1 back to 0 ends a declaration, so inner braces stay
        // in the group for readNodes. For example, `BAR m { MENU f { X = 1 } }` keeps `MENU f { X
        // = 1 }` in the body of m.
        if (token == "}" && depth == 1) {
            declarations.push_back(toDeclaration(group));
            group.clear();
            depth = 0;
            continue;
        }
        if (token == "{") ++depth;
        if (token == "}") --depth;
        group.push_back(token);
    }
    // Tokens after the last closing brace still form a declaration, and it has a body only if at
    // least four tokens were left.
    if (!group.empty()) declarations.push_back(toDeclaration(group));
    return declarations;
}

bool readEntries(const std::vector<std::string>& body, TGuiEntries& entries) {
    // Entries must be strict triples. The body [A, =, 1, B, 2] fails at B because "2" is not "=",
    // and the fatal text names that "2".
    for (std::size_t pos = 0; pos < body.size(); pos += 3) {
        if (pos + 1 >= body.size() || body[pos + 1] != "=") {
            badEntry(pos + 1 < body.size() ? body[pos + 1] : "");
            return false;
        }
        if (pos + 2 >= body.size()) {
            badEntry(body[pos]);
            return false;
        }
        entries.push_back(TSimpleEntry{body[pos], body[pos + 2]});
    }
    return true;
}

bool readNodes(const std::vector<std::string>& body, std::vector<TGuiNode>& nodes) {
    std::size_t pos = 0;
    return readNodesFrom(body, pos, nodes, false, 0);
}

TGuiEntries entriesOf(const std::vector<TGuiNode>& nodes) {
    TGuiEntries entries;
    for (const TGuiNode& node : nodes) {
        if (!node.nested) entries.push_back(node.entry);
    }
    return entries;
}

const std::string* findEntry(const TGuiEntries& entries, std::string_view key) {
    const std::string* found = nullptr;
    for (const TSimpleEntry& entry : entries) {
        if (sameTextNoCase(entry._typ, key)) found = &entry._value;
    }
    return found;
}

int entryFlag(const TGuiEntries& entries, std::string_view key) {
    const std::string* value = findEntry(entries, key);
    if (!value) return 1;
    return upperText(*value) == "TRUE" ? 1 : 0;
}

std::vector<int> readNumbers(std::string_view key, std::string_view value, std::size_t minCount) {
    std::vector<int> numbers;
    for (const std::string& part : splitTokens(value, " ")) numbers.push_back(svc::toInt(part));
    if (numbers.size() < minCount) {
        fatalError("Nieprawidlowy wpis :" + std::string(key) + " = " + std::string(value));
        // Padding with zeros keeps n[0] to n[minCount-1] valid for callers when the fatal handler
        // returns.
        numbers.resize(minCount, 0);
    }
    return numbers;
}

std::string guiText(std::string_view value) {
    std::string text = stripQuotes(value);
    // After quotes are removed, only a value that starts with "[" and ends with "]" is looked up;
    // anything else is returned as it stands.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') return txtReference(text);
    return text;
}

TFatalWatch::TFatalWatch() {
    // The flag is shared with the installed handler, so it stays valid for as long as that handler
    // does.
    std::shared_ptr<bool> raised = raised_;
    // The previous handler is captured by value: it stays callable even if
    // another scope replaces handlers while this one lives.
    auto previous = std::make_shared<TFatalHandler>();
    // setFatalHandler only reveals the previous handler when it returns, so the lambda reads it
    // through a shared slot that is filled just afterwards.
    previous_ = setFatalHandler([raised, previous](const std::string& message) {
        *raised = true;
        if (*previous) (*previous)(message);
    });
    *previous = previous_;
}

TFatalWatch::~TFatalWatch() {
    // Putting back the saved handler assumes watches end in the reverse order of their creation,
    // as nested scopes do.
    setFatalHandler(std::move(previous_));
}
