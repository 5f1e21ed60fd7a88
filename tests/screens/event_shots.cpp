// A developer's look at the event panel and the opponent's shot: runs both
// headless through their real loops over a dealt match (and the shot over
// the penalty shoot-out) and writes screenshots of their moments into a
// folder (by default the current one):
//
//   build/tests/screens/event_shots /tmp/events
//
// event-*.png for the wild shot's panel (dropping, bouncing, cycling, the
// pick growing, then shown with its texts for a few events, flying out),
// shot-*.png for the opponent's shot.
#include <algorithm>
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
#include "screens/Dialogs.h"
#include "screens/EnemyGoal.h"
#include "screens/EventPanel.h"
#include "screens/MainGame.h"
#include "screens/ShootOut.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Platform.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/Team.h"

namespace {

std::string outDir;

void playScript(const std::vector<std::pair<int, std::string>>& lines) {
    playShotScript(outDir, lines);
}

TTeamPtr team(const std::string& name, const std::string& shortName, int goalScore) {
    auto t = std::make_shared<TTeam>();
    t->name = name;
    t->nameShort = shortName;
    t->goalScore = goalScore;
    return t;
}

// A content level dealt as a match deals it, the cards settled in place.
void dealMatch(TMainGame& game) {
    TLevelPtr level = loadLevel("data/levels/level05.lvl");
    level->countSpots();
    level->prepareAtStart(50);
    level->checkCards(1);
    auto mecz = std::make_shared<TMecz>();
    TProfile& profile = profileManager().activeProfile();
    setCupProfile(&profile);
    profile.team = team("Brodlin", "BRO", 900);
    mecz->sideA = profile.team;
    mecz->sideB = team("Kordavia", "KOR", 1200);
    mecz->wynik1 = 1;
    mecz->wynik2 = 1;
    mecz->punkty = 450;
    profile.mecz = mecz;
    profile.meczID = 2;
    profile.levelId = 2;
    game.setLevel(level, mecz);
    setMatchLink(&game);
    setWildCardLink(&profile);
    game.maskA = 1;
    game.state = "GAME";
}

// Only the card with this id in the panel's catalogue, for one run.
void onlyCard(TEventCardPanel& panel, const TEventCardList& catalogue, int id) {
    panel.listaEventow.clear();
    std::copy_if(catalogue.begin(), catalogue.end(), std::back_inserter(panel.listaEventow),
                 [id](const TEventCardPtr& card) { return card->id == id; });
}

void eventPanelShots() {
    TEventPanel& panel = eventPanel();
    const TEventCardList catalogue = panel.listaEventow;
    playScript({{6, "shot event-dropping"},
                {30, "shot event-bouncing"},
                {120, "shot event-cycling"},
                {150, "click 512 620"},
                {160, "shot event-picked"},
                {200, "shot event-shown"},
                {210, "click 512 620"},
                {218, "shot event-leaving"}});
    panel.mainLoop();
    for (int id : {9, 13, 15}) {
        onlyCard(panel, catalogue, id);
        playScript(
            {{140, "click 512 620"}, {195, "shot event-" + std::to_string(id)}, {200, "click 512 620"}});
        panel.mainLoop();
    }
    panel.listaEventow = catalogue;
}

void enemyGoalShots() {
    TEnemyGoal& shot = enemyGoal();
    const TEventCardList catalogue = shot.listaEventow;
    playScript({{130, "shot shot-cycling"},
                {140, "click 512 620"},
                {195, "shot shot-shown"},
                {200, "click 512 620"}});
    shot.mainLoop(nullptr);
    onlyCard(shot, catalogue, TEnemyGoal::GOAL_CARD);
    playScript({{140, "click 512 620"}, {195, "shot shot-goal"}, {200, "click 512 620"}});
    shot.mainLoop(nullptr);
    shot.listaEventow = catalogue;
    playScript({{140, "click 512 620"}, {195, "shot shot-shootout"}, {200, "click 512 620"}});
    shot.mainLoop(&remisShootOut());
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> opened = openShotProgram(argc, argv, 7);
    if (!opened) return 1;
    outDir = *opened;
    loadMatchPictures();

    TMainGame game;
    game.setup();
    dealMatch(game);
    installDialogs(game);
    installEventPanels(game);

    eventPanelShots();
    enemyGoalShots();
    svc::shutdownPlatform();
    return 0;
}
