// The draw pile: its geometry, its spots, drawing from it and the counts.
#include <gtest/gtest.h>

#include <cmath>

#include "cardgame/CardTestSupport.h"
#include "cardgame/Covering.h"
#include "levels/Level.h"

namespace {

using cardtest::CardTest;

// Tests the draw pile of a level: where the pile fans out, which spot a drawn card flies to, how
// landing flips cards, and how the pile refills and is counted. Each test gets a fresh TLevel with
// the pile at (700, 690). countSpots is called after the position is set, and the tests expect the
// spots at x 790 and 880. The card back width, asserted as 80, scales every fan step. deckOf loads
// the deck from catalogue ids, and settle calls updateCards_off enough times for flying cards to
// land, so tests alternate between drawing and settling to reach each state.
class LevelDeckTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        level = std::make_shared<TLevel>();
        level->deckX = 700;
        level->deckY = 690;
        // This must run after deckX and deckY are set, because the spots are placed from the
        // pile's position.
        level->countSpots();
        // The card back width; every fan step is a fraction of it.
        width = float(svc::imageWidth(level->backImage()));
    }
    void deckOf(std::initializer_list<int> numbers) {
        level->deck.clear();
        // The last number pushed is the top card; drawing from {1, 2, 3} takes card 3 first.
        for (int n : numbers) level->deck.push_back(findCardData(n));
    }
    // Updates the level's cards until nothing moves.
    void settle(int frameCount = 40) {
        // A card lands on the 20th update of its flight, so the default of 40 covers a flight with
        // room to spare.
        for (int i = 0; i < frameCount; ++i) level->updateCards_off();
    }
    TLevelPtr level;
    float width = 0;
};

TEST_F(LevelDeckTest, PileFansOutToTheLeft) {
    // The expected positions below are fractions of 80, so they only hold for this width.
    ASSERT_EQ(width, 80);
    struct Case {
        int cards;
        float nextX;
    };
    // Steps of 0.1, 0.09, 0.081 ... card widths.
    const Case cases[] = {{0, 700}, {1, 700 - 8}, {2, 700 - 15.2f}, {3, 700 - 0.271f * 80}};
    for (const Case& c : cases) {
        level->deck.assign(std::size_t(c.cards), findCardData(1));
        TDim next = level->getDeckDim();
        // The pile position is truncated toward zero, so the expectation is truncated as well.
        EXPECT_FLOAT_EQ(next.x, std::trunc(c.nextX)) << c.cards << " cards";
        EXPECT_FLOAT_EQ(next.y, 690);
    }
    level->deck.assign(3, findCardData(1));
    // An offset of -3 with 3 cards lands back on the empty pile at 700; +1 gives four steps,
    // 0.3439 × 80 = 27.512, so 672.48 truncates to 672.
    EXPECT_FLOAT_EQ(level->getDeckDim2(-3).x, 700);
    EXPECT_FLOAT_EQ(level->getDeckDim2(1).x, std::trunc(700 - 0.3439f * 80));
    // Back to the right from the last step, growing by 1.1: 0.0729, 0.08019, 0.088209.
    EXPECT_NEAR(level->getDeckDimReverse().x, 700 - 0.271f * 80 + (0.0729f + 0.08019f + 0.088209f) * 80,
                1e-3f);
}

