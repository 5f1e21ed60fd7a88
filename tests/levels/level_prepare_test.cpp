// Preparing a level for play: faces, wild cards, bonuses, wild shots and the
// opponent's goal card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "cardgame/CardTestSupport.h"
#include "levels/Level.h"

namespace {

using cardtest::CardTest;

class LevelPrepareTest : public CardTest {
protected:
    // A row of separate cards and a stack of four at the end, so that three
    // cards are face down after covering.
    TLevelPtr table(std::vector<int> numbers) {
        // The deck position is set before countSpots, so the spots are placed from it and not from
        // zeros.
        auto level = std::make_shared<TLevel>();
        level->deckX = 700;
        level->deckY = 690;
        level->countSpots();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Every card but the last four stands alone, 90 apart from x 100; the last four are 10
            // apart from x 800 and overlap into a stack. With eight numbers this gives 100, 190,
            // 280, 370, then 840, 850, 860, 870.
            float x = i + 4 < numbers.size() ? 100.0f + 90 * float(i) : 800.0f + 10 * float(i);
            TCardPtr card = tableCard(numbers[i], x, 300);
            card->side = 0;
            card->level = level.get();
            level->cards.push_back(card);
        }
        // Every table gets the same five-card deck, numbered 10 to 14, in this order.
        for (int n : {10, 11, 12, 13, 14}) level->deck.push_back(findCardData(n));
        return level;
    }
    // A multiset keeps repeated faces, so a deal that turns one face into two copies of another
    // still fails the comparison.
    static std::multiset<int> faces(const TLevel& level) {
        std::multiset<int> ids;
        for (const TCardPtr& card : level.cards) ids.insert(card->cd->id);
        return ids;
    }
    static std::multiset<int> deckIds(const TLevel& level) {
        std::multiset<int> ids;
        for (const TCardDataPtr& data : level.deck) ids.insert(data->id);
        return ids;
    }
};

TEST_F(LevelPrepareTest, ZeroRangesAddNothingButStillShuffleTheDeck) {
    bool orderChanged = false;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        svc::seedRnd(seed);
        TLevelPtr level = table({1, 2, 3, 4, 5, 6, 7, 8});
        auto before = faces(*level);
        // With strength 0 and every range left at 0, no goal card, wild card or bonus is added, so
        // any change comes from shuffling alone.
        level->prepareAtStart(0);
        EXPECT_EQ(faces(*level), before);
        EXPECT_EQ(deckIds(*level), (std::multiset<int>{10, 11, 12, 13, 14}));
        for (const TCardPtr& card : level->cards) {
            EXPECT_EQ(card->spec, 0);
            EXPECT_EQ(card->bonusC, 0);
        }
        std::vector<int> order;
        for (const auto& data : level->deck) order.push_back(data->id);
        orderChanged |= order != std::vector<int>{10, 11, 12, 13, 14};
    }
    // Over twenty seeds at least one deck order must differ from 10 to 14; one seed could, by
    // chance, leave the order as it was.
    EXPECT_TRUE(orderChanged);
}

TEST_F(LevelPrepareTest, PadlocksAndKeysKeepTheirPlaces) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        svc::seedRnd(seed);
        TLevelPtr level = table({1, CARD_PADLOCK, 2, 3, CARD_KEY, 4, 5, 6});
        level->_prepareCardsShuffle();
        // After the shuffle the padlock stays at index 1 and the key at index 4, while the other
        // faces may move among themselves.
        EXPECT_EQ(level->cards[1]->cd->id, CARD_PADLOCK);
        EXPECT_EQ(level->cards[4]->cd->id, CARD_KEY);
        EXPECT_EQ(faces(*level), (std::multiset<int>{1, 2, 3, 4, 5, 6, CARD_PADLOCK, CARD_KEY}));
    }
}

TEST_F(LevelPrepareTest, WildCardsAreChosenAmongCoveredCards) {
    struct Case {
        int minimum, maximum, made;
    };
    // The stack of four leaves three cards face down.
    for (Case c : {Case{2, 2, 2}, Case{3, 3, 3}, Case{4, 4, 0}, Case{0, 0, 0}}) {
        TLevelPtr level = table({1, 2, 3, 4, 5, 6, 7, 8});
        level->wildCardsMin = c.minimum;
        level->wildCardsMax = c.maximum;
        level->_prepareWildCards();
        int made = 0;
        for (const TCardPtr& card : level->cards) {
            if (!card->spec) continue;
            made++;
            EXPECT_EQ(card->side, 0);
        }
        EXPECT_EQ(made, c.made) << c.minimum;
    }
}

