/*
 * Applies the editor's actions to the held level and records the level after each one in the undo
 * list. Most edits change the table or reserve lists, rerun the covering check, then call
 * saveLevelState, which snapshots the level together with the edited card. A line grows in steps:
 * addCard, then addCardsLine, then stretchLine or bendLine, and updateEdited lays the cards out
 * from point. Undo and redo rebuild every card, so _restore takes edited and point again from the
 * new cards.
 */
#include "levels/LevelEditor.h"

#include <algorithm>

#include "levels/EditorGeometry.h"
#include "services/Log.h"

TLevelEditor::TLevelEditor() = default;

int TLevelEditor::cardPositionX(int x) const {
    return snapToGrid(x, toGrid);
}
int TLevelEditor::cardPositionY(int y) const {
    return snapToGrid(y, toGrid);
}

void TLevelEditor::newLevel() {
    TLevelPtr fresh = newEditorLevel();
    // The deck is filled before setLevel so that the first undo state already holds it.
    fresh->deck = ordinaryCardData();
    setLevel(fresh);
}

// Table cards are pointed at this level; the undo list is reset last, so its one saved state is
// the checked level with nothing edited.
void TLevelEditor::setLevel(const TLevelPtr& loaded) {
    level = loaded;
    for (const TCardPtr& card : level->cards) {
        card->level = level.get();
        card->revers = cardBacks[0];
    }
    for (const TCardPtr& card : level->listaRezerwowych) card->revers = cardBacks[0];
    if (level->backGround) level->backGround->check();
    edited = nullptr;
    holded = 0;
    _clearPoints();
    checkCards();
    history.reset(takeSnapshot(*level, nullptr));
}

TCardPtr TLevelEditor::_newCard(const TCardDataPtr& data, int x, int y) {
    auto card = std::make_shared<TCard>();
    card->cd = data;
    card->dim = createPoint(x, y);
    card->rot = mouseRot;
    card->revers = cardBacks[0];
    card->level = level.get();
    return card;
}

void TLevelEditor::_clearPoints() {
    point.fill(std::nullopt);
}

TCardPtr TLevelEditor::addCard(int x, int y) {
    TCardPtr card = _newCard(getCardFromDeck(), x, y);
    edited = card;
    point[0] = createPoint(x, y);
    // point[1] stays empty, so card_plus and updateEdited do nothing until a line is drawn out
    // from this card.
    point[1].reset();
    level->cards.push_back(card);
    checkCards();
    saveLevelState("ADDCARD|" + card->getStateString());
    return card;
}

// Padlocks and keys take no face from the deck and, unlike addCard, do not become the edited card.
TCardPtr TLevelEditor::addKlodka(int x, int y) {
    TCardPtr card = _newCard(findCardData(CARD_PADLOCK), x, y);
    card->side = 1;
    level->cards.push_back(card);
    checkCards();
    saveLevelState("ADDKLODKA|");
    return card;
}

TCardPtr TLevelEditor::addKlucz(int x, int y) {
    TCardPtr card = _newCard(findCardData(CARD_KEY), x, y);
    card->side = 1;
    level->cards.push_back(card);
    checkCards();
    saveLevelState("ADDKLUCZ|");
    return card;
}

TCardPtr TLevelEditor::addRezerwa(int x, int y) {
    // With three reserves already placed, the caller gets null and nothing is recorded.
    if (int(level->listaRezerwowych.size()) >= MAX_RESERVES) return nullptr;
    TCardPtr card = _newCard(findCardData(CARD_RESERVE_SLOT), x, y);
    card->side = 1;
    level->listaRezerwowych.push_back(card);
    saveLevelState("ADDREZERWA|");
    return card;
}

void TLevelEditor::removeRezerwa(const TCardPtr& card) {
    if (!card || !containsCard(level->listaRezerwowych, card.get())) return;
    ::removeCard(level->listaRezerwowych, card.get());
    saveLevelState("REMOVEREZERWA|");
}

