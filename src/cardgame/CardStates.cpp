// TCard: the per-frame update and the handler of every motion state. A
// state without a handler ("", "NORMAL", "LIE", "SHUFFLE2", "ERASE-1")
// keeps the card still.
#include <cmath>
#include <unordered_map>

#include "cardgame/Card.h"
#include "cardgame/TableLinks.h"
#include "services/DeltaTime.h"

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float PARKED_Y = 850;  // below the visible screen

float sinDeg(float degrees) {
    return std::sin(degrees * PI / 180);
}

// The ramp rule: toward the target by step x delta, stopping exactly on it.
// Sums of small steps drift in floats, so a value within a hair of the
// target is the target.
void stepToward(float& value, float target, float step) {
    // The small epsilon makes a value that is a hair short of the target snap onto it. Example:
    // value 0.98, target 1, step 0.05, delta 1 gives move 0.05001, the gap 0.02 is within it, so
    // value becomes exactly 1. Later handlers compare with == against such targets.
    float move = step * delta + 1e-5f;
    if (std::fabs(target - value) <= move) {
        value = target;
    } else {
        value += value < target ? step * delta : -step * delta;
    }
}

using THandler = int (TCard::*)();
// The table is built once, on the first call. A state that is not in it makes _updateState do
// nothing.
const std::unordered_map<std::string, THandler>& handlers() {
    static const std::unordered_map<std::string, THandler> table = {
        {"ERASE-2", &TCard::_update_STATE_ERASE2},
        {"ERASE-3", &TCard::_update_STATE_ERASE3},
        {"ERASE-4", &TCard::_update_STATE_ERASE4},
        {"ERASE", &TCard::_update_STATE_ERASE},
        {"ERASE-SPEC", &TCard::_update_STATE_ERASE_SPEC},
        {"MOVE-SHOW", &TCard::_update_STATE_MOVE_SHOW},
        {"SHOW", &TCard::_update_STATE_SHOW},
        {"MOVE", &TCard::_update_STATE_MOVE},
        {"FLY-OUT", &TCard::_update_STATE_FLY_OUT},
        {"SHUFFLE1", &TCard::_update_STATE_SHUFFLE1},
        {"SHUFFLE3", &TCard::_update_STATE_SHUFFLE3},
        {"REZERWA", &TCard::_update_STATE_REZERWA},
        {"MOVE-BACK", &TCard::_update_STATE_MOVE_BACK},
        {"MOVE-BACK-TO-DECK", &TCard::_update_STATE_MOVE_BACK_TO_DECK},
        {"MOVE-TO-DECK", &TCard::_update_STATE_MOVE_TO_DECK},
        {"FLY-OFF", &TCard::_update_STATE_FLY_OFF},
        {"FLY-PREPARE", &TCard::_update_STATE_FLY_PREPARE},
        {"FLY-TO-SPEC-CARDS", &TCard::_update_STATE_FLY_TO_SPEC_CARDS},
        {"HIDE-DOWN", &TCard::_update_STATE_HIDE_DOWN},
        {"PULL-UP", &TCard::_update_STATE_PULL_UP},
        {"PULL-DOWN", &TCard::_update_STATE_PULL_DOWN},
        {"DESTROY", &TCard::_update_STATE_DESTROY},
    };
    return table;
}

// The card leaves the table and its face goes back into the draw pile.
void backIntoDeck(TCard& card, TCardTable* table) {
    // Without a table the card stays where it is and its face is not returned to the deck.
    if (!table) return;
    // A card without card data is still removed from the table.
    if (card.cd) table->deck.push_back(card.cd);
    removeCard(table->cards, &card);
}
}  // namespace

int TCard::update() {
    // Holding this pointer keeps the card alive until update returns, even if a handler removes it
    // from the last list that owns it.
    TCardPtr self = weak_from_this().lock();  // an end action may drop the card from every list
    _updateOverAlpha();
    _updateState();
    // The steps run in this order: the over alpha eases toward the previous frame's hover, then
    // the state moves, then the pointer test runs on the new position, accepting face-up cards
    // only.
    int result = updateOVER(1);
    // _lastState is taken after the handler runs, so it holds the state as this frame left it.
    _lastState = state;
    if (spec) _updateSpec();
    return result;
}

int TCard::update_off() {
    TCardPtr self = weak_from_this().lock();
    // The pointer test is skipped and over is cleared, so overA fades out.
    over = 0;
    _updateOverAlpha();
    _updateState();
    _lastState = state;
    if (spec) _updateSpec();
    return 0;
}

