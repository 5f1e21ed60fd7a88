#include "services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

TEST(Random, RandCoversTheInclusiveRangeEvenlyInEitherOrder) {
    const std::pair<int, int> ranges[] = {{1, 3}, {3, 1}, {-2, 0}};
    const int draws = 30000;
    for (auto [a, b] : ranges) {
        svc::seedRnd(1234);
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) ++counts[svc::rand(a, b)];
        ASSERT_EQ(counts.size(), 3u) << a << ".." << b;
        int low = std::min(a, b);
        for (int value = low; value < low + 3; ++value) {
            // Expected 10000 each; the standard deviation is about 82.
            EXPECT_NEAR(counts[value], draws / 3, 500) << value << " in " << a << ".." << b;
        }
    }
}

TEST(Random, EqualBoundsGiveThatValue) {
    EXPECT_EQ(svc::rand(7, 7), 7);
    EXPECT_EQ(svc::rnd(2.5f, 2.5f), 2.5f);
}

TEST(Random, ExtremeIntBoundsStayInRange) {
    svc::seedRnd(99);
    for (int i = 0; i < 1000; ++i) {
        int full = svc::rand(INT_MIN, INT_MAX);
        (void)full;  // any int is in range; this must not trap or hang
        int top = svc::rand(INT_MAX - 1, INT_MAX);
        EXPECT_GE(top, INT_MAX - 1);
    }
}

TEST(Random, RndStaysInsideTheHalfOpenRange) {
    svc::seedRnd(42);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100000; ++i) {
        float r = svc::rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        float ranged = svc::rnd(10.0f, -5.0f);
        ASSERT_GE(ranged, -5.0f);
        ASSERT_LT(ranged, 10.0f);
        // Close bounds, where rounding could otherwise reach the top.
        float narrow = svc::rnd(1.0f, 1.0000001f);
        ASSERT_GE(narrow, 1.0f);
        ASSERT_LT(narrow, 1.0000001f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(Random, SameSeedSameSequence) {
    auto sequence = [](uint32_t seed) {
        svc::seedRnd(seed);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(svc::rand(0, 1000)));
            values.push_back(svc::rnd());
        }
        return values;
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
}

TEST(Random, KnownSeedGivesKnownDraws) {
    // The mapping from the generator to numbers is our own, so these hold on
    // every platform; a change here changes every seeded deal in the game.
    svc::seedRnd(2024);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(svc::rand(1, 52));
    EXPECT_EQ(draws, (std::vector<int>{29, 39, 29, 25, 4, 49, 19, 40}));
}

}  // namespace
