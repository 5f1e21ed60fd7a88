// The level editor's edits on a level: the grid, lines of cards on their
// curve, the handles' "+" and "-", the deck counter, removal, reserves, and
// undo and redo across mixed edits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "cardgame/CardTestSupport.h"
#include "levels/EditorGeometry.h"
#include "levels/LevelEditor.h"

namespace {

using cardtest::CardTest;

// Tests the level editor's edits on a level that newLevel sets up fresh for each test. drawLine
// replays the screen's sequence for drawing a line: add a card, turn it into a line, stretch it,
// update, release the hold, check the cards and save one undo state. Most tests inspect
// editor.edited, the level's deck size and the level's lists after calling the edit methods in
// that order. The undo test compares full snapshots of the level after each edit, so it depends on
// every edit ending with exactly one saved state.
class LevelEditorTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // Gives an empty level and an empty history; the undo test expects nothing before this
        // state.
        editor.newLevel();
    }
    // The deck size is returned as an int so that expected changes can go below the start value.
    int deckCount() const { return int(editor.level->deck.size()); }
    // A line as the screen draws it: a card, held and stretched to the end.
    void drawLine(int x0, int y0, int x1, int y1) {
        // The line is built on the card in edited, so edited must be set before addCardsLine runs.
        editor.edited = editor.addCard(x0, y0);
        editor.addCardsLine();
        editor.stretchLine(x1, y1);
        editor.updateEdited();
        // Clearing holded ends the drag before checkCards runs.
        editor.holded = 0;
        editor.checkCards();
        // Saves the whole line as one undo step.
        editor.saveLevelState("ADDCARDSLINE|");
    }
    std::vector<float> lineXs() const {
        // The head card comes first, then its sub-cards in order.
        std::vector<float> xs{editor.edited->dim.x};
        for (const TCardPtr& card : editor.edited->subCards) xs.push_back(card->dim.x);
        return xs;
    }
    TLevelEditor editor;
};

TEST_F(LevelEditorTest, GridSnapsDownToElevenPixels) {
    struct Case {
        int value, toGrid, expected;
    };
    // Values snap down to a multiple of 11: 127 gives 121 (11 × 11), 300 gives 297, 10 gives 0 and
    // 11 stays 11. With toGrid at 0, a value passes through unchanged.
    for (Case c : {Case{127, 1, 121}, Case{300, 1, 297}, Case{127, 0, 127}, Case{10, 1, 0}, Case{11, 1, 11}})
        EXPECT_EQ(snapToGrid(c.value, c.toGrid), c.expected) << c.value;
    editor.toGrid = 1;
    // The placed card lands on the same snapped values as snapToGrid gives for the raw values.
    TCardPtr card = editor.addCard(editor.cardPositionX(127), editor.cardPositionY(300));
    EXPECT_FLOAT_EQ(card->dim.x, 121);
    EXPECT_FLOAT_EQ(card->dim.y, 297);
}

TEST_F(LevelEditorTest, AStraightLineSpreadsElevenCardsToOneStepBeforeItsEnd) {
    drawLine(100, 100, 300, 100);
    // Eleven cards at steps of 200/11 ≈ 18.18, each truncated: 118.18 gives 118, and the last is
    // 100 + 10 × 18.18 = 281.8, which gives 281, so x 300 is never reached.
    EXPECT_EQ(lineXs(), (std::vector<float>{100, 118, 136, 154, 172, 190, 209, 227, 245, 263, 281}));
    for (const TCardPtr& card : editor.edited->subCards) {
        EXPECT_FLOAT_EQ(card->dim.y, 100);
        // Each sub-card points back to the head card through _parent.
        EXPECT_EQ(card->_parent.lock(), editor.edited);
    }
    // The middle of 100 and 300 is 200.
    EXPECT_FLOAT_EQ(editor.point[1]->x, 200) << "the control point starts in the middle";
    // Moving the control point bends the line; its ends stay.
    editor.bendLine(200, 300);
    editor.updateEdited();
    EXPECT_FLOAT_EQ(editor.edited->dim.x, 100);
    // For sub-card 4 (t = 5/11) the curve gives 100 + 181.8 − 82.6 ≈ 199, well below the straight
    // line at 100.
    EXPECT_GT(editor.edited->subCards[4]->dim.y, 150);
    const float t = 10.0f / 11;
    // With both ends at y 100 and the control point at 300, the quadratic curve is y = 100 + 400t
    // − 400t²; for the last card, t = 10/11 gives 133.06, which truncates to 133.
    EXPECT_FLOAT_EQ(editor.edited->subCards.back()->dim.y, std::trunc(100 + 400 * t - 400 * t * t));
}

