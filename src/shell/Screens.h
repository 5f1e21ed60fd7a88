#pragma once
// The screen singletons. Each lives for the whole run; navigation only calls
// their mainLoop, whose prepare resets them on every entry.
#include "levels/Level.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/Tabele.h"
#include "shell/LoadingScreen.h"
#include "shell/PlaceholderScreen.h"
#include "tournament/Mecz.h"

struct TScreens {
    TMainMenu mainMenu;
    TMainGame mainGame;
    TTabele tabele;
    TPlaceholderScreen editor{"Level Editor", "MAIN-MENU"};
    TPlaceholderScreen fazaPucharowa{"Knockout Phase", "TABELE"};
    TPlaceholderScreen loseGame{"Out of the Cup", "MAIN-MENU"};
    TPlaceholderScreen pucharowaLose{"Knocked Out", "MAIN-MENU"};
    TPlaceholderScreen winCup{"Cup Won", "MAIN-MENU"};
    TPlaceholderScreen moreGames{"More Games", "MAIN-MENU"};
    TPlaceholderScreen matchEndInfo{"Match Over", "MAIN-MENU"};
    // Shown over the main menu (see TPlaceholderOverlay).
    TPlaceholderScreen credits{"Credits", "MAIN-MENU", true};
    TLoadingScreen loading;
};

TScreens& screens();
// Fresh screens, for tests.
void resetScreens();
