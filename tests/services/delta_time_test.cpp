// The frame clock: delta in sixtieths of a second, the frame rate count and
// the list of clocks.
#include <gtest/gtest.h>

#include "services/Clock.h"
#include "services/DeltaTime.h"

namespace {
// Each test runs on the manual clock starting at 10000 ms, so deltas and frame counts depend only
// on advanceManualTime; TearDown puts the real clock back for the tests that follow.
class DeltaTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(10000);
    }
    void TearDown() override { svc::setClockMode(svc::ClockMode::Real); }
};
}  // namespace

TEST_F(DeltaTimeTest, DeltaIsFrameLengthInSixtiethsOfASecond) {
    struct Case {
        int frameMs;
        float delta;
    };
    // Delta is the frame's milliseconds times the nominal rate over 1000: 50 ms at 60 gives 3.0,
    // 16 ms gives 0.96, and 1000 / 60 truncates to 16, so it also gives 0.96. A fresh clock for
    // each case keeps earlier updates out.
    for (Case c : {Case{50, 3.0f}, Case{16, 0.96f}, Case{1000 / 60, 0.96f}, Case{0, 0.0f}}) {
        TDeltaTime clock(60.0f);
        clock.Update();
        svc::advanceManualTime(c.frameMs);
        clock.Update();
        EXPECT_NEAR(clock.CurrDelta(), c.delta, 1e-4) << c.frameMs << " ms";
    }
}

TEST_F(DeltaTimeTest, FpsCountsTheFramesOfThePreviousWholeSecond) {
    TDeltaTime clock(60.0f);
    // Frames 0 to 29 fall between 10000 and 10580 ms, all inside the first second, so FPS stays 0.
    for (int i = 0; i < 30; i++) {
        clock.Update();
        EXPECT_EQ(clock.FPS(), 0) << "frame " << i << " is still in the first second";
        svc::advanceManualTime(20);
    }
    // 50 frames of 20 ms fill the first second; the next one closes it.
    for (int i = 0; i < 25; i++) {
        clock.Update();
        svc::advanceManualTime(20);
    }
    // Frame 50, at 11000 ms, closes the second that held frames 0 to 49.
    EXPECT_EQ(clock.FPS(), 50);
}

TEST_F(DeltaTimeTest, SetFpsChangesTheNominalFrame) {
    TDeltaTime clock(60.0f);
    clock.SetFPS(30.0f);
    clock.Update();
    // At 30 the nominal frame is 33.3 ms, so 100 ms gives 100 * 30 / 1000 = 3.0.
    svc::advanceManualTime(100);
    clock.Update();
    EXPECT_NEAR(clock.CurrDelta(), 3.0f, 1e-4);
}

TEST_F(DeltaTimeTest, ClocksRegisterAndLeaveTheClassList) {
    // The list may already hold other clocks, so sizes are compared with the count taken here.
    std::size_t before = TDeltaTime::all().size();
    {
        TDeltaTime clock;
        EXPECT_EQ(TDeltaTime::all().size(), before + 1);
        EXPECT_EQ(TDeltaTime::all().back(), &clock);
    }
    EXPECT_EQ(TDeltaTime::all().size(), before);
}
