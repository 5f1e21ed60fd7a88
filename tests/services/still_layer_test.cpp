// Still layers: a layer drawn the same as last frame is one copy of the
// picture kept from then, with the pixels of drawing it; any change in it
// (where, what colour, a texture's pixels, the clear colour) draws it anew.
// While the screen holds the picture, the copy covers only what was drawn
// over it since: whatever was drawn there is gone the frame after.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HeadlessGraphics.h"
#include "services/Graphics.h"
#include "services/Image.h"

namespace {

using svc::test::screenPixel;

// Runs on the headless graphics backend with still layers on. Each test draws frames with frame()
// and compares them with plainFrame(), where the layer is drawn the ordinary way.
class StillLayerTest : public svc::test::HeadlessGraphicsTest {
public:
    // The layer's image: 40 by 40 pixels of one colour, which the texture-pixels case locks and
    // edits.
    svc::TImagePtr tile;
    // Left edge of the tile; the moved case sets it to 400.
    float tileX = 100;
    // Red part of the half-transparent rectangle's colour; the colour case sets it to 255.
    int rectR = 0;
    bool clearFirst = false;  // as the game's loop does before each frame

protected:
    void SetUp() override {
        HeadlessGraphicsTest::SetUp();
        svc::setStillLayers(true);
        tile = svc::loadImage(svc::TPixmap(40, 40, 0xFF2040C0u), 0);
    }
    void TearDown() override {
        // Reset after each test as well, since TurnedOffTheLayerIsAlwaysDrawn leaves still layers
        // off.
        svc::setStillLayers(true);
        HeadlessGraphicsTest::TearDown();
    }

    // A frame: the layer (a tile, a half-transparent rectangle over it),
    // then a moving square on top; returns the whole screen.
    svc::TPixmap frame(float moving, const std::function<void()>& before = {},
                       const std::function<void()>& over = {}) {
        // Order matters: before draws under the layer, while the moving square and over come after
        // endStillLayer, outside what is kept.
        if (clearFirst) svc::clearScreen();
        if (before) before();
        svc::beginStillLayer();
        svc::resetDrawState();
        svc::drawImage(tile, tileX, 100);
        svc::setColour(rectR, 200, 0);
        svc::setAlpha(0.5f);
        svc::drawRect(110, 110, 60, 60);
        svc::resetDrawState();
        svc::endStillLayer();
        svc::setColour(255, 255, 255);
        svc::drawRect(moving, 300, 10, 10);
        svc::resetDrawState();
        if (over) over();
        svc::resetDrawState();
        // The whole virtual screen is read before presentFrame ends the frame.
        svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::presentFrame();
        return screen;
    }
    // The same frame with the layer drawn as usual.
    svc::TPixmap plainFrame(float moving, const std::function<void()>& before = {},
                            const std::function<void()>& over = {}) {
        // With still layers off this frame never copies, so it gives the reference picture; still
        // layers are back on when it returns.
        svc::setStillLayers(false);
        svc::TPixmap screen = frame(moving, before, over);
        svc::setStillLayers(true);
        return screen;
    }
};

TEST_F(StillLayerTest, TheSameLayerIsCopiedWithThePixelsOfDrawingIt) {
    frame(10);
    // The first frame draws the layer, and each later identical frame adds one to
    // stillPictureCopies.
    int copiesBefore = svc::stillPictureCopies();
    svc::TPixmap composed = frame(20);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 1);
    svc::TPixmap composedAgain = frame(30);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 2);

    EXPECT_EQ(composed.pixels, plainFrame(20).pixels);
    EXPECT_EQ(composedAgain.pixels, plainFrame(30).pixels);
    // This frame's square spans x 30..40 at y 300..310, so (30, 305) is white. (20, 305) was
    // inside last frame's square at 20..30 and must be black again.
    EXPECT_EQ(composedAgain.at(30, 305) & 0xFFFFFF, 0xFFFFFFu) << "what moves is drawn over the copy";
    EXPECT_EQ(composedAgain.at(20, 305) & 0xFFFFFF, 0u) << "and only where it is now";
}

struct TChangeCase {
    const char* name;
    std::function<void(StillLayerTest&)> change;
    int x, y;  // a pixel the change shows at
};

TEST_F(StillLayerTest, AnyChangeInTheLayerIsDrawnAtOnce) {
    // Each pixel lies where its change shows. Tile pixel (5, 5) drawn at (100, 100) is screen
    // pixel (105, 105). The tile moved to x 400 covers (420, 120). (150, 150) is inside the
    // rectangle at 110..170. (700, 600) is away from the layer, where only the clear colour shows.
    const TChangeCase cases[] = {
        {"texture pixels",
         [](StillLayerTest& t) {
             svc::TPixmap* pixels = svc::lockImage(t.tile);
             ASSERT_NE(pixels, nullptr);
             pixels->at(5, 5) = 0xFFFF0000u;
             svc::unlockImage(t.tile);
         },
         105, 105},
        {"moved", [](StillLayerTest& t) { t.tileX = 400; }, 420, 120},
        {"colour", [](StillLayerTest& t) { t.rectR = 255; }, 150, 150},
        {"clear colour", [](StillLayerTest&) { svc::setClearColour(0, 0, 90); }, 700, 600},
    };
    for (const TChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two identical frames first, so the layer is at rest before the change.
        frame(10);
        frame(10);
        c.change(*this);
        int copiesBefore = svc::stillPictureCopies();
        svc::TPixmap changed = frame(10);
        EXPECT_EQ(svc::stillPictureCopies(), copiesBefore) << "drawn anew, not copied";
        svc::TPixmap plain = plainFrame(10);
        EXPECT_EQ(changed.at(c.x, c.y), plain.at(c.x, c.y));
        EXPECT_EQ(changed.pixels, plain.pixels);
        EXPECT_EQ(frame(10).pixels, plain.pixels) << "kept again once it rests";
        EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 1);
        // The clear colour goes back to black so the next case starts from the same screen.
        svc::setClearColour(0, 0, 0);
    }
}