TEST_F(LevelEditorTest, PlusRespreadsAndMinusReturnsTheFaceToTheDeck) {
    drawLine(100, 100, 300, 100);
    int deck = deckCount();
    // Adds one card, taking a face from the deck, and spreads twelve cards evenly.
    editor.card_plus();
    ASSERT_EQ(TLevelEditor::countCards(*editor.edited), 12);
    EXPECT_EQ(deckCount(), deck - 1);
    std::vector<float> xs = lineXs();
    for (std::size_t k = 0; k < xs.size(); ++k)
        EXPECT_FLOAT_EQ(xs[k], std::trunc(100 + 200 * float(k) / 12)) << k;

    TCardPtr last = editor.edited->subCards.back();
    // Removes the last sub-card and puts its face back at the end of the deck.
    editor.card_minus();
    EXPECT_EQ(TLevelEditor::countCards(*editor.edited), 11);
    EXPECT_EQ(deckCount(), deck);
    EXPECT_EQ(editor.level->deck.back(), last->cd) << "its face is back in the deck";
    EXPECT_FALSE(containsCard(editor.level->cards, last.get()));
}

TEST_F(LevelEditorTest, TheDeckCounterFollowsEveryEdit) {
    int start = deckCount();
    struct Step {
        const char* what;
        std::function<void()> edit;
        int change;
    };
    TCardPtr first;
    // The steps run in order and share state: "minus" takes back the card "plus" added, and the
    // padlock is removed by its place second from the end because the key was added after it.
    // Padlocks, keys, reserves and wild shots leave the counter unchanged.
    const Step steps[] = {
        {"a card", [&] { first = editor.addCard(400, 300); }, -1},
        {"a line", [&] { drawLine(100, 100, 300, 100); }, -11},
        {"plus", [&] { editor.card_plus(); }, -1},
        {"minus", [&] { editor.card_minus(); }, +1},
        {"removing a card", [&] { editor.removeCard(first); }, +1},
        {"removing a line card", [&] { editor.removeCard(editor.edited->subCards[3]); }, +1},
        {"a padlock", [&] { editor.addKlodka(500, 500); }, 0},
        {"a key", [&] { editor.addKlucz(600, 500); }, 0},
        {"removing the padlock",
         [&] { editor.removeCard(editor.level->cards[editor.level->cards.size() - 2]); }, 0},
        {"removing the key", [&] { editor.removeCard(editor.level->cards.back()); }, 0},
        {"a reserve", [&] { editor.addRezerwa(50, 50); }, 0},
        {"a card for J", [&] { first = editor.addCard(420, 320); }, -1},
        {"J: its face becomes a wild shot", [&] { editor.makeWildShot(first); }, 0},
        {"J again on the wild shot", [&] { editor.makeWildShot(first); }, 0},
        {"removing the wild shot", [&] { editor.removeCard(first); }, 0},
    };
    int expected = start;
    for (const Step& step : steps) {
        // Each edit is checked right after it runs, so a mismatch names the step that caused it.
        step.edit();
        expected += step.change;
        EXPECT_EQ(deckCount(), expected) << step.what;
    }
}