int TCard::_updateOverAlpha() {
    dOverA = over ? 1.0f : 0.0f;
    // At 0.05 per unit of delta, a full fade in or out takes 20 units.
    stepToward(overA, dOverA, 0.05f);
    return 0;
}

int TCard::_updateState() {
    auto found = handlers().find(state);
    if (found != handlers().end()) (this->*(found->second))();
    return 0;
}

// pairP swings between 0 and 1, and every arrival at either end counts once. The sixth arrival
// lands back at 0, so the method returns 1 after three full pulses (about 120 units at delta 1),
// then resets the count so another run can start.
int TCard::_updatePair() {
    if (pairP == dPairp) {
        dPairp = dPairp == 0 ? 1.0f : 0.0f;
    }
    stepToward(pairP, dPairp, 0.05f);
    if (pairP == dPairp) pairCount++;
    if (pairCount >= 6 && pairP == 0) {
        pairCount = 0;
        return 1;
    }
    return 0;
}

void TCard::resetPair() {
    pairP = dPairp = 0;
    pairCount = 0;
}

int TCard::_updateSpec() {
    // Cards that are being erased or lying still do not have their wild-card angle advanced.
    if (state == "ERASE" || state == "ERASE-2" || state == "ERASE-3" || state == "ERASE-4" ||
        state == "LIE") {
        return 0;
    }
    return _update_spec_kat();
}

int TCard::_update_spec_kat() {
    // Once both values are at rest, the slot is neither recomputed nor re-sorted.
    if (scK == dscK && specOdl == dSpecOdl) return 0;
    stepToward(scK, dscK, 1.0f);
    _update_spec_position();
    wildCardLink().sortSpecCards();
    return 0;
}

int TCard::_update_spec_position() {
    TDim place = wildCardLink().specCardPlace(*this);
    scDim = place;
    // A card in flight gets its landing point moved to the new slot. A resting card is snapped
    // straight to the slot.
    if (isFlying()) {
        endDim = place;
    } else {
        dim.x = place.x;
        dim.y = place.y;
        rot = 0;
    }
    return 0;
}

// The continuous turn-over of a shuffle: the card narrows and widens over
// and over, flipping each time it is edge-on.
void TCard::_continuousTurn() {
    // Narrowing to 0 flips the side and then sets the card widening again. At 0.1 per unit, one
    // narrow-and-widen takes 20 units.
    stepToward(sx, dsx, 0.1f);
    if (sx == dsx) {
        if (dsx == 0) side = side ? 0 : 1;
        dsx = dsx == 0 ? 1.0f : 0.0f;
    }
}

int TCard::_update_STATE_MOVE_SHOW() {
    if (_waiting()) return 0;
    _advance(moveP, 0.05f);
    // The sine eases the motion out; for example, moveP 0.5 gives e ≈ 0.707. Forcing e to 1 at
    // moveP 1 makes the e == 1 end test exact. Scale and alpha grow together while rot ends at
    // dRot + 360.
    float e = sinDeg(90 * moveP);
    if (moveP == 1) e = 1;
    sx = sy = dsx = ca = dca = e;
    rot = dRot + 360 * e;
    if (e == 1) state = "";
    return 0;
}

int TCard::_update_STATE_SHOW() {
    // The card turns in two phases: it narrows to 0, flips to its face, then widens back to 1. At
    // 0.15 per unit, each phase takes about 7 units.
    if (side == 0) {
        stepToward(sx, 0, 0.15f);
        if (sx == 0) side = 1;
        return 0;
    }
    stepToward(sx, 1, 0.15f);
    if (sx != 1) return 0;
    if (spec) {
        matchLink().clickSpecCard(*this);
    } else {
        state = "NORMAL";
    }
    return 0;
}

int TCard::_update_STATE_MOVE() {
    _advance(moveP, 0.05f);
    _fly(moveP);
    // The card narrows over the first half and widens over the second. For example, moveP 0.25
    // gives sx 0.5, 0.5 gives 0, and 0.75 gives 0.5.
    sx = moveP <= 0.5f ? 1 - moveP / 0.5f : (moveP - 0.5f) / 0.5f;
    if (side == 0 && moveP >= 0.5f) side = 1;  // edge-on: the face comes round
    if (side == 1 && moveP == 1) {
        state = "NORMAL";
        TCardPtr self = weak_from_this().lock();
        // Mode 1 turns any card that is no longer covered face up at once, without the SHOW
        // animation.
        if (TCardTable* table = _table()) table->checkCards(1);
        if (cd && cd->id == CARD_WILD_SHOT) matchLink().specialEvent(*this);
        if (cd && cd->id == CARD_ENEMY_GOAL) matchLink().enemyGoalHit(*this);
    }
    return 0;
}

