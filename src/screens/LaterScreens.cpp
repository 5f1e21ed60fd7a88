#include "screens/LaterScreens.h"

namespace {
struct TStandIns {
    TMatchStartInfoOverlay matchStartInfo;
    TEventPanel eventPanel;
    TEnemyGoal enemyGoal;
    TDecisionOverlay decision;
    TWinScreenOverlay winScreen;
    TInGameMenuOverlay inGameMenu;
    TOptionsOverlay options;
    THelpOverlay help;
};

TStandIns& standIns() {
    static TStandIns s;
    return s;
}

TLaterScreens standInScreens() {
    TStandIns& s = standIns();
    return {&s.matchStartInfo, &s.eventPanel, &s.enemyGoal, &s.decision,
            &s.winScreen,      &s.inGameMenu, &s.options,   &s.help};
}
}  // namespace

TLaterScreens& laterScreens() {
    static TLaterScreens screens = standInScreens();
    return screens;
}

void resetOverlays() {
    laterScreens() = standInScreens();
}
