// The card's turn-over, its motion states and their end actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CardTestSupport.h"
#include "cardgame/Card.h"
#include "cardgame/Covering.h"
#include "cardgame/TableLinks.h"

namespace {

using cardtest::CardTest;

// One row of the turn-over table: an angle in degrees, the side the card should be left on, and
// the horizontal scale that angle should give.
struct TurnCase {
    float angle;
    int side;
    float scale;
};

// The expected scale falls linearly from 1 to 0 over each quarter turn and rises again over the
// next: 45 gives 0.5, and -30 behaves like 150, giving 2/3. The expected side is 1 from 0 up to
// and including 90 and above 270; it is 0 above 90 up to and including 270. Angles past 360 or
// below 0, such as 450, 720 and -90, are expected to wrap onto the same table.
TEST(CardTurnOver, ScaleAndSideFollowTheAngle) {
    const TurnCase cases[] = {
        {0, 1, 1},          {45, 1, 0.5f}, {90, 1, 0},     {135, 0, 0.5f}, {180, 0, 1},
        {225, 0, 0.5f},     {270, 0, 0},   {315, 1, 0.5f}, {360, 1, 1},    {450, 1, 0},
        {-30, 1, 2.0f / 3}, {720, 1, 1},   {540, 0, 1},    {-90, 0, 0},
    };
    for (const TurnCase& c : cases) {
        TCard card;
        // The side starts on the opposite value, so a call that never writes the side fails the
        // check below.
        card.side = 1 - c.side;
        EXPECT_NEAR(card.countXSCaleBYRot(c.angle), c.scale, 1e-5f) << "angle " << c.angle;
        EXPECT_EQ(card.side, c.side) << "angle " << c.angle;
    }
}

// Expected quarters, relative to the middle of the 1024x768 screen: 0 is top left and includes the
// exact middle (512, 384); 1 is top right, 2 is bottom left and 3 is bottom right, as (513, 385)
// shows. Each quarter also has a 30-degree range for the leaving direction: 0 gives 300..330, 1
// gives 30..60, 2 gives 210..240 and 3 gives 120..150.
TEST(CardQuarter, LeavingDirectionFollowsTheQuarter) {
    struct Case {
        float x, y;
        int quarter, low, high;
    };
    const Case cases[] = {
        {100, 100, 0, 300, 330}, {512, 384, 0, 300, 330}, {900, 100, 1, 30, 60},
        {100, 700, 2, 210, 240}, {513, 385, 3, 120, 150},
    };
    for (const Case& c : cases) {
        TCard card;
        card.dim.x = c.x;
        card.dim.y = c.y;
        EXPECT_EQ(card.countCwiartka(), c.quarter) << c.x << "," << c.y;
        // The leaving angle is random, and this plain TEST has no fixture seed, so 50 draws are
        // checked against the bounds instead of one exact value.
        for (int i = 0; i < 50; ++i) {
            int angle = card.randRotFromPosition();
            ASSERT_GE(angle, c.low);
            ASSERT_LE(angle, c.high);
        }
    }
}

// A card dealt with a 300 ms delay must stay invisible while the manual clock stands still,
// whatever the number of frames. Once the clock moves past the delay, it takes 20 one-step frames
// to grow to full size. It also gains exactly one full turn, from 10 to 370 degrees.
TEST_F(CardTest, DealtCardWaitsForItsDelayThenGrowsWhileSpinningOnce) {
    TCardPtr card = tableCard(5, 300, 300, 10);
    card->showOnBegining(300);
    for (int i = 0; i < 5; ++i) {
        card->update_off();
        EXPECT_EQ(card->sx, 0);
        EXPECT_EQ(card->ca, 0);
    }
    // Only the manual clock releases the delay; the frames before this line do not count toward
    // it.
    svc::advanceManualTime(300);
    // After 19 of the 20 frames the card is still in MOVE-SHOW and just short of full width. The
    // 20th frame clears the state and sets the scale and alpha to exactly 1.
    frames(*card, 19);
    EXPECT_EQ(card->state, "MOVE-SHOW");
    EXPECT_GT(card->sx, 0.9f);
    EXPECT_LT(card->sx, 1);
    card->update_off();
    EXPECT_EQ(card->state, "");
    EXPECT_EQ(card->sx, 1);
    EXPECT_EQ(card->ca, 1);
    EXPECT_FLOAT_EQ(card->rot, 370);
}

// A face-down card from the draw pile (helpDeck 1) flies to a spot in 20 frames. It must stay face
// down for every frame below half progress, and it shows its face at the halfway frame, when it is
// edge-on.
TEST_F(CardTest, DrawnCardTurnsFaceUpHalfwayAndLandsOnItsSpot) {
    auto table = std::make_unique<TCardTable>();
    TCardPtr card = tableCard(7, 500, 700);
    card->side = 0;
    card->helpDeck = 1;
    card->level = table.get();
    table->cards.push_back(card);
    TDim spot = createPoint(680, 690);
    card->moveToSpot(spot);
    int frame = 0;
    // Ten steps of 0.05 need not add up to exactly 0.5 in float, hence the 1e-3 margin in the loop
    // and in the check inside it.
    while (card->moveP < 0.5f - 1e-3f) {
        card->update_off();
        ++frame;
        if (card->moveP < 0.5f - 1e-3f) {
            EXPECT_EQ(card->side, 0) << "at progress " << card->moveP;
        }
    }
    // Ten frames to halfway means the whole move takes 20, which the 10 frames further down
    // finish.
    EXPECT_EQ(frame, 10);
    EXPECT_EQ(card->side, 1);
    EXPECT_NEAR(card->sx, 0, 1e-3f) << "edge-on halfway";
    frames(*card, 10);
    EXPECT_EQ(card->state, "NORMAL");
    EXPECT_FLOAT_EQ(card->dim.x, 680);
    EXPECT_FLOAT_EQ(card->dim.y, 690);
    EXPECT_FLOAT_EQ(card->sx, 1);
}

// A card that is already face up still narrows to half width a quarter of the way through (5 of 20
// frames), as if turning. Its side never changes.
TEST_F(CardTest, FaceUpCardNarrowsAndWidensOnItsMoveButKeepsItsFace) {
    TCardPtr card = tableCard(7, 500, 700);
    card->moveToSpot(createPoint(600, 690));
    frames(*card, 5);
    EXPECT_NEAR(card->sx, 0.5f, 1e-3f);
    EXPECT_EQ(card->side, 1);
    frames(*card, 15);
    EXPECT_EQ(card->state, "NORMAL");
}

// Covering is run again with instant turning when a drawn card lands, and
// the two event cards are handed to the match screen.
class RecordingMatch : public TMatchLink {
public:
    // One counter per callback, so a test can tell which callback a landing card reached.
    // clickSpecCard also sets the state to PICKED, so the test can see the card was handed over.
    int events = 0, goals = 0, hints = 0, shown = 0;
    void specialEvent(TCard&) override { events++; }
    void enemyGoalHit(TCard&) override { goals++; }
    void prepareHint() override { hints++; }
    void clickSpecCard(TCard& card) override {
        shown++;
        card.state = "PICKED";
    }
};

// Each of the three face-down cards lands in 20 frames and ends in NORMAL. Only the wild-shot card
// may reach specialEvent and only the enemy-goal card may reach enemyGoalHit. Card 3 must reach
// neither, so each counter ends at exactly 1.
TEST_F(CardTest, LandingEventCardsReachTheMatchScreen) {
    RecordingMatch match;
    setMatchLink(&match);
    for (int number : {CARD_WILD_SHOT, CARD_ENEMY_GOAL, 3}) {
        TCardPtr card = tableCard(number, 500, 700);
        card->side = 0;
        card->moveToSpot(createPoint(600, 690));
        frames(*card, 20);
        EXPECT_EQ(card->state, "NORMAL");
    }
    EXPECT_EQ(match.events, 1);
    EXPECT_EQ(match.goals, 1);
}

// Two overlapping cards on one table; checkCards(1) must turn the covered one face down before the
// erase. Erasing the top card should move it at once from the table list to the match screen's
// erased list. It should also set the freed card turning up, then fly for 50 frames and lie face
// up at its spot. The test expects that spot at (485, 755).
TEST_F(CardTest, EraseLeavesTheTableFliesToItsSpotAndLies) {
    auto table = std::make_unique<TCardTable>();
    TCardPtr under = tableCard(1, 300, 300);
    TCardPtr top = tableCard(2, 310, 305);
    for (const TCardPtr& c : {under, top}) {
        c->level = table.get();
        table->cards.push_back(c);
    }
    table->checkCards(1);
    ASSERT_EQ(under->side, 0);

    TDim spot = getEraseDim(0);
    top->erase(spot, 0);
    EXPECT_EQ(top->state, "ERASE");
    EXPECT_FALSE(containsCard(table->cards, top.get()));
    EXPECT_TRUE(containsCard(matchLink().erasedCards, top.get()));
    EXPECT_EQ(under->state, "SHOW") << "the freed card starts turning up while the other flies";

    EXPECT_EQ(framesUntilStateChanges(*top), 50);
    EXPECT_EQ(top->state, "LIE");
    EXPECT_TRUE(top->isCardErased());
    EXPECT_FLOAT_EQ(top->dim.x, 485);
    EXPECT_FLOAT_EQ(top->dim.y, 755);
    EXPECT_FLOAT_EQ(top->sx, 1);
    EXPECT_EQ(top->side, 1);
}

// A wild card (spec 1) erased without a spot should aim 400 pixels away at 225 degrees, with each
// coordinate truncated. For example, 300 + 400·cos 225° = 300 - 282.84 = 17.16, so both x and y
// are expected to be 17.
TEST_F(CardTest, WildCardLeavesAtTwoHundredTwentyFiveDegrees) {
    TCardPtr card = tableCard(9, 300, 300);
    card->spec = 1;
    card->erase(std::nullopt, 0);
    ASSERT_TRUE(card->endDim);
    EXPECT_FLOAT_EQ(card->endDim->x, std::trunc(300 + 400 * std::cos(225 * 3.14159265f / 180)));
    EXPECT_FLOAT_EQ(card->endDim->y, std::trunc(300 + 400 * std::sin(225 * 3.14159265f / 180)));
}

// The match screen for a held wild card: the table now in play.
class TTableInPlay : public TMatchLink {
public:
    // A match screen whose table() returns whatever table the test sets. Until set, it returns
    // nullptr.
    TCardTable* current = nullptr;
    TCardTable* table() override { return current; }
};

// The card made a wild card of the fan, picked up on the earlier table.
TCardPtr heldWildCardFrom(TCardTable& earlier, TCardPtr wild) {
    // Marks the card as wild, ties it to the earlier table and adds it to the wild-card fan. It
    // returns the same pointer so the caller keeps its own reference.
    wild->spec = 1;
    wild->level = &earlier;
    wildCardLink().specCards.push_back(wild);
    return wild;
}

// Erasing a held wild card must take it out of the fan, put it into the erased list of the current
// screen, and look over the table that screen reports as in play. The proof is that the face-down
// card on the table in play starts its SHOW.
TEST_F(CardTest, AHeldWildCardFromAnEarlierTableLeavesTheTableInPlay) {
    // Picked up on an earlier table (in the game that table is gone by now).
    auto earlier = std::make_unique<TCardTable>();
    TCardPtr wild = heldWildCardFrom(*earlier, tableCard(9, 300, 300));
    // The table in play, with a face-down card nothing covers any more.
    auto now = std::make_unique<TCardTable>();
    TCardPtr freed = tableCard(1, 500, 300);
    freed->side = 0;
    freed->level = now.get();
    now->cards.push_back(freed);
    TTableInPlay screen;
    screen.current = now.get();
    setMatchLink(&screen);

    wild->erase(getEraseDim(0), 0);
    EXPECT_FALSE(containsCard(wildCardLink().specCards, wild.get()));
    EXPECT_TRUE(containsCard(screen.erasedCards, wild.get()));
    EXPECT_EQ(freed->state, "SHOW") << "the table in play is looked over, not the earlier one";
    // The screen lives on the stack, so the link is cleared before the screen goes out of scope.
    setMatchLink(nullptr);
}

// The earlier table is freed before the wild card is destroyed. _table() must then answer with the
// screen's table in play, and the card's whole fly-away runs without reaching the freed table.
TEST_F(CardTest, AHeldWildCardFromAnEarlierTableFliesAwayWithoutLookingForThatTable) {
    // An event throws a wild card of the fan away; the table it was picked
    // up on is freed by then (the sanitizer build sees any look at it).
    auto earlier = std::make_unique<TCardTable>();
    TCardPtr wild = heldWildCardFrom(*earlier, tableCard(9, 300, 300));
    earlier.reset();
    TCardTable now;
    TTableInPlay screen;
    screen.current = &now;
    setMatchLink(&screen);
    EXPECT_EQ(wild->_table(), &now);

    wild->destroyMe(std::nullopt, 0);
    // At most 200 frames, so the test fails instead of hanging if the card never leaves the fan.
    for (int i = 0; i < 200 && containsCard(wildCardLink().specCards, wild.get()); ++i) frames(*wild, 1);
    EXPECT_FALSE(containsCard(wildCardLink().specCards, wild.get()));
    setMatchLink(nullptr);
}

// A card already lying at its spot (LIE with full progress) should switch straight to ERASE-2. A
// card 10 frames into its 50-frame erase flight should first go to ERASE-3 and switch to ERASE-2
// after the remaining 40 frames. After 400 more frames both are expected straight below where they
// started, parked at y 850, with their start, end and middle points all set.
TEST_F(CardTest, DroppedCardsEndParkedBelowTheScreen) {
    // A lying card drops at once; one still flying finishes its flight first.
    TCardPtr lying = tableCard(1, 485, 755);
    lying->state = "LIE";
    lying->moveP = 1;
    lying->eraseDefinitly(0);
    EXPECT_EQ(lying->state, "ERASE-2");

    TCardPtr flying = tableCard(2, 300, 300);
    flying->erase(getEraseDim(1), 0);
    frames(*flying, 10);
    flying->eraseDefinitly(0);
    EXPECT_EQ(flying->state, "ERASE-3");
    EXPECT_EQ(framesUntilStateChanges(*flying), 40);
    EXPECT_EQ(flying->state, "ERASE-2");

    for (TCardPtr card : {lying, flying}) {
        frames(*card, 400);
        EXPECT_FLOAT_EQ(card->dim.y, 850);
        ASSERT_TRUE(card->startDim && card->endDim && card->mDim);
        EXPECT_FLOAT_EQ(card->endDim->y, 850);
        EXPECT_FLOAT_EQ(card->mDim->y, 850);
        EXPECT_FLOAT_EQ(card->startDim->x, card->dim.x);
    }
}

// A shuffle sends cards off the screen and then back. A drawn card (helpDeck 1) gets no layout
// place (numer -1), while the layout card gets place 4. The layout card takes 101 frames to reach
// SHUFFLE2, ending left of x -300.
TEST_F(CardTest, ShuffledDrawnCardGoesBackIntoTheDeck) {
    auto table = std::make_unique<TCardTable>();
    TCardPtr drawn = tableCard(20, 700, 690);
    drawn->helpDeck = 1;
    drawn->level = table.get();
    TCardPtr layout = tableCard(21, 400, 300, 15);
    layout->level = table.get();
    table->cards = {drawn, layout};

    TDim home = createPoint(420, 310);
    home.w = 30;
    home.h = 4;
    drawn->shuffle(0, home);
    layout->shuffle(0, home);
    EXPECT_EQ(drawn->numer, -1) << "drawn cards take no place of the layout";
    EXPECT_EQ(layout->numer, 4);
    // Off the screen they finish their last half-turn before they wait.
    EXPECT_EQ(framesUntilStateChanges(*layout), 101);
    EXPECT_EQ(layout->state, "SHUFFLE2");
    EXPECT_LT(layout->dim.x, -300);
    framesUntilStateChanges(*drawn);
    ASSERT_EQ(drawn->state, "SHUFFLE2");

    // shuffle3 takes no target of its own; the drawn card's return point is set through dimPam
    // beforehand.
    drawn->dimPam = createPoint(512, 700);
    drawn->shuffle3(0);
    layout->shuffle3(0);
    // The return trip takes 100 frames, ends exactly on the home point, and leaves the rotation at
    // 30 plus four full turns. The drawn card instead should clear its state, leave the table list
    // and become the single card in the deck.
    EXPECT_EQ(framesUntilStateChanges(*layout), 100);
    EXPECT_FLOAT_EQ(layout->dim.x, 420);
    EXPECT_FLOAT_EQ(layout->dim.y, 310);
    EXPECT_FLOAT_EQ(layout->rot, 30 + 1440);
    frames(*drawn, 100);
    EXPECT_EQ(drawn->state, "");
    EXPECT_FALSE(containsCard(table->cards, drawn.get()));
    ASSERT_EQ(table->deck.size(), 1u);
    EXPECT_EQ(table->deck[0]->id, 20);
    EXPECT_TRUE(containsCard(table->cards, layout.get()));
}

// For either starting side, the shuffle return flight should flip the card five times. Because the
// count is odd, it ends on the other side, at full width.
TEST_F(CardTest, ContinuousTurnOverFlipsFiveTimesInAShuffleFlight) {
    for (int startSide : {0, 1}) {
        TCardPtr card = tableCard(3, 300, 300);
        card->side = startSide;
        card->dimPam = createPoint(200, 200);
        card->shuffle3(0);
        int flips = 0, side = card->side;
        while (card->state == "SHUFFLE3") {
            card->update_off();
            // The side is compared with the previous frame's, so each change counts once however
            // long the card stays on a side.
            flips += card->side != side;
            side = card->side;
        }
        EXPECT_EQ(flips, 5);
        EXPECT_EQ(card->side, 1 - startSide);
        EXPECT_FLOAT_EQ(card->sx, 1);
    }
}

// A table card sent with moveToDeck and a card from the match's additional cards sent with
// moveToDeck2 should each leave their own list. They join the deck in the order they were sent, 11
// then 12. The table card makes only half a turn and arrives face down.
TEST_F(CardTest, CardsMovingIntoTheDeckHandBackTheirFaces) {
    auto table = std::make_unique<TCardTable>();
    TMatchLink& match = matchLink();
    TCardPtr undone = tableCard(11, 690, 690);
    undone->level = table.get();
    TCardPtr extra = tableCard(12, 100, 100);
    extra->level = table.get();
    table->cards = {undone};
    match.additionalCards = {extra};

    undone->moveToDeck(createPoint(512, 700), 0);
    extra->moveToDeck2(createPoint(512, 700), 0);
    frames(*undone, 20);
    frames(*extra, 100);
    EXPECT_TRUE(table->cards.empty());
    EXPECT_TRUE(match.additionalCards.empty());
    ASSERT_EQ(table->deck.size(), 2u);
    EXPECT_EQ(table->deck[0]->id, 11);
    EXPECT_EQ(table->deck[1]->id, 12);
    EXPECT_EQ(undone->side, 0) << "half a turn: it arrives face down";
}

// An undone card leaves the match's back-card list and rejoins the table list. It lands in NORMAL
// at the given point after 25 frames.
TEST_F(CardTest, UndoneCardMovesBackOntoTheTable) {
    auto table = std::make_unique<TCardTable>();
    TCardPtr card = tableCard(4, 485, 755);
    card->level = table.get();
    matchLink().backCards = {card};
    card->moveBack(createPoint(300, 200));
    EXPECT_EQ(framesUntilStateChanges(*card), 25);
    EXPECT_EQ(card->state, "NORMAL");
    EXPECT_FLOAT_EQ(card->dim.x, 300);
    EXPECT_FLOAT_EQ(card->dim.y, 200);
    EXPECT_TRUE(containsCard(table->cards, card.get()));
    EXPECT_TRUE(matchLink().backCards.empty());
}

// eraseDefinitly2 keeps the card in the table list while it flies, while destroyMe starts from the
// erased list. After 50 frames both cards must be gone from their lists, and the destroyed one
// must have faded to zero alpha.
TEST_F(CardTest, SweptAndDestroyedCardsRemoveThemselves) {
    auto table = std::make_unique<TCardTable>();
    TCardPtr swept = tableCard(4, 300, 300);
    TCardPtr destroyed = tableCard(5, 600, 300);
    for (const TCardPtr& c : {swept, destroyed}) {
        c->level = table.get();
        table->cards.push_back(c);
    }
    matchLink().erasedCards = {destroyed};
    swept->eraseDefinitly2(std::nullopt, 0);
    destroyed->destroyMe(std::nullopt, 0);
    EXPECT_TRUE(containsCard(table->cards, swept.get())) << "a swept card stays in its list while it flies";
    frames(*swept, 50);
    frames(*destroyed, 50);
    EXPECT_TRUE(table->cards.empty());
    EXPECT_TRUE(matchLink().erasedCards.empty());
    EXPECT_NEAR(destroyed->ca, 0, 1e-5f) << "it fades out";
}

// A face-down wild card that is shown should turn up within 30 frames and be handed once to
// clickSpecCard, which leaves it PICKED. The same card number without spec only turns up and stays
// NORMAL after 14 frames.
TEST_F(CardTest, ShownWildCardIsHandedToTheMatchScreen) {
    RecordingMatch match;
    setMatchLink(&match);
    TCardPtr wild = tableCard(8, 300, 300);
    wild->spec = 1;
    wild->side = 0;
    wild->showUp();
    frames(*wild, 30);
    EXPECT_EQ(wild->side, 1);
    EXPECT_EQ(match.shown, 1);
    EXPECT_EQ(wild->state, "PICKED");

    TCardPtr plain = tableCard(8, 300, 300);
    plain->side = 0;
    plain->showUp();
    frames(*plain, 14);
    EXPECT_EQ(plain->state, "NORMAL");
}

// Picking up a wild card turned to 400 degrees should succeed (0), start FLY-OFF with its start
// angle at 40 (one full turn less) and join the wild cards. It should then fly until its state
// clears, ending on scDim.
TEST_F(CardTest, PickedUpWildCardFliesIntoTheCollection) {
    TCardPtr wild = tableCard(8, 300, 300, 400);
    wild->spec = 1;
    EXPECT_EQ(wild->pickUp(), 0);
    EXPECT_EQ(wild->state, "FLY-OFF");
    EXPECT_FLOAT_EQ(wild->startK, 40);
    EXPECT_TRUE(wild->inWildCards());
    for (int i = 0; i < 200 && !wild->state.empty(); ++i) wild->update_off();
    EXPECT_EQ(wild->state, "");
    ASSERT_TRUE(wild->scDim);
    EXPECT_FLOAT_EQ(wild->dim.x, wild->scDim->x);
    EXPECT_FLOAT_EQ(wild->dim.y, wild->scDim->y);

    // A second wild card of the same rank is thrown away instead.
    TCardPtr twin = tableCard(8 + 13, 500, 300);
    twin->spec = 1;
    // The second pick-up returns 1 and sends the card away in ERASE-SPEC instead of flying it into
    // the collection.
    EXPECT_EQ(twin->pickUp(), 1);
    EXPECT_EQ(twin->state, "ERASE-SPEC");
}

// _updatePair returns nonzero only on the frame the hint ends. The loop stops there, with 1000
// frames as a guard. The hint should peak at exactly 1 and leave pairP and pairCount at 0.
TEST_F(CardTest, HintPulsesThreeTimesThenReportsItsEnd) {
    TCard card;
    int frame = 0;
    float largest = 0;
    bool ended = false;
    while (!ended && frame < 1000) {
        ended = card._updatePair() != 0;
        largest = std::max(largest, card.pairP);
        ++frame;
    }
    EXPECT_EQ(frame, 120) << "three pulses of 20 frames up and 20 down";
    EXPECT_EQ(largest, 1);
    EXPECT_EQ(card.pairCount, 0);
    EXPECT_EQ(card.pairP, 0);
}

// A fly-out with a 100 ms delay must not start while the manual clock stands still. After the
// clock moves, it takes 100 frames to end at (-200, -200) at full width.
TEST_F(CardTest, FlyOutEndsFlatAtTheCorner) {
    TCardPtr card = tableCard(3, 500, 400, 20);
    card->flyOut(100);
    frames(*card, 3);
    EXPECT_EQ(card->moveP, 0) << "waits for its delay";
    svc::advanceManualTime(100);
    EXPECT_EQ(framesUntilStateChanges(*card), 100);
    EXPECT_FLOAT_EQ(card->dim.x, -200);
    EXPECT_FLOAT_EQ(card->dim.y, -200);
    EXPECT_FLOAT_EQ(card->sx, 1);
}

}  // namespace