TEST_F(LevelPrepareTest, BonusesAndWildShotsFollowTheirRanges) {
    TLevelPtr level = table({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    level->wildShotMin = level->wildShotMax = 3;
    level->bonusShuffleMin = level->bonusShuffleMax = 1;
    level->bonusUndoMin = level->bonusUndoMax = 2;
    level->bonusRetryMin = level->bonusRetryMax = 3;
    level->bonusRestoreMin = level->bonusRestoreMax = 4;
    level->prepareAtStart(0);
    std::map<int, int> bonuses;
    for (const TCardPtr& card : level->cards) bonuses[card->bonusC]++;
    // The bonus codes do not follow the order of the range fields: code 1 appears once (shuffle),
    // 3 twice (undo), 2 three times (retry) and 4 four times (restore).
    EXPECT_EQ(bonuses[1], 1);
    EXPECT_EQ(bonuses[3], 2);
    EXPECT_EQ(bonuses[2], 3);
    EXPECT_EQ(bonuses[4], 4);
    EXPECT_EQ(deckIds(*level).count(CARD_WILD_SHOT), 3u);
    // Five deck cards plus three wild shots give 8.
    EXPECT_EQ(level->deck.size(), 8u);
}

TEST_F(LevelPrepareTest, GoalCardFollowsTheOpponentsStrength) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        svc::seedRnd(seed);
        TLevelPtr weak = table({1, 2});
        weak->prepareAtStart(0);
        // Strength 0 never adds the goal card, while strength 100 adds exactly one in every seed,
        // never as the first deck entry.
        EXPECT_EQ(deckIds(*weak).count(CARD_ENEMY_GOAL), 0u);

        TLevelPtr strong = table({1, 2});
        strong->prepareAtStart(100);
        ASSERT_EQ(deckIds(*strong).count(CARD_ENEMY_GOAL), 1u);
        EXPECT_NE(strong->deck.front()->id, CARD_ENEMY_GOAL) << "it is never the bottom card";
    }
    TLevelPtr noDeck = table({1, 2});
    noDeck->deck.clear();
    // With an empty deck the goal card becomes its only card.
    noDeck->_prepareBramki(100);
    ASSERT_EQ(noDeck->deck.size(), 1u);
    EXPECT_EQ(noDeck->deck[0]->id, CARD_ENEMY_GOAL);
}

TEST_F(LevelPrepareTest, DrawnCardsAreLaidBackOnTheDeckAfterAShuffle) {
    TLevelPtr level = table({1, 2});
    for (int i = 0; i < 2; ++i) level->addCardFromDeck();
    // Forty updates let the two drawn cards settle before the deck is rebuilt from them.
    for (int i = 0; i < 40; ++i) level->updateCards_off();
    level->makeDeckAfterShuffle();
    int c = 0;
    for (const TCardPtr& card : level->cards) {
        if (!card->helpDeck) continue;
        ++c;
        EXPECT_EQ(card->side, 1);
        EXPECT_EQ(card->state, "SHUFFLE3");
        EXPECT_FLOAT_EQ(card->dimPam->x, 700);
        // The drawn cards are face up and go back to the deck at x 700, each 5 ms after the one
        // before: the first at now + 5, the second at now + 10.
        EXPECT_EQ(card->time, svc::milliSecs() + 5 * c);
    }
    EXPECT_EQ(c, 2);
}

// What a seed deals is fixed: seed 42 and a content level, prepared as a
// match prepares it, give these table faces and this deck, in order. A
// change to what a seed deals must change these lists on purpose.
TEST_F(LevelPrepareTest, Seed42DealsTheKnownTableAndDeck) {
    svc::seedRnd(42);
    TLevelPtr level = loadLevel("data/levels/level03.lvl");
    level->prepareAtStart(50);
    std::vector<int> table, deck;
    // A card with no data is written as 0, so the list keeps its length and its order.
    for (const TCardPtr& card : level->cards) table.push_back(card->cd ? card->cd->id : 0);
    for (const TCardDataPtr& data : level->deck) deck.push_back(data ? data->id : 0);
    const std::vector<int> knownTable = {51, 11, 32, 1,  38, 28, 12, 31, 37, 44,
                                         18, 27, 41, 30, 19, 20, 49, 14, 14, 45};
    const std::vector<int> knownDeck = {7,  2,  4,  38, 50, 4, 33, 30, 38, 19,  33, 23,
                                        17, 50, 23, 12, 1,  1, 43, 44, 10, 103, 15, 102};
    EXPECT_EQ(table, knownTable);
    EXPECT_EQ(deck, knownDeck);
    EXPECT_EQ(level->reversN, 0) << "the card back is drawn from the seed too";
}

}  // namespace
