#include "player/Managers.h"

#include "cardgame/TableLinks.h"
#include "services/Graphics.h"
#include "services/Log.h"
#include "tournament/CupProgress.h"

namespace {
int storedVirtualFlags = 0;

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
    if (!activated) {
        activateProfile(m.profileManager.profile);
        activated = true;
    }
    return m;
}
}  // namespace

TOptions& options() {
    return managers().options;
}
TProfileManager& profileManager() {
    return managers().profileManager;
}
void resetStandIns() {
    managers() = Managers{};
    activateProfile(managers().profileManager.profile);
    resetMouse();
    resetGlobalSnd();
}

void setVirtualScreen(int width, int height, int flags) {
    if (flags != 1) storedVirtualFlags = flags;
    // The presentation letterboxes the virtual screen onto whatever mode is
    // open, keeping its shape, so the game's own coordinates never move:
    // origin and viewport stay at the whole virtual area.
    svc::setVirtualResolution(float(width), float(height));
    svc::setOrigin(0, 0);
    svc::setViewport(0, 0, width, height);
    if (storedVirtualFlags & 1) {
        svc::clearScreen();
    }
}

int TOptions::loadOptions() {
    globalSnd().setMusicVol(soundSettings().musicVol);
    globalSnd().setSoundVol(soundSettings().soundVol);
    return 0;
}

int TOptions::openScreen() {
    if (svc::openGraphics(1024, 768, fullScreen ? 32 : 0, 60)) return 1;
    svc::warningLog("1024x768 could not be opened, trying smaller modes");
    if (svc::openGraphics(800, 600, 32, 60) || svc::openGraphics(640, 480, 0, 60)) {
        setVirtualScreen(1024, 768, 3);
        return 1;
    }
    return 0;
}
