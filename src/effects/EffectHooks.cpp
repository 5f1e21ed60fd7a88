/*
 * Keeps one process-wide set of hooks in a function-local static and passes scores and bonus
 * counters through it, but only when the hook is set.
 */
#include "effects/EffectHooks.h"

TEffectHooks& effectHooks() {
    static TEffectHooks hooks;
    return hooks;
}

void resetEffectHooks() {
    effectHooks() = TEffectHooks{};
}

void effectAddScore(int points) {
    if (effectHooks().addScore) effectHooks().addScore(points);
}

void effectGiveBonus(int counter) {
    if (counter < BONUS_RESHUFFLE || counter > BONUS_RESTORE) return;
    if (effectHooks().giveBonus) effectHooks().giveBonus(counter);
}
