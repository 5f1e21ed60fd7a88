#pragma once
// A copy of everything the level editor can change in a level, as plain
// numbers: the table cards with their lines, the reserves, the deck, the
// deck's place and spots, and the background. The editor's undo keeps one
// per edit; restoring one rebuilds the level's cards exactly.
//
// Ownership: a snapshot owns its numbers only; restore makes new cards in
// the level it is given.
#include <optional>
#include <vector>

#include "levels/Level.h"

struct TCardSnapshot {
    int data = 0;  // card data number, 0 for none
    float x = 0, y = 0, rot = 0;
    int spec = 0, helpDeck = 0, side = 0;
    std::vector<int> line;  // indices (in the table list) of the cards of its line
    int shaped = 0;         // the head of a line: its control point and end follow
    float cx = 0, cy = 0, ex = 0, ey = 0;
    bool operator==(const TCardSnapshot&) const = default;
};

struct TLevelSnapshot {
    std::vector<TCardSnapshot> cards;
    std::vector<TCardSnapshot> reserves;
    std::vector<int> deck;
    int deckX = 0, deckY = 0, spots = 0, background = 0;
    int edited = -1;  // the table card whose line is being shaped, -1 for none
    bool operator==(const TLevelSnapshot&) const = default;
};

// The level's state; `edited` is the card being shaped, when it is one of
// the table cards.
TLevelSnapshot takeSnapshot(const TLevel& level, const TCard* edited);
// Puts the state back into the level with new cards; returns the card that
// was being shaped, or null.
TCardPtr restoreSnapshot(TLevel& level, const TLevelSnapshot& snapshot);

// The editor's undo list: the state after every edit, with a cursor on the
// current one. A new edit drops what could have been redone.
class TEditHistory {
public:
    // Starts again from one state, which counts as saved.
    void reset(const TLevelSnapshot& start);
    void record(const TLevelSnapshot& state);
    // The state to go back to / forward to; nullopt at either end.
    std::optional<TLevelSnapshot> undo();
    std::optional<TLevelSnapshot> redo();
    // The current state is the one last saved (or loaded).
    void markSaved() { savedAt_ = at_; }
    bool unsaved() const { return savedAt_ != at_; }
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < states_.size(); }

private:
    std::vector<TLevelSnapshot> states_;
    std::size_t at_ = 0;
    // Where the saved state sits; npos once that state has been dropped.
    std::size_t savedAt_ = 0;
};
