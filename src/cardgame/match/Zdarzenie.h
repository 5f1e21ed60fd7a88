#pragma once
// One undo step of a level: a pair played or a card drawn, with copies of
// its cards and a snapshot of the sequence, the pass and the points and goals
// as they were before the move.
//
// Ownership: a record holds the real cards of the move and copies made when
// it was recorded; the match's list of records lives for one level.
#include <optional>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "effects/EffectList.h"

class TCardTable;
class TMatchLink;

class TZdarzenie {
public:
    std::string typ;  // "MATCH-NORMAL" or "ADD-DECK"
    TCardPtr card1, card2;
    TCardPtr c1, c2;  // copies taken when the move was recorded
    // A pair: the erase spots and the cards' places before the move. A draw:
    // d1 is the drawn card's home spot.
    std::optional<TDim> d1, d2, dd1, dd2;
    int lastSeqN = 0, seqCombo = 1;
    TCardDataPtr sequenceCard;
    float pass = 0, dPass = 0;
    int wynik1 = 0, wynik2 = 0, punkty = 0, allScore = 0;
    int lWynik1 = 0, lWynik2 = 0, score = 0;
    // What carries a pair's points to the score panel while they fly.
    std::vector<std::weak_ptr<TEffect>> pointsInFlight;

    // Drops the pair's points that have not arrived yet.
    void recallPoints();
    // Both cards go back from their erase spots to where they lay; ordinary
    // cards rejoin the table when they arrive, wild cards the collection.
    void run_match_normal(TMatchLink& screen, TCardTable& level);
    // A copy of the drawn card flies back onto the deck in its place, so the
    // same card is drawn next.
    void run_add_deck(TCardTable& level, const TDim& deckPosition);
    void saveSequence() {}
};

// A fresh card standing where `card` stands, with its look and motion values;
// copyOf points at the original.
TCardPtr cloneCard(const TCard& card);
TZdarzenie newMatchRecord(const TCardPtr& a, const TCardPtr& b, const TDim& spotA, const TDim& spotB);
TZdarzenie newDeckRecord(const TCardPtr& card);
