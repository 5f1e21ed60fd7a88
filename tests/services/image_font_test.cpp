/*
 * Tests text measurement and drawing on a headless screen. Most tests run twice: once with a null
 * font pointer, which selects the default font, and once with a font loaded from the content
 * folder. setImageFont must be called before textWidth, textHeight or drawText, because these use
 * whichever font is currently set. The drawing tests clear the screen, draw text, and find its lit
 * pixels with litBox, then check them against textWidth and textHeight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HeadlessGraphics.h"
#include "services/ImageFont.h"

namespace {

// The content folder comes from a compile-time macro, so font paths are fixed when the tests are
// built.
const std::string kFontDir = BRODLIN_CONTENT_DIR "/gfx/fonts";

class ImageFontTest : public svc::test::HeadlessGraphicsTest {
protected:
    // A content font when the checkout has one, otherwise the default font.
    static svc::TImageFontPtr contentFont(int size, int style = svc::FONT_SMOOTH) {
        return svc::loadImageFont(kFontDir + "/bluehigh.ttf", size, style);
    }
};

// Bounding box of the lit pixels of a screen region; empty when none.
struct TBox {
    // The minimums start far above any screen coordinate and the maximums start below zero, so the
    // first lit pixel sets all four. Until that happens, x1 stays -1 and empty() holds.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
};

// The box is in screen coordinates, not region coordinates. For example, litBox(80, 80, 120, 80)
// reports a lit region pixel at (20, 20) as (100, 100).
TBox litBox(int x, int y, int w, int h) {
    svc::TPixmap region = svc::grabPixmap(x, y, w, h);
    TBox box;
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            // Only the green channel is tested, so text drawn in pure green still counts as lit.
            if (svc::test::green(region.at(px, py)) < 64) continue;
            box.x0 = std::min(box.x0, x + px);
            box.y0 = std::min(box.y0, y + py);
            box.x1 = std::max(box.x1, x + px);
            box.y1 = std::max(box.y1, y + py);
        }
    }
    return box;
}

TEST_F(ImageFontTest, DefaultFontMeasuresText) {
    EXPECT_EQ(svc::getImageFont(), nullptr);
    EXPECT_EQ(svc::textWidth(""), 0);
    EXPECT_GT(svc::textWidth("A"), 0);
    // The default line height must be between 13 and 31 pixels.
    EXPECT_GT(svc::textHeight(), 12);
    EXPECT_LT(svc::textHeight(), 32);
}

TEST_F(ImageFontTest, HeightIsTheLineHeightWhateverTheText) {
    for (const svc::TImageFontPtr& font : {svc::TImageFontPtr(), contentFont(24)}) {
        svc::setImageFont(font);
        int height = svc::textHeight();
        // The texts include descenders and multi-byte UTF-8. The height must not change with any
        // of them.
        for (const char* text : {"", "a", "Wg|", "gjpqy", "\xC3\x85\xC3\x84\xC3\x96"}) {
            EXPECT_EQ(svc::textHeight(text), height) << text;
        }
    }
}

TEST_F(ImageFontTest, WidthIsTheSumOfAdvances) {
    for (const svc::TImageFontPtr& font : {svc::TImageFontPtr(), contentFont(24)}) {
        svc::setImageFont(font);
        EXPECT_EQ(svc::textWidth(""), 0);
        EXPECT_GT(svc::textWidth("AB"), svc::textWidth("A"));
        // Four copies of one letter must advance exactly four times as far as one copy.
        EXPECT_EQ(svc::textWidth("WWWW"), 4 * svc::textWidth("W"));
        EXPECT_EQ(svc::textWidth("Ab c"), svc::textWidth("Ab") + svc::textWidth(" ") + svc::textWidth("c"));
        EXPECT_GT(svc::textWidth("\xC3\xA9"), 0) << "UTF-8 text";
    }
}

TEST_F(ImageFontTest, LoadedFontFollowsSizeAndStyle) {
    svc::TImageFontPtr small = contentFont(16);
    svc::TImageFontPtr large = contentFont(32);
    ASSERT_NE(small, nullptr) << "content font " << kFontDir;
    ASSERT_NE(large, nullptr);
    svc::setImageFont(small);
    EXPECT_EQ(svc::getImageFont(), small);
    int smallHeight = svc::textHeight(), smallWidth = svc::textWidth("Hello");
    svc::setImageFont(large);
    // Doubling the size must grow height and width by more than half. For example, a small height
    // of 20 requires a large height above 30.
    EXPECT_GT(svc::textHeight(), smallHeight * 3 / 2);
    EXPECT_GT(svc::textWidth("Hello"), smallWidth * 3 / 2);
    svc::setImageFont(contentFont(16, svc::FONT_SMOOTH | svc::FONT_BOLD));
    EXPECT_GT(svc::textWidth("Hello"), smallWidth) << "emboldened glyphs advance further";
}

TEST_F(ImageFontTest, MissingFontIsNullAndLetterCaseDoesNotMatter) {
    EXPECT_EQ(svc::loadImageFont(kFontDir + "/no-such-font.ttf", 16), nullptr);
    // The letter case here differs from the name contentFont loads.
    EXPECT_NE(svc::loadImageFont(kFontDir + "/BlueHigh.TTF", 16), nullptr);
}

TEST_F(ImageFontTest, TextStartsAtItsTopLeftCorner) {
    for (const svc::TImageFontPtr& font : {svc::TImageFontPtr(), contentFont(24)}) {
        svc::clearScreen();
        svc::setImageFont(font);
        svc::drawText("HH", 100, 100);
        // The region leaves a 20-pixel margin around the draw point, so ink drawn above or left of
        // it would be seen.
        TBox box = litBox(80, 80, 120, 80);
        ASSERT_FALSE(box.empty());
        EXPECT_GE(box.x0, 100);
        // The left edge may sit up to 4 pixels right of x, which allows for the glyph's side
        // bearing.
        EXPECT_LE(box.x0, 104);
        EXPECT_GE(box.y0, 100);
        EXPECT_LT(box.x1, 100 + svc::textWidth("HH"));
        EXPECT_LT(box.y1, 100 + svc::textHeight());
    }
}

TEST_F(ImageFontTest, ColourScaleAndRotationApply) {
    // Both sizes are measured before setScale, so they are unscaled.
    int w = svc::textWidth("HH"), h = svc::textHeight();
    svc::setColour(0, 255, 0);
    svc::setScale(2, 2);
    svc::drawText("HH", 100, 100);
    TBox scaled = litBox(90, 90, 4 * w, 4 * h);
    ASSERT_FALSE(scaled.empty());
    // At scale 2 the right edge must lie past 1.5 widths but before 2 widths. For example, w = 40
    // gives an x1 between 161 and 179.
    EXPECT_GT(scaled.x1, 100 + w + w / 2) << "twice as wide";
    EXPECT_LT(scaled.x1, 100 + 2 * w);
    uint32_t pixel = svc::test::screenPixel((scaled.x0 + scaled.x1) / 2, (scaled.y0 + scaled.y1) / 2);
    // The colour is pure green, so the centre of the box must have no red.
    EXPECT_EQ(svc::test::red(pixel), 0) << "the colour tints the glyphs";

    svc::clearScreen();
    svc::setScale(1, 1);
    svc::setRotation(90);  // clockwise: the text runs downwards, left of x
    svc::drawText("HH", 500, 300);
    TBox turned = litBox(450, 250, 100, 100);
    ASSERT_FALSE(turned.empty());
    // After a 90-degree turn, the glyphs lie left of x and start at or below y.
    EXPECT_LE(turned.x1, 500);
    EXPECT_GE(turned.y0, 300);
    EXPECT_GT(turned.y1 - turned.y0, turned.x1 - turned.x0) << "taller than wide";
}

}  // namespace
