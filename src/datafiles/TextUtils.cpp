/*
 * UTF-8 text helpers. charLengthAt is the one rule for stepping through characters: utf8Length,
 * dropChars, isValidUtf8, upperText and sameTextNoCase all advance by it. Any byte that does not
 * start a well-formed sequence counts as one Latin-1 character. Upper-casing decodes with
 * decodeAt, maps through the upperChar table and re-encodes with appendUtf8. extractMarked and
 * removeMarked share walkMarked and differ only in which characters they keep. textToFloat scans
 * the number itself before passing the span to std::from_chars.
 */
#include "datafiles/TextUtils.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "datafiles/FatalError.h"

namespace {

// Every control character counts as blank, as does the space; bytes from 0x80 up never do.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t length) {
    auto lead = static_cast<unsigned char>(text[pos]);
    // A single byte, even a stray one from 0x80 up, is taken as its Latin-1 code point.
    if (length == 1) return lead;
    // pos and length come from charLengthAt. The lead byte keeps 7 - length bits, then each
    // continuation byte adds six: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (text[pos + i] & 0x3F);
    return value;
}

void appendUtf8(std::string& out, char32_t c) {
    // The range of the code point decides how many bytes it needs, from one below 0x80 to four
    // from 0x10000 up.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool inRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

// Blocks where upper and lower case alternate: the lower-case letter is the
// one with the given parity and its upper case is one below.
bool isPairedLower(char32_t c, char32_t first, char32_t last, bool lowerIsOdd) {
    return inRange(c, first, last) && ((c & 1) != 0) == lowerIsOdd;
}

char32_t upperChar(char32_t c) {
    // ASCII a to z first; every other ASCII code is returned unchanged before the wider table is
    // searched.
    if (inRange(c, 'a', 'z')) return c - 32;
    if (c < 0x80) return c;
    // 0xF7, the division sign, lies inside the Latin-1 lower-case block but has no upper case.
    if (inRange(c, 0xE0, 0xFE) && c != 0xF7) return c - 32;  // Latin-1
    // Single letters whose upper case lies outside their own block, as in Unicode's case mapping:
    // ÿ, the micro sign, dotless i and long s.
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    if (c == 0x131) return 'I';
    if (c == 0x17F) return 'S';
    // In 0x100 to 0x137 the lower case is odd, so ą 0x105 maps to Ą 0x104; in 0x139 to 0x148 it is
    // even, so ł 0x142 maps to Ł 0x141.
    if (isPairedLower(c, 0x100, 0x137, true) || isPairedLower(c, 0x139, 0x148, false) ||
        isPairedLower(c, 0x14A, 0x177, true) || isPairedLower(c, 0x179, 0x17E, false)) {
        return c - 1;  // Latin Extended-A, Polish letters among them
    }
    // Greek α to ϋ move down 32; the final sigma 0x3C2 is excluded here and maps to Σ just below,
    // like σ.
    if (inRange(c, 0x3B1, 0x3CB) && c != 0x3C2) return c - 32;  // Greek
    if (c == 0x3C2) return 0x3A3;
    if (c == 0x3AC) return 0x386;
    // Accented Greek vowels: έ ή ί move down 37 to Έ Ή Ί, ό maps to Ό, and ύ ώ move down 63 to Ύ
    // Ώ.
    if (inRange(c, 0x3AD, 0x3AF)) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (inRange(c, 0x3CD, 0x3CE)) return c - 63;
    if (inRange(c, 0x430, 0x44F)) return c - 32;  // Cyrillic
    // Cyrillic ѐ to џ (0x450 to 0x45F) map into the 0x400 block, 80 below.
    if (inRange(c, 0x450, 0x45F)) return c - 80;
    if (isPairedLower(c, 0x460, 0x481, true) || isPairedLower(c, 0x48A, 0x4BF, true) ||
        isPairedLower(c, 0x4C1, 0x4CE, false) || isPairedLower(c, 0x4D0, 0x52F, true)) {
        return c - 1;
    }
    if (isPairedLower(c, 0x1E00, 0x1E95, true) || isPairedLower(c, 0x1EA0, 0x1EFF, true)) return c - 1;
    return c;
}

bool startsWithAt(std::string_view text, std::size_t pos, std::string_view part) {
    // An empty part never matches, so empty marks or an empty separator are never found in the
    // text.
    return !part.empty() && text.compare(pos, part.size(), part) == 0;
}

// Walks text for extractMarked and removeMarked: inside and outside
// characters go to their own sinks, a stretch's end is reported.
template <typename Inside, typename Outside, typename Closed>
void walkMarked(std::string_view text, char open, char close, int quoteMode, Inside inside, Outside outside,
                Closed closed) {
    // A stretch still open at the end is never reported as closed, so extractMarked drops its
    // characters and removeMarked leaves them out as well.
    bool marked = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            // Quote characters are always dropped; only quoteMode 1 makes them switch the quoted
            // state.
            if (quoteMode == 1) quoted = !quoted;
            continue;
        }
        bool isOpen = c == open;
        bool isClose = c == close;
        // Inside quotes the marks are dropped, but other characters still go to the sink of the
        // current marked state.
        if (quoted && (isOpen || isClose)) continue;
        if (isOpen && !marked) {
            marked = true;
        } else if (isClose && marked) {
            marked = false;
            closed();
        } else if (isOpen || isClose) {
            // A second open inside a stretch, or a close outside one, is fatal; if the handler
            // returns, the walk stops here.
            fatalError("BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :" +
                       std::string(text));
            return;
        } else if (marked) {
            inside(c);
        } else {
            outside(c);
        }
    }
}

