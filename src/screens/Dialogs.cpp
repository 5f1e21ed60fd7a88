#include "screens/Dialogs.h"

#include "screens/EnterText.h"
#include "screens/InGameMenu.h"
#include "screens/LaterScreens.h"
#include "screens/PopUp.h"
#include "screens/QuestContinue.h"
#include "screens/WinScreen.h"

void installDialogs(TMainGame& game) {
    popUp().setup();
    enterText().setup();
    questContinue().setup();
    inGameMenu().setup();
    winScreen().setup();
    inGameMenu().game = &game;
    winScreen().game = &game;
    laterScreens().inGameMenu = &inGameMenu();
    laterScreens().winScreen = &winScreen();
}
