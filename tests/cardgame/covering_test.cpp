// Covering: which cards are face up, at their places and at the places a
// shuffle is about to give; the list helpers of the table.
#include "cardgame/Covering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CardTestSupport.h"
#include "cardgame/TableLinks.h"

namespace {

using cardtest::CardTest;

// Fixture whose cards all lie on one table. The cases that loop clear table.cards first, so cards
// from an earlier case cannot cover the new ones.
class CoveringTest : public CardTest {
protected:
    // Builds a card face down (side 0), links it to this table through level and appends it. The
    // tests place the lower card first, and the checks below show that the card added last ends up
    // on top.
    TCardPtr place(int number, float x, float y, float rotation = 0) {
        TCardPtr card = tableCard(number, x, y, rotation);
        card->side = 0;
        card->level = &table;
        table.cards.push_back(card);
        return card;
    }
    TCardTable table;
};

// Each case lays a second card over a first at offset (dx, dy) with a turning. After the check,
// the lower card must read side 0 exactly when the case says it is covered.
TEST_F(CoveringTest, OnlyTheTopCardOfAStackIsFaceUp) {
    struct Case {
        const char* what;
        float dx, dy, rotation;
        bool covered;
    };
    // 70 apart overlaps and 82 apart does not. The same card turned 45 degrees at 90 apart still
    // reaches with its corner, so covering follows the turned outline rather than a fixed box.
    const Case cases[] = {
        {"same place", 0, 0, 0, true},     {"edges overlap", 70, 0, 0, true},
        {"side by side", 82, 0, 0, false}, {"turned corner reaches", 90, 0, 45, true},
        {"far apart", 200, 0, 0, false},
    };
    for (const Case& c : cases) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        TCardPtr above = place(2, 300 + c.dx, 300 + c.dy, c.rotation);
        // checkCards(1) turns a freed card up at once, so side can be read without running any
        // frames.
        table.checkCards(1);
        EXPECT_EQ(below->side, c.covered ? 0 : 1) << c.what;
        EXPECT_EQ(above->side, 1) << c.what << ": the last card is free";
    }
}

// A 400x400 fully opaque mask makes outlines overlap at every offset used here. The distance cut
// is then the only thing that decides: 149.9 covers, while 150 and 220 do not, so a card covers
// only below 150.
TEST_F(CoveringTest, OnlyCardsCloserThanTheCoverDistanceAreTested) {
    // With an outline far larger than a card, only the distance decides.
    svc::TImagePtr realMask = cardMask;
    // The mask replaces the shared cardMask for this test alone. It is restored at the end so
    // later tests see real outlines again.
    cardMask = svc::loadImage(svc::TPixmap(400, 400, 0xFFFFFFFF), 0);
    svc::midHandleImage(cardMask);
    struct Case {
        float dx;
        bool covered;
    };
    // pointDistance truncates 149.9 to 149, which is under the cut. An offset of 150 stays 150 and
    // is not under it.
    for (Case c : {Case{149.9f, true}, Case{150, false}, Case{220, false}}) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        place(2, 300 + c.dx, 300);
        table.checkCards(1);
        EXPECT_EQ(below->side, c.covered ? 0 : 1) << "dx " << c.dx;
    }
    cardMask = realMask;
}

// An upper card in any ERASE or MOVE state frees the card beneath it. The empty state, NORMAL,
// SHOW, SHUFFLE2, LIE and REZERWA still cover.
TEST_F(CoveringTest, CardsLeavingTheTableCoverNothing) {
    for (const char* state : {"ERASE", "ERASE-SPEC", "ERASE-1", "ERASE-2", "ERASE-3", "ERASE-4", "MOVE",
                              "MOVE-SHOW", "MOVE-BACK", "MOVE-BACK-TO-DECK", "MOVE-TO-DECK"}) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        TCardPtr above = place(2, 310, 300);
        above->state = state;
        table.checkCards(1);
        EXPECT_EQ(below->side, 1) << state;
    }
    for (const char* state : {"", "NORMAL", "SHOW", "SHUFFLE2", "LIE", "REZERWA"}) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        TCardPtr above = place(2, 310, 300);
        above->state = state;
        table.checkCards(1);
        EXPECT_EQ(below->side, 0) << state;
    }
}

// A lower card that is already face up and in one of these states keeps side 1 even though a card
// now lies over it.
TEST_F(CoveringTest, FlyingAndErasedCardsKeepTheirFace) {
    for (const char* state : {"ERASE", "ERASE-1", "ERASE-2", "ERASE-3", "ERASE-4", "MOVE"}) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        below->side = 1;
        below->state = state;
        place(2, 310, 300);
        table.checkCards(1);
        EXPECT_EQ(below->side, 1) << state;
    }
}

