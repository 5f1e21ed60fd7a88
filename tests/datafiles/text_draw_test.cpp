/*
 * Tests the text drawing helpers on a headless 1024x768 screen: drawTextBlock's wrapping,
 * alignment and returned height, drawTextTail's cut from the left, and drawOutlinedText's colours
 * and anchoring, plus loadImageChecked's message and the message box fatal handler. Each check
 * grabs the screen and takes the bounding box of pixels that clearly differ from a known grey
 * background. That box is then compared with textWidth and textHeight within a few pixels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "datafiles/FatalError.h"
#include "datafiles/ImageChecked.h"
#include "datafiles/TextDraw.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "temp_folder.h"

namespace {

// The bounding box of the pixels that differ from the background.
struct TBox {
    // x2 = -1 marks a box with no pixels, and the extreme starting values let the first pixel
    // found set all four edges.
    int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
    bool empty() const { return x2 < 0; }
};

int channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

// Only the three low bytes are checked, and a pixel counts when any of them is more than 40 away
// from the background grey.
bool differs(uint32_t pixel, int background) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(channel(pixel, shift) - background) > 40) return true;
    }
    return false;
}

TBox drawnBox(int background = 0) {
    svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
    TBox box;
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (!differs(screen.at(x, y), background)) continue;
            box.x1 = std::min(box.x1, x);
            box.y1 = std::min(box.y1, y);
            box.x2 = std::max(box.x2, x);
            box.y2 = std::max(box.y2, y);
        }
    }
    return box;
}

// Pixels of the rows [top, bottom) only.
TBox drawnBoxInRows(int top, int bottom) {
    svc::TPixmap rows = svc::grabPixmap(0, top, svc::VIRTUAL_WIDTH, bottom - top);
    TBox box;
    for (int y = 0; y < rows.height; ++y) {
        for (int x = 0; x < rows.width; ++x) {
            if (!differs(rows.at(x, y), 0)) continue;
            box.x1 = std::min(box.x1, x);
            box.x2 = std::max(box.x2, x);
            // Rows are offset by top so the box is in screen coordinates, like drawnBox's.
            box.y1 = std::min(box.y1, top + y);
            box.y2 = std::max(box.y2, top + y);
        }
    }
    return box;
}

class TextDrawTest : public testing::Test {
protected:
    // Runs once for the whole suite, since every test draws on the same headless screen.
    static void SetUpTestSuite() {
        svc::TPlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(svc::initPlatform(config));
        ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
    }

    // Each test starts with reset drawing state, the default font and a black screen. lineHeight
    // is taken from that font.
    void SetUp() override {
        svc::resetDrawState();
        svc::setImageFont(nullptr);
        clear(0);
        lineHeight = svc::textHeight("A");
        ASSERT_GT(lineHeight, 0);
    }

    static void clear(int grey) {
        svc::setClearColour(grey, grey, grey);
        svc::clearScreen();
    }

    int lineHeight = 0;
};

// A glyph's ink may start a little right of its pen position and end a
// little left of its advance; edges are compared with this slack.
constexpr int SLACK = 4;

TEST_F(TextDrawTest, OneLineBlockReturnsOneLineHeight) {
    EXPECT_EQ(drawTextBlock("Hello world", 100, 100, 800, "LEFT"), lineHeight);
    TBox box = drawnBox();
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.x1, 100, SLACK);
    EXPECT_LE(box.x2, 100 + svc::textWidth("Hello world"));
    EXPECT_GE(box.y1, 100);
    EXPECT_LT(box.y2, 100 + lineHeight);
}

TEST_F(TextDrawTest, AlignmentPlacesTheLine) {
    const std::string text = "Hello";
    const int w = svc::textWidth(text);
    const int x = 200, width = 600;
    // Unknown or empty alignments draw from x, and "center" ignores case and surrounding blanks.
    // The centred left edge uses float width/2 with integer w/2, then truncates: with w = 51 it is
    // 200 + 300 - 25 = 475.
    const std::pair<std::string, int> cases[] = {
        {"LEFT", x},
        {"", x},
        {"bogus", x},
        {"JUSTIFY", x},  // a last line is never stretched
        {"RIGHT", x + width - w},
        {"CENTER", static_cast<int>(std::trunc(x + width / 2.0f - w / 2))},
        {"center", static_cast<int>(std::trunc(x + width / 2.0f - w / 2))},
        {"  Center ", static_cast<int>(std::trunc(x + width / 2.0f - w / 2))},
    };
    for (const auto& [alignment, left] : cases) {
        clear(0);
        drawTextBlock(text, x, 50, width, alignment);
        TBox box = drawnBox();
        EXPECT_NEAR(box.x1, left, SLACK) << "'" << alignment << "'";
        EXPECT_LE(box.x2, left + w) << "'" << alignment << "'";
    }
}

TEST_F(TextDrawTest, WrapsWordsIntoLines) {
    // The width fits "aaaa bbbb" with 2 pixels to spare, so "cccc" moves to a second line. The
    // last argument adds spacing to each line's height: 2 * (lineHeight + 7).
    const int width = svc::textWidth("aaaa bbbb") + 2;
    EXPECT_EQ(drawTextBlock("aaaa bbbb cccc", 100, 100, width, "LEFT"), 2 * lineHeight);
    TBox second = drawnBoxInRows(100 + lineHeight, 100 + 2 * lineHeight);
    EXPECT_NEAR(second.x1, 100, SLACK);
    EXPECT_LE(second.x2, 100 + svc::textWidth("cccc"));
    clear(0);
    EXPECT_EQ(drawTextBlock("aaaa bbbb cccc", 100, 100, width, "LEFT", nullptr, 7), 2 * (lineHeight + 7));
}

TEST_F(TextDrawTest, JustifiedBlockStretchesAllButTheLastLine) {
    const std::string text = "aa bb cc dd ee ff";
    // Four words fit on the first line, which is stretched to both edges, while "ee ff" stays at
    // its natural width.
    const int width = svc::textWidth("aa bb cc dd") + 40;  // room for four words and some slack
    EXPECT_EQ(drawTextBlock(text, 100, 100, width, "JUSTIFY"), 2 * lineHeight);
    TBox first = drawnBoxInRows(100, 100 + lineHeight);
    TBox last = drawnBoxInRows(100 + lineHeight, 100 + 2 * lineHeight);
    EXPECT_NEAR(first.x1, 100, SLACK);
    EXPECT_NEAR(first.x2, 100 + width, SLACK);
    EXPECT_NEAR(last.x1, 100, SLACK);
    EXPECT_LE(last.x2, 100 + svc::textWidth("ee ff"));
}

TEST_F(TextDrawTest, JustifiedLineOfOneWordStartsAtX) {
    // A line holding one word has no gaps to widen, so justification leaves it at x.
    const int width = svc::textWidth("wordy") + 2;
    EXPECT_EQ(drawTextBlock("wordy wordy", 300, 100, width, "JUSTIFY"), 2 * lineHeight);
    TBox first = drawnBoxInRows(100, 100 + lineHeight);
    EXPECT_NEAR(first.x1, 300, SLACK);
    EXPECT_LE(first.x2, 300 + svc::textWidth("wordy"));
}

TEST_F(TextDrawTest, WordWiderThanTheBlockGetsALineOfItsOwn) {
    // A word wider than the block is still drawn on a line of its own, even when the width is 0.
    EXPECT_EQ(drawTextBlock("supercalifragilistic a b", 10, 10, 5, "LEFT"), 3 * lineHeight);
    EXPECT_EQ(drawTextBlock("supercalifragilistic", 10, 10, 0, "JUSTIFY"), lineHeight);
}

TEST_F(TextDrawTest, EmptyTextDrawsNothingAndTakesOneLine) {
    for (const char* alignment : {"LEFT", "RIGHT", "CENTER", "JUSTIFY"}) {
        EXPECT_EQ(drawTextBlock("", 10, 10, 300, alignment), lineHeight) << alignment;
    }
    EXPECT_TRUE(drawnBox().empty());
}

TEST_F(TextDrawTest, GivenFontBecomesCurrent) {
    // The font passed in stays current after the call, and the returned height is that font's line
    // height.
    svc::TImageFontPtr big = svc::loadImageFont(BRODLIN_CONTENT_DIR "/gfx/fonts/font.ttf", 40);
    ASSERT_NE(big, nullptr);
    int height = drawTextBlock("Big", 10, 10, 500, "LEFT", big);
    EXPECT_EQ(svc::getImageFont(), big);
    EXPECT_EQ(height, svc::textHeight("A"));
    EXPECT_GT(height, lineHeight);
}

TEST_F(TextDrawTest, TailShowsTheEndThatFits) {
    const std::string text = "abcdefgh";
    // The ".." prefix counts toward the width. One pixel less than "..defg" needs drops a
    // character from the front, and less room than ".." alone gives "" and draws nothing.
    // Multi-byte letters are kept whole.
    const std::pair<int, std::string> cases[] = {
        {1000, "..abcdefg"},
        {svc::textWidth("..defg"), "..defg"},
        {svc::textWidth("..defg") - 1, "..efg"},
        {svc::textWidth(".."), ".."},
        {svc::textWidth("..") - 1, ""},
    };
    for (const auto& [width, expected] : cases) {
        clear(0);
        EXPECT_EQ(drawTextTail(text, 100, 100, width), expected) << "width " << width;
        TBox box = drawnBox();
        if (expected.empty()) {
            EXPECT_TRUE(box.empty());
        } else {
            EXPECT_NEAR(box.x1, 100, SLACK);
            EXPECT_LE(box.x2, 100 + svc::textWidth(expected));
        }
    }
    EXPECT_EQ(drawTextTail("", 100, 100, 1000), "");
    EXPECT_EQ(drawTextTail("żółw", 100, 100, 1000), "..żół");
}

TEST_F(TextDrawTest, OutlinedTextUsesBothColoursAndAlignment) {
    const std::string text = "Outline";
    const int w = svc::textWidth(text);
    // x is an anchor: RIGHT ends the text at x and CENTER puts x at its middle. The outline adds
    // about a pixel on each side.
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"LEFT", 400},
        {"RIGHT", 400 - w},
        {"CENTER", 400 - w / 2},
    };
    for (const auto& [alignment, left] : cases) {
        clear(100);
        drawOutlinedText(text, 400, 200, TRGB{255, 0, 0}, TRGB{0, 255, 0}, alignment);
        TBox box = drawnBox(100);
        EXPECT_NEAR(box.x1, left - 1, SLACK) << alignment;
        EXPECT_LE(box.x2, left + w + 1) << alignment;
        int r = 0, g = 0, b = 0;
        // After the call the current colour is pure green, the second colour passed.
        svc::getColour(r, g, b);
        EXPECT_EQ(r + g + b, 255) << "the text colour stays set";
        EXPECT_EQ(g, 255);
    }
    // Only the last case is still on screen when it is grabbed.
    svc::TPixmap screen = svc::grabPixmap(0, 0, 1024, 768);
    bool red = false, green = false;
    for (uint32_t pixel : screen.pixels) {
        red = red || (channel(pixel, 16) > 200 && channel(pixel, 8) < 60);
        green = green || (channel(pixel, 8) > 200 && channel(pixel, 16) < 60);
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(green);
}

TEST_F(TextDrawTest, OutlinedTextDefaultsToBlackAndWhite) {
    clear(100);
    // With no colours given, both black and white pixels appear on the grey background.
    drawOutlinedText("Outline", 100, 100);
    svc::TPixmap screen = svc::grabPixmap(0, 0, 1024, 768);
    bool black = false, white = false;
    for (uint32_t pixel : screen.pixels) {
        black = black || (pixel & 0xFFFFFF) < 0x202020;
        white = white || (channel(pixel, 0) > 220 && channel(pixel, 8) > 220 && channel(pixel, 16) > 220);
    }
    EXPECT_TRUE(black);
    EXPECT_TRUE(white);
}

TEST_F(TextDrawTest, CheckedImageLoadReportsFailures) {
    testing::internal::CaptureStderr();
    // A missing file gives nullptr and a message on stderr, and a present one gives an image and
    // no message.
    svc::TImagePtr missing = loadImageChecked("gfx/no/such/image.png", svc::IMAGE_DEFAULT_FLAGS);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(told.find("Couldn't load image file: gfx/no/such/image.png - program will probably crash!"),
              std::string::npos)
        << told;

    testing::internal::CaptureStderr();
    svc::TImagePtr present = loadImageChecked(BRODLIN_CONTENT_DIR "/gfx/point.png", svc::IMAGE_DEFAULT_FLAGS);
    told = testing::internal::GetCapturedStderr();
    EXPECT_NE(present, nullptr);
    EXPECT_EQ(told, "");
}

TEST_F(TextDrawTest, MessageBoxFatalHandlerShowsTheTextAndEnds) {
    // The threadsafe style runs the death test in a freshly started process. There the handler
    // must write the prefixed message to stderr and exit with code 1.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            installMessageBoxFatalHandler();
            fatalError("no teams");
        },
        testing::ExitedWithCode(1), " >> BLAD! << : no teams");
}

}  // namespace
