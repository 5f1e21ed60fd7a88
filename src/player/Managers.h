#pragma once
// The shared managers that the shell drives every frame, in the small form
// the shell needs today. The options and profile modules replace each of
// these with the full class; the mouse, the sound manager and the profile
// itself are the real ones (globalSnd() comes with sound/GlobalSnd.h).
#include <string>

#include "gui/Mouse.h"
#include "player/Profile.h"
#include "sound/GlobalSnd.h"

// The settings and the graphics mode.
class TOptions {
public:
    int setup() { return 0; }
    // Hands the volumes (soundSettings() until the options own them) to the
    // sound manager.
    int loadOptions();
    // Opens the window or full screen: 1024x768 first, then the fallbacks
    // (800x600 full screen, 640x480 in a window) mapped onto the virtual
    // screen. Returns 0 when no mode opens.
    int openScreen();
    int saveOptions() { return 0; }

    bool fullScreen = false;
};

// Holds the one active profile, which the cup plays for and whose fan takes
// the wild cards; the profile list and its files come with the profile
// manager screen.
class TProfileManager {
public:
    int setup() { return 0; }
    int loadProfiles() { return 0; }
    int save() {
        saves++;
        return 0;
    }

    TProfile profile;
    int saves = 0;
};

TOptions& options();
TProfileManager& profileManager();
// Fresh managers, for tests.
void resetStandIns();

// The virtual screen of width x height that the game draws in, letterboxed
// onto the open mode; flags bit 1 clears it (flags 1 alone keeps the flags
// stored before).
void setVirtualScreen(int width, int height, int flags);
