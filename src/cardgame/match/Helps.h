#pragma once
// The helps of match play as plain decisions: what a click on the deck does,
// the count of draws without a pair, where a collected bonus flies and which
// counter it raises, and what a click means for the special cards (reserve
// slots, the wild shot, the opponent's goal card).
//
// The counters belong to the player's profile; these functions only read
// and change the values they are given.
#include <optional>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/HelpCounters.h"

// What a click on the deck does.
enum class TDeckClick { Draw, Restore, EndLevel };
// Draw while the deck has cards; else a restore is spent when there is one;
// else the level ends.
TDeckClick deckClick(bool deckHasCards, THelpCounters& helps);

// Counts a draw; true on the fifth draw in a row without a pair, which
// starts the count again (the screen plays its commentary then).
bool countDeckDraw(int& deckCount);

// Where the trail of a collected bonus ends: 1 shuffle, 2 retry, 3 undo,
// 4 restore (beside the level's deck); nullopt for no bonus.
std::optional<TDim> bonusTarget(int bonusC, int deckX, int deckY);
// The trail of bonus kind bonusC arrived: its counter grows by one.
void bonusArrived(int bonusC, THelpCounters& helps);

// What a click on `card` does for the special cards, with `picked` the
// selected card (or Null).
enum class TSpecialClick {
    None,             // not theirs: the click goes on as an ordinary click
    Swallowed,        // used, nothing happens
    WildShot,         // the wild shot's event
    EnemyGoal,        // the opponent's goal attempt
    PickedToSlot,     // the selected card goes into the clicked reserve slot
    CardToPickedSlot  // the clicked card goes into the selected reserve slot
};
TSpecialClick specialClick(const TCard& card, const TCard* picked);

// Spends one help of a counter; false (and nothing spent) when none is left.
bool spendHelp(int& counter);
// The card's bonus kind, taken off the card (its bonusC becomes 0).
int takeBonus(TCard& card);

// The first 13 entries of the card catalogue, one per rank; empty when the
// catalogue holds fewer.
TCardDataList createCardsFiguresList(const TCardDataList& cards);
// A random entry of figures whose rank value the player holds no wild card
// of; Null when every rank is held.
TCardDataPtr getRandomSpecCard(const TCardDataList& figures, const TCardList& held);
// Up to n random cards of the table that an event may throw off: no wild
// cards, no bonus cards, no drawn cards. Stops early when none is left.
TCardList chooseCardsToErase(const TCardList& tableCards, int n);
