// Static texts: the shadow's place, the height a drawn block reports, and
// the fade that hides a text.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gui/GuiText.h"
#include "gui_test_support.h"

namespace guitest {
namespace {

// Takes one 8-bit channel out of a packed ARGB pixel: shift 16 is red, shift 0 is blue.
int channel(uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

class TextTest : public GuiTest {
protected:
    // Each GUI gets the 40-point font big, read with the content folder as the current folder so
    // its relative URL resolves.
    std::unique_ptr<TGui> load(const std::string& text) {
        return guiFrom("FONT big { URL = gfx/fonts/font.ttf SIZE = 40 } " + text, contentDir());
    }
    // Clearing to black and resetting the draw state first means that any pixel that is not black
    // was drawn by the GUI.
    void drawAlone(TGui& gui) {
        svc::setClearColour(0, 0, 0);
        svc::clearScreen();
        svc::resetDrawState();
        gui.draw();
    }
};

// The text is red and its shadow blue: wherever no red shows, the blue is the
// red of the pixel the shadow's offset points back to.
TEST_F(TextTest, ShadowSitsOnePixelRightAndDownOrBesideCentredText) {
    struct Case {
        std::string align;
        int down;
    };
    // Left-aligned text is checked for a shadow offset of (1, 1). Centred text is checked for an
    // offset of (1, 0).
    for (const Case& c : {Case{"LEFT", 1}, Case{"CENTER", 0}}) {
        auto gui = load(
            "TEXT t { POSITION = \"100 100 200\" TXT = Brodlin FONT = big RGB = \"255 0 0\" "
            "SHADOW = \"0 0 255\" ALIGN = " +
            c.align + " }");
        ASSERT_TRUE(fatals.empty());
        drawAlone(*gui);
        svc::TPixmap screen = svc::grabPixmap(0, 0, 512, 256);
        int shadowOnly = 0, mismatches = 0;
        // Starting both loops at 1 keeps x - 1 and y - down inside the pixmap.
        for (int y = 1; y < screen.height; ++y) {
            for (int x = 1; x < screen.width; ++x) {
                // Pixels with any red belong to the text itself and are skipped. A difference of
                // up to 3 covers blending at glyph edges.
                if (channel(screen.at(x, y), 16) != 0) continue;
                int blue = channel(screen.at(x, y), 0);
                int expected = channel(screen.at(x - 1, y - c.down), 16);
                if (std::abs(blue - expected) > 3) ++mismatches;
                if (blue > 100) ++shadowOnly;
            }
        }
        EXPECT_GT(shadowOnly, 20) << c.align << ": the shadow shows beside the text";
        EXPECT_EQ(mismatches, 0) << c.align;
    }
}

TEST_F(TextTest, DrawingGivesTheBlockHeightAndAZeroAlphaHides) {
    auto gui = load("TEXT t { POSITION = \"10 10 120\" TXT = \"one two three four five six\" FONT = big }");
    auto t = gui->getItemAs<TText>("t");
    int line;
    {
        TGuiFontScope scope(t->_font);
        line = svc::textHeight("A");
    }
    // countH also stores the height in dim.h. Wrapped text must come out as a whole number of
    // lines of height line.
    int height = t->countH();
    EXPECT_GT(height, 2 * line) << "wrapped into several lines";
    EXPECT_EQ(height % line, 0);
    EXPECT_EQ(t->dim.h, float(height));

    // At alpha 0 every grabbed pixel has to stay black.
    gui->setGuiAlpha(0);
    drawAlone(*gui);
    svc::TPixmap screen = svc::grabPixmap(0, 0, 200, 300);
    for (uint32_t p : screen.pixels) ASSERT_EQ(p & 0xFFFFFF, 0u) << "nothing drawn at alpha 0";
}

}  // namespace
}  // namespace guitest
