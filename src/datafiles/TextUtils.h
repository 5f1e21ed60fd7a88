#pragma once
// Small text utilities shared by the data-file reader and the GUI loaders.
// Text is UTF-8; "blanks" are the characters with codes up to 32.
// Ownership: plain functions; every result is a new value owned by the caller.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splits text at every occurrence of separator outside a marked stretch.
// Empty pieces between separators and before a leading separator are kept,
// an empty last piece is not. With marks (single characters), an open mark
// starts a stretch and a close mark ends it; marks are never copied and a
// separator inside a stretch is ordinary text.
std::vector<std::string> splitTokens(std::string_view text, std::string_view separator,
                                     std::string_view openMark = {}, std::string_view closeMark = {});

// The text without any double-quote character.
std::string stripQuotes(std::string_view text);

// True when every character is 0 to 9 (and for the empty text).
bool isDigits(std::string_view text);

// The contents of every stretch between open and close, in order. Double
// quotes are never copied; with quoteMode 1 they toggle a quoted state in
// which open and close are ignored and dropped. A nested open or a stray
// close is fatal (fatalError); should the fatal handler return, the stretches
// found so far are returned.
std::vector<std::string> extractMarked(std::string_view text, char open, char close, int quoteMode);

// The text outside the stretches, with the same rules as extractMarked.
std::string removeMarked(std::string_view text, char open, char close, int quoteMode);

// The elements, unchanged and in order, that are not blank.
std::vector<std::string> nonBlank(const std::vector<std::string>& items);

// The text without blanks at either end.
std::string_view trimBlanks(std::string_view text);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(std::string_view text);

// Upper case of ASCII, Latin-1, Latin Extended-A and Additional, Greek and
// Cyrillic letters (a table of the alphabets' case pairs, independent of
// the C locale); everything else is kept.
std::string upperText(std::string_view text);
// Upper case of ASCII letters only, as command and state strings compare.
std::string upperCase(std::string text);

// Equality after upper-casing both sides, as names in data files are matched.
bool sameTextNoCase(std::string_view a, std::string_view b);

// The C library's decimal conversion to a 32-bit float, independent of the
// locale: leading white space, an optional sign, digits with an optional
// fraction and exponent. Text that does not start a number gives 0.
float textToFloat(std::string_view text);

// Byte length of the character starting at pos: a well-formed UTF-8
// sequence, or a single byte (read as Latin-1) when it is not well formed.
std::size_t charLengthAt(std::string_view text, std::size_t pos);

// Number of characters of the text: well-formed UTF-8 sequences count as
// one, any other byte as one (Latin-1), as charLengthAt reads them.
std::size_t utf8Length(std::string_view text);

// The text without its first front and last back characters; "" when it has
// no more than front + back characters.
std::string_view dropChars(std::string_view text, std::size_t front, std::size_t back);
