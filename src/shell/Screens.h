#pragma once
// The screen singletons. Each lives for the whole run; navigation only calls
// their mainLoop, whose prepare resets them on every entry.
#include "levels/Level.h"
#include "screens/Editor.h"
#include "screens/MainGame.h"
#include "screens/MainMenu.h"
#include "screens/MoreGames.h"
#include "screens/ResultScreens.h"
#include "screens/Tabele.h"
#include "screens/WinCup.h"
#include "shell/LoadingScreen.h"
#include "shell/PlaceholderScreen.h"
#include "tournament/Mecz.h"

struct TScreens {
    TMainMenu mainMenu;
    TMainGame mainGame;
    TTabele tabele;
    TEditor editor;
    TFazaPucharowa fazaPucharowa;
    TLoseGame loseGame;
    TPucharowaLose pucharowaLose;
    TWinCup winCup;
    TWinCupShowcase cupWonShowcase{winCup};
    TMoreGames moreGames;
    TMatchEndInfo matchEndInfo;
    TLoadingScreen loading;
};

TScreens& screens();
// Loads the files of the cup's result screens.
void setupResultScreens(TScreens& s);
// Fresh screens, for tests.
void resetScreens();