// checkCards(0) frees a card by starting SHOW with side still 0. After 14 frames the card has side
// 1 and state NORMAL. A single card's check with 1 sets side 1 at once and leaves the state empty.
TEST_F(CoveringTest, FreedCardTurnsUpAtOnceOrWithItsMotion) {
    TCardPtr card = place(1, 300, 300);
    table.checkCards(0);
    EXPECT_EQ(card->side, 0);
    EXPECT_EQ(card->state, "SHOW");
    frames(*card, 14);
    EXPECT_EQ(card->side, 1);
    EXPECT_EQ(card->state, "NORMAL");

    TCardPtr other = tableCard(2, 600, 300);
    other->side = 0;
    // check is given the cards that may cover this one. A list holding only the card itself covers
    // nothing.
    other->check({other}, 1);
    EXPECT_EQ(other->side, 1);
    EXPECT_EQ(other->state, "");
}

// The card is three frames into SHOW when a new card lands 5 apart. After 20 more frames it is
// still face down with sx at 1, so the new cover stops the turn.
TEST_F(CoveringTest, CardCoveredWhileTurningUpStaysFaceDown) {
    TCardPtr card = place(1, 300, 300);
    table.checkCards(0);
    frames(*card, 3);
    ASSERT_EQ(card->state, "SHOW");
    place(2, 305, 300);
    table.checkCards(0);
    frames(*card, 20);
    EXPECT_EQ(card->side, 0);
    EXPECT_EQ(card->sx, 1);
}

// The upper card is erased and after 5 frames still has state ERASE. The card it covered turns up
// within 14 of its own frames without another checkCards call from the test, so a flying erased
// card no longer covers.
TEST_F(CoveringTest, UncoveredCardTurnsUpWhileTheMatchedCardStillFlies) {
    TCardPtr below = place(1, 300, 300);
    TCardPtr above = place(2, 320, 300);
    table.checkCards(1);
    above->erase(getEraseDim(0), 0);
    frames(*above, 5);
    EXPECT_EQ(above->state, "ERASE");
    frames(*below, 14);
    EXPECT_EQ(below->side, 1);
}

// checkCardsShuffle tests covering at each card's home, not at its current place. It marks a
// covered card with side 1 and a free one with side 0; the landing then gives the opposite face.
TEST_F(CoveringTest, ShuffleMarksAreTheOppositeOfTheFacesTheCardsLandWith) {
    // Homes: a covered by b; c and the padlock free; a drawn card on top of
    // everything, a card without a home and an erased one never cover.
    auto atHome = [&](int number, float x, float y) {
        TCardPtr card = place(number, 800, 100);
        TDim home = createPoint(int(x), int(y));
        home.w = 10;
        card->dimPam = home;
        return card;
    };
    TCardPtr a = atHome(1, 300, 300);
    TCardPtr b = atHome(2, 330, 310);
    TCardPtr c = atHome(3, 600, 300);
    TCardPtr d = atHome(7, 600, 500);
    TCardPtr padlock = atHome(CARD_PADLOCK, 150, 600);
    // drawn shares c's home, but with helpDeck 1 it does not cover c.
    TCardPtr drawn = atHome(4, 600, 300);
    drawn->helpDeck = 1;
    // homeless is placed at d's home with no dimPam set, and it leaves d free.
    TCardPtr homeless = place(5, 600, 500);
    // erased shares a's home. With state ERASE and side 1 it keeps its face through the marking.
    TCardPtr erased = atHome(6, 300, 300);
    erased->state = "ERASE";
    erased->side = 1;

    table.checkCardsShuffle();
    EXPECT_EQ(a->side, 1);
    EXPECT_EQ(b->side, 0);
    EXPECT_EQ(c->side, 0) << "a drawn card does not cover at home";
    EXPECT_EQ(d->side, 0) << "a homeless card does not cover";
    EXPECT_EQ(padlock->side, 1) << "a padlock is marked as covered, free or not";
    EXPECT_EQ(erased->side, 1) << "an erased card keeps its face";

    // Only the five marked cards fly. Setting SHUFFLE2 with dsx 0 and calling shuffle3(0) starts
    // the last stretch. 100 rounds of update_off land all of them with an empty state, each
    // showing the opposite of its mark.
    const TCardList flying = {a, b, c, d, padlock};
    for (const TCardPtr& card : flying) {
        card->state = "SHUFFLE2";
        card->dsx = 0;  // as a card ends its first shuffle flight
        card->shuffle3(0);
    }
    for (int i = 0; i < 100; ++i) {
        for (const TCardPtr& card : flying) card->update_off();
    }
    for (const TCardPtr& card : flying) EXPECT_EQ(card->state, "") << card->cd->id;
    EXPECT_EQ(a->side, 0) << "covered";
    EXPECT_EQ(b->side, 1);
    EXPECT_EQ(c->side, 1);
    EXPECT_EQ(d->side, 1);
    EXPECT_EQ(padlock->side, 0) << "a free padlock lands locked: it cannot be paired at once";
}

