/*
 * Clears every effect list and the confetti spawn time, then drops the hooks.
 */
#include "effects/Effects.h"

void resetEffects() {
    particleList.clear();
    emitterList.clear();
    captionList.clear();
    TKonfetti::reset();
    resetEffectHooks();
}
