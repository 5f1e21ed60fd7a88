/*
 * Loads the tips and the help pages, then makes those pages the menu's HELP.
 */
#include "screens/Tutorial.h"

#include "screens/LaterScreens.h"
#include "screens/TutorialObj.h"
#include "screens/TutorialScreen.h"

void installTutorial() {
    tutorial().setup();
    tutorialScreen().setup();
    laterScreens().help = &tutorialScreen();
}
