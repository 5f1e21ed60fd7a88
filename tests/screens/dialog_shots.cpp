// A developer's look at the dialogs: runs each one headless through its real
// loop, over a dealt match or over a plain backdrop, and writes screenshots
// of its moments into a folder (by default the current one):
//
//   build/tests/screens/dialog_shots /tmp/dialogs
//
// popup-*.png, enter-text-*.png, quest-continue.png, menu-*.png, win-*.png and
// shootout-*.png.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "datafiles/ImageChecked.h"
#include "effects/Captions.h"
#include "gui/Gui.h"
#include "gui/Theme.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/Dialogs.h"
#include "screens/EnterText.h"
#include "screens/InGameMenu.h"
#include "screens/MainGame.h"
#include "screens/PopUp.h"
#include "screens/QuestContinue.h"
#include "screens/ShootOut.h"
#include "screens/WinScreen.h"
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

// The main menu's place: the loading screen's picture.
class TBackdrop : public TEkran {
public:
    // Loaded when the backdrop is constructed, which main does only after openShotProgram has
    // succeeded and the match pictures are loaded.
    svc::TImagePtr back = loadImageChecked("gfx/gui/loading/back.jpg", svc::IMAGE_DEFAULT_FLAGS);
    // Stands behind the dialogs that are not shown over the match: the state is reset, then the
    // picture is drawn at the top-left corner; nothing else is drawn.
    int draw() override {
        svc::resetDrawState();
        svc::drawImage(back, 0, 0);
        return 0;
    }
};

// Script lines at frames counted from the next frame; "shot NAME" writes NAME.png.
void playScript(const std::vector<std::pair<int, std::string>>& lines) {
    playShotScript(outDir, lines);
}

// Only the name, the short name and the goal score are set, and the rest keep their defaults, so
// the shots show the same made-up teams on every run.
TTeamPtr team(const std::string& name, const std::string& shortName, int goalScore) {
    auto t = std::make_shared<TTeam>();
    t->name = name;
    t->nameShort = shortName;
    t->goalScore = goalScore;
    return t;
}

// A content level dealt as a match deals it, the cards settled in place.
void dealMatch(TMainGame& game) {
    // The level goes through the steps in this order (spots counted, prepared with 50, cards
    // checked with 1) before it is handed to the match screen.
    TLevelPtr level = loadLevel("data/levels/level03.lvl");
    level->countSpots();
    level->prepareAtStart(50);
    level->checkCards(1);
    // The level's own score is set apart from the match's 2:1 below.
    level->wynik1 = 1;
    auto mecz = std::make_shared<TMecz>();
    TProfile& profile = profileManager().activeProfile();
    // The cup profile is set before the team and the match are put into the profile.
    setCupProfile(&profile);
    profile.team = team("Brodlin", "BRO", 900);
    mecz->sideA = profile.team;
    mecz->sideB = team("Kordavia", "KOR", 1200);
    mecz->wynik1 = 2;
    mecz->wynik2 = 1;
    mecz->punkty = 450;
    mecz->allScore = 3250;
    profile.mecz = mecz;
    profile.meczID = 1;
    profile.levelId = 2;
    // The screen gets the level only once the profile's match, team and ids are filled in; the two
    // links then point the table at this game and this profile.
    game.setLevel(level, mecz);
    setMatchLink(&game);
    setWildCardLink(&profile);
    game.maskA = 1;
    // Fixed rule values, so the screens that read them give the same shots on each run.
    game.rules.bestPass = 5;
    game.rules.bestMultiplier = 1.4f;
}

void popUps(TMainGame& game) {
    // The script is queued before the blocking call and counts from the next frame, so the shot at
    // 3 and Enter at 5 happen inside showPopUp's loop.
    playScript({{3, "shot popup-message"}, {5, "key 13"}});
    showPopUp("No retries left. Find retry cards on the table to earn more.", &game);
    // Escape answers the question.
    playScript({{3, "shot popup-question"}, {5, "key 27"}});
    askPopUp("Restart this table? You have 3 retries left.", &game);
}

void enterTexts(TEkran& backdrop) {
    TEnterText& dialog = enterText();
    // Only "Anna" counts as taken, so typing it in the second run brings up the taken-name message
    // for the shot at 45.
    dialog.takenNames = [] { return std::vector<std::string>{"Anna"}; };
    // The first run types a name with letters outside ASCII, and Enter at 50 confirms it.
    playScript({{10, "shot enter-text-fading"},
                {25, "type ZoëŁódź"},
                {45, "shot enter-text-typed"},
                {50, "key 13"}});
    dialog.mainloop(&backdrop, "Type your name:", "", 0);
    // Enter at 40 meets the taken name, Enter at 50 closes the message, and Escape comes at 60.
    playScript(
        {{25, "type Anna"}, {40, "key 13"}, {45, "shot enter-text-taken"}, {50, "key 13"}, {60, "key 27"}});
    dialog.mainloop(&backdrop, "Type your name:", "", 1);
}

void questQuestion(TEkran& backdrop) {
    playScript({{3, "shot quest-continue"}, {5, "key 27"}});
    questContinue().mainLoop(&backdrop);
}

void menu() {
    TInGameMenu& m = inGameMenu();
    // The retry count is set before prepare.
    profileManager().activeProfile().CRetry = 2;
    m.prepare();
    // The click's script line is taken from the item after prepare.
    std::string restart = clickOn(*m.Gui->getItem("restart"));
    playScript({{10, "shot menu-falling"},
                {40, "shot menu-bouncing"},
                {105, "shot menu-shown"},
                {110, restart},
                {114, "shot menu-restart-question"},
                {118, "key 27"},
                {125, "move 512 340"},
                {130, "shot menu-over"},
                {135, "key 27"}});
    m.mainLoop();
}

void win() {
    TWinScreen& w = winScreen();
    w.prepare();
    playScript({{10, "shot win-spinning"},
                {80, "shot win-first-rows"},
                {260, "shot win-all-rows"},
                {265, clickOn(*w.Gui->getItem("OK"))},
                {290, "shot win-leaving"}});
    w.mainLoop();
}

void shootOut() {
    playScript({{30, "shot shootout-start"}, {200, "shot shootout-kicks"}});
    remisShootOut().mainLoop();
}

}  // namespace

int main(int argc, char** argv) {
    // On failure the program ends with 1 and takes no shots; otherwise the returned folder becomes
    // outDir.
    std::optional<std::string> opened = openShotProgram(argc, argv, 7);
    if (!opened) return 1;
    outDir = *opened;
    loadMatchPictures();

    TMainGame game;
    game.setup();
    // The match is dealt before installDialogs, so the dialogs go over a screen that already has
    // its level.
    dealMatch(game);
    installDialogs(game);
    TBackdrop backdrop;

    // Each step queues its script and blocks in a dialog's loop until that loop returns, so the
    // steps run one after another in this order.
    popUps(game);
    enterTexts(backdrop);
    questQuestion(backdrop);
    menu();
    win();
    shootOut();
    svc::shutdownPlatform();
    return 0;
}
