// The null drawing backend: no window and no renderer, but images, fonts,
// collision layers, frames and their hooks work. Its own program, because
// the backend is chosen once per process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/ImageFont.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/Platform.h"
#include "services/ScriptPlayer.h"
#include "services/Sound.h"

// Joins string literals at compile time, so name must be a literal.
#define CONTENT(name) BRODLIN_CONTENT_DIR "/" name

namespace {

// The lambda runs once per process: the null platform and graphics are set up for the first test
// and the cached result is returned to every later one. If initPlatform fails, openGraphics is
// never tried and every later test fails in SetUp.
bool openNullGraphics() {
    static const bool opened = [] {
        svc::TPlatformConfig config;
        config.video = svc::TVideoBackend::Null;
        if (!svc::initPlatform(config)) return false;
        return svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0);
    }();
    return opened;
}

class NullBackendTest : public ::testing::Test {
protected:
    // Draw state, origin, font, collision layers and input are process-wide, so each test resets
    // them rather than inheriting another test's scale, rotation or written layers.
    void SetUp() override {
        ASSERT_TRUE(openNullGraphics()) << "the null backend always opens";
        svc::resetDrawState();
        svc::setOrigin(0, 0);
        svc::setImageFont(nullptr);
        svc::resetCollisions(0);
        svc::resetInput();
        // The process id and the test's name keep directories apart between test runs and between
        // tests, and TearDown removes the directory with an error_code so a failed removal does
        // not throw.
        tempDir_ = std::filesystem::temp_directory_path() /
                   ("brodlin_null_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(tempDir_);
    }
    void TearDown() override {
        // Checked after every test, so any service that starts SDL video on the null backend fails
        // the test that called it.
        EXPECT_FALSE(svc::videoStarted()) << "nothing may start SDL video on the null backend";
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
    }
    const std::filesystem::path& tempDir() const { return tempDir_; }
    std::filesystem::path tempPath(const std::string& name) const { return tempDir_ / name; }

    // Placed by the top-left corner (handle 0, 0).
    static svc::TImagePtr square(int side) { return svc::loadImage(svc::TPixmap(side, side, 0xFFFFFFFF), 0); }
    // Reads the layers in mask and writes none, returning the mask bits that hit; write does the
    // reverse, passing read mask 0 and the given write mask.
    static unsigned test(const svc::TImagePtr& image, float x, float y, unsigned mask = 1) {
        return svc::collideImage(image, x, y, 0, mask, 0);
    }
    static void write(const svc::TImagePtr& image, float x, float y, unsigned mask = 1) {
        svc::collideImage(image, x, y, 0, 0, mask);
    }

private:
    std::filesystem::path tempDir_;
};

// A pixel counts as opaque when its alpha, the top byte, is at least 128; points outside the cell
// are never opaque, so shifted lookups may step past its edges.
bool opaqueAt(const svc::TPixmap& cell, int x, int y) {
    return cell.inside(x, y) && (cell.at(x, y) >> 24) >= 128;
}

// Whether two copies of the cell, the second moved by (dx, dy) pixels, share
// an opaque pixel: what the collision layers must answer for unscaled,
// unrotated images at whole-pixel positions.
bool cellsOverlap(const svc::TPixmap& cell, int dx, int dy) {
    // A pixel (x, y) of the first copy meets pixel (x - dx, y - dy) of the moved copy. For dx = 76
    // on an 80-wide cell, only x = 76..79 can meet anything, at x - dx = 0..3 of the second copy.
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (opaqueAt(cell, x, y) && opaqueAt(cell, x - dx, y - dy)) return true;
        }
    }
    return false;
}

TEST_F(NullBackendTest, OpensWithoutVideo) {
    EXPECT_EQ(svc::videoBackend(), svc::TVideoBackend::Null);
    EXPECT_TRUE(svc::graphicsOpen());
    EXPECT_EQ(svc::rendererName(), "null");
    EXPECT_TRUE(svc::isHeadless()) << "no message boxes, no browser, OpenAL's null output";
    EXPECT_EQ(svc::graphicsWidth(), 1024);
    EXPECT_EQ(svc::graphicsHeight(), 768);
    EXPECT_FLOAT_EQ(svc::virtualWidth(), 1024);
    EXPECT_EQ(svc::desktopHeight(), svc::VIRTUAL_HEIGHT);
    // A zero-sized mode is refused, and the graphics opened earlier must stay usable.
    EXPECT_FALSE(svc::openGraphics(0, 0, 0));
    EXPECT_TRUE(svc::graphicsOpen()) << "an impossible mode leaves it open";
    // The window services have no window to act on and must not make one.
    svc::setWindowTitle("Brodlin null");
    svc::showPointer();
    svc::hidePointer();
    svc::resizeWindow(800, 600);
    svc::pollSystem();
    EXPECT_EQ(svc::windowTitle(), "Brodlin null");
}

