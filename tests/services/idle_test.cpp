// Idling in a window: after two frames that draw the same picture, frames
// are traced instead of drawn until one draws something else; the frame
// after that one is drawn again, with the pixels drawing gives. Runs in a
// window (on the offscreen driver), since headless runs never idle.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Platform.h"

namespace {

bool openWindow() {
    static const bool opened = [] {
        svc::TPlatformConfig config;
        config.headless = false;
        return svc::initPlatform(config) && svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0);
    }();
    return opened;
}

class IdleTest : public ::testing::Test {
public:
    svc::TImagePtr tile;

protected:
    void SetUp() override {
        ASSERT_TRUE(openWindow()) << "a window must open on the offscreen driver";
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::setIdleWhenStill(true);
        tile = svc::loadImage(svc::TPixmap(40, 40, 0xFF2040C0u), 0);
    }
    void TearDown() override {
        svc::setIdleWhenStill(true);
        svc::setClockMode(svc::ClockMode::Real);
    }

    // One frame: a clear, a tile at x and a half-transparent rectangle over
    // it. Returns whether it was drawn and, in `screen`, what the virtual
    // screen holds once it is presented.
    bool frame(float x, svc::TPixmap* screen = nullptr) {
        svc::pollSystem();  // as every frame of the game does: a waiting event ends a wait at once
        svc::clearScreen();
        svc::resetDrawState();
        bool drawn = svc::frameIsDrawn();
        svc::drawImage(tile, x, 100);
        svc::setColour(0, 200, 0);
        svc::setAlpha(0.5f);
        svc::drawRect(x + 10, 110, 60, 60);
        svc::resetDrawState();
        svc::presentFrame();
        if (screen) *screen = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        return drawn;
    }
    // The same frame drawn with idling off.
    svc::TPixmap plainFrame(float x) {
        svc::setIdleWhenStill(false);
        svc::TPixmap screen;
        frame(x, &screen);
        svc::setIdleWhenStill(true);
        return screen;
    }
};

TEST_F(IdleTest, TheSamePictureTwiceTracesTheFramesAfterAndKeepsThePicture) {
    svc::TPixmap expected = plainFrame(100);
    EXPECT_TRUE(frame(100));
    EXPECT_TRUE(frame(100));
    int undrawn = svc::undrawnFrames();
    svc::TPixmap shown;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(frame(100, &shown)) << "frame " << i;
    EXPECT_EQ(svc::undrawnFrames(), undrawn + 5);
    EXPECT_EQ(shown.pixels, expected.pixels);
}

TEST_F(IdleTest, AChangeIsTracedOnceThenDrawnAsWithoutIdling) {
    svc::TPixmap expected = plainFrame(300);
    frame(100);
    frame(100);
    ASSERT_FALSE(frame(100));
    EXPECT_FALSE(frame(300)) << "the frame that changes is only traced";
    svc::TPixmap shown;
    EXPECT_TRUE(frame(300, &shown));
    EXPECT_EQ(shown.pixels, expected.pixels);
    EXPECT_TRUE(frame(301)) << "a picture that keeps changing is drawn every frame";
    EXPECT_TRUE(frame(302));
}

// What else ends tracing although the drawing calls stay the same.
TEST_F(IdleTest, NewPixelsOrAWindowEventEndTracing) {
    const std::function<void(IdleTest&)> causes[] = {
        [](IdleTest& t) {
            svc::TPixmap* pixels = svc::lockImage(t.tile);
            pixels->at(5, 5) = 0xFFFFFFFFu;
            svc::unlockImage(t.tile);
        },
        [](IdleTest&) { svc::requestRedraw(); },
    };
    for (const auto& cause : causes) {
        frame(100);
        frame(100);
        ASSERT_FALSE(frame(100));
        cause(*this);
        EXPECT_FALSE(frame(100));
        EXPECT_TRUE(frame(100));
    }
}

TEST_F(IdleTest, WithIdlingOffEveryFrameIsDrawn) {
    svc::setIdleWhenStill(false);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(frame(100)) << "frame " << i;
}

TEST_F(IdleTest, ATracedFrameOnARealClockWaitsInsteadOfSpinning) {
    svc::setClockMode(svc::ClockMode::Real);
    frame(100);
    frame(100);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) frame(100);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(ms, 3 * 40.0) << "a traced frame waits for the window system, up to 50 ms";
}

}  // namespace
