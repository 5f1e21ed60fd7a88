#pragma once
// What a card reaches beyond itself when a motion ends: the lists of its
// table (the level), the lists and reactions of the match screen, and the
// player's collection of wild cards kept by the profile. Each is a small
// base class here with do-little defaults; the level, the match screen and
// the profile derive from them and fill them in.
//
// Ownership: the process-wide links are plain pointers to objects that live
// elsewhere (screens and managers live for the whole run); with none set,
// a default object of this file answers.
#include "cardgame/Card.h"

// The lists of one table that its cards move themselves between.
class TCardTable {
public:
    virtual ~TCardTable() = default;

    TCardList cards;     // drawing and covering order: a card lies on every card before it
    TCardDataList deck;  // the draw pile; the last element is drawn next

    // The covering check of every card of `cards`: mode 1 turns free cards
    // face up at once, mode 0 with their turning motion.
    int checkCards(int mode);
    // The covering check at the places a shuffle is about to give, for every
    // card not drawn from the deck.
    int checkCardsShuffle();
    // Once a shuffle has landed: every free card face up and every covered
    // one face down at once, whatever the flight's turning left them as, so
    // what shows is what can be played. A padlock stays locked (face down
    // underneath) until the next covering check.
    int checkCardsLanded();
};

// The match screen as the cards see it.
class TMatchLink {
public:
    virtual ~TMatchLink() = default;

    TCardList erasedCards;      // matched cards flying to or lying on the erase spots, and cards leaving
    TCardList backCards;        // cards moving back to the table by undo
    TCardList eventsCards;      // wild shots drawn from the deck, until their event has run
    TCardList additionalCards;  // extra cards flying into the deck

    // The level being played, for cards that lost their own.
    virtual TCardTable* table() { return nullptr; }
    // A shown wild card of the table; the match screen picks it up. Until
    // there is one, the card simply rests face up.
    virtual void clickSpecCard(TCard& card);
    virtual void specialEvent(TCard&) {}
    virtual void enemyGoalHit(TCard&) {}
    virtual bool isHintCard(const TCard&) const { return false; }
    // Hides the hint and restarts its wait.
    virtual void prepareHint() {}
    virtual TCard* specOver() const { return nullptr; }
    virtual TCard* specClicked() const { return nullptr; }
    // Pass, combo and sequence back to their start values when a level starts.
    virtual void preparePass() {}
    virtual void playSound(const char*) {}
};

// The player's wild cards as the cards see them (the profile).
class TWildCardLink {
public:
    virtual ~TWildCardLink() = default;

    TCardList specCards;  // one per rank value, sorted by rank value

    // Sets the card's fan place (scDim) and enters it into specCards; false
    // when the player already holds a wild card of its rank value.
    virtual bool getSpecCardFlyPosition(TCard& card);
    // The card's current place in the fan.
    virtual TDim specCardPlace(const TCard& card);
    virtual void countSpecCardsRotation() {}
    virtual void setSpecCardStartData2(TCard&) {}
    virtual void sortSpecCards() {}
};

TMatchLink& matchLink();
TWildCardLink& wildCardLink();
// Installs the match screen or the profile (nullptr puts the defaults back).
void setMatchLink(TMatchLink* link);
void setWildCardLink(TWildCardLink* link);
// Fresh default links with empty lists, for tests.
void resetLinks();
