#pragma once
// What the effects hand back to the game when they arrive: the points of a
// score bow go to the match screen, a bonus counter carried by a bow or a
// puff goes to the active profile. The effects sit below those modules, so
// they reach them through hooks that the modules install; unset hooks do
// nothing.
// Ownership: one process-wide set of hooks, held here.
#include <functional>

// Bonus counters of the profile that the effects raise.
enum TBonusCounter {
    BONUS_NONE = 0,
    BONUS_RESHUFFLE = 1,
    BONUS_RETRY = 2,
    BONUS_UNDO = 3,
    BONUS_RESTORE = 4
};

struct TEffectHooks {
    std::function<void(int points)> addScore;    // the match screen's addScore(points, Null, Null)
    std::function<void(int counter)> giveBonus;  // one more of TBonusCounter
};

TEffectHooks& effectHooks();
void resetEffectHooks();

// Through the hooks; counters outside 1..4 give nothing.
void effectAddScore(int points);
void effectGiveBonus(int counter);
