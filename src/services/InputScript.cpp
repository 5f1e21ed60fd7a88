/*
 * Turns script text into a map from frame number to events. TInputScript::parse splits the text
 * into lines, skips blank and comment lines, and gives each other line to a TLineParser. The
 * parser reads the frame, the verb and its arguments word by word from a shrinking string_view and
 * appends events straight to the script's map. The first bad line stops parsing, with a message
 * giving its line number. eventsAt then looks up one frame, giving a shared empty list where the
 * frame has no events.
 */
#include "services/InputScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace svc {

namespace {

bool isBlank(char c) {
    // Only space and tab separate words; a trailing '\r' has already been cut from each line by
    // parse.
    return c == ' ' || c == '\t';
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Takes the next blank-separated word off the front of rest.
std::string_view nextWord(std::string_view& rest) {
    rest = trimLeft(rest);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

template <typename T>
bool parseNumber(std::string_view word, T& value) {
    // The whole word must be used: "12x" fails because from_chars stops before the x, and an empty
    // word fails too.
    const char* last = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), last, value);
    return ec == std::errc() && ptr == last && !word.empty();
}

// Parses one line that is not blank or a comment. Its events go to the
// script's frames; a problem is left in error().
class TLineParser {
public:
    TLineParser(std::string_view line, std::map<int, std::vector<TScriptEvent>>& frames)
        : rest_(line), frames_(frames) {}

    bool parse();
    const std::string& error() const { return error_; }

private:
    bool number(std::string_view what, float& value);
    bool integer(std::string_view what, int& value, int min, int max);
    bool rawText(std::string_view what, std::string& text, bool keepTrailingBlanks);
    bool noMore();
    // operator[] creates a frame's list on first use, and push_back keeps events in the order the
    // lines wrote them.
    void add(int frame, TScriptEvent event) { frames_[frame].push_back(std::move(event)); }
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::string_view rest_;
    std::map<int, std::vector<TScriptEvent>>& frames_;
    std::string verb_;
    std::string error_;
};

bool TLineParser::number(std::string_view what, float& value) {
    std::string_view word = nextWord(rest_);
    if (word.empty()) return fail("missing " + std::string(what) + " after \"" + verb_ + "\"");
    // from_chars for floats accepts "inf" and "nan", which isfinite then rejects.
    if (!parseNumber(word, value) || !std::isfinite(value)) {
        return fail(std::string(what) + " \"" + std::string(word) + "\" is not a number");
    }
    return true;
}

bool TLineParser::integer(std::string_view what, int& value, int min, int max) {
    std::string_view word = nextWord(rest_);
    if (word.empty()) return fail("missing " + std::string(what) + " after \"" + verb_ + "\"");
    if (!parseNumber(word, value)) {
        return fail(std::string(what) + " \"" + std::string(word) + "\" is not a whole number");
    }
    if (value < min || value > max) {
        return fail(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(min) +
                    ".." + std::to_string(max));
    }
    return true;
}

// The rest of the line after the one blank that ends the verb, so typed
// text may itself begin or end with blanks and contain them.
bool TLineParser::rawText(std::string_view what, std::string& text, bool keepTrailingBlanks) {
    // Drops only the single blank left after the verb. Example: "5 type  hi " leaves rest_ as "
    // hi ", so the typed text is " hi ", while a screenshot path would be trimmed on the right.
    if (!rest_.empty()) rest_.remove_prefix(1);
    text = std::string(keepTrailingBlanks ? rest_ : trimRight(rest_));
    rest_ = {};
    if (text.empty()) return fail("missing " + std::string(what) + " after \"" + verb_ + "\"");
    return true;
}

bool TLineParser::noMore() {
    std::string_view extra = nextWord(rest_);
    if (!extra.empty()) return fail("unexpected \"" + std::string(extra) + "\" after \"" + verb_ + "\"");
    return true;
}

bool TLineParser::parse() {
    int frame = 0;
    // The top is INT32_MAX - 1 so that frame + 1, used for the second half of click and key,
    // cannot overflow.
    if (!integer("frame", frame, 1, INT32_MAX - 1)) return false;
    verb_ = std::string(nextWord(rest_));
    if (verb_.empty()) return fail("missing verb after the frame number");

    TScriptEvent event;
    const int maxInt = INT32_MAX;
    if (verb_ == "move" || verb_ == "click" || verb_ == "window-move" || verb_ == "window-click") {
        bool inWindow = verb_.starts_with("window-");
        event.kind = inWindow ? TScriptEvent::WindowMove : TScriptEvent::Move;
        if (!number("x", event.x) || !number("y", event.y) || !noMore()) return false;
        add(frame, event);
        // A click is a move plus a left press on the frame, and a left release on the next frame.
        if (verb_.ends_with("click")) {
            add(frame, {TScriptEvent::Press, 0, 0, 1, {}});
            add(frame + 1, {TScriptEvent::Release, 0, 0, 1, {}});
        }
    } else if (verb_ == "press" || verb_ == "release") {
        event.kind = verb_ == "press" ? TScriptEvent::Press : TScriptEvent::Release;
        if (!integer("button", event.value, 1, 3) || !noMore()) return false;
        add(frame, event);
    } else if (verb_ == "wheel") {
        event.kind = TScriptEvent::Wheel;
        // The range is symmetric, so even the smallest allowed value can be negated without
        // overflow.
        if (!integer("notches", event.value, -maxInt, maxInt) || !noMore()) return false;
        add(frame, event);
    } else if (verb_ == "keydown" || verb_ == "keyup" || verb_ == "key") {
        event.kind = verb_ == "keyup" ? TScriptEvent::KeyUp : TScriptEvent::KeyDown;
        if (!integer("key", event.value, 1, 255) || !noMore()) return false;
        add(frame, event);
        // "key" gives a KeyDown on its frame and a KeyUp for the same key on the next frame.
        if (verb_ == "key") add(frame + 1, {TScriptEvent::KeyUp, 0, 0, event.value, {}});
    } else if (verb_ == "type" || verb_ == "screenshot") {
        event.kind = verb_ == "type" ? TScriptEvent::Type : TScriptEvent::Screenshot;
        bool typing = event.kind == TScriptEvent::Type;
        if (!rawText(typing ? "text" : "path", event.text, typing)) return false;
        add(frame, event);
    } else if (verb_ == "close") {
        event.kind = TScriptEvent::Close;
        if (!noMore()) return false;
        add(frame, event);
    } else {
        return fail("unknown verb \"" + verb_ + "\"");
    }
    return true;
}

}  // namespace

std::optional<TInputScript> TInputScript::parse(std::string_view text, std::string& error) {
    TInputScript script;
    int lineNumber = 0;
    // The lineNumber check makes an empty text go through the loop once, giving an empty script. A
    // final newline ends the loop without an extra empty line.
    while (!text.empty() || lineNumber == 0) {
        std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++lineNumber;

        // Lines ending in CRLF are read like lines ending in LF.
        if (line.ends_with('\r')) line.remove_suffix(1);
        std::string_view content = trimLeft(line);
        if (content.empty() || content.front() == '#') continue;

        TLineParser parser(content, script.byFrame_);
        if (!parser.parse()) {
            error = "script line " + std::to_string(lineNumber) + ": " + parser.error();
            return std::nullopt;
        }
    }
    return script;
}

const std::vector<TScriptEvent>& TInputScript::eventsAt(int frame) const {
    // A static list, so the returned reference stays valid for frames that have no entry.
    static const std::vector<TScriptEvent> none;
    auto it = byFrame_.find(frame);
    return it == byFrame_.end() ? none : it->second;
}

}  // namespace svc
