#pragma once
// Every effect of the game in one include, and the reset of all their
// process-wide lists and hooks, for tests and tools.
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/EffectList.h"
#include "effects/Konfetti.h"
#include "effects/Particles.h"

// Empties particleList, emitterList, captionList and the confetti, and
// removes the hooks. The loaded images stay.
void resetEffects();
