#include "screens/LaterScreens.h"

namespace {
struct TStandIns {
    TMatchStartInfo matchStartInfo;
    TEventPanel eventPanel;
    TEnemyGoal enemyGoal;
    TDecision decision;
    TWinScreen winScreen;
    TInGameMenu inGameMenu;
};

TStandIns& standIns() {
    static TStandIns s;
    return s;
}

TLaterScreens standInScreens() {
    TStandIns& s = standIns();
    return {&s.matchStartInfo, &s.eventPanel, &s.enemyGoal, &s.decision, &s.winScreen, &s.inGameMenu};
}
}  // namespace

TLaterScreens& laterScreens() {
    static TLaterScreens screens = standInScreens();
    return screens;
}

void resetOverlays() {
    laterScreens() = standInScreens();
}
