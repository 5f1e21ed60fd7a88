#include "screens/LaterScreens.h"

#include "services/Random.h"

// Takes the front team and erases it from allTeams, so two calls give two different teams; an
// empty list gives nullptr.
TTeamPtr TCountryChoiceOverlay::mainLoop() {
    if (allTeams.empty()) return nullptr;
    TTeamPtr team = allTeams.front();
    allTeams.erase(allTeams.begin());
    return team;
}

namespace {
struct TStandIns {
    TMatchStartInfoOverlay matchStartInfo;
    TEventPanelOverlay eventPanel;
    TEnemyGoalOverlay enemyGoal;
    TDecisionOverlay decision;
    TWinScreenOverlay winScreen;
    TInGameMenuOverlay inGameMenu;
    TOptionsOverlay options;
    THelpOverlay help;
    TQuestContinueOverlay questContinue;
    TProfileManagerOverlay profileManager;
    TCountryChoiceOverlay countryChoice;
    TCreditsOverlay credits;
    TPenaltyKicks penaltyKicks;
    TMiniGame findBall, penaltyKick, findThreeCards;
    TShowcaseScreen nothingToShow;
};

TStandIns& standIns() {
    static TStandIns s;
    return s;
}

TLaterScreens standInScreens() {
    TStandIns& s = standIns();
    return {&s.matchStartInfo,
            &s.eventPanel,
            &s.enemyGoal,
            &s.decision,
            &s.winScreen,
            &s.inGameMenu,
            &s.options,
            &s.help,
            &s.questContinue,
            &s.profileManager,
            &s.countryChoice,
            &s.credits,
            &s.penaltyKicks,
            &s.findBall,
            &s.penaltyKick,
            &s.findThreeCards,
            {&s.nothingToShow, &s.nothingToShow}};
}
}  // namespace

// Scores when the draw from svc::rnd falls below PLAYER_SCORES; the screen behind is not used.
int TPenaltyKicks::playerKick(TEkran*) {
    return svc::rnd() < PLAYER_SCORES ? 1 : 0;
}

int TPenaltyKicks::opponentKick(TEkran*) {
    return svc::rnd() < OPPONENT_SCORES ? 1 : 0;
}

TLaterScreens& laterScreens() {
    // Initialised once on the first call; later calls return the same table, so an overlay written
    // into it stays until resetOverlays.
    static TLaterScreens screens = standInScreens();
    return screens;
}

void resetOverlays() {
    // Replaces every pointer at once; an installed overlay is only forgotten here, nothing is
    // deleted.
    laterScreens() = standInScreens();
}