int saturatedExponent(std::string_view digits) {
    int value = 0;
    // Stops growing once the value reaches 100000, so it tops out at 999999 and cannot overflow
    // int: "9999999" gives 999999.
    for (char c : digits) value = value < 100000 ? value * 10 + (c - '0') : value;
    return value;
}

// Magnitude of a decimal number that even a double cannot hold: it is
// either huge or tiny, decided by the power of ten of its first digit.
float outOfRange(std::string_view mantissa, int exponent) {
    std::size_t point = mantissa.find('.');
    std::size_t intDigits = point == std::string_view::npos ? mantissa.size() : point;
    std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa with no non-zero digit is zero at any exponent.
    if (first == std::string_view::npos) return 0.0f;
    // For an integer part, power counts the digits from the first non-zero one; otherwise it is
    // minus the zeros after the point. "12" gives 2 and "0.05" gives -2.
    int power = first < intDigits ? int(intDigits - first) : -int(first - intDigits);
    // A positive total means overflow: "12" with exponent 400 gives infinity. Anything else
    // underflows to 0, and the caller applies the sign.
    return power + exponent > 0 ? INFINITY : 0.0f;
}

}  // namespace

std::size_t charLengthAt(std::string_view text, std::size_t pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    std::size_t length = 1;
    // Second-byte limits follow the UTF-8 well-formed table: E0 needs A0 to BF, ED 80 to 9F, F0 90
    // to BF and F4 80 to 8F.
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    // Only C2 to DF, E0 to EF and F0 to F4 start sequences; 80 to BF, C0, C1 and F5 to FF are
    // always single bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;  // overlong
        if (lead == 0xED) secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;  // overlong
        if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
    }
    if (length == 1) return 1;
    // pos must lie inside the text. A truncated sequence or an out-of-range second byte falls back
    // to one byte, and so does a later byte that is not a continuation.
    if (pos + length > text.size() || byte(pos + 1) < secondMin || byte(pos + 1) > secondMax) return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(pos + i))) return 1;
    }
    return length;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t count = 0;
    // Counts characters as charLengthAt steps: "zł" (7A C5 82) gives 2.
    for (std::size_t pos = 0; pos < text.size(); pos += charLengthAt(text, pos)) ++count;
    return count;
}

std::string_view dropChars(std::string_view text, std::size_t front, std::size_t back) {
    std::size_t count = utf8Length(text);
    // Checking this first also guarantees that count - back is greater than front inside the loop.
    if (count <= front + back) return {};
    std::size_t start = 0;
    std::size_t end = text.size();
    std::size_t index = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += charLengthAt(text, pos), ++index) {
        if (index == front) start = pos;
        // With back 0, index never reaches count inside the loop, so end stays at the text's end.
        // "żółw" with front 1 and back 1 gives "ół".
        if (index == count - back) {
            end = pos;
            break;
        }
    }
    return text.substr(start, end - start);
}

std::vector<std::string> splitTokens(std::string_view text, std::string_view separator,
                                     std::string_view openMark, std::string_view closeMark) {
    std::vector<std::string> pieces;
    std::string piece;
    bool marked = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The separator is matched only outside a stretch, and it is tried before the marks.
        if (!marked && startsWithAt(text, pos, separator)) {
            pieces.push_back(std::move(piece));
            piece.clear();
            pos += separator.size();
        } else if (startsWithAt(text, pos, closeMark) && (marked || closeMark != openMark)) {
            marked = false;
            pos += closeMark.size();
        } else if (startsWithAt(text, pos, openMark)) {
            marked = true;
            pos += openMark.size();
        } else {
            piece += text[pos++];
        }
    }
    // A piece left after the last separator is kept only when it is non-empty.
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

std::string stripQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '"') out += c;
    }
    return out;
}