TEST_F(NullBackendTest, ImagesFromTheContentTreeKnowTheirCells) {
    struct Case {
        const char* what;
        svc::TImagePtr image;
        int width, height, frames, flags;
    };
    // With a count of 0 the whole strip is loaded, 13 faces of 80 by 112; a count of 4 gives 4
    // frames; 40 by 56 cells split every face in four, 13 * 4 = 52.
    const std::vector<Case> cases = {
        {"card back", svc::loadImage(CONTENT("gfx/cards/card-revers-1.png"), svc::IMAGE_FILTERED), 80, 112, 1,
         svc::IMAGE_FILTERED},
        {"card mask", svc::loadImage(CONTENT("gfx/cards/mask.png")), 80, 112, 1, svc::IMAGE_DEFAULT_FLAGS},
        {"every face of a strip", svc::loadAnimImage(CONTENT("gfx/cards/faces-1.png"), 80, 112, 0, 0, 0), 80,
         112, 13, 0},
        {"some faces", svc::loadAnimImage(CONTENT("gfx/cards/faces-1.png"), 80, 112, 3, 4, svc::IMAGE_MASKED),
         80, 112, 4, svc::IMAGE_MASKED},
        {"cells that are not square", svc::loadAnimImage(CONTENT("gfx/cards/faces-1.png"), 40, 56, 0, 0, 0),
         40, 56, 26 * 2, 0},
        {"pixmap", svc::loadImage(svc::TPixmap(3, 5, 0xFF102030), 0), 3, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.image, nullptr);
        EXPECT_EQ(c.image->width(), c.width);
        EXPECT_EQ(c.image->height(), c.height);
        EXPECT_EQ(c.image->frames(), c.frames);
        EXPECT_EQ(c.image->flags(), c.flags);
        // The last frame, index frames - 1, must lock, and an index equal to the frame count must
        // return null.
        svc::TPixmap* last = svc::lockImage(c.image, c.frames - 1);
        ASSERT_NE(last, nullptr) << "every cell keeps its pixels";
        EXPECT_EQ(last->width, c.width);
        EXPECT_EQ(last->height, c.height);
        svc::unlockImage(c.image, c.frames - 1);
        EXPECT_EQ(svc::lockImage(c.image, c.frames), nullptr);
        // The handle moves to half the cell size, 40 and 56 for an 80 by 112 card.
        svc::midHandleImage(c.image);
        EXPECT_FLOAT_EQ(c.image->handleX, c.width / 2.0f);
        EXPECT_FLOAT_EQ(c.image->handleY, c.height / 2.0f);
    }
    EXPECT_EQ(svc::loadImage(CONTENT("gfx/cards/no-such-card.png")), nullptr);

    // The mask's corners are rounded off and its middle is solid.
    svc::TPixmap* mask = svc::lockImage(cases[1].image);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(opaqueAt(*mask, 0, 0));
    EXPECT_FALSE(opaqueAt(*mask, 2, 2));
    EXPECT_TRUE(opaqueAt(*mask, 40, 56));
    // A pixmap-made image keeps the exact colour it was built with.
    EXPECT_EQ(svc::lockImage(cases[5].image)->at(2, 4), 0xFF102030u);
}

