#pragma once
// Text inside the game is UTF-8 in std::string. Files on disk are Latin-1,
// UTF-8 with a mark, or UTF-16 with a mark; these functions convert between
// the two worlds with the byte-order-mark rules of loadText/saveText.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

// Bytes of a file to UTF-8 text: FF FE = UTF-16LE, FE FF = UTF-16BE,
// EF BB BF = UTF-8 (the mark is dropped), otherwise one character per byte
// (Latin-1). An odd trailing byte of UTF-16 text is ignored.
std::string decodeText(std::string_view bytes);

// UTF-8 text to file bytes: one byte per character when every character is
// below 256, otherwise UTF-16LE with the mark FF FE.
std::string encodeText(std::string_view utf8);

// Code points of UTF-8 text; malformed bytes come through as single Latin-1
// characters so that nothing is lost.
std::u32string toCodePoints(std::string_view utf8);
std::string fromCodePoints(std::u32string_view codePoints);
void appendUtf8(std::string& out, char32_t codePoint);

// Number of characters (code points) in UTF-8 text.
std::size_t charCount(std::string_view utf8);

}  // namespace svc
