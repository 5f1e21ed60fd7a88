// A developer's look at the cup's screens: runs each one headless through its
// real loop and writes screenshots of its moments into a folder (by default
// the current one):
//
//   build/tests/screens/cup_shots /tmp/cup
//
// match-end-*.png (group and quarter-final), knockout.png, out-*.png, cup-won*.png, country-*.png and
// decision-*.png.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/Konfetti.h"
#include "gui/Gui.h"
#include "gui/Theme.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/CupScreens.h"
#include "screens/Decision.h"
#include "screens/MainGame.h"
#include "screens/ResultScreens.h"
#include "screens/WinCup.h"
#include "screens/WyborKraju.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"
#include "tournament/CupProgress.h"
#include "tournament/Team.h"

namespace {

std::string outDir;

// Script lines at frames counted from the next frame; "shot NAME" writes NAME.png.
void playScript(const std::vector<std::pair<int, std::string>>& lines) {
    playShotScript(outDir, lines);
}

// The player's match: the first two teams of the file, at the given score.
void setMatch(int wynik1, int wynik2) {
    TProfile& profile = profileManager().activeProfile();
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = profile.team;
    mecz->sideB = findTeamById(2);
    mecz->wynik1 = wynik1;
    mecz->wynik2 = wynik2;
    profile.mecz = mecz;
}

template <typename Screen>
void result(const std::string& name, int shotFrame = 150) {
    Screen screen;
    screen.setup();
    playScript({{60, "shot " + name + "-spinning"}, {shotFrame, "shot " + name}, {shotFrame + 5, "key 13"}});
    screen.mainLoop();
}

void countryChoice() {
    TWyborKraju& w = wyborKraju();
    w.prepare();
    std::string next = clickOn(*w.Gui->getItem("next"));
    playScript({{10, "shot country-fading-in"},
                {30, "move 490 300"},
                {35, "shot country-over"},
                {40, "click 490 300"},
                {45, "move 700 420"},
                {50, "shot country-picked"},
                {55, next},
                {62, "shot country-turning"},
                {90, "shot country-page-two"},
                {95, next},
                {130, "click 600 340"},
                {140, "shot country-back"},
                {145, clickOn(*w.Gui->getItem("exit"))}});
    w.mainLoop();
}

void decisionOver(TMainGame& game) {
    TDecision& d = decision();
    TProfile& profile = profileManager().activeProfile();
    profile.CReshuffle = 2;
    profile.CRetry = 0;
    playScript({{30, "move 512 440"}, {35, "shot decision"}, {40, "key 27"}, {45, "click 512 392"}});
    d.mainLoop();
    // No pair anywhere: the table's ranks all differ and nothing else is left.
    TLevelPtr level = game.level;
    TCardList kept = level->cards;
    TCardDataList deck = level->deck;
    level->deck.clear();
    level->cards.resize(1);
    profile.specCards.clear();
    profile.CRetry = 1;
    playScript({{35, "shot decision-no-pairs"}, {40, "click 512 392"}});
    d.mainLoop();
    level->cards = kept;
    level->deck = deck;
}

void dealMatch(TMainGame& game) {
    TLevelPtr level = loadLevel("data/levels/level03.lvl");
    level->countSpots();
    level->prepareAtStart(50);
    level->checkCards(1);
    TProfile& profile = profileManager().activeProfile();
    game.setLevel(level, profile.mecz);
    setMatchLink(&game);
    setWildCardLink(&profile);
    game.maskA = 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> opened = openShotProgram(argc, argv, 7);
    if (!opened) return 1;
    outDir = *opened;
    loadMatchPictures();
    loadTeams();
    TKonfetti::setup();

    TProfile& profile = profileManager().activeProfile();
    setCupProfile(&profile);
    profile.team = findTeamById(1);
    setMatch(2, 1);
    result<TMatchEndInfo>("match-end-won");
    setMatch(1, 1);
    result<TMatchEndInfo>("match-end-draw");
    setMatch(0, 3);
    result<TMatchEndInfo>("match-end-lost");
    result<TFazaPucharowa>("knockout");
    result<TLoseGame>("out-group");
    // A quarter-final: its own words after a draw and a defeat.
    profile.meczID = 5;
    setMatch(1, 1);
    result<TMatchEndInfo>("match-end-quarter-final-draw");
    setMatch(0, 1);
    result<TMatchEndInfo>("match-end-quarter-final-lost");
    result<TPucharowaLose>("out-knockout");
    result<TWinCup>("cup-won", 420);

    TMainGame game;
    game.setup();
    dealMatch(game);
    installCupScreens(game);
    countryChoice();
    decisionOver(game);
    svc::shutdownPlatform();
    return 0;
}