void TLevelEditor::removeCard(const TCardPtr& cardRef) {
    // The caller's handle may live in one of the lists the card leaves.
    TCardPtr card = cardRef;
    if (!card || !containsCard(level->cards, card.get())) return;
    // A line member leaves its head's list; if that head is the line being shaped, the line is
    // laid out again.
    if (TCardPtr head = card->_parent.lock()) {
        ::removeCard(head->subCards, card.get());
        if (head == edited) updateEdited();
    }
    // A head leaves its cards on the table as single cards.
    for (const TCardPtr& member : card->subCards) member->_parent.reset();
    card->subCards.clear();
    if (card == edited) {
        edited = nullptr;
        holded = 0;
        _clearPoints();
    }
    ::removeCard(level->cards, card.get());
    // Only an ordinary face goes back: padlocks, keys and wild shots are
    // made on the table, never drawn from the deck.
    if (card->cd && card->cd->id < CARD_RESERVE_SLOT) level->deck.push_back(card->cd);
    checkCards();
    saveLevelState("REMOVECARD|");
}

void TLevelEditor::spotPlus() {
    // Outside MIN_SPOTS to MAX_SPOTS (2 to 4) nothing changes and no undo state is recorded.
    if (level->spots >= MAX_SPOTS) return;
    level->spots++;
    level->countSpots();
    saveLevelState("SPOTPLUS|");
}

void TLevelEditor::spotMinus() {
    if (level->spots <= MIN_SPOTS) return;
    level->spots--;
    level->countSpots();
    saveLevelState("SPOTMINUS|");
}

void TLevelEditor::setBackgroundNumber(int number) {
    TBackgroundPtr found = findBackground(number);
    // prevBack and nextBack step the id by one; a number findBackground does not know, or the
    // current background, changes and records nothing.
    if (!found || found == level->backGround) return;
    level->backGround = found;
    found->check();
    saveLevelState("BACKGROUND|");
}

void TLevelEditor::prevBack() {
    if (level->backGround) setBackgroundNumber(level->backGround->id - 1);
}
void TLevelEditor::nextBack() {
    if (level->backGround) setBackgroundNumber(level->backGround->id + 1);
}

// No undo state is recorded here; the next recorded edit carries the new deck place.
void TLevelEditor::moveDeck(int x, int y) {
    level->deckX = x;
    level->deckY = y;
    level->countSpots();
}

void TLevelEditor::turnCard(const TCardPtr& card, int notches) {
    if (!card || notches == 0) return;
    // Each notch is ROTATION_STEP degrees, so -2 notches turn the card back by 30.
    card->rot += ROTATION_STEP * float(notches);
    if (containsCard(level->cards, card.get())) checkCards();
    saveLevelState("ROTATE|");
}

void TLevelEditor::toggleSpec(const TCardPtr& card) {
    if (!card) return;
    card->spec = card->spec ? 0 : 1;
    saveLevelState("SPEC|");
}

void TLevelEditor::makeWildShot(const TCardPtr& card) {
    TCardDataPtr shot = findCardData(CARD_WILD_SHOT);
    // A card that is already a wild shot, or a missing wild-shot face, records nothing.
    if (!card || !shot || card->cd == shot) return;
    // Only the face changes: the deck keeps what it holds.
    card->cd = shot;
    saveLevelState("WILDSHOT|");
}

// Lines.

void TLevelEditor::addCardsLine() {
    if (!edited) return;
    // All three points start at the edited card, so the line has no length until stretchLine moves
    // its end.
    TDim start = createPoint(int(edited->dim.x), int(edited->dim.y));
    edited->side = 0;
    holded = 1;
    point[0] = point[1] = point[2] = start;
    edited->point = start;
    edited->lastDim = start;
    // Members go to the end of the table list after their head, in order, so with LINE_CARDS at 10
    // the line counts 11 cards.
    for (int k = 0; k < LINE_CARDS; ++k) {
        TCardPtr card = _newCard(getCardFromDeck(), int(start.x), int(start.y));
        card->_parent = edited;
        level->cards.push_back(card);
        edited->subCards.push_back(card);
    }
}

