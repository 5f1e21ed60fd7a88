// A developer's look at the tables screen: fills a cup from the game's own
// teams and match list, runs the screen headless through its real loop and
// writes screenshots into a folder (by default the current one):
//
//   build/tests/screens/tabele_shots /tmp/tables
//
// tables-start.png (before the first match), tables-group.png (after it),
// tables-other-group.png (another tab clicked), tables-last16.png and
// tables-final.png (the bracket), tables-over.png (the final lost: MENU
// instead of PLAY) and tables-out-in-group.png (another cup lost in the group).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/Profile.h"
#include "player/ProfileManager.h"
#include "screens/Tabele.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/InputScript.h"
#include "services/Log.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"
#include "tournament/CupProgress.h"
#include "tournament/LevelManager.h"
#include "tournament/Team.h"
#include "tournament/WorldCup.h"

namespace {

std::string outDir;

// Script lines at frames counted from the next frame; "shot NAME" writes NAME.png.
void playScript(const std::vector<std::pair<int, std::string>>& lines) {
    playShotScript(outDir, lines);
}

TProfile& profile() {
    return profileManager().activeProfile();
}

// The rest of the player's match to this score (player first).
std::string finishMatch(int mine, int theirs) {
    TMecz& match = *profile().mecz;
    bool playerIsA = isPlayerTeam(match.sideA);
    (playerIsA ? match.wynik1 : match.wynik2) += mine;
    (playerIsA ? match.wynik2 : match.wynik1) += theirs;
    std::string next;
    do next = profile().worldCup->nextMecz(profile());
    while (next == "MAIN-GAME");
    return next;
}

void shoot(TTabele& screen, const std::string& name, const std::string& before = "") {
    std::vector<std::pair<int, std::string>> lines;
    if (!before.empty()) lines.emplace_back(3, before);
    lines.emplace_back(8, "move 900 740");
    lines.emplace_back(10, "shot " + name);
    lines.emplace_back(12, "key 27");
    playScript(lines);
    screen.mainLoop();
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> opened = openShotProgram(argc, argv, 11);
    if (!opened) return 1;
    outDir = *opened;
    loadTeams();
    levelManager().setup();

    TTabele screen;
    screen.setup();
    TProfile& p = profile();
    setCupProfile(&p);
    p.team = findTeamById(31);  // United States: a long name for the bracket
    p.QUEST_startNew();
    p.worldCup->nextMecz(p);
    shoot(screen, "tables-start");

    finishMatch(2, 1);
    shoot(screen, "tables-group");
    TDim tab = screen.tabHitRect((p.worldCup->getProfileGroupI() + 3) % TTabele::GROUPS);
    shoot(screen, "tables-other-group",
          "click " + std::to_string(int(tab.x + tab.w / 2)) + " " + std::to_string(int(tab.y + tab.h / 2)));

    finishMatch(3, 0);
    finishMatch(1, 0);
    shoot(screen, "tables-last16");
    for (int r = 0; r < 3; ++r) finishMatch(2, 1);
    shoot(screen, "tables-final");
    finishMatch(0, 1);
    shoot(screen, "tables-over");

    // Another cup, lost in the group: its final tables.
    loadTeams();
    p.team = findTeamById(31);
    p.QUEST_startNew();
    p.worldCup->nextMecz(p);
    for (int m = 0; m < 3; ++m) finishMatch(0, 2);
    shoot(screen, "tables-out-in-group");
    svc::shutdownPlatform();
    return 0;
}
