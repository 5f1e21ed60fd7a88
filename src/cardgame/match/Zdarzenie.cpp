/*
 * Records and undoes the moves of a level: a matched pair or a card drawn from the deck.
 * newMatchRecord and newDeckRecord take copies of the real cards through cloneCard before the move
 * changes them, together with the spots the caller gives and the cards' current places. Undo goes
 * through run_match_normal or run_add_deck. The first sends each real card home, with the face and
 * tilt of its copy. The second puts the copy onto the deck in place of the drawn card.
 * recallPoints destroys the point effects that are still alive.
 */
#include "cardgame/match/Zdarzenie.h"

#include "cardgame/TableLinks.h"

// Cuts position and size toward zero through int, so 12.7 becomes 12 and -3.4 becomes -3; any
// other TDim fields are copied unchanged.
static TDim truncated(const TDim& d) {
    TDim t = d;
    t.x = static_cast<int>(d.x);
    t.y = static_cast<int>(d.y);
    t.w = static_cast<int>(d.w);
    t.h = static_cast<int>(d.h);
    return t;
}

TCardPtr cloneCard(const TCard& card) {
    auto c = std::make_shared<TCard>();
    c->_parent = card._parent;
    c->level = card.level;
    c->cd = card.cd;
    c->numer = card.numer;
    c->dim = truncated(card.dim);
    c->rot = card.rot;
    c->dRot = card.dRot;
    c->revers = card.revers;
    c->side = card.side;
    c->spec = card.spec;
    c->helpDeck = card.helpDeck;
    c->bonusC = card.bonusC;
    c->moveP = card.moveP;
    c->alpha = card.alpha;
    c->_p = card._p;
    c->ca = card.ca;
    c->dca = card.dca;
    c->state = card.state;
    c->time = card.time;
    // The scale values are reset rather than copied, so the copy is full size even when the
    // original was caught shrinking.
    c->sx = c->sy = c->dsx = 1;
    // shared_from_this requires that the card is already owned by a shared_ptr; otherwise it
    // throws std::bad_weak_ptr.
    c->copyOf = std::const_pointer_cast<TCard>(card.shared_from_this());
    // The wild-card fields are copied only for spec cards; other copies keep TCard's defaults for
    // them.
    if (card.spec) {
        c->scDim = card.scDim;
        c->scSpace = card.scSpace;
        c->scK = card.scK;
        c->dscK = card.dscK;
        c->sPer = card.sPer;
        c->startK = card.startK;
        c->rememberK = card.rememberK;
        c->specOdl = card.specOdl;
        c->dSpecOdl = card.dSpecOdl;
        c->pickedUp = card.pickedUp;
    }
    return c;
}

// Must run before the cards start moving: dd1 and dd2 take the cards' current places, and sendBack
// later uses them as the homes.
TZdarzenie newMatchRecord(const TCardPtr& a, const TCardPtr& b, const TDim& spotA, const TDim& spotB) {
    TZdarzenie z;
    z.typ = "MATCH-NORMAL";
    z.c1 = cloneCard(*a);
    z.c2 = cloneCard(*b);
    z.d1 = spotA;
    z.d2 = spotB;
    z.dd1 = truncated(a->dim);
    z.dd2 = truncated(b->dim);
    z.card1 = a;
    z.card2 = b;
    return z;
}

TZdarzenie newDeckRecord(const TCardPtr& card) {
    TZdarzenie z;
    z.typ = "ADD-DECK";
    z.c1 = cloneCard(*card);
    // d1 stays empty when the card has no dimPam.
    if (card->dimPam) z.d1 = truncated(*card->dimPam);
    z.card1 = card;
    return z;
}

void TZdarzenie::recallPoints() {
    // Effects that have already ended fail to lock and are skipped, and the list is cleared, so a
    // second call does nothing.
    for (const std::weak_ptr<TEffect>& carrier : pointsInFlight) {
        if (TEffectPtr effect = carrier.lock()) effect->destroy();
    }
    pointsInFlight.clear();
}

// A card of an undone pair starts home from where it is: its erase spot, or
// the point of its flight there. It comes back whole, with the face and the
// tilt it had on the table, however far its turning had got.
static void sendBack(const TCardPtr& card, const TCardPtr& before, const std::optional<TDim>& spot,
                     const std::optional<TDim>& home, TMatchLink& screen, TCardTable& level) {
    // A card without a home place is left where it is.
    if (!card || !home) return;
    // A card still in its erase flight (moveP below 1) starts back from wherever it has got to,
    // not from its erase spot.
    bool stillFlying = card->state == "ERASE" && card->moveP < 1;
    if (spot && !stillFlying) card->dim = *spot;
    card->sx = card->sy = card->dsx = 1;
    if (before) {
        card->side = before->side;
        card->ca = card->dca = before->ca;
    }
    // Spec cards always come back untilted; other cards take the tilt recorded in the copy.
    card->rot = before && !card->spec ? before->rot : 0;
    // The card is taken off erasedCards so it is no longer treated as an erased card.
    removeCard(screen.erasedCards, card.get());
    // Spec cards go back through moveBackSpec and are never added to backCards or given whereTo.
    if (card->spec) {
        card->moveBackSpec(*home);
        return;
    }
    card->moveBack(*home);
    // whereTo names the list the card joins on arrival, and backCards holds the card during its
    // flight.
    card->whereTo = &level.cards;
    screen.backCards.push_back(card);
}

void TZdarzenie::run_match_normal(TMatchLink& screen, TCardTable& level) {
    // Each card is handled on its own, so a missing card or home skips only that card.
    sendBack(card1, c1, d1, dd1, screen, level);
    sendBack(card2, c2, d2, dd2, screen, level);
}

void TZdarzenie::run_add_deck(TCardTable& level, const TDim& deckPosition) {
    if (!card1 || !c1) return;
    // The copy starts its flight from where the real card now stands; the real card then leaves
    // the table list and the copy takes its place.
    c1->dim = card1->dim;
    c1->moveToDeck(deckPosition, 0);
    removeCard(level.cards, card1.get());
    level.cards.push_back(c1);
}