struct TOverCase {
    const char* name;
    std::function<void()> before, over;  // drawn before the layer, over it
};

TEST_F(StillLayerTest, WhatWasDrawnOverThePictureIsGoneTheFrameAfter) {
    // A colour at alpha 0.6, so what lies under each drawing still affects the result.
    auto faint = [] {
        svc::setColour(250, 120, 0);
        svc::setAlpha(0.6f);
    };
    const TOverCase cases[] = {
        {"a turned picture across tiles",
         {},
         [this] {
             svc::setRotation(30);
             svc::setScale(3, 2);
             svc::drawImage(tile, 500, 400);
         }},
        {"a line across the screen",
         {},
         [=] {
             faint();
             svc::drawLine(0, 0, 1023, 767);
         }},
        {"a thin needle at 45 degrees",
         {},
         [this] {
             svc::setRotation(45);
             svc::setScale(9, 0.05f);
             svc::drawImage(tile, 333.3f, 250.7f);
         }},
        {"a long bar turned a hair",
         {},
         [=] {
             faint();
             svc::setRotation(0.4f);
             svc::drawRect(17.5f, 479.5f, 990, 30);
         }},
        {"the whole screen faded",
         {},
         [=] {
             faint();
             svc::drawRect(0, 0, 1024, 768);
         }},
        {"the far corner",
         {},
         [=] {
             faint();
             svc::drawRect(1000, 750, 40, 40);
         }},
        {"a quad cut by a viewport",
         {},
         [=] {
             // The quad runs out past the 50 by 50 viewport on every side; the full-screen
             // viewport is restored after it so later drawing is not clipped.
             svc::setViewport(600, 100, 50, 50);
             faint();
             svc::drawRect(550, 50, 200, 200);
             svc::setViewport(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
         }},
        {"a clear of part of the screen",
         {},
         [] {
             svc::setClearColour(0, 90, 0);
             svc::setViewport(200, 500, 300, 100);
             svc::clearScreen();
             svc::setViewport(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
             svc::setClearColour(0, 0, 0);
         }},
        {"a clear of the whole screen",
         {},
         [] {
             svc::setClearColour(90, 0, 0);
             svc::clearScreen();
             svc::setClearColour(0, 0, 0);
         }},
        {"drawn before the layer",
         [=] {
             faint();
             svc::drawRect(300, 600, 80, 80);
         },
         {}},
    };
    // Every case runs twice, once without and once with a clear at the start of each frame.
    for (bool clearFirst : {false, true}) {
        this->clearFirst = clearFirst;
        for (const TOverCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (clearFirst ? ", the screen cleared first" : ""));
            frame(10);
            frame(10);
            int copiesBefore = svc::stillPictureCopies();
            svc::TPixmap withOver = frame(10, c.before, c.over);
            svc::TPixmap after = frame(10);
            // Both the frame with the extra drawing and the frame after it reuse the kept layer,
            // one copy each.
            EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 2) << "the layer rested throughout";
            // The frame after must match the reference exactly, so every pixel the extra drawing
            // touched was put back.
            EXPECT_EQ(after.pixels, plainFrame(10).pixels);
            frame(10);
            // The frame with the extra drawing is checked against the same drawing over a layer
            // drawn the ordinary way.
            EXPECT_EQ(withOver.pixels, plainFrame(10, c.before, c.over).pixels);
        }
    }
}

TEST_F(StillLayerTest, ATurnedQuadIsCopiedBackOnlyAlongItsWay) {
    frame(10);
    frame(10);
    // A line from corner to corner has a bounding box as large as the screen.
    frame(10, {}, [] { svc::drawLine(0, 0, 1023, 767); });
    svc::TPixmap after = frame(10);
    // stillPictureLastCopyShare is the part of the screen the last copy put back. Below 0.15 means
    // only the pixels along the line were copied back.
    EXPECT_LT(svc::stillPictureLastCopyShare(), 0.15f) << "not the line's bounding box, the whole screen";
    EXPECT_EQ(after.pixels, plainFrame(10).pixels);
}

TEST_F(StillLayerTest, AFrameWithoutTheLayerInBetweenIsGoneToo) {
    frame(10);
    frame(10);
    // Another screen's frame: its own picture, no still layer.
    svc::clearScreen();
    svc::setScale(6, 6);
    svc::drawImage(tile, 300, 200);
    svc::resetDrawState();
    svc::presentFrame();
    int copiesBefore = svc::stillPictureCopies();
    svc::TPixmap back = frame(10);
    // The layer, unchanged since its last frame, is still copied once, and the copy must cover
    // everything the frame in between drew.
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 1);
    EXPECT_EQ(back.pixels, plainFrame(10).pixels);
}

TEST_F(StillLayerTest, TurnedOffTheLayerIsAlwaysDrawn) {
    // With still layers off, no copies are made and two identical frames still match.
    svc::setStillLayers(false);
    int copiesBefore = svc::stillPictureCopies();
    svc::TPixmap first = frame(10);
    svc::TPixmap second = frame(10);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore);
    EXPECT_EQ(first.pixels, second.pixels);
    // (120, 120) lies inside the half-transparent rectangle. The screen read after presenting must
    // match the grabbed frame in the low 24 bits.
    EXPECT_EQ(screenPixel(120, 120) & 0xFFFFFF, first.at(120, 120) & 0xFFFFFF);
}

}  // namespace