bool isDigits(std::string_view text) {
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

std::vector<std::string> extractMarked(std::string_view text, char open, char close, int quoteMode) {
    std::vector<std::string> stretches;
    std::string current;
    walkMarked(
        text, open, close, quoteMode, [&](char c) { current += c; }, [](char) {},
        [&] {
            // A moved-from string is left in an unspecified state, so it is cleared before it
            // collects the next stretch.
            stretches.push_back(std::move(current));
            current.clear();
        });
    return stretches;
}

std::string removeMarked(std::string_view text, char open, char close, int quoteMode) {
    std::string outside;
    walkMarked(
        text, open, close, quoteMode, [](char) {}, [&](char c) { outside += c; }, [] {});
    return outside;
}

std::vector<std::string> nonBlank(const std::vector<std::string>& items) {
    std::vector<std::string> kept;
    for (const std::string& item : items) {
        if (!trimBlanks(item).empty()) kept.push_back(item);
    }
    return kept;
}

std::string_view trimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string upperCase(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = charLengthAt(text, pos);
        // A one-byte result is legitimate only for ASCII; for a byte from 0x80 up, it is how
        // charLengthAt reports a malformed sequence.
        if (length == 1 && static_cast<unsigned char>(text[pos]) >= 0x80) return false;
        pos += length;
    }
    return true;
}

std::string upperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = charLengthAt(text, pos);
        // Malformed bytes are decoded as Latin-1 and re-encoded, so a stray E9 becomes C3 89 (É).
        // The output is valid UTF-8 and can be longer than the input.
        appendUtf8(out, upperChar(decodeAt(text, pos, length)));
        pos += length;
    }
    return out;
}

bool sameTextNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    // ASCII runs are compared byte by byte; other characters are decoded.
    while (i < a.size() && j < b.size()) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[j]);
        if (ca < 0x80 && cb < 0x80) {
            // When both bytes are ASCII, no decoding is needed, and upperChar changes only a to z
            // here.
            if (upperChar(ca) != upperChar(cb)) return false;
            ++i;
            ++j;
            continue;
        }
        std::size_t la = charLengthAt(a, i);
        std::size_t lb = charLengthAt(b, j);
        // Characters are compared after decoding. A stray Latin-1 byte E9 equals the UTF-8 é (C3
        // A9), and "Łódź" equals "łÓDŹ".
        if (upperChar(decodeAt(a, i, la)) != upperChar(decodeAt(b, j, lb))) return false;
        i += la;
        j += lb;
    }
    // Both texts must be used up, so "abc" against "ab" is false.
    return i == a.size() && j == b.size();
}

float textToFloat(std::string_view text) {
    std::size_t pos = 0;
    auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    while (at(pos) == ' ' || (at(pos) >= '\t' && at(pos) <= '\r')) ++pos;
    bool negative = at(pos) == '-';
    if (at(pos) == '-' || at(pos) == '+') ++pos;
    std::size_t start = pos;
    std::size_t digits = 0;
    // Digits before and after the point are counted together, so "." or "-" alone gives 0, while
    // ".5" and "5." are numbers.
    for (; isDigit(at(pos)); ++pos) ++digits;
    if (at(pos) == '.') {
        for (++pos; isDigit(at(pos)); ++pos) ++digits;
    }
    if (digits == 0) return 0.0f;
    std::string_view mantissa = text.substr(start, pos - start);
    int exponent = 0;
    // The exponent is taken only when a digit follows; in "2e" or "2e+", the e is left out and 2
    // is parsed.
    if (at(pos) == 'e' || at(pos) == 'E') {
        std::size_t e = pos + 1;
        bool negativeExponent = at(e) == '-';
        if (at(e) == '-' || at(e) == '+') ++e;
        std::size_t expStart = e;
        while (isDigit(at(e))) ++e;
        if (e > expStart) {
            // Saturation keeps a huge written exponent from overflowing int; outOfRange only needs
            // its sign and rough size.
            exponent = saturatedExponent(text.substr(expStart, e - expStart)) * (negativeExponent ? -1 : 1);
            pos = e;
        }
    }
    // The span starts after the sign, because std::from_chars does not accept '+'; the sign is
    // applied at the end.
    const char* first = text.data() + start;
    const char* last = text.data() + pos;
    float value = 0.0f;
    auto result = std::from_chars(first, last, value);
    // For values out of float range: "1e39" fits a double and becomes infinity, "1e-50" fits and
    // narrows to 0, and "1e400" fits neither, so it goes to outOfRange.
    if (result.ec == std::errc::result_out_of_range) {
        double wide = 0.0;
        if (std::from_chars(first, last, wide).ec == std::errc()) {
            value = std::fabs(wide) > FLT_MAX ? INFINITY : static_cast<float>(wide);
        } else {
            value = outOfRange(mantissa, exponent);
        }
    }
    return negative ? -value : value;
}
