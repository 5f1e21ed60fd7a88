// The ramp rule of every screen value: toward the target by step * delta,
// stopping exactly on it.
#include "screens/Ekran.h"

#include <gtest/gtest.h>

TEST(Ramp, MovesTowardTheTargetAndStopsExactlyOnIt) {
    struct Case {
        float value, target, step, delta, expected;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.05f, 1.0f, 0.05f},   // one ordinary frame up
        {1.0f, 0.0f, 0.05f, 2.0f, 0.9f},    // a double-length frame down
        {0.98f, 1.0f, 0.05f, 1.0f, 1.0f},   // would pass the target: stops on it
        {0.02f, 0.0f, 0.05f, 1.0f, 0.0f},   // the same from above
        {0.5f, 0.5f, 0.05f, 1.0f, 0.5f},    // already there
        {0.0f, 1.0f, 0.05f, 100.0f, 1.0f},  // a huge frame
    };
    for (const Case& c : cases) {
        float v = c.value;
        stepRamp(v, c.target, c.step, c.delta);
        EXPECT_FLOAT_EQ(v, c.expected) << c.value << " -> " << c.target;
    }
}

TEST(Ramp, FullFadeTakesTwentyFramesAtDefaultSpeed) {
    TEkran screen;
    screen.fade = 0.0f;
    screen.dFade = 1.0f;
    int frames = 0;
    while (screen.fade != 1.0f && frames < 100) {
        stepRamp(screen.fade, screen.dFade, screen.fSpeed, 1.0f);
        frames++;
    }
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 21);  // float steps of 0.05 may need one more
}
