/*
 * Creates the match start screen on first use, connects it and the decision screen to
 * laterScreens, and loads the decision and country-choice files.
 */
#include "screens/CupScreens.h"

#include "screens/Decision.h"
#include "screens/LaterScreens.h"
#include "screens/MatchStartInfo.h"
#include "screens/WyborKraju.h"

TMatchStartInfo& matchStartInfo() {
    static TMatchStartInfo made;
    return made;
}

void installCupScreens(TMainGame& game) {
    decision().setup();
    decision().game = &game;
    laterScreens().decision = &decision();
    laterScreens().matchStartInfo = &matchStartInfo();
    wyborKraju().setup();
}
