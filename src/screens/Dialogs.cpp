/*
 * Sets up each dialog and connects it to the laterScreens pointers, so the match screen and the
 * menus reach the dialogs only through those pointers. The in-game menu and the win screen are
 * given the match screen before they are installed. The shoot-out kicks and showcase are
 * function-local statics, built on the first call and reused afterwards. enterText gets a callback
 * that reads the profile names each time it runs, so a profile added later is also checked.
 */
#include "screens/Dialogs.h"

#include <string>
#include <vector>

#include "player/Managers.h"
#include "screens/EnterText.h"
#include "screens/InGameMenu.h"
#include "screens/LaterScreens.h"
#include "screens/OptionsScreen.h"
#include "screens/PopUp.h"
#include "screens/ProfileManagerScreen.h"
#include "screens/QuestContinue.h"
#include "screens/ShootOut.h"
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

    optionsScreen().setup();
    laterScreens().options = &optionsScreen();
    laterScreens().questContinue = &questContinue();
    profileManagerScreen().setup();
    remisShootOut().setup();
    setRemisScreen(&remisShootOut());
    static TShootOutKicks shootOutKicks;
    laterScreens().penaltyKicks = &shootOutKicks;
    static TShootOutShowcase shootOutShowcase;
    laterScreens().showcase.shootOut = &shootOutShowcase;
    laterScreens().profileManager = &profileManagerScreen();
    // A new name may not be one another profile of the list already has.
    enterText().takenNames = [] {
        std::vector<std::string> names;
        for (const TProfileData& entry : profileManager().profiles) names.push_back(entry.name);
        return names;
    };
}
