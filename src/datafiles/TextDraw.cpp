/*
 * Draws text with the current image font and measures every line with svc::textWidth.
 * drawTextBlock splits the text at blanks and fills lines greedily. It keeps each line twice:
 * joined by blanks for measuring and plain drawing, and without blanks so drawJustified can share
 * out the leftover width. A line closed by a word that does not fit goes to drawCompleteLine, and
 * the remainder goes to drawLastLine. drawOutlinedText and drawTextTail each draw a single line.
 */
#include "datafiles/TextDraw.h"

#include <cmath>
#include <vector>

#include "datafiles/TextUtils.h"
#include "services/Graphics.h"

namespace {

enum class TAlign { LEFT, RIGHT, CENTER, JUSTIFY };

// Trims and upper-cases the name before matching, so " center " gives CENTER; any unknown name
// falls back to LEFT.
TAlign parseAlignment(std::string_view alignment) {
    std::string name = upperText(trimBlanks(alignment));
    if (name == "RIGHT") return TAlign::RIGHT;
    if (name == "CENTER") return TAlign::CENTER;
    if (name == "JUSTIFY") return TAlign::JUSTIFY;
    return TAlign::LEFT;
}

// Geometry shared by the line drawers; line k is drawn at y + k * lineHeight, and lineHeight
// already includes the caller's spacing.
struct TBlock {
    float x, y;
    int width;
    int lineHeight;
    TAlign align;
};

// Left edge of a line of width w for the right and centred alignments.
float alignedX(const TBlock& block, TAlign align, int w) {
    if (align == TAlign::RIGHT) return block.x + static_cast<float>(block.width - w);
    if (align == TAlign::CENTER) {
        // Half of w is an integer division and the sum is truncated: x 10, width 101, w 41 gives
        // trunc(10 + 50.5 - 20) = 40.
        return std::trunc(block.x + static_cast<float>(block.width) / 2.0f - static_cast<float>(w / 2));
    }
    return block.x;
}

void drawJustified(const TBlock& block, const std::vector<std::string>& words, std::size_t first,
                   std::size_t last, const std::string& bare, float lineY) {
    // The leftover width is shared among last - first gaps: width 200, words measuring 140
    // together and three words give gaps of 30. A single word has no gap to divide by.
    float gap = last == first ? 8.0f
                              : static_cast<float>(block.width - svc::textWidth(bare)) /
                                    static_cast<float>(last - first);
    std::string before;  // the line's words so far, without blanks
    for (std::size_t k = first; k <= last; ++k) {
        // Each word starts after the gaps before it plus the blank-free width of the words before
        // it.
        float wordX =
            block.x + static_cast<float>(k - first) * gap + static_cast<float>(svc::textWidth(before));
        svc::drawText(words[k], wordX, lineY);
        before += words[k];
    }
}

// A line closed by a word that did not fit: words first..last.
void drawCompleteLine(const TBlock& block, const std::vector<std::string>& words, std::size_t first,
                      std::size_t last, const std::string& line, const std::string& bare, int lineNumber) {
    float lineY = block.y + static_cast<float>(lineNumber * block.lineHeight);
    if (block.align == TAlign::JUSTIFY) {
        drawJustified(block, words, first, last, bare, lineY);
        return;
    }
    // Trimming removes the blanks that empty words (from runs of blanks) leave at the line's ends,
    // so they do not shift the alignment.
    std::string_view trimmed = trimBlanks(line);
    svc::drawText(trimmed, alignedX(block, block.align, svc::textWidth(trimmed)), lineY);
}

void drawLastLine(const TBlock& block, const std::string& line, int lineNumber) {
    float lineY = block.y + static_cast<float>(lineNumber * block.lineHeight);
    // The last line of a justified block is drawn left-aligned, and it is not trimmed.
    TAlign align = block.align == TAlign::JUSTIFY ? TAlign::LEFT : block.align;
    svc::drawText(line, alignedX(block, align, svc::textWidth(line)), lineY);
}

}  // namespace

int drawTextBlock(std::string_view text, float x, float y, int width, std::string_view alignment,
                  const svc::TImageFontPtr& font, int lineSpacing) {
    if (font) svc::setImageFont(font);
    // The font must be current before this line, because the height of "A" and every later width
    // come from it.
    TBlock block{x, y, width, svc::textHeight("A") + lineSpacing, parseAlignment(alignment)};
    // splitTokens keeps empty pieces, so runs of blanks give empty words; with the appended blank,
    // even empty text gives one empty word.
    std::vector<std::string> words = splitTokens(std::string(text) + " ", " ");
    std::string line;  // the line's words joined by blanks
    std::string bare;  // the same words without blanks
    std::size_t first = 0;
    int lineNumber = 0;
    for (std::size_t i = 0; i < words.size();) {
        const std::string& word = words[i];
        // A line's first word is always taken, even when it is wider than the block, so the loop
        // always advances. For example, with width 100, "the quick" measures 80; adding " brown"
        // makes 120, which closes the line.
        if (i == first || svc::textWidth(line + " " + word) <= width) {
            line = line.empty() ? word : line + " " + word;
            bare += word;
            ++i;
            continue;
        }
        // i is not advanced: the word that did not fit is taken again as the first word of the
        // next line.
        drawCompleteLine(block, words, first, i - 1, line, bare, lineNumber);
        line.clear();
        bare.clear();
        ++lineNumber;
        first = i;
    }
    drawLastLine(block, line, lineNumber);
    // Number of lines times line height: three lines of height 18 give 54.
    return block.lineHeight * (lineNumber + 1);
}

void drawOutlinedText(std::string_view text, float x, float y, std::optional<TRGB> outline,
                      std::optional<TRGB> colour, std::string_view alignment) {
    TRGB edge = outline.value_or(TRGB{0, 0, 0});
    TRGB fill = colour.value_or(TRGB{255, 255, 255});
    int w = svc::textWidth(text);
    TAlign align = parseAlignment(alignment);
    float left = align == TAlign::RIGHT    ? x - static_cast<float>(w)
                 : align == TAlign::CENTER ? x - static_cast<float>(w / 2)
                                           : x;
    svc::setColour(edge.r, edge.g, edge.b);
    // The outline comes from four one-pixel diagonal copies drawn first; the fill is drawn last,
    // on top of them.
    const float offsets[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& offset : offsets) svc::drawText(text, left + offset[0], y + offset[1]);
    svc::setColour(fill.r, fill.g, fill.b);
    svc::drawText(text, left, y);
}

std::string drawTextTail(std::string_view text, float x, float y, int width) {
    std::vector<std::size_t> starts;
    // Byte offsets of the characters as charLengthAt reads them, so a multi-byte character is
    // never cut.
    for (std::size_t pos = 0; pos < text.size(); pos += charLengthAt(text, pos)) starts.push_back(pos);
    std::string drawn;
    if (!starts.empty()) {
        std::size_t end = starts.back();  // the last character is never shown
        // Tails are tried from the longest, and the first that fits wins. For "abcd" the
        // candidates are "..abc", "..bc", "..c" and "..". If even ".." is too wide, the result
        // stays empty.
        for (std::size_t start : starts) {
            std::string candidate = ".." + std::string(text.substr(start, end - start));
            if (svc::textWidth(candidate) <= width) {
                drawn = std::move(candidate);
                break;
            }
        }
    }
    svc::drawText(drawn, x, y);
    return drawn;
}
