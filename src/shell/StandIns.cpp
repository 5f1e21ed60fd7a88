/*
 * Keeps the options and the profile manager as one lazily made pair and links the profile into the
 * cup and the wild cards the first time either is asked for; resetStandIns rebuilds them and links
 * the profile again. It also applies the saved volumes and opens the game window, falling back to
 * smaller modes.
 */
#include "shell/StandIns.h"

#include "services/Graphics.h"
#include "services/Log.h"
#include "shell/Game.h"

namespace {
struct Managers {
    TOptions options;
    TProfileManager profileManager;
};
// The profile is the cup's player and the cards' wild-card fan.
void activateProfile(TProfile& profile) {
    setCupProfile(&profile);
    setWildCardLink(&profile);
}
Managers& managers() {
    static Managers m;
    static bool activated = false;
    // The function-local statics are built on the first call, and the flag keeps the linking to
    // that first call.
    if (!activated) {
        activateProfile(m.profileManager.profile);
        activated = true;
    }
    return m;
}
}  // namespace

TOptions& options() { return managers().options; }
TProfileManager& profileManager() { return managers().profileManager; }
void resetStandIns() {
    // The same static object gets fresh contents, and the profile is linked again after the reset.
    managers() = Managers{};
    activateProfile(managers().profileManager.profile);
    resetMouse();
    resetGlobalSnd();
}

int TOptions::loadOptions() {
    globalSnd().setMusicVol(soundSettings().musicVol);
    globalSnd().setSoundVol(soundSettings().soundVol);
    return 0;
}

int TOptions::openScreen() {
    if (svc::openGraphics(1024, 768, fullScreen ? 32 : 0, 60)) return 1;
    svc::debugLog("1024x768 could not be opened, trying smaller modes");
    if (svc::openGraphics(800, 600, 32, 60) || svc::openGraphics(640, 480, 0, 60)) {
        // Smaller windows still draw for 1024 by 768 through the virtual screen. Returns 1 when a
        // mode opened and 0 when none did.
        setVirtualScreen(1024, 768, 3);
        return 1;
    }
    return 0;
}
