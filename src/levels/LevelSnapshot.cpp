/*
 * Converts the level's editable state to plain numbers and back, and keeps the list of such states
 * for undo. Card faces are stored by data id, 0 for none, and line membership as indices into the
 * table list, so restoring needs a second pass once every card exists. Restoring replaces every
 * card object, so handles held from before refer to cards no longer in the level. TEditHistory
 * keeps the states in order with a cursor and the index of the saved one.
 */
#include "levels/LevelSnapshot.h"

#include <algorithm>
#include <string>

namespace {
int dataNumber(const TCardDataPtr& data) {
    return data ? data->id : 0;
}

TCardSnapshot cardState(const TCard& card) {
    TCardSnapshot state;
    state.data = dataNumber(card.cd);
    state.x = card.dim.x;
    state.y = card.dim.y;
    state.rot = card.rot;
    state.spec = card.spec;
    state.helpDeck = card.helpDeck;
    state.side = card.side;
    // A shape is kept only when both the control point and the end are set.
    if (card.point && card.lastDim) {
        state.shaped = 1;
        state.cx = card.point->x;
        state.cy = card.point->y;
        state.ex = card.lastDim->x;
        state.ey = card.lastDim->y;
    }
    return state;
}

// Gives -1 when the card is not in the list, which is also what a null card gives.
int indexOf(const TCardList& list, const TCard* card) {
    auto found =
        std::find_if(list.begin(), list.end(), [card](const TCardPtr& c) { return c.get() == card; });
    return found == list.end() ? -1 : int(found - list.begin());
}

TCardPtr makeCard(TLevel& level, const TCardSnapshot& state) {
    auto card = std::make_shared<TCard>();
    card->cd = findCardData(state.data);
    card->dim.x = state.x;
    card->dim.y = state.y;
    card->rot = state.rot;
    card->spec = state.spec;
    card->helpDeck = state.helpDeck;
    card->side = state.side;
    card->level = &level;
    // Every restored card shows back 0, whatever it showed before.
    card->revers = cardBacks[0];
    if (state.shaped) {
        // The int casts drop fractions: a control point at 12.7 comes back at 12.
        card->point = createPoint(int(state.cx), int(state.cy));
        card->lastDim = createPoint(int(state.ex), int(state.ey));
    }
    return card;
}
}  // namespace

TLevelSnapshot takeSnapshot(const TLevel& level, const TCard* edited) {
    TLevelSnapshot snapshot;
    for (const TCardPtr& card : level.cards) {
        TCardSnapshot state = cardState(*card);
        // A member not in the table list is stored as -1 and skipped on restore.
        for (const TCardPtr& member : card->subCards)
            state.line.push_back(indexOf(level.cards, member.get()));
        snapshot.cards.push_back(state);
    }
    for (const TCardPtr& card : level.listaRezerwowych) snapshot.reserves.push_back(cardState(*card));
    for (const TCardDataPtr& data : level.deck) snapshot.deck.push_back(dataNumber(data));
    snapshot.deckX = level.deckX;
    snapshot.deckY = level.deckY;
    snapshot.spots = level.spots;
    snapshot.background = level.backGround ? level.backGround->id : 0;
    snapshot.edited = indexOf(level.cards, edited);
    return snapshot;
}

TCardPtr restoreSnapshot(TLevel& level, const TLevelSnapshot& snapshot) {
    level.cards.clear();
    for (const TCardSnapshot& state : snapshot.cards) level.cards.push_back(makeCard(level, state));
    // The lines once every card exists: a line names cards after its head.
    for (std::size_t i = 0; i < snapshot.cards.size(); ++i) {
        const TCardPtr& head = level.cards[i];
        for (int member : snapshot.cards[i].line) {
            if (member < 0 || member >= int(level.cards.size())) continue;
            const TCardPtr& card = level.cards[std::size_t(member)];
            card->_parent = head;
            head->subCards.push_back(card);
        }
    }
    level.listaRezerwowych.clear();
    for (const TCardSnapshot& state : snapshot.reserves)
        level.listaRezerwowych.push_back(makeCard(level, state));
    level.deck.clear();
    for (int number : snapshot.deck) level.deck.push_back(findCardData(number));
    level.deckX = snapshot.deckX;
    level.deckY = snapshot.deckY;
    level.spots = snapshot.spots;
    level.countSpots();
    level.setBackground(snapshot.background);
    // An index of -1 or one beyond the cards gives no edited card.
    if (snapshot.edited < 0 || snapshot.edited >= int(level.cards.size())) return nullptr;
    return level.cards[std::size_t(snapshot.edited)];
}

void TEditHistory::reset(const TLevelSnapshot& start) {
    states_.assign(1, start);
    at_ = 0;
    savedAt_ = 0;
}

void TEditHistory::record(const TLevelSnapshot& state) {
    if (states_.empty()) {
        reset(state);
        return;
    }
    // A new edit drops the states after the cursor: with 5 states and the cursor on 2, states 3
    // and 4 go, the new one becomes 3, and a saved mark on 4 becomes npos, so unsaved stays true
    // until markSaved.
    states_.resize(at_ + 1);
    if (savedAt_ > at_) savedAt_ = std::string::npos;
    states_.push_back(state);
    at_ = states_.size() - 1;
}

std::optional<TLevelSnapshot> TEditHistory::undo() {
    if (!canUndo()) return std::nullopt;
    return states_[--at_];
}

std::optional<TLevelSnapshot> TEditHistory::redo() {
    if (!canRedo()) return std::nullopt;
    return states_[++at_];
}
