// The table model and its players on small tables whose answer is known.
#include "cardgame/match/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cardgame/CardTestSupport.h"
#include "cardgame/match/MatchRules.h"
#include "cardgame/match/TableModel.h"
#include "levels/Level.h"

namespace {

using cardtest::CardTest;

// Catalogue numbers: 4 and 17 are fives, 6 a seven, 7 an eight, 8 and 21 nines.
constexpr int FIVE = 4, FIVE_2 = 17, SEVEN = 6, EIGHT = 7, NINE = 8, NINE_2 = 21;

// Fixture for the table-model tests. SetUp sets the deck position and then has the level count its
// spots. The known-case loop and the careful-player test call SetUp again on a fresh level, so
// each table starts from this same state.
class SolverTest : public CardTest {
public:
    // This is a shared pointer, so a test can swap in a new TLevel and rerun SetUp; the cards
    // already laid stay with the old level.
    TLevelPtr level = std::make_shared<TLevel>();

    void SetUp() override {
        CardTest::SetUp();
        level->deckX = 700;
        level->deckY = 690;
        level->countSpots();
    }
    // A table card; cards added later lie on earlier ones at the same place.
    TCardPtr lay(int number, float x, float y) {
        auto card = tableCard(number, x, y);
        card->level = level.get();
        level->cards.push_back(card);
        return card;
    }
    // The pile in the order it is drawn.
    void pile(std::vector<int> drawOrder) {
        // Pushes in reverse order, so the card drawn first ends up at the back of deck. For
        // example, pile({FIVE_2, SEVEN, EIGHT, NINE_2}) leaves FIVE_2 last, which the first test
        // reads through deck.back().
        for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it)
            level->deck.push_back(findCardData(*it));
    }
    void reserveSlot() {
        // The slot goes into listaRezerwowych, not into cards, with the same back link to the
        // level as a table card.
        auto slot = tableCard(CARD_RESERVE_SLOT, 80, 585);
        slot->level = level.get();
        level->listaRezerwowych.push_back(slot);
    }
    // A five covered by a nine; the nine pairs with the last card drawn,
    // by which time the five drawn first lies buried on its spot.
    void buriedFive() {
        lay(FIVE, 300, 300);
        lay(NINE, 300, 300);
        pile({FIVE_2, SEVEN, EIGHT, NINE_2});
    }
    // Two fives, one on the other: the upper can only go with the lower.
    void stackedFives() {
        lay(FIVE, 300, 300);
        lay(FIVE_2, 310, 300);
    }
};

// The nine was laid second, so it is table card 1. The mask 0b10 has bit 1 set, meaning card 0
// lies under card 1, and only card 1 is free.
TEST_F(SolverTest, TheModelReadsCoveringAndPileFromTheLevel) {
    buriedFive();
    TTableModel model = TTableModel::fromLevel(*level, {}, 0);
    ASSERT_EQ(model.tableCount(), 2);
    EXPECT_EQ(model.coveredBy(0), 0b10u);
    EXPECT_FALSE(model.isFree(model.start(), 0));
    EXPECT_TRUE(model.isFree(model.start(), 1));
    EXPECT_EQ(model.start().deck.size(), 4u);
    EXPECT_EQ(model.piece(model.start().deck.back()).data->id, FIVE_2);
}

// Three draws onto two empty spots: FIVE_2 goes to spot 0, SEVEN to the emptier spot 1, and EIGHT
// to spot 0 on the one-to-one tie. The single allowed restore drops restores to 0, empties spot 0
// and puts EIGHT back as the next card drawn.
TEST_F(SolverTest, DrawsFillTheEmptierSpotAndARestoreDealsThemAgainLastDrawnFirst) {
    pile({FIVE_2, SEVEN, EIGHT});
    lay(NINE, 300, 300);
    TTableModel model = TTableModel::fromLevel(*level, {}, 1);
    TTableState s = model.start();
    const TMove draw{TMoveKind::Draw, {}, {}, 0};
    for (int i = 0; i < 3; ++i) s = model.apply(s, draw);
    ASSERT_EQ(s.spots[0].size(), 2u);
    EXPECT_EQ(model.piece(s.spots[0].back()).data->id, EIGHT);
    EXPECT_EQ(model.piece(s.spots[1].back()).data->id, SEVEN);
    s = model.apply(s, TMove{TMoveKind::Restore, {}, {}, 0});
    EXPECT_EQ(s.restores, 0);
    EXPECT_TRUE(s.spots[0].empty());
    EXPECT_EQ(model.piece(s.deck.back()).data->id, EIGHT);
}

