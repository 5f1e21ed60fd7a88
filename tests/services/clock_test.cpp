/*
 * Checks the three clock modes through milliSecs: real time that never runs backwards, a fixed
 * step that moves only when a frame is presented, and manual time set and moved by hand. The mode
 * is global, so TearDown puts it back to Real for every test that follows.
 */
#include "services/Clock.h"

#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { svc::setClockMode(svc::ClockMode::Real); }
};

TEST_F(ClockTest, FixedStepMovesOnlyWithPresentedFrames) {
    svc::setClockMode(svc::ClockMode::FixedStep);
    EXPECT_EQ(svc::clockMode(), svc::ClockMode::FixedStep);
    int start = svc::milliSecs();
    EXPECT_NE(start, 0);
    EXPECT_EQ(svc::milliSecs(), start) << "no frame, no time";

    svc::clockFramePresented();
    // One frame at 60 a second is 16.67 ms, read as 16. Two frames give 33.33, read as 33 and not
    // a sum of rounded steps (32), so 60 frames land exactly on 1000.
    EXPECT_EQ(svc::milliSecs() - start, 16);
    svc::clockFramePresented();
    EXPECT_EQ(svc::milliSecs() - start, 33);
    for (int frame = 2; frame < 60; ++frame) svc::clockFramePresented();
    EXPECT_EQ(svc::milliSecs() - start, 1000) << "60 frames are exactly one second";
    for (int frame = 0; frame < 60 * 59; ++frame) svc::clockFramePresented();
    EXPECT_EQ(svc::milliSecs() - start, 60000) << "and stay exact over a minute";
}

TEST_F(ClockTest, SettingFixedStepAgainStartsOver) {
    svc::setClockMode(svc::ClockMode::FixedStep);
    int start = svc::milliSecs();
    for (int frame = 0; frame < 10; ++frame) svc::clockFramePresented();
    // Selecting FixedStep again drops the 10 presented frames and restarts at the same start
    // value.
    svc::setClockMode(svc::ClockMode::FixedStep);
    EXPECT_EQ(svc::milliSecs(), start);
}

TEST_F(ClockTest, ManualTimeIsSetAndMovedByHand) {
    svc::setClockMode(svc::ClockMode::Manual);
    svc::setManualTime(5000);
    svc::clockFramePresented();
    EXPECT_EQ(svc::milliSecs(), 5000) << "frames do not move manual time";
    svc::advanceManualTime(250);
    EXPECT_EQ(svc::milliSecs(), 5250);
    // A negative step is accepted and moves manual time back.
    svc::advanceManualTime(-50);
    EXPECT_EQ(svc::milliSecs(), 5200);
}

TEST_F(ClockTest, RealTimeNeverRunsBackwards) {
    svc::setClockMode(svc::ClockMode::Real);
    int previous = svc::milliSecs();
    EXPECT_GE(previous, 0);
    for (int i = 0; i < 1000; ++i) {
        int now = svc::milliSecs();
        EXPECT_GE(now, previous);
        previous = now;
    }
}

}  // namespace
