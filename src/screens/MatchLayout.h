#pragma once
// Places on the match screen's 1024x768 picture that more than one piece of
// code points at: a caption, a flight or a number meant for the same spot
// names it here once.

#include "services/Records.h"

namespace matchLayout {

struct TSpot {
    int x;
    int y;
};

// The banner spot above the table: "KICK OFF", goals, extra time.
constexpr TSpot BANNER{512, 184};
// The middle of the picture: the spinning captions and the card dealt from nowhere.
constexpr TSpot CENTRE{512, 384};
// A pass along the bottom of the table: from the deck to the opened card.
constexpr TSpot PASS_FROM{524, 688};
constexpr TSpot PASS_TO{370, 724};
// The match points on the score panel; the points of a pair land just left of
// the number's centre.
constexpr TSpot SCORE_NUMBER{925, 65};
constexpr TSpot SCORE_LANDING{923, 65};
// The other numbers on the panel: cards still to play and the level time.
constexpr TSpot PLAYABLE_NUMBER{860, 55};
constexpr TSpot TIME_NUMBER{129, 59};

// A random point above the top of the picture, for cards that leave the
// table; its height lies between yFrom and yTo.
TDim offTop(int yFrom, int yTo);

}  // namespace matchLayout
