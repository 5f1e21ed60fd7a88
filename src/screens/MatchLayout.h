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

// The pass gauge: the ball runs on the upper half of an ellipse with these
// centre and radii.
constexpr TSpot GAUGE_CENTRE{528, 744};
constexpr TSpot GAUGE_RADII{161, 83};
// The gauge's flags, one per pass value: the value, the turn taken off the
// gauge's angle, and the flag's shift from its gauge point.
struct TPassFlag {
    float value;
    float turnBack;
    float dx, dy;
};
constexpr TPassFlag PASS_FLAGS[] = {
    {0.5f, 75, -14, 2}, {1.0f, 89, -7, -5}, {1.5f, 105, 2, -8}, {2.0f, 160, -4, -6}};
// The restore count, from the deck's place: on the round badge in the top
// corner of the deck's tray, above the gauge's last flag.
constexpr TSpot RESTORE_COUNT_FROM_DECK{-117, -32};
constexpr int RESTORE_BADGE_RADIUS = 20;

// The helps' counters on the light plate at the bottom left, each number with
// its label: the shuffles and the retries right of their buttons (at x 30),
// the undos on theirs, the pairs that can be made now under the two small
// cards. A label is written from its left end.
constexpr TSpot SHUFFLE_NUMBER{58, 717};
constexpr TSpot RETRY_NUMBER{58, 749};
constexpr TSpot UNDO_NUMBER{170, 747};
constexpr TSpot PAIRS_NUMBER{230, 754};
constexpr TSpot SHUFFLE_LABEL{72, 717};
constexpr TSpot RETRY_LABEL{72, 749};
constexpr TSpot UNDO_LABEL{154, 711};
constexpr TSpot PAIRS_LABEL{214, 733};

// A random point above the top of the picture, for cards that leave the
// table; its height lies between yFrom and yTo.
TDim offTop(int yFrom, int yTo);

}  // namespace matchLayout
