#include "cardgame/match/Helps.h"

#include <gtest/gtest.h>

#include <memory>

#include "cardgame/CardData.h"

namespace {

TCardPtr cardNumbered(int number, int spec = 0) {
    auto cd = std::make_shared<TCardData>();
    cd->id = number;
    auto card = std::make_shared<TCard>();
    card->cd = cd;
    card->spec = spec;
    return card;
}

TEST(MatchHelps, DeckClickDrawsThenRestoresThenEndsTheLevel) {
    THelpCounters helps;
    helps.CRestore = 1;
    EXPECT_EQ(deckClick(true, helps), TDeckClick::Draw);
    EXPECT_EQ(helps.CRestore, 1);
    EXPECT_EQ(deckClick(false, helps), TDeckClick::Restore);
    EXPECT_EQ(helps.CRestore, 0);
    EXPECT_EQ(deckClick(false, helps), TDeckClick::EndLevel);
    EXPECT_EQ(helps.CRestore, 0);
}

TEST(MatchHelps, FifthDrawWithoutAPairAndTheCountAfterIt) {
    int deckCount = 0;
    for (int draw = 1; draw <= 4; ++draw) EXPECT_FALSE(countDeckDraw(deckCount)) << draw;
    EXPECT_TRUE(countDeckDraw(deckCount));
    EXPECT_EQ(deckCount, 0);
    for (int draw = 1; draw <= 4; ++draw) EXPECT_FALSE(countDeckDraw(deckCount)) << draw;
    EXPECT_TRUE(countDeckDraw(deckCount));  // the tenth draw is the next fifth
}

TEST(MatchHelps, BonusTrailsEndAtTheirCountersAndRaiseThem) {
    struct Case {
        int bonusC, x, y, shuffles, retries, undos, restores;
    };
    for (auto c : {Case{1, 77, 715, 1, 0, 0, 0}, Case{2, 77, 748, 0, 1, 0, 0}, Case{3, 173, 742, 0, 0, 1, 0},
                   Case{4, 352, 690, 0, 0, 0, 1}}) {
        auto target = bonusTarget(c.bonusC, 512, 690);
        ASSERT_TRUE(target) << c.bonusC;
        EXPECT_EQ(target->x, c.x) << c.bonusC;
        EXPECT_EQ(target->y, c.y) << c.bonusC;
        THelpCounters helps;
        bonusArrived(c.bonusC, helps);
        EXPECT_EQ(helps.CReshuffle, c.shuffles) << c.bonusC;
        EXPECT_EQ(helps.CRetry, c.retries) << c.bonusC;
        EXPECT_EQ(helps.CUndo, c.undos) << c.bonusC;
        EXPECT_EQ(helps.CRestore, c.restores) << c.bonusC;
    }
    EXPECT_FALSE(bonusTarget(0, 512, 690));
    THelpCounters none;
    bonusArrived(0, none);
    EXPECT_EQ(none.CReshuffle + none.CRetry + none.CUndo + none.CRestore, 0);
}

TEST(MatchHelps, ClicksOnSpecialCards) {
    auto slot = cardNumbered(CARD_RESERVE_SLOT), otherSlot = cardNumbered(CARD_RESERVE_SLOT);
    auto seven = cardNumbered(7), wild = cardNumbered(7, 1);
    auto shot = cardNumbered(CARD_WILD_SHOT), goal = cardNumbered(CARD_ENEMY_GOAL);
    struct Case {
        TCardPtr card, picked;
        TSpecialClick result;
        const char* name;
    };
    for (const auto& c : {Case{shot, nullptr, TSpecialClick::WildShot, "wild shot"},
                          Case{goal, seven, TSpecialClick::EnemyGoal, "goal card with a selection"},
                          Case{slot, otherSlot, TSpecialClick::Swallowed, "slot on slot"},
                          Case{slot, seven, TSpecialClick::PickedToSlot, "card, then slot"},
                          Case{seven, slot, TSpecialClick::CardToPickedSlot, "slot, then card"},
                          Case{slot, nullptr, TSpecialClick::None, "slot alone is selected"},
                          Case{wild, slot, TSpecialClick::None, "wild card clicked"},
                          Case{slot, wild, TSpecialClick::None, "wild card selected"},
                          Case{shot, wild, TSpecialClick::None, "wild shot with a wild card selected"},
                          Case{seven, nullptr, TSpecialClick::None, "ordinary card"}}) {
        EXPECT_EQ(specialClick(*c.card, c.picked.get()), c.result) << c.name;
    }
}

}  // namespace
