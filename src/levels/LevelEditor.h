#pragma once
// What the level editor does to a level, without the screen: placing
// cards, drawing out and reshaping lines of cards, padlocks, keys and
// reserve places, the deck's place and spots, the background, removal, and
// the undo list that records the level after every edit. The editor screen
// turns the mouse and keys into these calls and draws the result.
//
// A line of cards is held by its first card (the head): the head's
// `subCards` are the other cards in order, each with `_parent` = the head;
// the head's `point` is the curve's control point and `lastDim` its end.
//
// Ownership: the editor owns the level being edited (shared, since the
// match screen's test run reads it too); its cards are shared as always.
#include <array>
#include <optional>
#include <string>

#include "levels/Level.h"
#include "levels/LevelSnapshot.h"

class TLevelEditor {
public:
    static constexpr int LINE_CARDS = 10;  // cards a new line adds to its head
    static constexpr int MAX_RESERVES = 3;
    static constexpr int MIN_SPOTS = 2, MAX_SPOTS = 4;
    static constexpr float ROTATION_STEP = 15;  // degrees per wheel notch

    // No level until newLevel or setLevel: a level draws a random number
    // when it is made, and the game's seeded deals must not depend on
    // whether an editor exists.
    TLevelEditor();

    // Grid snapping of a placing position.
    int cardPositionX(int x) const;
    int cardPositionY(int y) const;

    // A new empty level whose deck holds every ordinary card; the undo list
    // starts again.
    void newLevel();
    // Edits a level read from a file; the undo list starts again.
    void setLevel(const TLevelPtr& loaded);

    // Single edits. Positions are used as given (the caller snaps them).
    // A placed card becomes the `edited` one, ready to be drawn out into a line.
    TCardPtr addCard(int x, int y);
    TCardPtr addKlodka(int x, int y);
    TCardPtr addKlucz(int x, int y);
    // Null when the level already has its three reserves.
    TCardPtr addRezerwa(int x, int y);
    void removeRezerwa(const TCardPtr& card);
    // Takes the card off the table (and out of its line); its face goes back
    // to the deck unless it is a padlock or a key.
    void removeCard(const TCardPtr& card);
    void spotPlus();
    void spotMinus();
    void prevBack();
    void nextBack();
    void setBackgroundNumber(int number);
    void moveDeck(int x, int y);
    void turnCard(const TCardPtr& card, int notches);
    // K on a card: its wild-card mark on or off. J: it becomes a wild shot.
    void toggleSpec(const TCardPtr& card);
    void makeWildShot(const TCardPtr& card);

    // Lines. addCardsLine turns the `edited` card into the head of a new
    // line of LINE_CARDS more cards, all on the head for now.
    void addCardsLine();
    // While the line is drawn out: its end follows the pointer and the
    // control point stays in the middle.
    void stretchLine(int x, int y);
    // The control point follows the move handle.
    void bendLine(int x, int y);
    // Ends the shaping of the current line.
    void endLine();
    // One card more / less at the line's end; the line is laid out again.
    void card_plus();
    void card_minus();
    // Lays out the `edited` line from `point` (every frame while one is shaped).
    void updateEdited();
    static void countCardsLine(TCard& head, const TDim& p0, const TDim& p2, float cx, float cy, int n);
    // The line the card is in: its head, or the card itself.
    static TCardPtr lineHead(const TCardPtr& card);
    static int countCards(const TCard& head) { return 1 + int(head.subCards.size()); }

    // The covering check of the table: free cards face up at once.
    void checkCards();
    TCardDataPtr getCardFromDeck();

    // Records the level's state after an edit (the text names the edit and
    // serves the debug log only).
    void saveLevelState(const std::string& what);
    bool undo();
    bool redo();
    bool unsaved() const { return history.unsaved(); }
    void markSaved() { history.markSaved(); }

    TLevelPtr level;
    TCardPtr edited;                           // the card placed last, or the head of the line being shaped
    std::array<std::optional<TDim>, 4> point;  // start, control point, end, the curve's middle
    int holded = 0;                            // a line is being drawn out
    float mouseRot = 0;                        // rotation of newly placed cards
    int toGrid = 0;
    TEditHistory history;

private:
    TCardPtr _newCard(const TCardDataPtr& data, int x, int y);
    void _clearPoints();
    void _restore(const TLevelSnapshot& state);
};