TEST_F(LevelEditorTest, NoFourthReserve) {
    // Three reserves are accepted; the fourth call returns nullptr and the list stays at three.
    for (int k = 0; k < 3; ++k) EXPECT_NE(editor.addRezerwa(100 + 100 * k, 600), nullptr);
    EXPECT_EQ(editor.addRezerwa(500, 600), nullptr);
    EXPECT_EQ(editor.level->listaRezerwowych.size(), 3u);
}

TEST_F(LevelEditorTest, SpotsStayBetweenTwoAndFour) {
    // Extra calls stop at 4 spots, and the spot list matches the count.
    for (int k = 0; k < 5; ++k) editor.spotPlus();
    EXPECT_EQ(editor.level->spots, 4);
    EXPECT_EQ(editor.level->spot.size(), 4u);
    // Extra calls stop at 2 spots.
    for (int k = 0; k < 5; ++k) editor.spotMinus();
    EXPECT_EQ(editor.level->spots, 2);
}

TEST_F(LevelEditorTest, UndoAndRedoRestoreEveryEarlierStateExactly) {
    // State 0 is the new level; each record() adds the state after one undoable edit.
    std::vector<TLevelSnapshot> states{takeSnapshot(*editor.level, editor.edited.get())};
    auto record = [&] { states.push_back(takeSnapshot(*editor.level, editor.edited.get())); };
    editor.edited = editor.addCard(400, 300);
    record();
    // A line is two edits: its first card on the press, the line on release.
    editor.edited = editor.addCard(100, 100);
    record();
    editor.addCardsLine();
    editor.stretchLine(300, 100);
    editor.updateEdited();
    editor.holded = 0;
    editor.checkCards();
    editor.saveLevelState("ADDCARDSLINE|");
    record();
    editor.bendLine(200, 250);
    editor.updateEdited();
    editor.checkCards();
    editor.saveLevelState("MOVEPOINT|");
    record();
    editor.card_plus();
    record();
    editor.addKlodka(600, 400);
    record();
    editor.removeCard(editor.level->cards.front());
    record();
    editor.addRezerwa(80, 500);
    record();
    editor.nextBack();
    record();
    editor.spotPlus();
    record();
    editor.moveDeck(700, 690);
    editor.saveLevelState("DECK|");
    record();

    // The k-- > 0 form visits k from size − 2 down to 0, one undo per saved state.
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        ASSERT_TRUE(editor.undo()) << k;
        EXPECT_EQ(takeSnapshot(*editor.level, editor.edited.get()), states[k]) << "undo to state " << k;
    }
    // The new level's state is the first in the history.
    EXPECT_FALSE(editor.undo()) << "nothing before the new level";
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(editor.redo()) << k;
        EXPECT_EQ(takeSnapshot(*editor.level, editor.edited.get()), states[k]) << "redo to state " << k;
    }
    EXPECT_FALSE(editor.redo());
    // After undo, the restored line still works: "+" re-spreads it.
    editor.undo();
    editor.undo();
    editor.undo();
    editor.undo();
    editor.undo();
    editor.undo();
    editor.undo();
    ASSERT_EQ(takeSnapshot(*editor.level, editor.edited.get()), states[4]);
    ASSERT_TRUE(editor.edited);
    // The restored line still works: "+" turns it into a 12-card line.
    editor.card_plus();
    EXPECT_EQ(TLevelEditor::countCards(*editor.edited), 12);
    // A new edit after undo clears the redo history.
    EXPECT_FALSE(editor.redo()) << "a new edit drops what could be redone";
}

TEST_F(LevelEditorTest, UnsavedFollowsTheEditsAndTheSavedState) {
    EXPECT_FALSE(editor.unsaved());
    editor.addCard(100, 100);
    EXPECT_TRUE(editor.unsaved());
    editor.markSaved();
    EXPECT_FALSE(editor.unsaved());
    // The flag compares the current state with the saved one, so undo makes it true and redo back
    // to the saved state makes it false again.
    editor.undo();
    EXPECT_TRUE(editor.unsaved());
    editor.redo();
    EXPECT_FALSE(editor.unsaved());
}

}  // namespace
