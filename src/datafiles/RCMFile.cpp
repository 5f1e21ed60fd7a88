/*
 * Parses grouped data text into a tree of TRCMGroup and TRCMEntry, answers key-path queries on it,
 * and writes it back out. Load reads the file, then loadFromText checks the braces and lets
 * readAll build the tree under "MAINGROUP". Queries split the path at "::": getGroup walks the
 * groups and getEntry finds the last name, in both cases by the first case-insensitive match. The
 * setters create missing groups through getGroupSet. Saving, listing and destruction all walk the
 * tree with explicit work lists, so deep nesting never recurses.
 */
#include "datafiles/RCMFile.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <utility>

#include "datafiles/FileText.h"
#include "datafiles/TextUtils.h"
#include "services/Files.h"
#include "services/Log.h"
#include "services/Saturate.h"

namespace {

// "%#.9g" with "." whatever the C locale says.
std::string formatFloat(float value) {
    char buffer[64];
    // "%#" keeps the point and the trailing zeros, so 3.0f becomes "3.00000000", and the text
    // still reads as a number.
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    std::string text = buffer;
    // In a locale whose decimal point is "," the text "2,50000000" becomes "2.50000000"; otherwise
    // the comma would split the value on the next load.
    char point = std::localeconv()->decimal_point[0];
    if (point != '.') std::replace(text.begin(), text.end(), point, '.');
    return text;
}

// A number value as written: whole numbers (within the range of a 32-bit
// integer) as plain integers, anything else as stored. The reader keeps the
// blank after "=" or "," in the value and the writer puts one there itself,
// so one leading blank is dropped here; otherwise every load and save of the
// same file would add a blank.
std::string numberText(const std::string& stored) {
    float value = textToFloat(stored);
    // " 5" becomes "5", while " 2.5" keeps its text as "2.5"; 3e9 is outside the bound and stays
    // as stored, and NaN fails the equality and does the same.
    if (std::fabs(value) < 2147483648.0f && value == std::trunc(value)) {
        return std::to_string(static_cast<long long>(value));
    }
    return !stored.empty() && stored[0] == ' ' ? stored.substr(1) : stored;
}

// The value part of an entry line cut at commas outside double quotes; the
// quotes stay in the pieces.
std::vector<std::string> splitValues(std::string_view values) {
    // `"a,b", 3` gives `"a,b"` and ` 3`; empty input gives one empty piece, which is why a parsed
    // entry always has a value.
    std::vector<std::string> pieces;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == '"') {
            quoted = !quoted;
        } else if (values[i] == ',' && !quoted) {
            pieces.emplace_back(values.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.emplace_back(values.substr(start));
    return pieces;
}

bool startsLikeNumber(std::string_view values) {
    std::string_view trimmed = trimBlanks(values);
    // Only a digit or "-" counts, so "+5" and ".5" make a text entry.
    return !trimmed.empty() && ((trimmed[0] >= '0' && trimmed[0] <= '9') || trimmed[0] == '-');
}

// Walks a tree depth first without recursion: open(group, depth) before a
// group's sub-groups, close(group, depth) after them.
template <typename Open, typename Close>
void walkTree(const TRCMGroup& top, Open open, Close close) {
    struct Frame {
        const TRCMGroup* group;
        std::size_t next;
    };
    // A group's depth is the stack size before it is pushed, so the top gets 0 and its children 1;
    // close receives the same depth after the pop.
    std::vector<Frame> stack{{&top, 0}};
    open(top, std::size_t{0});
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next < frame.group->_listaGrup.size()) {
            // next is advanced before push_back, because pushing may move the stack and leave
            // frame dangling.
            const TRCMGroup& child = *frame.group->_listaGrup[frame.next++];
            open(child, stack.size());
            stack.push_back({&child, 0});
        } else {
            const TRCMGroup& done = *frame.group;
            stack.pop_back();
            close(done, stack.size());
        }
    }
}

template <typename Group>
Group* findGroup(Group& parent, std::string_view name) {
    for (const auto& group : parent._listaGrup) {
        if (sameTextNoCase(group->_id, name)) return group.get();
    }
    return nullptr;
}

template <typename Group>
auto findEntry(Group& parent, std::string_view name) -> decltype(parent._listaWpisow[0].get()) {
    for (const auto& entry : parent._listaWpisow) {
        if (sameTextNoCase(entry->_id, name)) return entry.get();
    }
    return nullptr;
}

}  // namespace

