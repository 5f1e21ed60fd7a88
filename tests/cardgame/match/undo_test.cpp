/*
 * Tests undo in the match rules. zdarzenie books a pair or a draw into zapis. cofnij takes the
 * last record, spends one undo from the counter passed to it, and restores the sequence, combo,
 * pass and score values saved with the record. Undone pair cards go to backCards, and runFrames
 * then carries them back onto the table. An undone draw leaves a copy that travels back into the
 * deck. SetUp must link the rules to the level and the match and reset the sequence before any
 * record is booked.
 */
#include <gtest/gtest.h>

#include "cardgame/CardTestSupport.h"
#include "cardgame/match/MatchRules.h"
#include "levels/Level.h"
#include "tournament/Mecz.h"

namespace {

using cardtest::CardTest;

// A table of real catalogue cards, a match, and the rules booking into them.
class UndoTest : public CardTest {
protected:
    TCardTable table;
    TLevel level;
    TMecz mecz;
    TMatchRules rules;
    // Passed to cofnij by reference; each undo that succeeds lowers it by one.
    int undos = 3;
    // The two erase spots the pair is moved to, and the deck position cofnij sends an undone draw
    // back to.
    const TDim spot0 = createPoint(150, 400);
    const TDim spot1 = createPoint(874, 400);
    const TDim deckPosition = createPoint(512, 700);

    void SetUp() override {
        CardTest::SetUp();
        rules.level = &level;
        rules.mecz = &mecz;
        rules.matchSequenceReset(nullptr);
    }

    TCardPtr onTable(int number, float x, float y) {
        auto card = tableCard(number, x, y);
        card->level = &table;
        table.cards.push_back(card);
        return card;
    }

