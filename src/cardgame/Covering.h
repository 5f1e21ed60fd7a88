#pragma once
// The table's fixed places and the covering rule: a card is face up only
// while no card after it in its list overlaps it, tested pixel by pixel on
// the card outline (cardMask). Also the small list helpers of a table.
#include <optional>
#include <vector>

#include "cardgame/Card.h"
#include "services/Records.h"

// The erase spots where the two cards of a pair are laid, 80 pixels apart.
constexpr int ERASE_SPOT_X[2] = {485, 565};
constexpr int ERASE_SPOT_Y = 755;
// Cards whose centres are this far apart or more never cover each other.
constexpr int COVER_DISTANCE = 150;

// A new point at erase spot i (0 or 1).
TDim getEraseDim(int i);

// Clears the collision layers, writes a's outline, tests b's outline.
int cardsOverlap(const TCard& a, const TCard& b);
// The same at the cards' remembered homes (dimPam, with its w as rotation).
int cardsOverlapAtHome(const TCard& a, const TCard& b);
// The distance of the two points with each difference truncated first.
float pointDistance(const TDim& p, const TDim& q);

// Removes a uniformly chosen record (x, y, w rotation, h card number) and
// returns a copy with its values truncated; nullopt for an empty list.
std::optional<TDim> getRandomCardPosition(std::vector<TDim>& records);
// A new list of the non-null cards, in order.
TCardList copyList(const TCardList& list);

// What the player can see and pair: the face-up table cards, then the wild
// cards, then the reserve cards holding an ordinary card.
TCardList getShowedCards(const TCardList& tableCards, const TCardList& wildCards, const TCardList& reserves);
// The face-up table cards.
TCardList getOnlyGameCards(const TCardList& tableCards);