std::string TRCMEntry::toTxt() const {
    std::string line = _id + " = ";
    // Example: a number entry x holding " 5" and " 2.5" is written "x = 5, 2.5"; a text entry
    // holding a is written `x = "a"`.
    for (std::size_t i = 0; i < _value.size(); ++i) {
        if (i > 0) line += ", ";
        if (_type == RCM_NUMBER) {
            line += numberText(_value[i]);
        } else {
            line += '"';
            line += _value[i];
            line += '"';
        }
    }
    return line;
}

void TRCMEntry::setValue(std::string_view value, int pos) {
    // A negative position is ignored; pos 3 on a one-value entry grows it to four values, with ""
    // at 1 and 2.
    if (pos < 0) return;
    auto index = static_cast<std::size_t>(pos);
    if (index >= _value.size()) _value.resize(index + 1);
    _value[index] = value;
}

std::vector<std::string> TRCMEntry::createArray(int length) {
    // A negative length gives an empty array.
    return std::vector<std::string>(static_cast<std::size_t>(std::max(length, 0)));
}

TRCMGroup::~TRCMGroup() {
    _releaseChildren();
}

TRCMGroup& TRCMGroup::operator=(TRCMGroup&& other) noexcept {
    if (this != &other) {
        // The old children are released without recursion before the other group's are taken; the
        // guard keeps a self-move from emptying the group.
        _releaseChildren();
        _id = std::move(other._id);
        _pos = other._pos;
        _listaGrup = std::move(other._listaGrup);
        _listaWpisow = std::move(other._listaWpisow);
    }
    return *this;
}

void TRCMGroup::_releaseChildren() noexcept {
    // Each popped group passes its children to the work list before it is destroyed, so its own
    // destructor finds no children and nothing recurses. Entries die with their group.
    std::vector<std::unique_ptr<TRCMGroup>> doomed = std::move(_listaGrup);
    _listaGrup.clear();
    while (!doomed.empty()) {
        std::unique_ptr<TRCMGroup> group = std::move(doomed.back());
        doomed.pop_back();
        for (auto& child : group->_listaGrup) doomed.push_back(std::move(child));
        group->_listaGrup.clear();
    }
}

TRCMGroup* TRCMGroup::getGroup(std::string_view name) {
    return findGroup(*this, name);
}

const TRCMGroup* TRCMGroup::getGroup(std::string_view name) const {
    return findGroup(*this, name);
}

TRCMEntry* TRCMGroup::getEntry(std::string_view name) {
    return findEntry(*this, name);
}

const TRCMEntry* TRCMGroup::getEntry(std::string_view name) const {
    return findEntry(*this, name);
}

void TRCMGroup::setStringEntry(std::string_view name, std::string_view text, int pos) {
    if (TRCMEntry* entry = getEntry(name)) {
        entry->setValue(text, pos);
    } else {
        // Only a new entry takes the text kind; an existing entry keeps its kind.
        _addEntry(name, text, pos)._type = RCM_TEXT;
    }
}

void TRCMGroup::setFloatEntry(std::string_view name, float value, int pos) {
    std::string text = formatFloat(value);
    if (TRCMEntry* entry = getEntry(name)) {
        entry->setValue(text, pos);
    } else {
        _addEntry(name, text, pos)._type = RCM_NUMBER;
    }
}

// The entry is appended without a duplicate check, and the callers look it up first; pos above 0
// leaves "" in the lower values.
TRCMEntry& TRCMGroup::_addEntry(std::string_view name, std::string_view value, int pos) {
    auto entry = std::make_unique<TRCMEntry>();
    entry->_id = name;
    entry->setValue(value, pos);
    _listaWpisow.push_back(std::move(entry));
    return *_listaWpisow.back();
}

// Example: group a holding x = 1 and an empty sub-group b gives "a {\n\tx = 1\n\tb
// {\n\n\t}\n\n}\n\n". Entries come before sub-groups, and an unnamed group writes its entries
// without braces.
std::string TRCMGroup::save(std::string_view indent) const {
    std::string text;
    std::string tabs(indent);
    // The depth moves by one level per step, so resizing keeps this linear.
    auto indentFor = [&](std::size_t depth) -> const std::string& {
        // The string grows or shrinks to the indent plus depth tabs.
        tabs.resize(indent.size() + depth, '\t');
        return tabs;
    };
    walkTree(
        *this,
        [&](const TRCMGroup& group, std::size_t depth) {
            const std::string& own = indentFor(depth);
            if (!group._id.empty()) {
                text += own;
                text += group._id;
                text += " {\n";
                if (group._listaWpisow.empty()) text += '\n';
            }
            for (const auto& entry : group._listaWpisow) {
                text += own;
                text += '\t';
                text += entry->toTxt();
                text += '\n';
            }
        },
        [&](const TRCMGroup& group, std::size_t depth) {
            if (!group._id.empty()) {
                text += indentFor(depth);
                text += "}\n\n";
            }
        });
    return text;
}