int TCard::_update_STATE_ERASE() {
    if (_waiting()) return 0;
    _advance(moveP, 0.02f);
    rot = 360 * moveP;
    sx = countXSCaleBYRot(720 * moveP);
    _fly(moveP);
    // LIE has no handler, so the card then stays where it landed.
    if (moveP == 1) state = "LIE";
    return 0;
}

int TCard::_update_STATE_ERASE2() {
    // The card sinks 3 pixels per unit. Once past PARKED_Y it is pinned back there every frame,
    // and its start and end points move with it so that any later flight starts from the parked
    // spot.
    dim.y += 3 * delta;
    if (dim.y > PARKED_Y) {
        TDim parked = dim;
        parked.y = PARKED_Y;
        dim = parked;
        startDim = endDim = mDim = parked;
    }
    return 0;
}

// The spin-away of ERASE-3, ERASE-4, ERASE-SPEC and DESTROY: a delayed
// bent flight that spins to 720 degrees and turns over twice. True in the
// frame it ends.
bool TCard::_spinAway(float rate) {
    if (_waiting()) return false;
    _advance(moveP, rate);
    rot = dRot * (1 - moveP) + 720 * moveP;
    sx = countXSCaleBYRot(720 * moveP);
    _fly(moveP);
    return moveP == 1;
}

int TCard::_update_STATE_ERASE3() {
    // After the spin, the card sinks off screen through ERASE-2.
    if (_spinAway(0.02f)) state = "ERASE-2";
    return 0;
}

int TCard::_update_STATE_ERASE4() {
    if (_spinAway(0.02f)) {
        if (TCardTable* table = _table()) removeCard(table->cards, this);
    }
    return 0;
}

int TCard::_update_STATE_ERASE_SPEC() {
    // Half the usual rate, so this spin lasts about 100 units.
    if (_spinAway(0.01f)) {
        removeCard(matchLink().erasedCards, this);
        if (TCardTable* table = _table()) removeCard(table->cards, this);
    }
    return 0;
}

int TCard::_update_STATE_DESTROY() {
    // During the delay the alpha is left untouched. After it, the card fades as it spins away.
    if (_waiting()) return 0;
    bool ended = _spinAway(0.02f);
    ca = 1 - sinDeg(90 * moveP);
    if (ended) {
        if (TCardTable* table = _table()) removeCard(table->cards, this);
        removeCard(wildCardLink().specCards, this);
        removeCard(matchLink().erasedCards, this);
    }
    return 0;
}

int TCard::_update_STATE_FLY_OUT() {
    if (_waiting()) return 0;
    _advance(moveP, 0.01f);
    rot = dRot + 1440 * moveP;
    float u = moveP == 1 ? 1.0f : sinDeg(90 * moveP);
    // The turn angle is cut to whole degrees before it sets the width.
    sx = countXSCaleBYRot(std::trunc(720 * u));
    _fly(u);
    // The state ends only when the flight is over and the card lies flat at full width.
    if (moveP == 1 && sx == 1) state = "";
    return 0;
}

int TCard::_update_STATE_SHUFFLE1() {
    if (_waiting()) return 0;
    _advance(moveP, 0.01f);
    // Rotation accumulates at 5 degrees per unit instead of following moveP.
    rot += 5 * delta;
    _continuousTurn();
    _fly(moveP);
    if (moveP == 1 && sx == 1) shuffle2();
    return 0;
}

int TCard::_update_STATE_SHUFFLE3() {
    if (_waiting()) return 0;
    _advance(moveP, 0.01f);
    rot = dRot + 1440 * moveP;
    _continuousTurn();
    _fly(moveP);
    if (moveP == 1 && sx == 1) {
        state = "";
        // A card marked helpDeck ends the shuffle back in the draw pile.
        if (helpDeck) backIntoDeck(*this, _table());
    }
    return 0;
}

int TCard::_update_STATE_REZERWA() {
    _advance(moveP, 0.04f);
    rot = dRot * (1 - moveP) + 720 * moveP;
    sx = countXSCaleBYRot(720 * sPer);
    _fly(moveP);
    // The card now lives in its slot; a drawn card is no longer the deck's.
    if (moveP == 1 && sx == 1) state = "";
    return 0;
}

