/*
 * Checks the match help rules as free functions on bare values: deck clicks and restores, the draw
 * counter, bonus trails and the counters they raise, what a click on a special card leads to,
 * spending helps, picking ranks for new wild cards, and choosing cards for events to throw off.
 * Cards carry only the fields each rule reads, so no table, screen or profile is needed. Random
 * choices are checked by repeating them, or by leaving exactly one possible outcome.
 */
#include "cardgame/match/Helps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cardgame/CardData.h"

namespace {

// Card whose data id is number. In these tests a nonzero spec marks a wild card.
TCardPtr cardNumbered(int number, int spec = 0) {
    auto cd = std::make_shared<TCardData>();
    cd->id = number;
    auto card = std::make_shared<TCard>();
    card->cd = cd;
    card->spec = spec;
    return card;
}

// With cards left in the deck (true), the click draws and spends nothing. With none left it spends
// one CRestore to restore. With CRestore at 0 it ends the level and leaves the counter at 0.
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

// countDeckDraw reports true on every fifth call and resets deckCount to 0, so draws five and ten
// both report.
TEST(MatchHelps, FifthDrawWithoutAPairAndTheCountAfterIt) {
    int deckCount = 0;
    for (int draw = 1; draw <= 4; ++draw) EXPECT_FALSE(countDeckDraw(deckCount)) << draw;
    EXPECT_TRUE(countDeckDraw(deckCount));
    EXPECT_EQ(deckCount, 0);
    for (int draw = 1; draw <= 4; ++draw) EXPECT_FALSE(countDeckDraw(deckCount)) << draw;
    EXPECT_TRUE(countDeckDraw(deckCount));  // the tenth draw is the next fifth
}

// Each bonusC from 1 to 4 has its own trail end and raises exactly one counter: 1 CReshuffle, 2
// CRetry, 3 CUndo, 4 CRestore. bonusC 0 gives no target and raises nothing.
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

// A wild shot acts alone, and the goal card acts with a selection. A slot clicked on a slot is
// swallowed. A picked card goes to a clicked slot, and a clicked card goes to a picked slot. A
// wild card, whether clicked or picked, turns every one of these into None, including the wild
// shot.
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
        // picked.get() is null when nothing is selected.
        EXPECT_EQ(specialClick(*c.card, c.picked.get()), c.result) << c.name;
    }
}

}  // namespace

namespace {

// Card data whose id and seqN are both the given rank, so ranks 2 to 14 give thirteen distinct
// entries.
TCardDataPtr rankData(int seqN) {
    auto cd = std::make_shared<TCardData>();
    cd->id = seqN;
    cd->seqN = seqN;
    return cd;
}

// spendHelp lowers a counter only when it is above zero and reports whether it did. takeBonus
// returns bonusC and clears it.
TEST(MatchHelps, SpendingHelpsAndTakingBonuses) {
    int shuffles = 1;
    EXPECT_TRUE(spendHelp(shuffles));
    EXPECT_EQ(shuffles, 0);
    EXPECT_FALSE(spendHelp(shuffles));
    EXPECT_EQ(shuffles, 0);
    TCard card;
    card.bonusC = 3;
    EXPECT_EQ(takeBonus(card), 3);
    EXPECT_EQ(card.bonusC, 0);
    EXPECT_EQ(takeBonus(card), 0);  // a bonus is collected once
}

// The fourteen entries repeat rank 2, and the figures list keeps one per rank, from 2 to 14. The
// first twelve entries lack rank 14, and the result is then empty.
TEST(MatchHelps, NewWildCardsAreOfRanksThePlayerLacks) {
    TCardDataList catalogue;
    for (int rank = 2; rank <= 15; ++rank) catalogue.push_back(rankData(rank <= 14 ? rank : 2));
    TCardDataList figures = createCardsFiguresList(catalogue);
    ASSERT_EQ(figures.size(), 13u);
    EXPECT_EQ(figures.front()->seqN, 2);
    EXPECT_EQ(figures.back()->seqN, 14);
    EXPECT_TRUE(createCardsFiguresList(TCardDataList(catalogue.begin(), catalogue.begin() + 12)).empty());

    // The hand lacks only rank 9, so each of the 20 draws must be a nine. Once a nine is held, no
    // rank is lacking and the draw returns null.
    TCardList held;
    for (int rank = 2; rank <= 14; ++rank) {
        if (rank == 9) continue;
        auto card = std::make_shared<TCard>();
        card->cd = rankData(rank);
        held.push_back(card);
    }
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(getRandomSpecCard(figures, held)->seqN, 9);
    auto nine = std::make_shared<TCard>();
    nine->cd = rankData(9);
    held.push_back(nine);
    EXPECT_EQ(getRandomSpecCard(figures, held), nullptr);
}

// The first three cards are wild, carry a bonus or come from the help deck, so only ids 4 to 6 may
// be chosen. Each n gives min(n, 3) distinct cards, and none for n = 0.
TEST(MatchHelps, EventsThrowOffOnlyPlainTableCardsAndStopWhenNoneIsLeft) {
    TCardList table;
    for (int i = 0; i < 6; ++i) table.push_back(cardNumbered(i + 1));
    table[0]->spec = 1;
    table[1]->bonusC = 2;
    table[2]->helpDeck = 1;
    for (int n : {0, 1, 3, 4}) {
        TCardList chosen = chooseCardsToErase(table, n);
        EXPECT_EQ(static_cast<int>(chosen.size()), std::min(n, 3)) << n;
        for (const auto& card : chosen) {
            EXPECT_GE(card->cd->id, 4) << n;
            EXPECT_EQ(std::count(chosen.begin(), chosen.end(), card), 1) << n;
        }
    }
}

}  // namespace