TEST_F(NullBackendTest, SquaresCollideWhereTheyOverlap) {
    // big covers pixels 100..119 on both axes. small at 91 covers 91..100 and meets pixel 100; at
    // 90 it covers 90..99 and only touches the edge; at 120 it starts just past 119.
    svc::TImagePtr big = square(20);
    svc::TImagePtr small = square(10);
    write(big, 100, 100);
    struct Case {
        float x, y;
        unsigned hits;
    };
    const Case cases[] = {
        {105, 105, 1}, {119, 119, 1}, {91, 91, 1},     // inside, last pixel, first pixel
        {120, 100, 0}, {100, 120, 0}, {90, 90, 0},     // touching edges only
        {300, 300, 0}, {-50, -50, 0}, {1020, 760, 0},  // apart, off the screen, at its far corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test(small, c.x, c.y), c.hits) << "at " << c.x << "," << c.y;
        EXPECT_EQ(test(small, c.x, c.y, 2), 0u) << "another layer is empty";
    }

    // Scale and rotation place the written image as drawing would.
    svc::resetCollisions(0);
    svc::setScale(2, 2);
    write(big, 400, 100, 2);
    svc::setScale(1, 1);
    EXPECT_EQ(test(small, 435, 135, 2), 2u);
    EXPECT_EQ(test(small, 440, 100, 2), 0u);
    svc::TImagePtr bar = svc::loadImage(svc::TPixmap(40, 10, 0xFFFFFFFF), 0);
    svc::setRotation(90);  // turned about its corner: x 190..200, y 200..240
    write(bar, 200, 200, 4);
    svc::setRotation(0);
    svc::TImagePtr dot = square(2);
    // Inside the turned bar at x 190..200 and y 200..240.
    EXPECT_EQ(test(dot, 194, 230, 4), 4u);
    EXPECT_EQ(test(dot, 210, 202, 4), 0u) << "where the bar would lie unturned";

    // Only layer 4 is cleared, so the layer-2 square written above must still hit.
    svc::resetCollisions(4);
    EXPECT_EQ(test(dot, 194, 230, 4), 0u);
    EXPECT_EQ(test(small, 435, 135, 2), 2u) << "resetting one layer keeps the others";
}

TEST_F(NullBackendTest, CardMasksCollideOnlyWhereBothAreOpaque) {
    svc::TImagePtr mask = svc::loadImage(CONTENT("gfx/cards/mask.png"));
    ASSERT_NE(mask, nullptr);
    svc::midHandleImage(mask);
    // The cell is copied before unlocking, so the test's expected answers come from its own
    // pixels.
    const svc::TPixmap cell = *svc::lockImage(mask);
    svc::unlockImage(mask);
    // Offsets inside, at and past the transparent border and the rounded
    // corners, where the bounding boxes overlap but the cards may not.
    const int offsets[][2] = {{0, 0},     {10, 20},   {60, 0},  {75, 0},   {76, 0},   {77, 0},
                              {0, 107},   {0, 108},   {0, 109}, {74, 104}, {72, 102}, {70, 100},
                              {-74, 104}, {-60, -90}, {80, 0},  {200, 0}};
    for (const auto& offset : offsets) {
        int dx = offset[0], dy = offset[1];
        svc::resetCollisions(0);
        write(mask, 400, 300);
        unsigned expected = cellsOverlap(cell, dx, dy) ? 1u : 0u;
        EXPECT_EQ(test(mask, float(400 + dx), float(300 + dy)), expected) << "moved by " << dx << "," << dy;
    }
    // 75 overlaps and 76 does not, so the list above holds a pair on both sides of the edge.
    EXPECT_TRUE(cellsOverlap(cell, 75, 0));
    EXPECT_FALSE(cellsOverlap(cell, 76, 0)) << "the offsets above must include a near miss";
}

TEST_F(NullBackendTest, LockedPixelsAreKeptAndCollide) {
    // Every pixel is 0, fully transparent, so the first write covers nothing.
    svc::TImagePtr image = svc::loadImage(svc::TPixmap(4, 4, 0), 0);
    svc::TImagePtr dot = square(1);
    write(image, 50, 50);
    EXPECT_EQ(test(dot, 51, 51), 0u) << "a transparent image covers nothing";
    svc::TPixmap* pixels = svc::lockImage(image);
    ASSERT_NE(pixels, nullptr);
    // The write after the unlock must pick up this pixel: at image position 50 plus 1, the dot at
    // 51, 51 hits, and the dot at 52, 51 misses.
    pixels->at(1, 1) = 0xFF00FF00;
    svc::unlockImage(image);
    EXPECT_EQ(svc::lockImage(image)->at(1, 1), 0xFF00FF00u);
    svc::unlockImage(image);
    svc::resetCollisions(0);
    write(image, 50, 50);
    EXPECT_EQ(test(dot, 51, 51), 1u);
    EXPECT_EQ(test(dot, 52, 51), 0u);
}