int TCard::_update_STATE_MOVE_BACK() {
    _advance(moveP, 0.04f);
    // Without both points only moveP advances. Positions are cut to whole pixels.
    if (startDim && endDim) {
        dim.x = std::trunc(startDim->x + (endDim->x - startDim->x) * moveP);
        dim.y = std::trunc(startDim->y + (endDim->y - startDim->y) * moveP);
    }
    if (moveP == 1) {
        TCardPtr self = weak_from_this().lock();
        // The card is put back only if it is not already in the list, so it is never added twice.
        if (whereTo && self && !containsCard(*whereTo, this)) whereTo->push_back(self);
        removeCard(matchLink().backCards, this);
        // At rest before the check: a card still "MOVE-BACK" covers nothing,
        // and the cards it lies on again must turn face down.
        state = "NORMAL";
        if (TCardTable* table = _table()) table->checkCards(0);
    }
    return 0;
}

int TCard::_update_STATE_MOVE_BACK_TO_DECK() {
    if (_waiting()) return 0;
    _advance(moveP, 0.05f);
    _fly(moveP);
    sx = countXSCaleBYRot(180 * moveP);
    if (moveP == 1) backIntoDeck(*this, _table());
    return 0;
}

int TCard::_update_STATE_MOVE_TO_DECK() {
    if (_waiting()) return 0;
    _advance(moveP, 0.01f);
    _fly(moveP);
    rot = 360 * moveP;
    sx = countXSCaleBYRot(540 * moveP);
    if (moveP == 1) {
        TCardTable* table = _table();
        // The face returns to the deck, but the card itself is only taken out of additionalCards.
        if (table && cd) table->deck.push_back(cd);
        removeCard(matchLink().additionalCards, this);
    }
    return 0;
}

int TCard::_update_STATE_FLY_OFF() {
    stepToward(ca, 1, 0.05f);
    // This is the first of four phases: FLY-OFF, FLY-PREPARE, FLY-TO-SPEC-CARDS, then HIDE-DOWN.
    // Each resets sPer to 0 so the next phase starts from its beginning. Here the scale grows to
    // 1.1 and the rotation eases from startK to 0.
    _advance(sPer, 0.05f);
    float f = sPer == 1 ? 1.0f : sinDeg(90 * sPer);
    sx = sy = 1 + 0.1f * f;
    rot = startK * (1 - f);
    if (sPer == 1) {
        state = "FLY-PREPARE";
        sPer = 0;
    }
    return 0;
}

int TCard::_update_STATE_FLY_PREPARE() {
    _advance(sPer, 0.05f);
    stepToward(ca, 1, 0.05f);
    float e = sPer == 1 ? 1.0f : sinDeg(90 * sPer);
    sx = sy = 1 + 0.1f * (1 - e);
    if (sPer == 1) {
        state = "FLY-TO-SPEC-CARDS";
        sPer = 0;
    }
    return 0;
}

int TCard::_update_STATE_FLY_TO_SPEC_CARDS() {
    _advance(sPer, 0.02f);
    stepToward(ca, 1, 0.05f);
    float o = sPer == 1 ? 1.0f : sinDeg(90 * sPer);
    rot = 360 * o;
    _fly(o, true);
    sx = countXSCaleBYRot(720 * sPer);
    sy = 1;
    if (sPer == 1) {
        state = "HIDE-DOWN";
        sPer = 0;
    }
    return 0;
}

int TCard::_update_STATE_HIDE_DOWN() {
    _advance(sPer, 0.05f);
    float s = sPer == 1 ? 1.0f : sinDeg(90 * sPer);
    // specOdl eases from sSpecOdl − dSpecOdl down to 0.
    specOdl = (sSpecOdl - dSpecOdl) * (1 - s);
    if (sPer == 1) {
        state = "";
        sPer = 0;
    }
    return 0;
}

int TCard::_update_STATE_PULL_UP() {
    TMatchLink& match = matchLink();
    // A wild card that is neither hovered nor clicked gives up the raise and sinks back.
    if (spec && match.specOver() != this && match.specClicked() != this) {
        state = "PULL-DOWN";
        return 0;
    }
    // The start data is refreshed every frame, before the step.
    wildCardLink().setSpecCardStartData2(*this);
    stepToward(sPer, 1, 0.04f);
    // For example, sPer 0.5 places the card at sin 45° ≈ 0.707 of the way from 0 to dSpecOdl −
    // sSpecOdl.
    specOdl = sinDeg(90 * sPer) * (dSpecOdl - sSpecOdl);
    return 0;
}

int TCard::_update_STATE_PULL_DOWN() {
    wildCardLink().setSpecCardStartData2(*this);
    stepToward(sPer, 0, 0.04f);
    specOdl = sinDeg(90 * sPer) * (dSpecOdl - sSpecOdl);
    // PULL-DOWN ends only once sPer is exactly 0, which stepToward guarantees.
    if (sPer == 0) state = "";
    return 0;
}