TEST_F(LevelDeckTest, DrawnCardsGoToTheEmptierSpotTheLowerOnATie) {
    // Five cards leave one over after the four draws below.
    deckOf({1, 2, 3, 4, 5});
    std::vector<float> landed;
    for (int i = 0; i < 4; ++i) {
        TCardPtr card = level->addCardFromDeck();
        ASSERT_TRUE(card);
        ASSERT_TRUE(card->endDim);
        landed.push_back(card->endDim->x);
        if (i == 1) settle();  // the rest are drawn while earlier ones still fly
    }
    // The first two cards land one on each spot. The third ties and takes the lower spot. The
    // fourth goes to 880 because the third, still flying, already counts for 790.
    EXPECT_EQ(landed, (std::vector<float>{790, 880, 790, 880}));

    // Cards elsewhere do not count; one on spot 1 sends the next to spot 0.
    level->cards.clear();
    // helpDeck set to 1 marks a card as drawn from the pile; only such cards count for a spot.
    TCardPtr onSpot1 = tableCard(9, 880, 690);
    onSpot1->helpDeck = 1;
    TCardPtr nearby = tableCard(9, 793, 690);
    level->cards = {onSpot1, nearby};
    // Spot 1 holds one drawn card and spot 0 holds none, so spot 0 at 790 is chosen even though an
    // undrawn card lies close to it.
    EXPECT_FLOAT_EQ(level->getFreeSpot().x, 790);
    nearby->dim.x = 792;
    // Whether or not the undrawn card at 792 counts for spot 0, the tie or the empty spot still
    // gives 790.
    EXPECT_FLOAT_EQ(level->getFreeSpot().x, 790) << "one each: the lower spot";
}

TEST_F(LevelDeckTest, DrawingTakesTheTopCardFaceDownAndAlternatesTheHome) {
    deckOf({1, 2, 3});
    TDim from = level->getDeckDim();
    TCardPtr card = level->addCardFromDeck();
    // The top card is the last one in the deck.
    EXPECT_EQ(card->cd->id, 3);
    EXPECT_EQ(level->deck.size(), 2u);
    // A drawn card leaves the pile face down (side 0) and turns when it lands.
    EXPECT_EQ(card->side, 0);
    EXPECT_EQ(card->helpDeck, 1);
    EXPECT_EQ(card->state, "MOVE");
    // It starts from the pile's next position, read before the draw.
    EXPECT_FLOAT_EQ(card->dim.x, from.x);
    EXPECT_EQ(card->level, level.get());
    EXPECT_EQ(level->cards.back(), card);
    ASSERT_TRUE(card->dimPam);
    // The home spot alternates: 790, 880, 790.
    EXPECT_FLOAT_EQ(card->dimPam->x, 790);
    EXPECT_FLOAT_EQ(level->addCardFromDeck()->dimPam->x, 880);
    EXPECT_FLOAT_EQ(level->addCardFromDeck()->dimPam->x, 790);
    // The result stays 1 while any card is still flying.
    EXPECT_EQ(level->isCardMoving(), 1);
    settle();
    EXPECT_EQ(level->isCardMoving(), 0);
}

TEST_F(LevelDeckTest, LandingCardCoversTheCardBelowItOnTheSpot) {
    deckOf({1, 2, 3});
    TCardPtr first = level->addCardFromDeck();
    settle();
    ASSERT_EQ(first->side, 1);
    level->addCardFromDeck();  // to the other spot
    settle();
    TCardPtr third = level->addCardFromDeck();
    // The third card targets the first card's spot again.
    ASSERT_FLOAT_EQ(third->endDim->x, first->dim.x);
    for (int i = 0; i < 19; ++i) level->updateCards_off();
    // Only 19 of the 20 updates of the flight have run.
    EXPECT_EQ(first->side, 1) << "still free while the new card flies";
    level->updateCards_off();
    EXPECT_EQ(third->state, "NORMAL");
    // On landing, the card underneath is turned face down and the new card lies face up.
    EXPECT_EQ(first->side, 0);
    EXPECT_EQ(third->side, 1);
}

