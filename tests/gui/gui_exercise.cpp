/*
 * Runs arbitrary bytes through the .gui readers and through the bitmap-font reader, and returns a
 * message naming the first property that broke, or "" when all held. Each .gui declaration body is
 * read both as flat entries and as nested nodes, and a reader that refuses must have raised a
 * fatal message, counted here by the scoped handler. A font that is refused must keep no glyphs; a
 * font that loads must give measures that are numbers and glyph indexes below its glyph count.
 */
#include "gui_exercise.h"

#include "gui/BMFont.h"
#include "gui/GuiParse.h"

std::string exerciseGuiText(std::string_view bytes) {
    // Content errors are fatal in the game; here they are counted and the
    // readers must come back from them.
    int fatals = 0;
    TFatalHandlerScope scope([&](const std::string&) { ++fatals; });
    for (const TGuiDeclaration& declaration : guiDeclarations(guiTokens(bytes))) {
        TGuiEntries entries;
        int before = fatals;
        if (!readEntries(declaration.body, entries) && fatals == before)
            return "refused entries without a message";
        std::vector<TGuiNode> nodes;
        before = fatals;
        if (!readNodes(declaration.body, nodes) && fatals == before) return "refused nodes without a message";
        TGuiEntries flat = entriesOf(nodes);
        entryFlag(flat, "VISIBLE");
        for (const TSimpleEntry& entry : entries) {
            if (entry._typ == "POSITION" || entry._typ == "RGB") readNumbers(entry._typ, entry._value, 2);
        }
    }
    return "";
}

std::string exerciseBitmapFont(std::string_view bytes) {
    TBMFont font;
    // Page pictures are looked for in a folder that does not exist.
    if (!font.InitFromBytes(bytes, "/nonexistent-brodlin-fuzz/")) {
        if (font.glyphCount() != 0) return "a refused font kept glyphs";
        return "";
    }
    const std::string text = "Brodlin 1:0\nZażółć gęślą jaźń";
    float width = font.TextWidth(text);
    float height = font.TextHeight(text);
    // A float differs from itself only when it is NaN.
    if (width != width || height != height) return "a measure is not a number";
    // The codes include NUL and the highest code point, so glyph lookup and kerning meet both ends
    // of the range.
    for (char32_t code : {U'A', U'ż', U'\0', U'\U0010FFFF'}) {
        int glyph = font.FindChar(code);
        if (glyph >= font.glyphCount()) return "a glyph index beyond the glyphs";
        if (glyph >= 0) font.kerningAmount(glyph, U'B');
    }
    return "";
}
