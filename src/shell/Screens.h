#pragma once
// The screen singletons. Each lives for the whole run; navigation only calls
// their mainLoop, whose prepare resets them on every entry.
#include "levels/Level.h"
#include "shell/LoadingScreen.h"
#include "shell/PlaceholderScreen.h"
#include "tournament/Mecz.h"

// The match screen, until it is built: a placeholder with the counters that
// the quest steps reset.
class TMainGame : public TPlaceholderScreen {
public:
    TMainGame() : TPlaceholderScreen("Match", "MAIN-MENU") {}
    std::string mainLoop(int mode);
    using TPlaceholderScreen::mainLoop;
    // The level to play and the match it belongs to.
    int setLevel(const TLevelPtr& newLevel, const TMeczPtr& newMecz);

    float pass = 0, dPass = 0;
    int seqCombo = 0;
    TLevelPtr level;  // the quest level the screen holds
    TMeczPtr mecz;
};

struct TScreens {
    TPlaceholderScreen mainMenu{"Main Menu", "END", true};
    TMainGame mainGame;
    TPlaceholderScreen tabele{"Group Tables", "MAIN-MENU"};
    TPlaceholderScreen editor{"Level Editor", "MAIN-MENU"};
    TPlaceholderScreen fazaPucharowa{"Knockout Phase", "TABELE"};
    TPlaceholderScreen loseGame{"Out of the Cup", "MAIN-MENU"};
    TPlaceholderScreen pucharowaLose{"Knocked Out", "MAIN-MENU"};
    TPlaceholderScreen winCup{"Cup Won", "MAIN-MENU"};
    TPlaceholderScreen moreGames{"More Games", "MAIN-MENU"};
    TPlaceholderScreen matchEndInfo{"Match Over", "MAIN-MENU"};
    TLoadingScreen loading;
};

TScreens& screens();
// Fresh screens, for tests.
void resetScreens();
