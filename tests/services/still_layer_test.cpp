// Still layers: a layer drawn the same as last frame is one copy of the
// picture kept from then, with the pixels of drawing it; any change in it
// (where, what colour, a texture's pixels, the clear colour) draws it anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HeadlessGraphics.h"
#include "services/Graphics.h"
#include "services/Image.h"

namespace {

using svc::test::screenPixel;

class StillLayerTest : public svc::test::HeadlessGraphicsTest {
public:
    svc::TImagePtr tile;
    float tileX = 100;
    int rectR = 0;

protected:
    void SetUp() override {
        HeadlessGraphicsTest::SetUp();
        svc::setStillLayers(true);
        tile = svc::loadImage(svc::TPixmap(40, 40, 0xFF2040C0u), 0);
    }
    void TearDown() override {
        svc::setStillLayers(true);
        HeadlessGraphicsTest::TearDown();
    }

    // A frame: the layer (a tile, a half-transparent rectangle over it),
    // then a moving square on top; returns the whole screen.
    svc::TPixmap frame(float moving) {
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
        svc::TPixmap screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::presentFrame();
        return screen;
    }
    // The same frame with the layer drawn as usual.
    svc::TPixmap plainFrame(float moving) {
        svc::setStillLayers(false);
        svc::TPixmap screen = frame(moving);
        svc::setStillLayers(true);
        return screen;
    }
};

TEST_F(StillLayerTest, TheSameLayerIsCopiedWithThePixelsOfDrawingIt) {
    frame(10);
    int copiesBefore = svc::stillPictureCopies();
    svc::TPixmap composed = frame(20);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 1);
    svc::TPixmap composedAgain = frame(30);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore + 2);

    EXPECT_EQ(composed.pixels, plainFrame(20).pixels);
    EXPECT_EQ(composedAgain.pixels, plainFrame(30).pixels);
    EXPECT_EQ(composedAgain.at(30, 305) & 0xFFFFFF, 0xFFFFFFu) << "what moves is drawn over the copy";
    EXPECT_EQ(composedAgain.at(20, 305) & 0xFFFFFF, 0u) << "and only where it is now";
}

struct TChangeCase {
    const char* name;
    std::function<void(StillLayerTest&)> change;
    int x, y;  // a pixel the change shows at
};

TEST_F(StillLayerTest, AnyChangeInTheLayerIsDrawnAtOnce) {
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
        svc::setClearColour(0, 0, 0);
    }
}

TEST_F(StillLayerTest, TurnedOffTheLayerIsAlwaysDrawn) {
    svc::setStillLayers(false);
    int copiesBefore = svc::stillPictureCopies();
    svc::TPixmap first = frame(10);
    svc::TPixmap second = frame(10);
    EXPECT_EQ(svc::stillPictureCopies(), copiesBefore);
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_EQ(screenPixel(120, 120) & 0xFFFFFF, first.at(120, 120) & 0xFFFFFF);
}

}  // namespace
