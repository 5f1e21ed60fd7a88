// A developer's look at the tutorial: runs the match screen headless on the
// cup's first table (the padlock's and key's tips on the first table that
// has a padlock) and writes a screenshot of every match-screen tip of the
// game's tip file once it has faded in, the tables screen's tip, both help
// pages, and a clean match in play (match.png, the source of the help pages'
// pictures and of the README's screenshot):
//
//   build/tests/screens/tutorial_shots /tmp/tips
//
// tip-<ID>.png, help-page-1.png, help-page-2.png and match.png.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/Particles.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "player/ProfileManager.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/Tabele.h"
#include "screens/TutorialObj.h"
#include "screens/TutorialScreen.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/LevelManager.h"
#include "tournament/Team.h"
#include "tournament/WorldCup.h"

namespace {

std::string outDir;

// The match screen that starts one tip once play runs and writes its
// picture when the tip has faded in (or, with no tip, a picture of play).
class TShotGame : public TMainGame {
public:
    std::string tipId;
    std::string shotName;
    int frame = 0;
    int startAt = 0, shotAt = 0;
    std::vector<std::pair<int, std::function<void(TShotGame&)>>> steps;

    int update() override {
        ++frame;
        for (auto& [at, step] : steps)
            if (at == frame) step(*this);
        if (state == "GAME" && !startAt && captionList.empty()) {
            startAt = frame + 10;
            if (!tipId.empty()) tutorial().startTutorial(tipId);
        }
        if (startAt && !shotAt) {
            // Fully faded in, the arrows at the far end of their bob.
            const TTutorialTipPtr& tip = tutorial().actTip;
            bool ready = tipId.empty() ? frame > 260
                                       : (tip && tip->a == 1 && (tip->arrows.empty() != hasArrows())) ||
                                             frame > startAt + 300;
            if (ready) shotAt = frame + (tipId.empty() ? 0 : 20);
        }
        return TMainGame::update();
    }
    int draw() override {
        TMainGame::draw();
        if (shotAt && frame == shotAt) {
            svc::saveScreenshot(outDir + "/" + shotName + ".png");
            toExit = 1;
        }
        return 0;
    }

private:
    bool hasArrows() const {
        const TTutorialTipPtr& tip = tutorial().actTip;
        for (const TTipWords& words : tip->script)
            if (!words.empty() && words[0] == "ARROW") return true;
        return false;
    }
};

TLevelPtr deal(const std::string& path) {
    TLevelPtr level = loadLevel(path);
    level->prepareAtStart(50);
    return level;
}

void shootTip(const std::string& id, const std::string& levelPath, TMeczPtr mecz) {
    TShotGame game;
    game.setup();
    game.tipId = id;
    game.shotName = "tip-" + id;
    game.setLevel(deal(levelPath), mecz);
    if (id == "WILD-CARD") game.steps.push_back({100, [](TShotGame& g) { g.giveNewRandomSpecCard(); }});
    game.mainLoop(0);
    tutorial().actTip = nullptr;
    profileManager().activeProfile().specCards.clear();
}

// A clean picture of play: a few pairs made, a card drawn, helps in hand,
// a wild card collected and the pass gauge half way.
void shootMatch(TMeczPtr mecz) {
    TProfile& profile = profileManager().activeProfile();
    profile.tutorialOn = 0;
    profile.CReshuffle = 2;
    profile.CUndo = 3;
    profile.CRetry = 1;
    profile.CRestore = 2;
    TShotGame game;
    game.setup();
    game.shotName = "match";
    game.setLevel(deal("data/levels/level01.lvl"), mecz);
    game.steps.push_back({150, [](TShotGame& g) {
                              g.rules.pass = g.rules.dPass = 0.7f;
                              g.rules.seqCombo = 2;
                              g.giveNewRandomSpecCard();
                              g.giveDeckCard();
                              if (g.mecz) g.mecz->punkty = 850;
                          }});
    // A pair picked half way, for the pages to point at.
    game.steps.push_back({230, [](TShotGame& g) {
                              TCardPairPtr pair = g.getRandomPair();
                              if (!pair) return;
                              g.rules.picked = pair->card1;
                              std::ofstream places(outDir + "/match-places.txt");
                              places << "pair " << int(pair->card1->dim.x) << " " << int(pair->card1->dim.y)
                                     << " " << int(pair->card2->dim.x) << " " << int(pair->card2->dim.y)
                                     << "\n";
                              for (const TCardPtr& wild : profileManager().activeProfile().specCards)
                                  places << "wild " << int(wild->dim.x) << " " << int(wild->dim.y) << "\n";
                          }});
    game.mainLoop(0);
    profile.tutorialOn = 1;
}

void helpPages() {
    TTutorialScreen& help = tutorialScreen();
    help.setup();
    playShotScript(outDir,
                   {{30, "shot help-page-1"}, {35, "key 27"}, {90, "shot help-page-2"}, {95, "key 27"}});
    help.mainLoop();
}

void tablesTip() {
    TProfile& p = profileManager().activeProfile();
    p.QUEST_startNew();
    p.worldCup->nextMecz(p);
    TTabele screen;
    screen.setup();
    playShotScript(outDir, {{80, "move 900 740"}, {82, "shot tip-TABLES"}, {84, "key 27"}});
    screen.mainLoop();
    tutorial().actTip = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> opened = openShotProgram(argc, argv, 5);
    if (!opened) return 1;
    outDir = *opened;
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadCaptionImages();
    loadParticleImages();
    loadTeams();
    levelManager().setup();
    tutorial().setup();

    auto profile = std::make_unique<TProfile>();
    profile->team = findTeamById(9);
    profile->meczID = 1;
    profile->levelId = 1;
    profileManager().activateProfile(std::move(profile));
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = findTeamById(9);
    mecz->sideB = findTeamById(20);
    profileManager().activeProfile().mecz = mecz;

    for (const TTutorialTipPtr& tip : tutorial().tutorialTips) {
        if (tip->screen != "MAIN-GAME") continue;
        bool lock = tip->id == "PADLOCK" || tip->id == "KEY";
        shootTip(tip->id, lock ? "data/levels/level08.lvl" : "data/levels/level01.lvl", mecz);
    }
    shootMatch(mecz);
    helpPages();
    tablesTip();
    svc::shutdownPlatform();
    return 0;
}