// Unlike save, an unnamed group still gets its " {" and "}" lines; each line is its own debug-log
// call.
void TRCMGroup::showGroup(std::string_view indent) const {
    std::string tabs(indent);
    auto indentFor = [&](std::size_t depth) -> const std::string& {
        tabs.resize(indent.size() + depth, '\t');
        return tabs;
    };
    walkTree(
        *this,
        [&](const TRCMGroup& group, std::size_t depth) {
            const std::string& own = indentFor(depth);
            svc::debugLog(own + group._id + " {");
            if (group._listaWpisow.empty()) svc::debugLog("");
            for (const auto& entry : group._listaWpisow) svc::debugLog(own + '\t' + entry->toTxt());
        },
        [&](const TRCMGroup&, std::size_t depth) { svc::debugLog(indentFor(depth) + "}"); });
}

void TRCMFile::Load(std::string_view path) {
    _path = path;
    _realPath = svc::realPath(path);
    // The tree and text are reset before reading, so a failed read leaves an empty, unnamed root.
    _grupa = TRCMGroup();
    _txt.clear();
    if (std::optional<std::string> text = readTextFile(path)) loadFromText(std::move(*text));
}

void TRCMFile::loadFromText(std::string text) {
    _grupa = TRCMGroup();
    _txt = std::move(text);
    // Unbalanced braces leave the root empty, although _txt keeps the text.
    if (checkTxt()) _grupa = readAll(_txt, "MAINGROUP");
}

bool TRCMFile::save(std::string_view path) const {
    return writeTextFileAtomic(path, saveTxt());
}

std::string TRCMFile::saveTxt() const {
    std::string text;
    // Only the root's sub-groups are written, each from depth 0.
    for (const auto& group : _grupa._listaGrup) text += group->save("");
    return text;
}

const TRCMEntry* TRCMFile::_findEntry(std::string_view keyPath, const TRCMGroup** group) const {
    // "a::b::x" gives groups a, b and entry x. The holding group is reported even when the entry
    // is missing; a missing group gives nullptr for both.
    std::vector<std::string> names = splitTokens(keyPath, "::");
    if (names.empty()) return nullptr;
    const TRCMGroup* holder = getGroup(names);
    if (group) *group = holder;
    return holder ? holder->getEntry(names.back()) : nullptr;
}

std::string TRCMFile::getString(std::string_view keyPath, int pos) const {
    const TRCMEntry* entry = _findEntry(keyPath);
    if (!entry || pos < 0 || static_cast<std::size_t>(pos) >= entry->_value.size()) return "";
    return entry->_value[static_cast<std::size_t>(pos)];
}

float TRCMFile::getFloat(std::string_view keyPath, int pos, int listing) const {
    const TRCMGroup* group = nullptr;
    const TRCMEntry* entry = _findEntry(keyPath, &group);
    // The listing runs whenever the group exists, even if the entry does not.
    if (listing != 0 && group) group->showGroup("");
    if (!entry || pos < 0 || static_cast<std::size_t>(pos) >= entry->_value.size()) return 0.0f;
    return textToFloat(entry->_value[static_cast<std::size_t>(pos)]);
}

int TRCMFile::getInt(std::string_view keyPath, int pos) const {
    return svc::saturatingInt(getFloat(keyPath, pos));
}

int TRCMFile::getCount(std::string_view keyPath, int limit) const {
    const TRCMGroup* group = nullptr;
    if (!_findEntry(keyPath, &group) || !group) return 0;
    std::size_t held = group->_listaGrup.size() + group->_listaWpisow.size();
    // Example: a group with i = 50 and 12 other entries holds 13, so the ceiling is 13 and the
    // count is 13; a negative count gives 0.
    int ceiling = int(std::min<std::size_t>(held, std::size_t(std::max(limit, 0))));
    return std::clamp(getInt(keyPath), 0, ceiling);
}

void TRCMFile::setString(std::string_view keyPath, std::string_view text, int pos) {
    std::vector<std::string> names = splitTokens(keyPath, "::");
    if (names.empty()) return;
    // getGroupSet never returns null, so a path always ends in a stored value.
    getGroupSet(names)->setStringEntry(names.back(), text, pos);
}

void TRCMFile::setFloat(std::string_view keyPath, float value, int pos) {
    std::vector<std::string> names = splitTokens(keyPath, "::");
    if (names.empty()) return;
    getGroupSet(names)->setFloatEntry(names.back(), value, pos);
}

TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& names) {
    return const_cast<TRCMGroup*>(std::as_const(*this).getGroup(names));
}

const TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& names) const {
    const TRCMGroup* group = &_grupa;
    // The loop stops before the last name, which is the entry; a single name stays at the root,
    // and a missing group ends the walk as nullptr.
    for (std::size_t i = 0; group && i + 1 < names.size(); ++i) group = group->getGroup(names[i]);
    return group;
}

TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& names) {
    TRCMGroup* group = &_grupa;
    // A missing group is appended after its siblings, with the name as the path spells it.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        TRCMGroup* next = group->getGroup(names[i]);
        if (!next) {
            group->_listaGrup.push_back(std::make_unique<TRCMGroup>(names[i]));
            next = group->_listaGrup.back().get();
        }
        group = next;
    }
    return group;
}

namespace {

std::pair<std::size_t, std::size_t> countBraces(std::string_view text) {
    std::size_t opening = 0, closing = 0;
    bool quoted = false;
    for (char c : text) {
        // A quote toggles the quoted state, so braces between quotes are not counted and an
        // unmatched quote hides every brace after it.
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '{') {
            ++opening;
        } else if (!quoted && c == '}') {
            ++closing;
        }
    }
    return {opening, closing};
}

}  // namespace

int TRCMFile::checkGroups() const {
    auto [opening, closing] = countBraces(_txt);
    return opening == closing ? 1 : 0;
}

int TRCMFile::checkTxt() const {
    auto [opening, closing] = countBraces(_txt);
    if (opening == closing) return 1;
    errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(opening) + " \"}\" - " +
             std::to_string(closing));
    return 0;
}

// One pass over the text. pending marks where the unconsumed text starts; "{" turns it into a
// group name, and a line break after an "=" turns it into an entry. A last line without a line
// break adds no entry.
TRCMGroup TRCMFile::readAll(std::string_view text, std::string_view name) {
    TRCMGroup top{std::string(name)};
    struct Open {
        TRCMGroup* group;
        std::size_t bodyStart;
    };
    // The root frame's body starts at 0, so a stray "}" at the root gives _pos counted from the
    // start of the text.
    std::vector<Open> open{{&top, 0}};
    std::size_t pending = 0;  // the pending text runs from here to the current character
    bool equalsSeen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        TRCMGroup& group = *open.back().group;
        switch (text[i]) {
            case '{': {
                auto child =
                    std::make_unique<TRCMGroup>(std::string(trimBlanks(text.substr(pending, i - pending))));
                open.push_back({child.get(), i + 1});
                group._listaGrup.push_back(std::move(child));
                pending = i + 1;
                equalsSeen = false;
                break;
            }
            case '}':
                // Example: in "g{ab}" the body starts at 2 and "}" is at 4, so _pos is 3.
                group._pos = i + 1 - open.back().bodyStart;
                if (open.size() == 1) return top;  // a stray "}" in the root ends the parse
                open.pop_back();
                pending = i + 1;
                equalsSeen = false;
                break;
            case '\n':
                // Without "=" the line stays pending and runs into the next key or group name.
                if (equalsSeen) {
                    group._listaWpisow.push_back(std::make_unique<TRCMEntry>(
                        readEntry(trimBlanks(text.substr(pending, i - pending)))));
                    pending = i + 1;
                    equalsSeen = false;
                }
                break;
            case '=':
                equalsSeen = true;
                break;
            default:
                break;
        }
    }
    return top;
}

TRCMEntry TRCMFile::readEntry(std::string_view line) {
    TRCMEntry entry;
    // The key before the first "=", the value part up to a second "=" (the
    // rest is ignored); a line with nothing after "=" holds one empty value.
    std::size_t equals = line.find('=');
    entry._id = trimBlanks(line.substr(0, equals));
    std::string_view values;
    if (equals != std::string_view::npos) {
        values = line.substr(equals + 1);
        // "a = 1 = 2" keeps " 1 " as the value part.
        values = values.substr(0, values.find('='));
    }
    // The kind depends on the first value alone, so `x = 5, "a"` is a number entry.
    entry._type = startsLikeNumber(values) ? RCM_NUMBER : RCM_TEXT;
    entry._value = splitValues(values);
    if (entry._type == RCM_TEXT) {
        // Drops the blank and the quotes of the written form by position:
        // ` "value"` -> `value`.
        for (std::string& value : entry._value) value = std::string(dropChars(value, 2, 1));
    }
    return entry;
}

void TRCMFile::printAll() const {
    _grupa.showGroup("");
}

void TRCMFile::errorMsg(std::string_view text) {
    // Errors go to the log only, and the caller carries on.
    logProblem(text);
}

TRCMFile openRCMFile(std::string_view path) {
    TRCMFile file;
    file.Load(path);
    return file;
}

TRCMFile newRCMFile() {
    return TRCMFile();
}