// Each case names one table builder, says whether a reserve slot is added and how many restores
// the model allows, and states whether a clearing line must exist.
struct TKnownCase {
    const char* name;
    void (SolverTest::*table)();
    bool slot;
    int restores;
    bool clears;
};

TEST_F(SolverTest, KnownTablesGetTheirKnownAnswer) {
    // The buried five clears only when a restore lets the pile be drawn again. The stacked fives
    // clear with a reserve slot even with no restore, but not with one restore and no slot.
    const TKnownCase cases[] = {
        {"buried five, no restore", &SolverTest::buriedFive, false, 0, false},
        {"buried five, one restore", &SolverTest::buriedFive, false, 1, true},
        {"stacked fives, no reserve slot", &SolverTest::stackedFives, false, 1, false},
        {"stacked fives, a reserve slot", &SolverTest::stackedFives, true, 0, true},
    };
    for (const TKnownCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh level and a second SetUp keep the previous case's cards and slot out of this
        // one.
        level = std::make_shared<TLevel>();
        SetUp();
        (this->*c.table)();
        if (c.slot) reserveSlot();
        TTableModel model = TTableModel::fromLevel(*level, {}, c.restores);
        TSolver solver(model);
        auto line = solver.solve(model.start());
        // decided() must hold for both answers, so a missing line means the search finished and
        // not that it gave up.
        EXPECT_TRUE(solver.decided());
        ASSERT_EQ(line.has_value(), c.clears);
        if (!line) continue;
        TTableState s = model.start();
        // The line is replayed move by move through the model's own apply, so each move must be
        // valid there and end on a cleared table.
        for (const TMove& move : *line) s = model.apply(s, move);
        EXPECT_TRUE(model.cleared(s));
    }
}

// With one restore on the buried five, the careful player clears the table using exactly one
// Restore. On a lone five with only a seven and an eight to draw nothing can pair, so it stops
// with one card left and no Restore.
TEST_F(SolverTest, TheCarefulPlayerSpendsTheRestoreOnlyWhenItCanHelp) {
    buriedFive();
    TTableModel model = TTableModel::fromLevel(*level, {}, 1);
    TPlayLine line = playCareful(model);
    EXPECT_TRUE(line.cleared);
    EXPECT_EQ(std::count(line.moves.begin(), line.moves.end(), TMove{TMoveKind::Restore, {}, {}, 0}), 1);

    level = std::make_shared<TLevel>();
    SetUp();
    lay(FIVE, 300, 300);
    pile({SEVEN, EIGHT});
    TTableModel hopeless = TTableModel::fromLevel(*level, {}, 1);
    TPlayLine lost = playCareful(hopeless);
    EXPECT_FALSE(lost.cleared);
    EXPECT_EQ(lost.cardsLeft, 1);
    EXPECT_EQ(std::count(lost.moves.begin(), lost.moves.end(), TMove{TMoveKind::Restore, {}, {}, 0}), 0);
}

TEST_F(SolverTest, AWildCardOfTheCollectionPairsAndATableWildCardIsCollected) {
    // This card is never laid on the level; it only carries the special card data of FIVE into the
    // collection handed to fromLevel.
    auto held = tableCard(FIVE, 0, 0);
    held->cd = findSpecCardData(FIVE);
    ASSERT_TRUE(held->cd);
    lay(FIVE_2, 300, 300);
    auto wild = lay(NINE, 600, 300);
    // Marking the table nine as special makes fromLevel move it into held, giving the count of 2
    // below.
    wild->spec = 1;
    TTableModel model = TTableModel::fromLevel(*level, {held}, 0);
    EXPECT_EQ(model.start().held.size(), 2u);  // the table's free wild nine joined the collection
    TPlayLine line = playBest(model);
    EXPECT_TRUE(line.cleared);
    ASSERT_EQ(line.moves.size(), 1u);
    // One move clears the table, so the score must reach at least 50 plus TABLE_CLEARED_BONUS.
    EXPECT_GE(scoreLine(model, line), 50 + TABLE_CLEARED_BONUS);
}

}  // namespace
