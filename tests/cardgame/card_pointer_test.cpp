// The pointer test of a card: exact to the pixels of its back image.
#include <gtest/gtest.h>

#include "CardTestSupport.h"
#include "gui/Mouse.h"
#include "services/Input.h"

namespace {

using cardtest::CardTest;

// The 80x112 test back is drawn mid-handled on a card at (300, 300), so screen point (300, 300)
// falls on image pixel (40, 56). The transparent window covers image x 30..49 and y 46..65, which
// is screen 290..309 in both directions for an upright card.
class CardPointerTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // Input and mouse are reset on both set-up and tear-down, so no pointer position carries
        // over between tests.
        svc::resetInput();
        resetMouse();
        // A back with a transparent 20x20 window in the middle.
        svc::TPixmap pixels(80, 112, 0xFF3050A0);
        for (int y = 46; y < 66; ++y) {
            for (int x = 30; x < 50; ++x) pixels.at(x, y) = 0x00000000;
        }
        back = svc::loadImage(pixels, 0);
        svc::midHandleImage(back);
    }
    void TearDown() override {
        svc::resetInput();
        resetMouse();
        CardTest::TearDown();
    }
    // The move goes into the input service first; mouse().update() then takes it over into the
    // mouse state that cards read.
    static void pointerAt(int x, int y) {
        svc::input().mouseMoved(float(x), float(y));
        mouse().update();
    }
    // A card with the test back, so the pointer test reads the pixels defined above.
    TCardPtr card(float rotation = 0) {
        TCardPtr c = tableCard(1, 300, 300, rotation);
        c->revers = back;
        return c;
    }
    svc::TImagePtr back;
};

TEST_F(CardPointerTest, OnlyOpaquePixelsOfTheBackCount) {
    struct Case {
        const char* where;
        int x, y;
        float rotation;
        int over;
    };
    // Worked through the mapping: (290, 306) is image pixel (30, 62), just inside the window.
    // (345, 300) is pixel x 85, past the 80-pixel width. (300, 350) is pixel y 106, inside the
    // 112-pixel height when upright. Turned 90 degrees, the card is 112 wide and 80 high, so 50
    // pixels below the middle misses it and 50 pixels beside it hits.
    const Case cases[] = {
        {"opaque part", 270, 300, 0, 1},
        {"transparent window", 300, 300, 0, 0},
        {"window edge, inside", 290, 306, 0, 0},
        {"beside the card", 345, 300, 0, 0},
        {"below the card, upright", 300, 350, 0, 1},
        {"below the turned card", 300, 350, 90, 0},
        {"beside the turned card", 350, 300, 90, 1},
    };
    for (const Case& c : cases) {
        TCardPtr subject = card(c.rotation);
        pointerAt(c.x, c.y);
        // updateOVER returns its answer and also stores it in over; both are checked.
        EXPECT_EQ(subject->updateOVER(1), c.over) << c.where;
        EXPECT_EQ(subject->over, c.over) << c.where;
    }
}

// The pointer sits on an opaque pixel and over starts at 1, so every case that expects 0 proves
// the call cleared it. Only the states "", NORMAL, PULL-UP and PULL-DOWN may count. A face-down
// card counts only when faceUpOnly is 0, and ERASE gives 0 even then.
TEST_F(CardPointerTest, CardsInMotionOrFaceDownAreNeverUnderThePointer) {
    struct Case {
        const char* state;
        int side, faceUpOnly, over;
    };
    const Case cases[] = {
        {"", 1, 1, 1},      {"NORMAL", 1, 1, 1}, {"PULL-UP", 1, 1, 1}, {"PULL-DOWN", 1, 1, 1},
        {"ERASE", 1, 0, 0}, {"MOVE", 1, 1, 0},   {"SHOW", 1, 1, 0},    {"LIE", 1, 1, 0},
        {"", 0, 1, 0},      {"", 0, 0, 1},
    };
    pointerAt(270, 300);
    for (const Case& c : cases) {
        TCardPtr subject = card();
        subject->state = c.state;
        subject->side = c.side;
        subject->over = 1;
        EXPECT_EQ(subject->updateOVER(c.faceUpOnly), c.over) << "'" << c.state << "' side " << c.side;
        EXPECT_EQ(subject->over, c.over);
    }
}

// After 25 updates with the pointer on the card, the highlight is full. The frame the pointer
// leaves, over drops to 0 but the highlight still reads 1. On the next frame it has fallen by one
// 0.05 step.
TEST_F(CardPointerTest, HighlightFollowsThePointer) {
    TCardPtr subject = card();
    pointerAt(270, 300);
    for (int i = 0; i < 25; ++i) subject->update();
    EXPECT_EQ(subject->overA, 1);
    // The highlight follows one frame behind the pointer test.
    pointerAt(10, 10);
    subject->update();
    EXPECT_EQ(subject->over, 0);
    EXPECT_EQ(subject->overA, 1);
    subject->update();
    EXPECT_NEAR(subject->overA, 0.95f, 1e-5f);
}

}  // namespace
