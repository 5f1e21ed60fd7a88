#pragma once
// Drawing of display strings with the current image font: word-wrapped
// blocks, outlined lines and the visible tail of a line that is too wide.
// They measure with the current font on every call and keep no cache.
// Ownership: fonts are shared handles; a font passed in becomes current.
#include <optional>
#include <string>
#include <string_view>

#include "services/ImageFont.h"
#include "services/Records.h"

// Draws text word-wrapped into width with its top-left corner at (x, y) and
// returns the block's height. alignment is "LEFT", "RIGHT", "CENTER" or
// "JUSTIFY" (trimmed, any case; anything else is "LEFT"); the last line of a
// justified block is not stretched. A word wider than the block gets a line
// of its own and overflows it. A non-null font becomes the current font
// first; lineSpacing is added to the line height.
int drawTextBlock(std::string_view text, float x, float y, int width, std::string_view alignment,
                  const svc::TImageFontPtr& font = nullptr, int lineSpacing = 0);

// Draws one line with a one-pixel outline: "RIGHT" puts its right end at x,
// "CENTER" its middle, anything else its left end. No outline colour means
// black, no text colour white; the text colour stays set afterwards.
void drawOutlinedText(std::string_view text, float x, float y, std::optional<TRGB> outline = std::nullopt,
                      std::optional<TRGB> colour = std::nullopt, std::string_view alignment = {});

// Draws ".." and the longest tail of the text, without its last character,
// that fits width, at (x, y), and returns what it drew ("" when nothing fits).
std::string drawTextTail(std::string_view text, float x, float y, int width);
