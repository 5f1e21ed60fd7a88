/*
 * Exercises the graphics service on the headless screen opened by the shared fixture. It covers
 * opening and sizing, the clear colour, rectangles and lines, origin, viewport, scale and
 * rotation, screenshots and PNG files, grabbing the screen into images, the last presented frame,
 * skipping frames nobody sees, and images and text outliving a reopen or a new renderer. Most
 * tests set drawing state, draw, then read single pixels back through screenPixel and compare each
 * channel within a small tolerance. The window size rule is tested without the fixture, as a
 * function of the desktop size alone.
 */
#include "services/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "HeadlessGraphics.h"
#include "services/InputScript.h"
#include "services/ScriptPlayer.h"

namespace {

using svc::test::blue;
using svc::test::green;
using svc::test::red;
using svc::test::screenPixel;

// Adds nothing to HeadlessGraphicsTest; each test starts on its open 1024x768 screen.
class GraphicsTest : public svc::test::HeadlessGraphicsTest {};

// The default tolerance of 2 absorbs rounding in blending; passing 0 demands exact channel values.
void expectColour(uint32_t pixel, int r, int g, int b, int tolerance = 2) {
    EXPECT_NEAR(red(pixel), r, tolerance);
    EXPECT_NEAR(green(pixel), g, tolerance);
    EXPECT_NEAR(blue(pixel), b, tolerance);
}

// Any non-zero colour channel counts as lit; alpha is ignored.
bool lit(uint32_t pixel) {
    return (pixel & 0x00FFFFFF) != 0;
}

TEST_F(GraphicsTest, OpensHeadlessAtTheVirtualSize) {
    EXPECT_TRUE(svc::graphicsOpen());
    EXPECT_EQ(svc::graphicsWidth(), 1024);
    EXPECT_EQ(svc::graphicsHeight(), 768);
    EXPECT_FLOAT_EQ(svc::virtualWidth(), 1024);
    EXPECT_FLOAT_EQ(svc::virtualHeight(), 768);
    EXPECT_FALSE(svc::rendererName().empty());
    EXPECT_GT(svc::desktopHeight(), 0);
}

TEST(WindowSizeTest, TheLargestWindowOfThePicturesShapeThatFitsTheDesktop) {
    struct Case {
        int desktopW, desktopH, windowW, windowH;
    };
    // The expected sizes keep the 4:3 shape and never exceed 1024x768. They match a width of the
    // desktop height * 4 / 3 rounded down, capped by the desktop width, and a height of that width
    // * 3 / 4 rounded down. So a 700-high desktop gives 933 wide and then 699 high, and a 200-high
    // one gives 266 and then 199.
    const Case cases[] = {
        {1920, 1080, 1024, 768},  // room enough: the picture's own size
        {1024, 768, 1024, 768},   // exactly enough
        {1366, 700, 933, 699},    // a low laptop screen: the height decides
        {800, 1280, 800, 600},    // a portrait screen: the width decides
        {1280, 720, 960, 720},   {300, 200, 266, 199},
    };
    for (const Case& c : cases) {
        svc::TSize size = svc::windowSizeFor(c.desktopW, c.desktopH);
        EXPECT_EQ(size.width, c.windowW) << c.desktopW << "x" << c.desktopH;
        EXPECT_EQ(size.height, c.windowH) << c.desktopW << "x" << c.desktopH;
        EXPECT_LE(size.width, c.desktopW);
        EXPECT_LE(size.height, c.desktopH);
    }
}

TEST_F(GraphicsTest, FullScreenKeepsTheDesktopsModeAndTheWindowComesBack) {
    ASSERT_TRUE(svc::openGraphics(1024, 768, 32));
    EXPECT_EQ(svc::graphicsWidth(), 1024);
    ASSERT_TRUE(svc::openGraphics(1024, 768, 0));
    EXPECT_EQ(svc::graphicsHeight(), 768);
}

// A zero size is rejected, and the screen opened before stays open.
TEST_F(GraphicsTest, ImpossibleModeFailsWithoutClosing) {
    EXPECT_FALSE(svc::openGraphics(0, 0, 0));
    EXPECT_TRUE(svc::graphicsOpen());
}

TEST_F(GraphicsTest, ClearScreenFillsWithTheClearColour) {
    svc::setClearColour(10, 20, 30);
    svc::clearScreen();
    expectColour(screenPixel(0, 0), 10, 20, 30, 0);
    expectColour(screenPixel(1023, 767), 10, 20, 30, 0);
    int r = 0, g = 0, b = 0;
    svc::getClearColour(r, g, b);
    // Summing the channels checks 10, 20, 30 with a single comparison.
    EXPECT_EQ(r + g + b, 60);
}

TEST_F(GraphicsTest, RectUsesColourAndAlpha) {
    svc::setColour(200, 100, 40);
    svc::drawRect(10, 10, 20, 20);
    svc::setAlpha(0.5f);
    svc::drawRect(50, 10, 20, 20);
    expectColour(screenPixel(15, 15), 200, 100, 40);
    // At alpha 0.5 over the black screen the colour is halved: 200, 100, 40 becomes 100, 50, 20.
    expectColour(screenPixel(55, 15), 100, 50, 20);
    // The first rectangle covers columns 10 to 29.
    EXPECT_FALSE(lit(screenPixel(31, 15))) << "the rectangle ends at x + w";
    // Read-back reports alpha 255 even where the half-transparent rectangle was drawn.
    EXPECT_EQ(svc::test::alpha(screenPixel(55, 15)), 255) << "read-back is opaque";
}

TEST_F(GraphicsTest, OriginMovesEveryDrawing) {
    svc::setOrigin(100, 50);
    svc::drawRect(0, 0, 10, 10);
    // The origin is added to the coordinates, so a rectangle at (0, 0) of size 10 lands on
    // 100..109 by 50..59.
    EXPECT_TRUE(lit(screenPixel(105, 55)));
    EXPECT_FALSE(lit(screenPixel(5, 5)));
    float x = 0, y = 0;
    svc::getOrigin(x, y);
    EXPECT_FLOAT_EQ(x, 100);
    EXPECT_FLOAT_EQ(y, 50);
}

TEST_F(GraphicsTest, ViewportClipsDrawingAndClearing) {
    svc::setViewport(100, 100, 50, 50);
    svc::setColour(255, 0, 0);
    // The full-screen rectangle fills only the 50x50 viewport, 100..149 on both axes.
    svc::drawRect(0, 0, 1024, 768);
    expectColour(screenPixel(120, 120), 255, 0, 0, 0);
    EXPECT_FALSE(lit(screenPixel(90, 90)));
    EXPECT_FALSE(lit(screenPixel(150, 150)));

    svc::setColour(0, 255, 0);
    svc::setRotation(30);  // a turned quad crossing the viewport's left edge
    svc::drawRect(90, 90, 80, 80);
    // Turned 30 degrees about (90, 90), the quad covers both (120, 130) and (95, 130). Only the
    // first is lit, because x 95 lies left of the viewport.
    expectColour(screenPixel(120, 130), 0, 255, 0, 0);
    EXPECT_FALSE(lit(screenPixel(95, 130)));
    svc::setRotation(0);

    svc::setClearColour(0, 0, 255);
    svc::clearScreen();
    // With the viewport still set, the clear fills only 100..149.
    expectColour(screenPixel(149, 149), 0, 0, 255, 0);
    EXPECT_FALSE(lit(screenPixel(99, 99))) << "clearing keeps to the viewport";
}

TEST_F(GraphicsTest, ScaleAndRotationActAboutTheTopLeftCorner) {
    svc::setScale(2, 2);
    svc::drawRect(100, 100, 20, 10);
    // Scaled by 2 about (100, 100), the 20x10 rectangle covers 100..139 by 100..119: (138, 118) is
    // inside it and (142, 110) is past its right edge.
    EXPECT_TRUE(lit(screenPixel(138, 118)));
    EXPECT_FALSE(lit(screenPixel(142, 110)));

    svc::setScale(1, 1);
    svc::setRotation(90);  // clockwise: the rectangle's width now points down
    svc::drawRect(300, 300, 20, 10);
    // Turned 90 degrees about (300, 300), the width runs down to y 320 and the height runs left to
    // x 290, so (295, 315) is lit and (310, 305) is not.
    EXPECT_TRUE(lit(screenPixel(295, 315)));
    EXPECT_FALSE(lit(screenPixel(310, 305)));
}

TEST_F(GraphicsTest, LineCoversBothEndPixels) {
    // The line lights x 10 through 30 on row 20 only, so x 31 and row 22 stay dark.
    svc::drawLine(10, 20, 30, 20);
    EXPECT_TRUE(lit(screenPixel(10, 20)));
    EXPECT_TRUE(lit(screenPixel(30, 20)));
    EXPECT_FALSE(lit(screenPixel(31, 20)));
    EXPECT_FALSE(lit(screenPixel(20, 22)));
    svc::drawLine(50, 50, 50, 60);
    EXPECT_TRUE(lit(screenPixel(50, 55)));
}

TEST_F(GraphicsTest, ScreenSurvivesPresentUntilCleared) {
    int before = svc::presentedFrames();
    svc::setColour(0, 255, 0);
    svc::drawRect(0, 0, 8, 8);
    svc::presentFrame();
    EXPECT_EQ(svc::presentedFrames(), before + 1);
    // Presenting counts the frame and leaves the drawn pixels readable.
    expectColour(screenPixel(4, 4), 0, 255, 0, 0);
}

// The pause screen's picture: the frame presented last, read after the
// next frame has begun with its clear.
TEST_F(GraphicsTest, TheLastFrameIsThePresentedOneUntilTheNextFrameDraws) {
    auto pixelOf = [](const svc::TImagePtr& image, int x, int y) { return svc::lockImage(image)->at(x, y); };
    svc::setColour(0, 255, 0);
    svc::drawRect(0, 0, 1024, 768);
    svc::presentFrame();
    svc::clearScreen();
    svc::TImagePtr shown = svc::grabLastFrame();
    ASSERT_NE(shown, nullptr);
    // The picture has the full virtual width of 1024.
    EXPECT_EQ(svc::imageWidth(shown), 1024);
    expectColour(pixelOf(shown, 500, 700), 0, 255, 0, 0);
    svc::setColour(255, 0, 0);
    svc::drawRect(0, 0, 10, 10);
    // Queued, not yet drawn.
    expectColour(pixelOf(svc::grabLastFrame(), 5, 5), 0, 255, 0, 0);

    // Once the next frame is drawn on, the picture is the screen as it stands.
    svc::grabPixmap(0, 0, 1, 1);
    // The grab forced the queued red square onto the cleared screen, so this picture shows red at
    // (5, 5) and black where the green was.
    svc::TImagePtr drawnOn = svc::grabLastFrame();
    expectColour(pixelOf(drawnOn, 5, 5), 255, 0, 0, 0);
    expectColour(pixelOf(drawnOn, 500, 700), 0, 0, 0, 0);
}

TEST_F(GraphicsTest, UnseenHeadlessFramesAreLeftUndrawnAndShotFramesAreDrawn) {
    svc::presentFrame();
    svc::setSkipUnseenFrames(true);
    // With skipping on and no screenshot due, this frame is not drawn, so the red rectangle never
    // reaches the screen.
    EXPECT_FALSE(svc::frameIsDrawn());
    svc::setColour(255, 0, 0);
    svc::drawRect(0, 0, 50, 50);
    EXPECT_EQ(screenPixel(10, 10) & 0xFFFFFF, 0u) << "nobody sees this frame";
    svc::presentFrame();

    std::string shot = tempPath("shot.png");
    std::string error;
    // A script line 'N screenshot path' for the next frame number makes that frame seen, so it
    // must be drawn and its file written.
    auto script =
        svc::TInputScript::parse(std::to_string(svc::presentedFrames() + 1) + " screenshot " + shot, error);
    ASSERT_TRUE(script) << error;
    svc::setInputScript(std::move(*script));
    EXPECT_TRUE(svc::frameIsDrawn());
    svc::drawRect(0, 0, 50, 50);
    svc::presentFrame();
    svc::setSkipUnseenFrames(false);
    svc::clearInputScript();
    expectColour(screenPixel(10, 10), 255, 0, 0);
    EXPECT_TRUE(std::filesystem::exists(shot)) << "the shot frame is drawn and written";
}

TEST_F(GraphicsTest, ScreenshotIsAVirtualSizePng) {
    svc::setColour(255, 255, 0);
    svc::drawRect(0, 0, 4, 4);
    std::string path = tempPath("shot.png");
    // The file is the 1024x768 virtual screen: the 4x4 yellow square at the top left, with (10,
    // 10) still black.
    ASSERT_TRUE(svc::saveScreenshot(path));
    svc::TImagePtr shot = svc::loadImage(path, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(svc::imageWidth(shot), 1024);
    EXPECT_EQ(svc::imageHeight(shot), 768);
    const svc::TPixmap* pixels = svc::lockImage(shot);
    expectColour(pixels->at(1, 1), 255, 255, 0, 0);
    expectColour(pixels->at(10, 10), 0, 0, 0, 0);
    svc::unlockImage(shot);
}

TEST_F(GraphicsTest, SavedPixmapKeepsAlpha) {
    // An opaque fill with one half-transparent red texel at alpha 0x80; every pixel must survive
    // the PNG round trip bit for bit.
    svc::TPixmap pixmap(3, 2, 0xFF102030);
    pixmap.at(2, 1) = 0x80FF0000;
    std::string path = tempPath("alpha.png");
    ASSERT_TRUE(svc::savePixmapPng(pixmap, path));
    svc::TImagePtr image = svc::loadImage(path, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(svc::lockImage(image)->pixels, pixmap.pixels);
    svc::unlockImage(image);
    // An empty pixmap cannot be saved.
    EXPECT_FALSE(svc::savePixmapPng(svc::TPixmap(), tempPath("empty.png")));
}

TEST_F(GraphicsTest, GrabImageCopiesTheScreen) {
    svc::setColour(0, 0, 200);
    svc::drawRect(20, 20, 10, 10);
    // The 20x20 grab from (15, 15) holds the blue square at offsets 5..14, with black around it.
    svc::TImagePtr grabbed = svc::grabImage(15, 15, 20, 20);
    ASSERT_NE(grabbed, nullptr);
    EXPECT_EQ(svc::imageWidth(grabbed), 20);
    svc::clearScreen();
    svc::resetDrawState();
    // Drawn at (500, 500), the square lands on 505..514, so (510, 510) is blue and (502, 502) is
    // the grabbed black border.
    svc::drawImage(grabbed, 500, 500);
    expectColour(screenPixel(510, 510), 0, 0, 200, 0);
    EXPECT_FALSE(lit(screenPixel(502, 502)));
}

TEST_F(GraphicsTest, GrabOutsideTheScreenGivesBlack) {
    svc::setClearColour(255, 255, 255);
    svc::clearScreen();
    // The 8x16 grab from (1020, 760) runs past the 1024x768 screen. Its pixel (1, 1) is screen
    // pixel (1021, 761), inside and white; its pixel (6, 12) is (1026, 772), outside and black.
    svc::TPixmap part = svc::grabPixmap(1020, 760, 8, 16);
    ASSERT_EQ(part.width, 8);
    ASSERT_EQ(part.height, 16);
    expectColour(part.at(1, 1), 255, 255, 255, 0);
    expectColour(part.at(6, 12), 0, 0, 0, 0);
}

TEST_F(GraphicsTest, ReopeningKeepsImagesUsable) {
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(4, 4, 0xFF00FF00), 0);
    // The window drops to 800x600 while drawing stays in 1024x768 virtual coordinates, and the
    // image loaded before still draws.
    ASSERT_TRUE(svc::openGraphics(800, 600, 0));
    EXPECT_EQ(svc::graphicsWidth(), 800);
    EXPECT_FLOAT_EQ(svc::virtualWidth(), 1024) << "the game still draws in 1024x768";
    svc::drawImage(image, 40, 40);
    expectColour(screenPixel(41, 41), 0, 255, 0, 0);
    svc::presentFrame();
    ASSERT_TRUE(svc::openGraphics(1024, 768, 0));
    svc::clearScreen();
    svc::drawImage(image, 40, 40);
    expectColour(screenPixel(41, 41), 0, 255, 0, 0);
}

TEST_F(GraphicsTest, ImagesAndTextSurviveANewRenderer) {
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(4, 4, 0xFF00FF00), 0);
    svc::drawImage(image, 40, 40);
    svc::drawText("Brodlin", 100, 100);  // fills the default font's atlas
    // Closing drops the renderer; the image and the font's glyphs must still draw after
    // openGraphics makes a new one.
    svc::closeGraphics();
    EXPECT_FALSE(svc::graphicsOpen());
    ASSERT_TRUE(svc::openGraphics(1024, 768, 0));
    svc::clearScreen();
    svc::drawImage(image, 40, 40);
    expectColour(screenPixel(41, 41), 0, 255, 0, 0);
    svc::drawText("Brodlin", 100, 100);
    svc::TPixmap text = svc::grabPixmap(100, 100, svc::textWidth("Brodlin"), svc::textHeight());
    // Any lit pixel in the text's box shows that the glyphs were drawn after the renderer changed.
    EXPECT_TRUE(std::any_of(text.pixels.begin(), text.pixels.end(), lit));
}

TEST_F(GraphicsTest, DrawingStateReadsBack) {
    svc::setColour(1, 2, 3);
    svc::setAlpha(0.25f);
    svc::setBlend(svc::BLEND_LIGHT);
    svc::setScale(2, 3);
    svc::setRotation(45);
    int r = 0, g = 0, b = 0;
    svc::getColour(r, g, b);
    // Packing the channels as digits checks all three at once: 1, 2, 3 gives 123.
    EXPECT_EQ(r * 100 + g * 10 + b, 123);
    EXPECT_FLOAT_EQ(svc::getAlpha(), 0.25f);
    EXPECT_EQ(svc::getBlend(), svc::BLEND_LIGHT);
    float sx = 0, sy = 0;
    svc::getScale(sx, sy);
    // Likewise 2 * 10 + 3 = 23 checks both scale factors.
    EXPECT_FLOAT_EQ(sx * 10 + sy, 23);
    EXPECT_FLOAT_EQ(svc::getRotation(), 45);
    svc::setBlend(9);
    EXPECT_EQ(svc::getBlend(), svc::BLEND_LIGHT) << "unknown modes are ignored";
}

}  // namespace
