#pragma once
// The process-wide managers of the player's data: the options and the
// profile manager, with the mouse and the sound manager that the shell
// drives every frame (globalSnd() comes with sound/GlobalSnd.h).
#include "gui/Mouse.h"
#include "player/Options.h"
#include "player/ProfileManager.h"
#include "sound/GlobalSnd.h"

TOptions& options();
TProfileManager& profileManager();
// Fresh managers (options, profiles, mouse and sound manager), for tests.
void resetStandIns();

// The virtual screen of width x height that the game draws in, letterboxed
// onto the open mode; flags bit 1 clears it (flags 1 alone keeps the flags
// stored before).
void setVirtualScreen(int width, int height, int flags);
