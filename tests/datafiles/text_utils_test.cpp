/*
 * Checks the text helpers the data-file code relies on, one table of cases per behaviour. It
 * covers splitting on a separator with bracketed stretches kept whole, quote stripping and blank
 * filtering, and pulling out or removing marked stretches, with fatal reports for bad marks. It
 * also covers UTF-8 aware upper-casing and caseless matching, C-style float reading, and counting
 * or dropping characters rather than bytes. Each loop prints the row's input on failure so a bad
 * row can be found. Fatal reports are caught by a TFatalHandlerScope whose handler appends each
 * message to a local vector.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "datafiles/FatalError.h"
#include "datafiles/TextUtils.h"

namespace {

using Strings = std::vector<std::string>;

// One split row: the text, the separator, and the open and close marks between which the separator
// doesn't split (empty for none), then the pieces expected.
struct SplitCase {
    std::string text, separator, open, close;
    Strings pieces;
};

TEST(TextUtils, SplitTokens) {
    // The rows pin down the edges. A trailing separator adds no empty piece ("a::" gives one
    // piece), while a leading or doubled one does. An empty text gives no pieces, and an empty
    // separator leaves the text whole. Marks are removed from the piece they enclose ("[a b]c d"
    // gives "a bc"), and a stray close or unclosed open mark is dropped too.
    const SplitCase cases[] = {
        {"a::b::c", "::", "", "", {"a", "b", "c"}},
        {"a::", "::", "", "", {"a"}},
        {"::a", "::", "", "", {"", "a"}},
        {"a::::b", "::", "", "", {"a", "", "b"}},
        {"a::::", "::", "", "", {"a", ""}},
        {"::", "::", "", "", {""}},
        {"", "::", "", "", {}},
        {"a:b", "::", "", "", {"a:b"}},
        {"x = 1 = 2", "=", "", "", {"x ", " 1 ", " 2"}},
        {"a  b ", " ", "", "", {"a", "", "b"}},
        {"a b [c d] e", " ", "[", "]", {"a", "b", "c d", "e"}},
        {"[a b]c d", " ", "[", "]", {"a bc", "d"}},
        {"a ]b [c", " ", "[", "]", {"a", "b", "c"}},
        {"a|'b|c'|d", "|", "'", "'", {"a", "b|c", "d"}},
        {"path/x.txt|3", "|", "", "", {"path/x.txt", "3"}},
        {"zażółć gęślą", " ", "", "", {"zażółć", "gęślą"}},
        {"abc", "", "", "", {"abc"}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(splitTokens(c.text, c.separator, c.open, c.close), c.pieces)
            << "'" << c.text << "' at '" << c.separator << "'";
    }
}

TEST(TextUtils, SmallPredicatesAndFilters) {
    // Every double quote is removed wherever it sits, so the pieces join with their inner space
    // kept.
    EXPECT_EQ(stripQuotes("\"a\" \"b\"\""), "a b");
    EXPECT_EQ(stripQuotes("plain"), "plain");
    // isDigits is true for the empty text and false as soon as a sign, space or decimal point
    // appears.
    const std::pair<std::string, bool> digits[] = {
        {"", true}, {"0123456789", true}, {"12a", false}, {"-1", false}, {" 1", false}, {"1.5", false},
    };
    for (const auto& [text, expected] : digits) EXPECT_EQ(isDigits(text), expected) << text;
    // Entries made only of spaces, tabs or line breaks are dropped; the others stay untouched,
    // inner and outer blanks included.
    EXPECT_EQ(nonBlank({"a", " ", "", "\t b ", "\r\n"}), (Strings{"a", "\t b "}));
    // Control characters such as \x01 are cut from both ends along with whitespace, and an
    // all-blank text becomes empty.
    EXPECT_EQ(trimBlanks("\t\r\n x y \x01"), "x y");
    EXPECT_EQ(trimBlanks("   "), "");
}

// One marked-stretch row: quoteMode says whether quoted stretches hide marks, inside lists what
// extractMarked returns and outside what removeMarked leaves.
struct MarkedCase {
    std::string text;
    int quoteMode;
    Strings inside;
    std::string outside;
};

TEST(TextUtils, ExtractAndRemoveMarkedStretches) {
    // With quoteMode 1 a quoted stretch is skipped for marks and left out of both results
    // ("[x"]"y]z" gives "xy" inside), while with 0 only the quote characters go. An empty stretch
    // is still listed, and an unclosed one is neither listed nor kept outside.
    const MarkedCase cases[] = {
        {"a[b]c[d]e", 1, {"b", "d"}, "ace"}, {"[]x", 1, {""}, "x"},
        {"no marks", 1, {}, "no marks"},     {"[x\"]\"y]z", 1, {"xy"}, "z"},
        {"\"[\"a[b\"]\"]", 1, {"b"}, "a"},   {"[\"q\"]w\"x\"", 0, {"q"}, "wx"},
        {"open[only", 1, {}, "open"},
    };
    for (const MarkedCase& c : cases) {
        EXPECT_EQ(extractMarked(c.text, '[', ']', c.quoteMode), c.inside) << c.text;
        EXPECT_EQ(removeMarked(c.text, '[', ']', c.quoteMode), c.outside) << c.text;
    }
}

TEST(TextUtils, MalformedMarksAreFatal) {
    const std::string prefix =
        " >> BLAD! << : BLAD! Nieprawidlowa definicja znacznika wewnatrz zmiennej _str$ :";
    const std::pair<std::string, int> cases[] = {
        {"[a[b]]", 1},
        {"a]b", 1},
        {"[x\"]\"y]", 0},  // without quote mode the quoted "]" closes, and the last one is stray
    };
    // Nested opens, a close with no open, and a stray close each give one report from
    // extractMarked and one from removeMarked, each the fixed prefix followed by the whole input.
    for (const auto& [text, quoteMode] : cases) {
        std::vector<std::string> messages;
        TFatalHandlerScope scope([&](const std::string& message) { messages.push_back(message); });
        extractMarked(text, '[', ']', quoteMode);
        removeMarked(text, '[', ']', quoteMode);
        EXPECT_EQ(messages, (Strings{prefix + text, prefix + text})) << text;
    }
}

TEST(TextUtils, UpperCaseAndCaselessMatching) {
    // Letters beyond ASCII in Polish, Latin-1, Greek and Cyrillic map to their single upper-case
    // letter, final sigma becomes Σ, and ß, having none, stays as it is.
    EXPECT_EQ(upperText("musicVolume"), "MUSICVOLUME");
    EXPECT_EQ(upperText("zażółć gęślą jaźń"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    EXPECT_EQ(upperText("éàÿ ß"), "ÉÀŸ ß");
    EXPECT_EQ(upperText("αβγ ς жя ё"), "ΑΒΓ Σ ЖЯ Ё");
    EXPECT_EQ(upperText("\xE9x"), "\xC3\x89X");  // a stray byte reads as Latin-1
    // Matching ignores case letter for letter only: accents are not stripped ("é" vs "e"), ß is
    // not expanded to SS, and a text is no match for a longer one it begins ("card1" vs "card10").
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"settings", "SETTINGS", true}, {"Łódź", "łÓDŹ", true}, {"card1", "card10", false},
        {"card", "cart", false},        {"", "", true},         {"é", "e", false},
        {"Straße", "STRASSE", false},   {"Ж", "ж", true},
    };
    for (const auto& [a, b, same] : cases) EXPECT_EQ(sameTextNoCase(a, b), same) << a << " / " << b;
}

TEST(TextUtils, TextToFloatReadsLikeTheCLibrary) {
    // Leading whitespace and a sign are taken, and reading stops at the first character that can't
    // continue a number. A dangling exponent ("1e", "1e+") is ignored. Hex, inf and nan are not
    // read and give 0. Underflow below the smallest subnormal gives 0 while 1e-40 stays subnormal,
    // and many digits before a large exponent still round to 1e-17.
    const std::pair<std::string, float> cases[] = {
        {" 5", 5.0f},
        {"-0.25", -0.25f},
        {"+7.5x", 7.5f},
        {" \t\n3", 3.0f},
        {"0.800000012", 0.8f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {"1e", 1.0f},
        {"1e+", 1.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"", 0.0f},
        {"abc", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"0x10", 0.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"1e-50", 0.0f},
        {"1e-40", 1e-40f},
        {"0.000000000000000000000000000000000000000000000000000000001e40", 1e-17f},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(textToFloat(text), expected) << "'" << text << "'";
    // Values past float range, including exponents and digit runs far too long for any
    // intermediate, saturate to signed infinity.
    const std::pair<std::string, float> infinite[] = {
        {"1e40", INFINITY},
        {"-1e40", -INFINITY},
        {"1e999999999", INFINITY},
        {"9" + std::string(400, '9'), INFINITY},
    };
    for (const auto& [text, expected] : infinite) EXPECT_EQ(textToFloat(text), expected) << text;
    // A fraction or exponent far below range likewise gives exactly zero.
    EXPECT_EQ(textToFloat("0." + std::string(400, '0') + "1"), 0.0f);
    EXPECT_EQ(textToFloat("1e-999999999"), 0.0f);
}

TEST(TextUtils, CharactersOfUtf8Text) {
    // Front and back counts are in UTF-8 characters, so two-byte letters go whole. When the text
    // has no more characters than front + back ("ab" and "abc" with 2 and 1), the result is empty.
    const std::tuple<std::string, std::size_t, std::size_t, std::string> cases[] = {
        {" \"value\"", 2, 1, "value"},
        {" \"żółw\"", 2, 1, "żółw"},
        {"ab", 2, 1, ""},
        {"abc", 2, 1, ""},
        {"", 1, 1, ""},
        {"[é]", 1, 1, "é"},
        {"\xE9\xE9\xE9\xE9", 1, 1, "\xE9\xE9"},  // malformed bytes count one each
    };
    for (const auto& [text, front, back, expected] : cases)
        EXPECT_EQ(dropChars(text, front, back), expected) << text;
    // A well-formed character gives its byte length of 2, 3 or 4, but a lead byte cut short or an
    // overlong encoding gives 1, so a scan over malformed text still moves forward.
    EXPECT_EQ(charLengthAt("é", 0), 2u);
    EXPECT_EQ(charLengthAt("€", 0), 3u);
    EXPECT_EQ(charLengthAt("\xF0\x9F\x98\x80", 0), 4u);
    EXPECT_EQ(charLengthAt("\xC3", 0), 1u);      // cut short
    EXPECT_EQ(charLengthAt("\xC0\x80", 0), 1u);  // overlong
}

TEST(TextUtils, Utf8LengthCountsCharactersNotBytes) {
    // Each well-formed sequence counts once and each malformed or cut-short byte counts once, so
    // the 30 bytes of fifteen Ж count 15.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0},
        {"Brodlin", 7},
        {"Łódź", 4},
        {"Ελλάδα", 6},
        {"\xF0\x9F\x98\x80!", 2},  // a four-byte character
        {"\xE9\xE9", 2},           // malformed bytes count one each
        {"\xC3", 1},               // cut short
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", 15},   // 30 bytes
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(utf8Length(text), expected) << text;
}

}  // namespace
