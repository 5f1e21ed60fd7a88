#include "shell/LoadingScreen.h"

#include "cardgame/Card.h"
#include "cardgame/CardData.h"
#include "datafiles/FatalError.h"
#include "datafiles/ImageChecked.h"
#include "effects/Effects.h"
#include "gui/Theme.h"
#include "player/Managers.h"
#include "screens/Credits.h"
#include "screens/CupScreens.h"
#include "screens/Dialogs.h"
#include "screens/EventPanel.h"
#include "screens/FindGames.h"
#include "screens/LaterScreens.h"
#include "screens/PenaltyKick.h"
#include "screens/Tutorial.h"
#include "screens/WyborKraju.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Platform.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "tournament/LevelManager.h"
#include "tournament/Team.h"

TLoadingScreen::TLoadingScreen() {
    id = "Loading Screen";
}

int TLoadingScreen::load() {
    back = loadImageChecked("gfx/gui/loading/back.jpg", 0);
    dot[0] = loadImageChecked("gfx/gui/loading/false.png", svc::IMAGE_DEFAULT_FLAGS);
    dot[1] = loadImageChecked("gfx/gui/loading/true.png", svc::IMAGE_DEFAULT_FLAGS);
    svc::midHandleImage(dot[0]);
    svc::midHandleImage(dot[1]);
    p = 0;
    maxProgress = 5;
    return 0;
}

int TLoadingScreen::drawNormal() {
    svc::resetDrawState();
    draw();
    svc::presentFrame();
    svc::pollSystem();
    return 0;
}

int TLoadingScreen::draw() {
    _drawBack();
    _drawProgress();
    return 0;
}

int TLoadingScreen::_drawBack() {
    svc::setBlend(svc::BLEND_ALPHA);
    svc::drawImage(back, 0, 0);
    return 0;
}

void TLoadingScreen::dotPosition(int i, int dotWidth, int maxProgress, int& x, int& y) {
    int s = dotWidth + 50;
    x = int(svc::virtualWidth()) / 2 + s / 2 + (i - 1) * s - maxProgress * s / 2;
    y = int(svc::virtualHeight() * 0.9f);
}

int TLoadingScreen::_drawProgress() {
    int w = svc::imageWidth(dot[0]);
    for (int i = 1; i <= maxProgress; i++) {
        int x = 0, y = 0;
        dotPosition(i, w, maxProgress, x, y);
        svc::drawImage(p < i ? dot[0] : dot[1], float(x), float(y));
    }
    return 0;
}

int TLoadingScreen::progress() {
    if (p < maxProgress) p++;
    drawNormal();
    return 0;
}

// Each part runs the set-ups of what the game has so far; the rest of the
// game's screens and content join these parts as they are built.
int TLoadingScreen::PART1() {
    drawNormal();
    // The theme of every window and menu bar; GUI files may add their own.
    createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    globalSnd().setup();
    globalSnd()._setupExctComments(1);
    globalSnd()._setupExctComments(2);
    progress();
    return 0;
}

int TLoadingScreen::PART2() {
    // The dialogs and the match screen's menu and win screen.
    installDialogs(screens().mainGame);
    // The tutorial tips and the help pages of the in-game menu.
    installTutorial();
    screens().mainMenu.setup();
    installCupScreens(screens().mainGame);
    installFindGames(screens().mainGame);
    installPenaltyKick(screens().mainGame);
    // The country choice runs over the main menu, which only the shell knows.
    wyborKraju().behind = &screens().mainMenu;
    laterScreens().countryChoice = &wyborKraju();
    setupResultScreens(screens());
    laterScreens().showcase.cupWon = &screens().cupWonShowcase;
    globalSnd()._setupExctMusic(1);
    globalSnd()._setupExctMusic(9);
    globalSnd()._setupExctComments(3);
    progress();
    return 0;
}

int TLoadingScreen::PART3() {
    levelManager().setup();
    profileManager().setup();
    credits().setup();
    laterScreens().credits = &credits();
    globalSnd()._setupExctMusic(2);
    globalSnd()._setupExctMusic(5);
    globalSnd()._setupExctMusic(8);
    globalSnd()._setupExctComments(4);
    progress();
    return 0;
}

int TLoadingScreen::PART4() {
    options().setup();
    loadCardCatalogue();
    // Without card faces every table would be empty and count as won at once.
    if (cardList.empty()) fatalError("Nie mozna odczytac kart z pliku : data/cards.dat");
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadTeams();
    // The match screen's own image, loaded here until that screen has a set-up.
    loadHighlightFrame();
    // The match screen's looks: its buttons, panels, fonts and texts.
    screens().mainGame.setup();
    screens().tabele.setup();
    // The level editor; its test runs play the level as --level does.
    screens().editor.setup();
    screens().editor.playTest = [](const std::string& path) { playEditorTest(path); };
    loadCaptionImages();
    // The wild shot's event panel and the opponent's shot, over the match screen.
    installEventPanels(screens().mainGame);
    loadParticleImages();
    globalSnd()._setupExctComments(5);
    globalSnd()._setupExctMusic(3);
    globalSnd()._setupExctMusic(6);
    progress();
    return 0;
}

int TLoadingScreen::PART5() {
    profileManager().loadProfiles();
    globalSnd()._setupExctComments(6);
    globalSnd()._setupExctMusic(4);
    globalSnd()._setupExctMusic(7);
    TKonfetti::setup();
    screens().moreGames.setup();
    svc::flushMouse();
    svc::flushKeys();
    progress();
    return 0;
}