TEST_F(NullBackendTest, DrawingDoesNothingAndFramesAreCounted) {
    // Loaded with a count of 2, so frames 0 and 1 exist and frame 5 below does not.
    svc::TImagePtr image = svc::loadAnimImage(CONTENT("gfx/cards/faces-1.png"), 80, 112, 0, 2);
    svc::TImagePtr other = square(8);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(svc::shareTexture({image, other}), 0) << "nothing to share without a renderer";
    int before = svc::presentedFrames();
    // Five blend modes give one presentFrame each; with presentFrame(0) after the loop, the count
    // must rise by 6.
    for (int blend :
         {svc::BLEND_MASK, svc::BLEND_SOLID, svc::BLEND_ALPHA, svc::BLEND_LIGHT, svc::BLEND_SHADE}) {
        svc::setBlend(blend);
        svc::setRotation(30);
        svc::setClearColour(10, 20, 30);
        svc::clearScreen();
        svc::setViewport(10, 10, 100, 100);
        svc::drawImage(image, 20, 20, 1);
        svc::drawImage(image, 20, 20, 5);  // no such frame
        svc::drawImage(nullptr, 0, 0);
        svc::drawImageRect(image, 0, 0, 200, 200);
        svc::drawSubImageRect(image, 0, 0, 40, 40, 10, 10, 20, 20);
        svc::drawRect(5, 5, 500, 500);
        svc::drawLine(0, 0, 1023, 767);
        svc::drawText("Brodlin 1:0", 30, 30);
        svc::setViewport(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::presentFrame();
    }
    svc::presentFrame(0);
    EXPECT_EQ(svc::presentedFrames(), before + 6);

    // A grab returns the requested size and only opaque black, since nothing is ever drawn.
    svc::TPixmap grabbed = svc::grabPixmap(10, 20, 30, 40);
    ASSERT_EQ(grabbed.width, 30);
    ASSERT_EQ(grabbed.height, 40);
    EXPECT_TRUE(std::all_of(grabbed.pixels.begin(), grabbed.pixels.end(), [](uint32_t p) {
        return p == 0xFF000000;
    })) << "an empty screen reads back black";
    svc::TImagePtr grabbedImage = svc::grabImage(0, 0, 16, 8);
    ASSERT_NE(grabbedImage, nullptr);
    EXPECT_EQ(grabbedImage->width(), 16);
    EXPECT_EQ(grabbedImage->height(), 8);
    // The screen cannot be saved, and no file may be left behind.
    EXPECT_FALSE(svc::saveScreenshot(tempPath("screen.png").string()));
    EXPECT_FALSE(std::filesystem::exists(tempPath("screen.png")));
    // Pixmaps are still written: that needs no screen.
    EXPECT_TRUE(svc::savePixmapPng(*svc::lockImage(image, 1), tempPath("face.png").string()));
    EXPECT_EQ(svc::imageWidth(svc::loadImage(tempPath("face.png").string())), 80);

    // Shared or not, the images keep colliding.
    write(other, 600, 600);
    EXPECT_EQ(test(other, 604, 604), 1u);
}

TEST_F(NullBackendTest, FontsMeasureText) {
    svc::TImageFontPtr font = svc::loadImageFont(CONTENT("gfx/fonts/font.ttf"), 24);
    ASSERT_NE(font, nullptr);
    // A null font pointer selects the built-in font, so both fonts must meet the same rules.
    for (const svc::TImageFontPtr& current : {font, svc::TImageFontPtr()}) {
        svc::setImageFont(current);
        SCOPED_TRACE(current ? "content font" : "built-in font");
        int wide = svc::textWidth("WWWW");
        int narrow = svc::textWidth("iiii");
        EXPECT_GT(narrow, 0);
        EXPECT_GT(wide, narrow);
        EXPECT_EQ(svc::textWidth(""), 0);
        EXPECT_EQ(svc::textWidth("WWWWiiii"), wide + narrow) << "widths add up glyph by glyph";
        EXPECT_GT(svc::textHeight(), 0);
        // Line height does not depend on the text, so a string with a descender gives the same
        // height as none.
        EXPECT_EQ(svc::textHeight("Wg"), svc::textHeight());
        svc::drawText("WWWW", 10, 10);
        EXPECT_EQ(svc::textWidth("WWWW"), wide);
    }
    svc::setImageFont(font);
    int size24 = svc::textHeight();
    // The same file at size 48 must give a taller line than at 24.
    svc::setImageFont(svc::loadImageFont(CONTENT("gfx/fonts/font.ttf"), 48));
    EXPECT_GT(svc::textHeight(), size24);
    EXPECT_EQ(svc::loadImageFont(CONTENT("gfx/fonts/no-such-font.ttf"), 24), nullptr);
}

TEST_F(NullBackendTest, FrameHooksRunWithoutAScreen) {
    // The frame count is shared by every test in the process, so the script's frames are set
    // relative to it.
    int base = svc::presentedFrames();
    std::string error;
    std::optional<svc::TInputScript> script =
        svc::TInputScript::parse(std::to_string(base + 2) + " key 65\n" + std::to_string(base + 2) +
                                     " move 300 200\n" + std::to_string(base + 3) + " screenshot shot.png\n",
                                 error);
    ASSERT_TRUE(script) << error;
    svc::setInputScript(*script);
    svc::setScriptBaseDir(tempDir().string());
    // The test expects the key hit on loop frame base + 2 and termination on base + 5, one after
    // this limit.
    svc::setFrameLimit(base + 4);
    svc::setClockMode(svc::ClockMode::FixedStep);
    int start = svc::milliSecs();
    int closedAt = 0, hitAt = 0;
    // The loop presents five frames, base + 1 through base + 5, before closedAt stops it; the
    // fixed-step clock then moves 5 * 1000 / 60 = 83 ms in integer math.
    for (int frame = base + 1; frame <= base + 6 && closedAt == 0; ++frame) {
        svc::pollSystem();
        if (svc::keyHit(65) && hitAt == 0) hitAt = frame;
        if (svc::appTerminate()) closedAt = frame;
        svc::presentFrame();
    }
    svc::clearInputScript();
    svc::setFrameLimit(0);
    EXPECT_EQ(hitAt, base + 2);
    EXPECT_FLOAT_EQ(svc::mouseX(), 300);
    EXPECT_FLOAT_EQ(svc::mouseY(), 200);
    EXPECT_EQ(closedAt, base + 5) << "the frame limit closes as with a screen";
    EXPECT_EQ(svc::milliSecs() - start, 5 * 1000 / 60) << "the fixed-step clock moves with presented frames";
    // The screenshot line is handled, but the null backend cannot save the screen, so no file
    // appears.
    EXPECT_FALSE(std::filesystem::exists(tempPath("shot.png"))) << "a screenshot fails with a log line";
    // The clock mode is process-wide, so it goes back to Real for later tests.
    svc::setClockMode(svc::ClockMode::Real);
}

TEST_F(NullBackendTest, SoundPlaysOnTheNullOutput) {
    EXPECT_TRUE(svc::audioAvailable());
    svc::TSoundPtr sound = svc::loadSound(BRODLIN_FIXTURES_DIR "/services/beep_mono.ogg");
    ASSERT_NE(sound, nullptr);
    svc::TChannelPtr channel = svc::cueSound(sound);
    // Cued sounds start paused; unpausing must make the channel report that it plays.
    svc::SetPaused(channel, 0);
    EXPECT_EQ(svc::Playing(channel), 1);
    svc::Stop(channel);
    EXPECT_EQ(svc::Playing(channel), 0);
}

// An image made before closeGraphics must still collide after the graphics are reopened.
TEST_F(NullBackendTest, ReopeningStaysNull) {
    svc::TImagePtr image = square(10);
    svc::closeGraphics();
    EXPECT_FALSE(svc::graphicsOpen());
    EXPECT_TRUE(svc::rendererName().empty());
    ASSERT_TRUE(svc::openGraphics(800, 600, 32)) << "full screen is only a size here";
    EXPECT_EQ(svc::rendererName(), "null");
    EXPECT_EQ(svc::graphicsWidth(), 800);
    // Later tests share the cached open graphics, so this restores the virtual size that other
    // tests expect.
    ASSERT_TRUE(svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0));
    write(image, 10, 10);
    EXPECT_EQ(test(image, 15, 15), 1u);
}

}  // namespace
