// A developer's look at the penalty kick: runs it headless over a dealt
// match, through its real loop, and writes screenshots of its moments into
// a folder (by default the current one):
//
//   build/tests/screens/penalty_kick_shots /tmp/kick
//
// aiming.png, power.png, flight.png, goal.png; then a second kick that
// misses: miss-flight.png, miss.png (the pop-up).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "gui/Theme.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "screens/PenaltyKick.h"
#include "screens/PopUp.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/Team.h"

namespace {

std::string outDir;

void dealMatch(TMainGame& game) {
    TProfile& profile = profileManager().activeProfile();
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = profile.team;
    mecz->sideB = findTeamById(2);
    profile.mecz = mecz;
    TLevelPtr level = loadLevel("data/levels/level03.lvl");
    level->countSpots();
    level->prepareAtStart(50);
    level->checkCards(1);
    game.setLevel(level, profile.mecz);
    setMatchLink(&game);
    setWildCardLink(&profile);
    game.maskA = 1;
}

}  // namespace

int main(int argc, char** argv) {
    outDir = std::filesystem::absolute(argc > 1 ? argv[1] : ".").string();
    std::filesystem::create_directories(outDir);
    svc::TPlatformConfig config;
    config.headless = true;
    if (!svc::initPlatform(config) || !svc::openGraphics(1024, 768, 0, 60)) return 1;
    svc::changeDir(BRODLIN_CONTENT_DIR);
    svc::setClockMode(svc::ClockMode::FixedStep);
    svc::seedRnd(7);
    createTheme("temat1", "gfx/gui/window/temat1.txt", nullptr);
    loadCardCatalogue();
    loadSpecCardCatalogue();
    loadBackgrounds();
    loadCaptionImages();
    loadTeams();
    popUp().setup();
    TProfile& profile = profileManager().activeProfile();
    setCupProfile(&profile);
    profile.team = findTeamById(1);

    TMainGame game;
    game.setup();
    dealMatch(game);
    installPenaltyKick(game);
    TPenaltyKick& kick = penaltyKick();

    // Held for 70 frames: a hard kick where the arrow points then.
    playShotScript(outDir, {{40, "shot aiming"},
                            {52, "press 1"},
                            {100, "shot power"},
                            {123, "release 1"},
                            {131, "shot flight"},
                            {190, "shot goal"},
                            {260, "key 13"}});
    int first = kick.mainLoop(nullptr);
    // Released at once, a little later: a soft kick.
    playShotScript(
        outDir,
        {{73, "press 1"}, {76, "release 1"}, {92, "shot miss-flight"}, {200, "shot miss"}, {215, "key 13"}});
    int second = kick.mainLoop(nullptr);
    svc::warningLog("kicks: " + std::to_string(first) + " " + std::to_string(second));
    svc::shutdownPlatform();
    return 0;
}