void TLevelEditor::stretchLine(int x, int y) {
    if (!point[0]) return;
    point[2] = createPoint(x, y);
    // Every move recomputes the control point from start and end, so a bend made by bendLine is
    // lost when the line is stretched again.
    point[1] = countMiddlePoint(*point[0], *point[2]);
}

void TLevelEditor::bendLine(int x, int y) {
    point[1] = createPoint(x, y);
}

void TLevelEditor::endLine() {
    edited = nullptr;
    holded = 0;
    _clearPoints();
}

void TLevelEditor::card_plus() {
    // Works only once the line has a control point; the new card starts on the head and
    // updateEdited then spreads it along the curve.
    if (!edited || !point[1]) return;
    TCardPtr card = _newCard(getCardFromDeck(), int(edited->dim.x), int(edited->dim.y));
    card->_parent = edited;
    edited->subCards.push_back(card);
    level->cards.push_back(card);
    updateEdited();
    checkCards();
    saveLevelState("CARDPLUS|" + card->getStateString());
}

void TLevelEditor::card_minus() {
    if (!edited || !point[1] || edited->subCards.empty()) return;
    TCardPtr last = edited->subCards.back();
    edited->subCards.pop_back();
    ::removeCard(level->cards, last.get());
    level->deck.push_back(last->cd);
    updateEdited();
    checkCards();
    saveLevelState("CARDMINUS|" + last->getStateString());
}

void TLevelEditor::updateEdited() {
    // Needs all three points and at least one member; the shape is stored on the head as point and
    // lastDim so snapshots keep it.
    if (!edited || edited->subCards.empty() || !point[0] || !point[1] || !point[2]) return;
    edited->dim = *point[0];
    edited->lastDim = point[2];
    edited->point = point[1];
    countCardsLine(*edited, *point[0], *point[2], point[1]->x, point[1]->y, countCards(*edited));
}

void TLevelEditor::countCardsLine(TCard& head, const TDim& p0, const TDim& p2, float cx, float cy, int n) {
    // n counts the head too: the head sits at parameter 0 and member k at k/n, so with n = 11 the
    // members take 1/11 up to 10/11.
    if (n <= 0) return;
    TDim at = countBRDim(p0, p2, cx, cy, 0);
    head.dim.x = at.x;
    head.dim.y = at.y;
    int k = 0;
    for (const TCardPtr& card : head.subCards) {
        ++k;
        TDim place = countBRDim(p0, p2, cx, cy, float(k) / float(n));
        card->dim.x = place.x;
        card->dim.y = place.y;
    }
}

TCardPtr TLevelEditor::lineHead(const TCardPtr& card) {
    if (!card) return nullptr;
    TCardPtr head = card->_parent.lock();
    return head ? head : card;
}

void TLevelEditor::checkCards() {
    level->checkCards(1);
}

TCardDataPtr TLevelEditor::getCardFromDeck() {
    return level->getCardFromDeck();
}

// Undo.

void TLevelEditor::saveLevelState(const std::string& what) {
    svc::debugLog("EDIT : " + what);
    history.record(takeSnapshot(*level, edited.get()));
}

void TLevelEditor::_restore(const TLevelSnapshot& state) {
    // restoreSnapshot makes new card objects, so edited must be the card it returns; holded is
    // cleared, so no line stays drawn out after undo or redo.
    edited = restoreSnapshot(*level, state);
    holded = 0;
    _clearPoints();
    if (edited) {
        point[0] = edited->dim;
        if (edited->point && edited->lastDim) {
            point[1] = edited->point;
            point[2] = edited->lastDim;
        }
    }
    if (level->backGround) level->backGround->check();
    checkCards();
}

bool TLevelEditor::undo() {
    std::optional<TLevelSnapshot> state = history.undo();
    if (state) _restore(*state);
    return state.has_value();
}

bool TLevelEditor::redo() {
    std::optional<TLevelSnapshot> state = history.redo();
    if (state) _restore(*state);
    return state.has_value();
}