TEST_F(LevelDeckTest, EmptyDeckTakesTheDrawnCardsBackUnderThePile) {
    // A layout card not drawn from the pile must survive the recycling below.
    TCardPtr layout = tableCard(40, 300, 300);
    level->cards.push_back(layout);
    deckOf({1, 2, 3});
    for (int i = 0; i < 3; ++i) level->addCardFromDeck();
    settle();
    ASSERT_TRUE(level->deck.empty());
    // The result is 1 because drawn cards remain on the table even though the deck is empty.
    EXPECT_EQ(level->isDeckCard(), 1);

    // With an empty deck, a draw yields nothing and instead moves the drawn cards back into the
    // deck.
    EXPECT_FALSE(level->addCardFromDeck());
    EXPECT_EQ(level->cards, (TCardList{layout}));
    ASSERT_EQ(level->deck.size(), 3u);
    // In table order: the first card drawn is now at the bottom.
    EXPECT_EQ(level->deck[0]->id, 3);
    EXPECT_EQ(level->deck[1]->id, 2);
    EXPECT_EQ(level->deck[2]->id, 1);

    // With neither deck cards nor drawn cards left, there is nothing to take back.
    level->deck.clear();
    EXPECT_FALSE(level->addCardFromDeck());
    EXPECT_EQ(level->isDeckCard(), 0);
}

TEST_F(LevelDeckTest, WholeDeckTurnedIntoCardsKeepsItsOrder) {
    deckOf({5, 6, 7});
    TCardPtr layout = tableCard(40, 300, 300);
    level->cards.push_back(layout);
    // The deck cards are appended after the existing cards, in deck order.
    level->addDeckCardsToCards();
    EXPECT_TRUE(level->deck.empty());
    ASSERT_EQ(level->cards.size(), 4u);
    EXPECT_EQ(level->cards[1]->cd->id, 5);
    EXPECT_EQ(level->cards[3]->cd->id, 7);
    // They are added face down and marked as pile cards.
    EXPECT_EQ(level->cards[3]->side, 0);
    EXPECT_EQ(level->cards[3]->helpDeck, 1);

    // A random draw from an empty pile refills it with the ordinary cards.
    TCardDataPtr drawn = level->getCardFromDeck();
    ASSERT_TRUE(drawn);
    EXPECT_LT(drawn->id, 100);
    EXPECT_EQ(level->deck.size(), ordinaryCardData().size() - 1);
}

TEST_F(LevelDeckTest, PlayableCounts) {
    auto card = [&](int number, int helpDeck, const char* state) {
        TCardPtr c = tableCard(number, 300, 300);
        c->helpDeck = helpDeck;
        c->state = state;
        return c;
    };
    // The table has one normal card, one erased card and one pile card; the reserves have an empty
    // slot, a card and an erased card.
    level->cards = {card(1, 0, ""), card(2, 0, "ERASE"), card(3, 1, "")};
    level->listaRezerwowych = {card(CARD_RESERVE_SLOT, 0, ""), card(4, 0, ""), card(5, 0, "ERASE")};
    EXPECT_EQ(level->countOnlyPlayableCards(), 2);
    EXPECT_EQ(level->countPlayableCards(), 3);
    EXPECT_EQ(level->countPlayableCardsWin(), 3);
    // No win while ordinary table and reserve cards remain.
    EXPECT_EQ(level->playerWins(), 0);

    level->cards = {card(3, 1, "")};
    level->listaRezerwowych = {card(CARD_RESERVE_SLOT, 0, ""), card(CARD_RESERVE_SLOT, 0, "")};
    // A pile card and empty reserve slots are all that is left, which counts as a win and not a
    // loss.
    EXPECT_EQ(level->playerWins(), 1) << "only empty reserve slots are left";
    EXPECT_EQ(level->playerLose(), 0);
}

TEST_F(LevelDeckTest, ErasedCardsAreDroppedByTheUpdate) {
    TCardPtr lying = tableCard(1, 300, 300);
    lying->state = "LIE";
    // A card lying with moveP set is removed by a single updateCards call, while the card in the
    // default state stays.
    lying->moveP = 1;
    TCardPtr still = tableCard(2, 600, 300);
    level->cards = {lying, still};
    level->updateCards();
    EXPECT_EQ(level->cards, (TCardList{still}));
}

}  // namespace
