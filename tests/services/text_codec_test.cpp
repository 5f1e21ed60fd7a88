/*
 * Tests the text codec. decodeText turns file bytes into UTF-8 by their leading mark, and
 * encodeText writes Latin-1 when every character fits and UTF-16LE with a mark otherwise, so that
 * text survives a round trip. toCodePoints and charCount read UTF-8 that may hold malformed bytes,
 * and fromCodePoints and appendUtf8 write code points back as UTF-8.
 */
#include <gtest/gtest.h>

#include "services/TextCodec.h"

using namespace std::string_literals;

namespace {

struct TDecodeCase {
    const char* name;
    std::string bytes;
    std::string text;  // UTF-8
};

TEST(TextCodec, DecodesFileBytesByTheirMark) {
    // Bytes without a mark are Latin-1, NUL included. After a UTF-8 mark, a byte that is not valid
    // UTF-8 falls back to Latin-1. UTF-16 drops an odd last byte and turns an unpaired surrogate
    // into U+FFFD. A single 0xFF is too short to be a mark.
    const TDecodeCase cases[] = {
        {"empty", "", ""},
        {"plain ascii", "Gol!", "Gol!"},
        {"latin1 bytes", "Gro\xDF und \xE9t\xE9", "Groß und été"},
        {"latin1 high and nul", "a\x00\xFF"s, "a\x00ÿ"s},
        {"utf8 mark dropped", "\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Zażółć"},
        {"utf8 mark only", "\xEF\xBB\xBF", ""},
        {"utf8 stray byte kept as latin1", "\xEF\xBB\xBF\x61\xE9z", "aéz"},
        {"utf16le", "\xFF\xFE\x41\x00\x41\x01"s, "AŁ"},
        {"utf16be", "\xFE\xFF\x00\x41\x01\x41"s, "AŁ"},
        {"utf16le odd trailing byte ignored", "\xFF\xFE\x41\x00\x42"s, "A"},
        {"utf16be odd trailing byte ignored", "\xFE\xFF\x00\x41\x00"s, "A"},
        {"utf16le surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        {"utf16be surrogate pair", "\xFE\xFF\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80"},
        {"utf16le lone high surrogate", "\xFF\xFE\x3D\xD8\x41\x00"s, "\uFFFDA"},
        {"utf16le lone low surrogate", "\xFF\xFE\x00\xDE"s, "\uFFFD"},
        {"one byte of a mark is latin1", "\xFF", "ÿ"},
    };
    for (const auto& c : cases) EXPECT_EQ(svc::decodeText(c.bytes), c.text) << c.name;
}

TEST(TextCodec, EncodesLatin1WhenItFitsOtherwiseUtf16le) {
    // Here bytes is the expected output of encoding text.
    const TDecodeCase cases[] = {
        {"empty", "", ""},
        {"ascii", "Gol!", "Gol!"},
        {"latin1", "Gro\xDF \xE9t\xE9 \xFF"s, "Groß été ÿ"},
        {"nul kept", "a\x00\x62"s, "a\x00\x62"s},
        {"above 255", "\xFF\xFE\x41\x00\x41\x01"s, "AŁ"},
        {"above U+FFFF as surrogates", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80"},
        // Would read back as UTF-16 or UTF-8 if written as Latin-1 bytes.
        {"latin1 that looks like a mark", "\xFF\xFE\xFF\x00\xFE\x00"s, "ÿþ"},
        {"latin1 that looks like a utf8 mark", "\xFF\xFE\xEF\x00\xBB\x00\xBF\x00"s, "ï»¿"},
    };
    for (const auto& c : cases) EXPECT_EQ(svc::encodeText(c.text), c.bytes) << c.name;
}

TEST(TextCodec, EncodedTextDecodesToItself) {
    const std::string texts[] = {
        "", "abc", "Groß été", "Zażółć gęślą jaźń", "ÿþ", "€ and \xF0\x9F\x98\x80", "line\r\nline"};
    // The CR LF case shows line ends pass through both ways unchanged.
    for (const auto& text : texts) EXPECT_EQ(svc::decodeText(svc::encodeText(text)), text) << text;
}

TEST(TextCodec, CodePointsOfUtf8WithMalformedBytesAsLatin1) {
    struct TCase {
        const char* name;
        std::string utf8;
        std::u32string codePoints;
    };
    // Any byte that does not start a complete, shortest-form, in-range sequence becomes the code
    // point of the same value. Overlong forms, encoded surrogates and values above U+10FFFF
    // therefore give one code point per byte.
    const TCase cases[] = {
        {"ascii", "ab", U"ab"},
        {"two three four bytes", "ł€\xF0\x9F\x98\x80", U"ł€\U0001F600"},
        {"lone continuation", "a\x80z", U"a\u0080z"},
        {"truncated sequence", "\xC5", U"\u00C5"},
        {"truncated three bytes", "\xE2\x82", U"\u00E2\u0082"},
        {"overlong slash", "\xC0\xAF", U"\u00C0\u00AF"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\u00E0\u0080\u00AF"},
        {"encoded surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u0080"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u0080\u0080"},
        {"latin1 word", "caf\xE9", U"caf\u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(svc::toCodePoints(c.utf8), c.codePoints) << c.name;
        // charCount must agree with the number of code points toCodePoints reads.
        EXPECT_EQ(svc::charCount(c.utf8), c.codePoints.size()) << c.name;
    }
}

TEST(TextCodec, CodePointsBackToUtf8) {
    EXPECT_EQ(svc::fromCodePoints(U"Aé€\U0001F600"), "Aé€\xF0\x9F\x98\x80");
    EXPECT_EQ(svc::fromCodePoints(U"caf\u00E9"), "café");
    // Values that UTF-8 cannot carry become U+FFFD.
    std::string out;
    svc::appendUtf8(out, 0xD800);
    svc::appendUtf8(out, 0x110000);
    svc::appendUtf8(out, 0x10FFFF);
    // Each of the two invalid values becomes the three-byte U+FFFD, while 0x10FFFF, the largest
    // valid code point, takes four bytes.
    EXPECT_EQ(out, "\xEF\xBF\xBD\xEF\xBF\xBD\xF4\x8F\xBF\xBF");
}

}  // namespace
