// A developer's look at the penalty kick: runs it headless over a dealt
// match, through its real loop, and writes screenshots of its moments into
// a folder (by default the current one):
//
//   build/tests/screens/penalty_kick_shots /tmp/kick
//
// aiming.png, power.png, flight.png, flight-late.png, first-end.png; then a
// second kick: second-flight.png, second-end.png (the pop-up of a miss). It
// prints the results of both kicks (1 a goal).
#include <cstdio>
#include <cstdlib>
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
    std::optional<std::string> opened = openShotProgram(argc, argv, 7);
    if (!opened) return 1;
    outDir = *opened;
    loadMatchPictures();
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

    // The frames of the presses and releases of both kicks can be given after
    // the folder, to try other kicks.
    int at[4] = {52, 123, 73, 76};
    for (int i = 0; i < 4 && i + 2 < argc; i++) at[i] = std::atoi(argv[i + 2]);
    // Enter closes the pop-up of a miss; a second one in case the ball took
    // longer to leave.
    // Held for a while: a hard kick where the arrow points then.
    playShotScript(outDir, {{40, "shot aiming"},
                            {at[0], "press 1"},
                            {at[0] + 48, "shot power"},
                            {at[1], "release 1"},
                            {at[1] + 8, "shot flight"},
                            {at[1] + 16, "shot flight-late"},
                            {at[1] + 90, "shot first-end"},
                            {at[1] + 160, "key 13"},
                            {at[1] + 260, "key 13"}});
    int first = kick.mainLoop(nullptr);
    // Then a second kick, released at once by default: a soft one.
    playShotScript(outDir, {{at[2], "press 1"},
                            {at[3], "release 1"},
                            {at[3] + 16, "shot second-flight"},
                            {at[3] + 130, "shot second-end"},
                            {at[3] + 150, "key 13"},
                            {at[3] + 250, "key 13"}});
    int second = kick.mainLoop(nullptr);
    std::printf("kicks: %d %d\n", first, second);
    svc::shutdownPlatform();
    return 0;
}