// However the frames fell during the flight home, once the shuffle has
// landed the faces are the covering's; a padlock stays locked until the
// next covering check frees it.
TEST_F(CoveringTest, LandedShuffleShowsWhatCanBePlayed) {
    struct Case {
        const char* name;
        int side;  // the face the flight left the card with
    };
    // Both cases give every card the same side before checkCardsLanded, so the result cannot come
    // from the flight. below, covered by above 20 apart, ends at 0; above and alone end at 1; the
    // padlock ends at 0.
    for (const Case& c : {Case{"landed face down", 0}, Case{"landed face up", 1}}) {
        table.cards.clear();
        TCardPtr below = place(1, 300, 300);
        TCardPtr above = place(2, 320, 300);
        TCardPtr alone = place(3, 700, 300);
        TCardPtr padlock = place(CARD_PADLOCK, 150, 600);
        for (const TCardPtr& card : table.cards) card->side = c.side;

        table.checkCardsLanded();
        EXPECT_EQ(below->side, 0) << c.name;
        EXPECT_EQ(above->side, 1) << c.name;
        EXPECT_EQ(alone->side, 1) << c.name;
        EXPECT_EQ(padlock->side, 0) << c.name << ": locked after a shuffle";
        // No card is in SHOW, so checkCardsLanded sets faces directly instead of starting the
        // turning motion.
        for (const TCardPtr& card : table.cards) EXPECT_NE(card->state, "SHOW") << c.name << ": at once";

        // The ordinary check after landing turns the free padlock up. Its lock lasts only until
        // this check.
        table.checkCards(1);
        EXPECT_EQ(padlock->side, 1) << c.name << ": the next covering check frees it";
    }
}

// Each coordinate difference is truncated toward zero before the root. For example (3.9, 4.9)
// gives 3 and 4, hence 5. The difference from -1.5 to 1.5 is 3.0 and stays 3.
TEST(CoveringHelpers, PointDistanceTruncatesEachDifference) {
    struct Case {
        float x1, y1, x2, y2, distance;
    };
    const Case cases[] = {
        {0, 0, 3.9f, 4.9f, 5}, {10, 10, 7, 6, 5}, {0, 0, 149.9f, 0, 149}, {-1.5f, 0, 1.5f, 0, 3}};
    for (const Case& c : cases) {
        TDim p, q;
        p.x = c.x1;
        p.y = c.y1;
        q.x = c.x2;
        q.y = c.y2;
        EXPECT_FLOAT_EQ(pointDistance(p, q), c.distance);
    }
}

// On an empty list the call returns a value that tests false. Otherwise each call hands back one
// record, with x, y and w truncated toward zero, until all three are used: 10.7 × 2 = 21.4 returns
// as 21, 5.5 as 5 and -12.8 as -12. h comes back whole and is used here to tell the records apart.
TEST(CoveringHelpers, RandomPositionRecordsAreUsedUpOnce) {
    std::vector<TDim> records;
    EXPECT_FALSE(getRandomCardPosition(records));
    for (int n = 1; n <= 3; ++n) {
        TDim record;
        record.x = 10.7f * n;
        record.y = 5.5f;
        record.w = -12.8f;
        record.h = float(n);
        records.push_back(record);
    }
    std::vector<int> seen;
    // The loop ends only when the list is used up. Finding 1, 2 and 3 once each shows that every
    // record is returned exactly once.
    while (auto record = getRandomCardPosition(records)) {
        EXPECT_FLOAT_EQ(record->x, std::trunc(10.7f * record->h));
        EXPECT_FLOAT_EQ(record->y, 5);
        EXPECT_FLOAT_EQ(record->w, -12);
        seen.push_back(int(record->h));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// getShowedCards leaves out the face-down card and the reserve slot. It keeps wild only once
// although two lists hold it, and gives the order up, wild, parked. getOnlyGameCards keeps only
// the face-up table card. copyList drops null entries and keeps the order of the rest.
TEST_F(CoveringTest, ListsOfVisibleCards) {
    TCardPtr up = place(1, 100, 100);
    up->side = 1;
    TCardPtr down = place(2, 400, 100);
    TCardPtr wild = tableCard(3, 50, 600);
    TCardPtr slot = tableCard(CARD_RESERVE_SLOT, 900, 300);
    TCardPtr parked = tableCard(4, 900, 450);
    TCardList shown = getShowedCards(table.cards, {wild}, {slot, parked, wild});
    EXPECT_EQ(shown, (TCardList{up, wild, parked}));
    EXPECT_EQ(getOnlyGameCards(table.cards), (TCardList{up}));
    EXPECT_EQ(copyList({nullptr, up, nullptr, down}), (TCardList{up, down}));
    (void)down;
}

}  // namespace
