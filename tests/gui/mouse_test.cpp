// The per-frame pointer snapshot and the image cursors.
#include "gui/Mouse.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "services/Clock.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Platform.h"

namespace {

// Each test starts from cleared input and a fresh process mouse, with the clock driven by hand
// from 5000 ms, so hold times and cursor frames depend only on advanceManualTime.
class MouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        svc::resetInput();
        resetMouse();
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(5000);
    }
    // Putting the clock back to real time keeps later tests in the same process from running on a
    // frozen clock.
    void TearDown() override {
        svc::resetInput();
        resetMouse();
        svc::setClockMode(svc::ClockMode::Real);
    }
    // Every test feeds events into this shared input state, and the mouse only sees them when
    // update takes its snapshot.
    static svc::TInputState& in() { return svc::input(); }
};

// A press shows in leftPressed only in the update that first sees it. From the next update
// leftHolded is 1 until an update sees the release.
TEST_F(MouseTest, PressIsNotAHoldInItsOwnFrame) {
    TMouse& m = mouse();
    in().buttonPressed(1);
    m.update();
    EXPECT_EQ(m.leftPressed, 1);
    EXPECT_EQ(m.leftHolded, 0);
    for (int frame = 0; frame < 3; ++frame) {
        m.update();
        EXPECT_EQ(m.leftPressed, 0);
        EXPECT_EQ(m.leftHolded, 1);
    }
    in().buttonReleased(1);
    m.update();
    EXPECT_EQ(m.leftHolded, 0);
}

// Events queued between two updates add up: two left press/release pairs give leftPressed 2,
// although the button ends released. A middle press sets middleHit and middleHold at once.
TEST_F(MouseTest, PressesBetweenFramesAreCounted) {
    in().buttonPressed(1);
    in().buttonReleased(1);
    in().buttonPressed(1);
    in().buttonReleased(1);
    in().buttonPressed(2);
    in().buttonPressed(3);
    mouse().update();
    EXPECT_EQ(mouse().leftPressed, 2);
    EXPECT_EQ(mouse().rightPressed, 1);
    EXPECT_EQ(mouse().middleHit, 1);
    EXPECT_EQ(mouse().middleHold, 1);
    EXPECT_EQ(mouse().rightHolded, 0) << "never set by the snapshot";
}

// clear drops the press that is still waiting, so the next snapshot has nothing to count.
TEST_F(MouseTest, ClearForgetsAnEarlierPress) {
    in().buttonPressed(1);
    mouse().clear();
    mouse().update();
    EXPECT_EQ(mouse().leftPressed, 0);
}

// Positions are cut to int (100.7 gives 100). Movement is previous minus new: 100 - 105 = -5 and
// 200 - 190 = 10, while px keeps the previous x.
TEST_F(MouseTest, MovementIsThePreviousPositionMinusTheNewOne) {
    in().mouseMoved(100.7f, 200.2f);
    mouse().update();
    EXPECT_EQ(mouse().x, 100);
    EXPECT_EQ(mouse().y, 200);
    in().mouseMoved(105, 190);
    mouse().update();
    EXPECT_EQ(mouse().vx, -5);
    EXPECT_EQ(mouse().vy, 10);
    EXPECT_EQ(mouse().px, 100);
}

// Both edges count as inside: for a box at 0 with size 10, both 0 and 10 are in, 11 is out. inDim
// on a createDim box must agree with inRect.
TEST_F(MouseTest, RectanglesIncludeTheirEdges) {
    struct Case {
        float x, y;
        int inRect;
    };
    for (Case c : {Case{10, 10, 1}, Case{11, 10, 0}, Case{0, 0, 1}, Case{5, 11, 0}}) {
        in().mouseMoved(c.x, c.y);
        mouse().update();
        EXPECT_EQ(mouse().inRect(0, 0, 10, 10), c.inRect) << c.x << "," << c.y;
        TDim box = createDim(0, 0, 10, 10);
        EXPECT_EQ(mouse().inDim(box), c.inRect);
    }
}

// The hold time counts from the update that saw the press: 750 ms passed between the updates, so
// it reads 750. The update that sees the release sets it back to 0.
TEST_F(MouseTest, HoldIsTimedFromThePress) {
    in().buttonPressed(1);
    mouse().update();
    svc::advanceManualTime(750);
    mouse().update();
    EXPECT_EQ(mouse().getHoldedTime(), 750);
    in().buttonReleased(1);
    mouse().update();
    EXPECT_EQ(mouse()._leftHoldedTime, 0);
}

// Making a TMouse makes it the one mouse() returns. After that mouse goes out of scope, mouse()
// still gives a usable object, and resetMouse zeroes it.
TEST_F(MouseTest, LastMouseMadeIsTheProcessMouse) {
    {
        TMouse own;
        EXPECT_EQ(&mouse(), &own);
    }
    EXPECT_NE(&mouse(), nullptr);
    mouse().x = 3;
    resetMouse();
    EXPECT_EQ(mouse().x, 0);
}

// This test opens the headless platform itself and shuts it down at the end. With these arguments
// the ball cursor reports 7 as its last frame index and a handle of 16. Each load makes the new
// cursor current.
TEST_F(MouseTest, CursorsAnimateAndAreChosenById) {
    svc::TPlatformConfig config;
    config.headless = true;
    ASSERT_TRUE(svc::initPlatform(config));
    ASSERT_TRUE(svc::openGraphics(svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT, 0));
    std::string content = BRODLIN_CONTENT_DIR;
    TMouse& m = mouse();
    m.loadCursor("ball", content + "/gfx/cursors/ball.png", 16, 16, 8, 100);
    ASSERT_TRUE(m.cur);
    EXPECT_EQ(m.cur->_maxFrames, 7);
    EXPECT_EQ(m.cur->_img->width(), 32);
    EXPECT_FLOAT_EQ(m.cur->_img->handleX, 16);
    m.loadCursor("hand", content + "/gfx/cursors/hand.png", 6, 1, 1, 0);
    EXPECT_EQ(m.cur->_id, "hand");
    EXPECT_EQ(m.cur->_maxFrames, 0);

    // setCursor ignores case, and an unknown id leaves the current cursor as it is.
    m.setCursor("BALL");
    EXPECT_EQ(m.cur->_id, "ball");
    m.setCursor("nothing");
    EXPECT_EQ(m.cur->_id, "ball");
    std::vector<int> seen;
    // With the frame delay of 100 ms, each update 100 ms apart moves one frame on, and after frame
    // 7 it wraps to 0.
    for (int i = 0; i < 9; ++i) {
        m.update();
        seen.push_back(m.cur->_frame);
        svc::advanceManualTime(100);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    svc::shutdownPlatform();
}

}  // namespace
