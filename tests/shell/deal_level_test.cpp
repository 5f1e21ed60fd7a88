// What --level deals: the level file dealt as a match deals it, and with
// --seed the same table every run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/CardData.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "shell/Game.h"

namespace {
class DealLevelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        svc::TPlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(svc::initPlatform(config));
        ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
        svc::changeDir(BRODLIN_CONTENT_DIR);
        loadCardCatalogue();
        loadSpecCardCatalogue();
        loadBackgrounds();
    }
    static void TearDownTestSuite() { svc::shutdownPlatform(); }
    void TearDown() override { runSettings.seed.reset(); }

    // The card numbers of the table, then of the deck, of one deal.
    static std::vector<int> deal(unsigned seed) {
        runSettings.seed = seed;
        svc::seedRnd(seed + 1000);  // what loading drew before must not matter
        svc::rand(0, 100);
        TLevelPtr level = dealLevelFile("data/levels/level03.lvl", nullptr);
        std::vector<int> ids;
        for (const TCardPtr& card : level->cards) ids.push_back(card->cd ? card->cd->id : 0);
        ids.push_back(-1);
        for (const TCardDataPtr& data : level->deck) ids.push_back(data ? data->id : 0);
        return ids;
    }
};

TEST_F(DealLevelTest, TheSameSeedDealsTheSameTableAndAnotherSeedAnother) {
    std::vector<int> first = deal(1);
    EXPECT_EQ(deal(1), first);
    EXPECT_NE(deal(2), first);
    EXPECT_NE(deal(3), first);
}

TEST_F(DealLevelTest, TheTableIsDealtNotLaidAsTheFileWritesIt) {
    TLevelPtr asWritten = loadLevel("data/levels/level03.lvl");
    std::vector<int> written;
    for (const TCardPtr& card : asWritten->cards) written.push_back(card->cd ? card->cd->id : 0);
    std::vector<int> dealt = deal(1);
    dealt.resize(written.size());
    EXPECT_NE(dealt, written);
}
}  // namespace