    // 200 frames of the given cards while they are still on the table or
    // moving back to it, as the screen updates them.
    void runFrames(const TCardList& cards) {
        for (int frame = 0; frame < 200; ++frame) {
            for (const auto& card : cards) {
                // A card is updated only while it sits in table.cards or backCards. A draw copy
                // that has reached the deck is therefore left alone.
                if (containsCard(table.cards, card.get()) || containsCard(matchLink().backCards, card.get()))
                    card->update();
            }
        }
    }
};

TEST_F(UndoTest, UndoOfAPairBringsTheCardsBackAndTheStateBeforeIt) {
    auto a = onTable(1, 300, 200), b = onTable(14, 620, 260);  // two cards of one rank
    ASSERT_EQ(a->cd->nazwa, b->cd->nazwa);
    // Sequence, combo, pass and score are set to known values so the test can check after the undo
    // that each one returns to exactly this state.
    rules.lastSeqN = a->cd->seqN + 1;
    rules.seqCombo = 3;
    rules.dPass = rules.pass = 0.4f;
    mecz.punkty = level.score = mecz.allScore = 120;

    ASSERT_TRUE(rules.zdarzenie(newMatchRecord(a, b, spot0, spot1)));
    // The pair as the screen plays it: off the table, onto the erase spots.
    removeCard(table.cards, a.get());
    removeCard(table.cards, b.get());
    matchLink().erasedCards = {a, b};
    a->dim = spot0;
    b->dim = spot1;
    // The two cards have the same nazwa, so matchCards reports them as a pair with 1.
    ASSERT_EQ(rules.matchCards(*a, *b), 1);
    int points = rules.scorePair(*a, *b);  // no screen: the points book at once
    EXPECT_EQ(rules.seqCombo, 4);

    // After the undo, seqCombo drops from 4 back to 3, the single record is gone, the counter goes
    // from 3 to 2, and both cards move from erasedCards to backCards.
    ASSERT_TRUE(rules.cofnij(undos, matchLink(), table, deckPosition));
    EXPECT_EQ(undos, 2);
    EXPECT_TRUE(rules.zapis.empty());
    EXPECT_EQ(rules.seqCombo, 3);
    EXPECT_EQ(rules.lastSeqN, a->cd->seqN + 1);
    EXPECT_FLOAT_EQ(rules.dPass, 0.4f);
    EXPECT_EQ(mecz.punkty, 120);
    EXPECT_EQ(level.score, 120);
    EXPECT_TRUE(matchLink().erasedCards.empty());
    EXPECT_EQ(matchLink().backCards.size(), 2u);

    // A half of the pair's points still in flight arrives after the undo and counts.
    rules.addScore(points / 2);
    // Points that arrive after the undo are added on top of the restored 120.
    EXPECT_EQ(mecz.punkty, 120 + points / 2);

    runFrames({a, b});
    EXPECT_TRUE(containsCard(table.cards, a.get()));
    EXPECT_TRUE(containsCard(table.cards, b.get()));
    EXPECT_TRUE(matchLink().backCards.empty());
    // After 200 frames each card is back where it was laid, at 300,200 and 620,260.
    EXPECT_FLOAT_EQ(a->dim.x, 300);
    EXPECT_FLOAT_EQ(b->dim.y, 260);
}

TEST_F(UndoTest, UndoOfADrawPutsTheSameCardBackOnTopOfTheDeck) {
    table.deck = {findCardData(5)};
    auto drawn = onTable(9, 512, 700);
    drawn->helpDeck = 1;
    drawn->dimPam = createPoint(600, 690);
    drawn->dim = createPoint(600, 690);

    ASSERT_TRUE(rules.zdarzenie(newDeckRecord(drawn)));
    // The record keeps the drawn card's place on the draw spot, 600.
    ASSERT_EQ(rules.zapis.back().d1->x, 600);
    ASSERT_TRUE(rules.cofnij(undos, matchLink(), table, deckPosition));
    EXPECT_FALSE(containsCard(table.cards, drawn.get()));
    ASSERT_EQ(table.cards.size(), 1u);
    TCardPtr copy = table.cards.back();
    // The drawn card itself leaves the table, and a clone linked through copyOf travels back
    // instead.
    EXPECT_EQ(copy->copyOf, drawn);

    runFrames({copy});
    ASSERT_EQ(table.deck.size(), 2u);
    // The deck grows from 1 to 2 entries, and the card data goes on the back, where the next draw
    // takes it.
    EXPECT_EQ(table.deck.back(), drawn->cd);  // the next draw takes the last entry
    EXPECT_FALSE(containsCard(table.cards, copy.get()));
}

TEST_F(UndoTest, EventCardDrawsAreNotRecordedAndUndoNeedsACounterAndARecord) {
    for (int number : {CARD_WILD_SHOT, CARD_ENEMY_GOAL}) {
        auto drawn = tableCard(1, 0, 0);
        drawn->cd = findCardData(number);
        ASSERT_NE(drawn->cd, nullptr) << number;
        // These two event cards must be refused, so zapis stays empty.
        EXPECT_FALSE(rules.zdarzenie(newDeckRecord(drawn))) << number;
    }
    EXPECT_TRUE(rules.zapis.empty());
    // With nothing recorded, cofnij fails and the counter stays at 3.
    EXPECT_FALSE(rules.cofnij(undos, matchLink(), table, deckPosition));
    EXPECT_EQ(undos, 3);

    rules.zdarzenie(newDeckRecord(onTable(3, 10, 10)));
    int none = 0;
    // A record exists now, but a zero counter still refuses the undo and keeps the record.
    EXPECT_FALSE(rules.cofnij(none, matchLink(), table, deckPosition));
    EXPECT_EQ(rules.zapis.size(), 1u);
}

TEST_F(UndoTest, CloneKeepsLookAndPlaceButNotScale) {
    auto card = onTable(7, 10.7f, 20.9f);
    card->sx = card->sy = 0.5f;
    card->bonusC = 3;
    card->state = "NORMAL";
    TCardPtr copy = cloneCard(*card);
    EXPECT_EQ(copy->cd, card->cd);
    EXPECT_EQ(copy->copyOf, card);
    // The source was placed at 10.7,20.9 and the clone lands at 10,20. Scale goes back to 1 from
    // 0.5, while bonus, state, card data and level carry over.
    EXPECT_FLOAT_EQ(copy->dim.x, 10);
    EXPECT_FLOAT_EQ(copy->dim.y, 20);
    EXPECT_FLOAT_EQ(copy->sx, 1);
    EXPECT_EQ(copy->bonusC, 3);
    EXPECT_EQ(copy->state, "NORMAL");
    EXPECT_EQ(copy->level, &table);
}

}  // namespace
