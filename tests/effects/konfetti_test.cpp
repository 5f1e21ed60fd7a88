/*
 * Tests the confetti rain: the random starting values of new pieces, the rate of twenty new pieces
 * a second under the 60 Hz manual clock, one piece's fall, spin and flip over 90 frames with its
 * removal below 800, and that drawing leaves colour on the screen. SetUp fills the six image slots
 * with squares 10 wide and 20 to 25 high, so a new piece's start y, minus its image height, shows
 * which image it took.
 */
#include "effects/Konfetti.h"

#include <gtest/gtest.h>

#include <set>

#include "effects_test_support.h"

namespace {

class KonfettiTest : public effects_test::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        for (int i = 0; i < 6; i++) TKonfetti::konfettiImages[i] = effects_test::squareImage(10, 20 + i);
    }
    void TearDown() override {
        // Empties the image slots again so these made-up squares do not outlive the test in the
        // static array.
        TKonfetti::konfettiImages = {};
        EffectsTest::TearDown();
    }
    static std::shared_ptr<TKonfetti> piece(const TEffectPtr& e) {
        return std::static_pointer_cast<TKonfetti>(e);
    }
};

TEST_F(KonfettiTest, NewPiecesFallAtTheSpeedOfTheirKind) {
    std::set<int> images;
    for (int i = 0; i < 300; i++) {
        auto p = TKonfetti::createNew();
        images.insert(p->n);
        ASSERT_TRUE(p->n >= 0 && p->n <= 5);
        // Images 0 to 2 fall faster (3 to 5 per update) than images 3 to 5 (1 to 3 per update).
        if (p->n <= 2) {
            EXPECT_TRUE(p->ay >= 3 && p->ay <= 5) << "image " << p->n << " falls at " << p->ay;
        } else {
            EXPECT_TRUE(p->ay >= 1 && p->ay <= 3) << "image " << p->n << " falls at " << p->ay;
        }
        EXPECT_TRUE(p->ar == 3 || p->ar == 4 || p->ar == 5) << p->ar;
        EXPECT_TRUE(p->s >= 0.5f && p->s <= 1.0f) << p->s;
        EXPECT_TRUE(p->x >= 0 && p->x <= 1024);
        EXPECT_FLOAT_EQ(p->y, -float(20 + p->n)) << "just above the screen";
        EXPECT_FLOAT_EQ(p->sx, 1.0f);
        EXPECT_FLOAT_EQ(p->dsx, -1.0f);
        EXPECT_FLOAT_EQ(p->ax, 0.0f);
    }
    // 300 random draws make it all but certain that each of the six images turns up; all() holds
    // every piece createNew made.
    EXPECT_EQ(images.size(), 6u);
    EXPECT_EQ(TKonfetti::all().size(), 300u);
}

TEST_F(KonfettiTest, TwentyNewPiecesASecond) {
    // Starts from an empty rain; 60 updates one frame apart are one second of the manual clock.
    TKonfetti::reset();
    for (int f = 0; f < 60; f++) {
        TKonfetti::_updateAll();
        nextFrame();
    }
    EXPECT_EQ(TKonfetti::all().size(), 20u);
    TKonfetti::reset();
    EXPECT_TRUE(TKonfetti::all().empty());
}

TEST_F(KonfettiTest, PiecesFallSpinFlipAndLeaveBelow800) {
    auto p = TKonfetti::createNew();
    p->y = 0;
    p->ay = 4;
    p->ar = 3;
    int turnedAt = -1, backAt = -1;
    for (int f = 1; f <= 90; f++) {
        p->update();
        if (turnedAt < 0 && p->sx == -1.0f) turnedAt = f;
        if (turnedAt > 0 && backAt < 0 && p->sx == 1.0f) backAt = f;
    }
    EXPECT_NEAR(turnedAt, 40, 1) << "flips over every 40 frames";
    EXPECT_NEAR(backAt, 80, 2);
    // 90 updates at ay 4 give y 360 and at ar 3 give r 270, so with delta = 1 each update adds
    // exactly ay to y and ar to r.
    EXPECT_FLOAT_EQ(p->y, 360.0f);
    EXPECT_FLOAT_EQ(p->r, 270.0f);
    p->y = 799;
    p->update();
    // A piece that leaves its list has a null list pointer.
    EXPECT_EQ(p->list, nullptr) << "gone once below 800";
}

TEST_F(KonfettiTest, DrawingTheRainLeavesPaperOnTheScreen) {
    auto p = TKonfetti::createNew();
    p->x = 300;
    p->y = 300;
    p->s = 1;
    TKonfetti::_drawAll();
    // The mask drops the alpha byte, so any colour on the black screen counts.
    EXPECT_NE(svc::test::screenPixel(300, 300) & 0xFFFFFFu, 0u);
}

}  // namespace
