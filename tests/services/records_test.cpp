/*
 * Checks the record helpers: createDim takes x, y, width and height and derives the far corner,
 * createPoint sets only the position, and a default record starts at zero, or at white for a
 * colour.
 */
#include "services/Records.h"

#include <gtest/gtest.h>

TEST(Records, CreateDimTakesWidthBeforeHeightAndSetsBounds) {
    // The far corner is position plus size: x2 = 10 + 30 = 40 and y2 = 20 + 40 = 60.
    TDim d = createDim(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(d.w, 30);
    EXPECT_FLOAT_EQ(d.h, 40);
    EXPECT_FLOAT_EQ(d.x1, 10);
    EXPECT_FLOAT_EQ(d.y1, 20);
    EXPECT_FLOAT_EQ(d.x2, 40);
    EXPECT_FLOAT_EQ(d.y2, 60);
}

TEST(Records, CreatePointLeavesBoundsAtZero) {
    TDim p = createPoint(5, 6);
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, 6);
    EXPECT_FLOAT_EQ(p.x1, 0);
    EXPECT_FLOAT_EQ(p.y1, 0);
    EXPECT_FLOAT_EQ(p.x2, 0);
    EXPECT_FLOAT_EQ(p.y2, 0);
}

TEST(Records, NewRecordsAreZeroAndWhite) {
    TDim d;
    EXPECT_FLOAT_EQ(d.x + d.y + d.w + d.h + d.x1 + d.y1 + d.x2 + d.y2, 0);
    TRGB c;
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 255);
    TRGB made = createRGB(1, 2, 3);
    EXPECT_EQ(made.r, 1);
    EXPECT_EQ(made.g, 2);
    EXPECT_EQ(made.b, 3);
}
