#pragma once
// Where the autoplay presses to take a card. The wild cards of the fan
// overlap one another and lie over the table's corner, a pointed one rises,
// and the deck takes every press over it: a press at a card's middle can
// land on something else. The point chosen is on the card, on screen, and
// off whatever is drawn over the card or takes the press first.
#include <optional>

#include "cardgame/Card.h"
#include "services/Records.h"

class TLevel;

// heldWildCard: the card is one of the player's fan (else a table, drawn
// or reserve card). Nothing when no part of the card can be pressed.
std::optional<TDim> autoplayClickPoint(const TCardPtr& card, bool heldWildCard, const TLevel& level);
