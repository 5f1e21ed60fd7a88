#include "services/TextCodec.h"

namespace svc {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one character of UTF-8 at pos and moves pos past it. A byte that
// does not start a well-formed sequence (overlong forms, surrogates and
// values above U+10FFFF included) is taken alone as a Latin-1 character.
char32_t decodeUtf8At(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    std::size_t length = 0;
    char32_t value = 0;
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) secondMin = 0xA0;  // overlong
        if (lead == 0xED) secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) secondMin = 0x90;  // overlong
        if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
    }
    bool wellFormed =
        length > 0 && pos + length <= text.size() && byte(pos + 1) >= secondMin && byte(pos + 1) <= secondMax;
    for (std::size_t i = 2; wellFormed && i < length; ++i) wellFormed = isContinuation(byte(pos + i));
    if (!wellFormed) {
        ++pos;
        return lead;
    }
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(pos + i) & 0x3F);
    pos += length;
    return value;
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](std::size_t i) {
        auto b0 = static_cast<unsigned char>(bytes[i]);
        auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(b0 << 8 | b1) : char32_t(b1 << 8 | b0);
    };
    std::string out;
    std::size_t units = bytes.size() / 2;  // an odd trailing byte is dropped
    for (std::size_t u = 0; u < units; ++u) {
        char32_t unit = unitAt(u * 2);
        if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < units) {
            char32_t low = unitAt((u + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++u;
                continue;
            }
        }
        appendUtf8(out, unit);  // a lone surrogate becomes U+FFFD there
    }
    return out;
}

void appendUtf16Le(std::string& out, char32_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

bool startsWithMark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           bytes.starts_with("\xEF\xBB\xBF");
}

}  // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = REPLACEMENT;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) out += decodeUtf8At(utf8, pos);
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) decodeUtf8At(utf8, pos);
    return count;
}

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) return decodeUtf16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return decodeUtf16(bytes.substr(2), true);
    // UTF-8 goes through the decoder too, so that stray bytes become
    // Latin-1 characters and the game only ever holds well-formed text.
    if (bytes.starts_with("\xEF\xBB\xBF")) return fromCodePoints(toCodePoints(bytes.substr(3)));
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string encodeText(std::string_view utf8) {
    std::u32string chars = toCodePoints(utf8);
    std::string latin1;
    latin1.reserve(chars.size());
    bool fitsLatin1 = true;
    for (char32_t c : chars) {
        if (c >= 256) {
            fitsLatin1 = false;
            break;
        }
        latin1 += static_cast<char>(c);
    }
    // Latin-1 text that happens to begin like a mark (such as "ÿþ") would be
    // read back as another encoding, so it is written as UTF-16 as well.
    if (fitsLatin1 && !startsWithMark(latin1)) return latin1;

    std::string out = "\xFF\xFE";
    out.reserve(2 + chars.size() * 2);
    for (char32_t c : chars) {
        if (c >= 0x10000) {
            appendUtf16Le(out, 0xD800 + ((c - 0x10000) >> 10));
            appendUtf16Le(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            appendUtf16Le(out, c);
        }
    }
    return out;
}

}  // namespace svc
