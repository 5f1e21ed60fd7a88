// A developer's look at the card-turning mini-games: runs each one headless
// over a dealt match through its real loop, with the cards laid out as below,
// and writes screenshots of its moments into a folder (by default the
// current one):
//
//   build/tests/screens/find_shots /tmp/find
//
// find-ball-*.png and find-three-*.png: the start, a card turning, the
// firework, the choosing, and the won and lost pop-ups.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ShotScriptSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/Particles.h"
#include "gui/Theme.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/Find3Cards.h"
#include "screens/FindBall.h"
#include "screens/FindGames.h"
#include "screens/MainGame.h"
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

// A game whose cards hold the contents given here, row by row.
template <typename Game>
class TLaidOut : public Game {
public:
    explicit TLaidOut(std::vector<int> contents) : layout(std::move(contents)) {}
    std::vector<int> layout;

protected:
    int _prepareRandomPoints() override {
        std::vector<TFindCard*> cards = this->_cardsInOrder();
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->t = i < layout.size() ? layout[i] : 0;
        return 0;
    }
};

// "click X Y" on card `index` (row by row).
std::string clickCard(const TFindBall& game, int index) {
    const int W = game.cardW(), H = game.cardH();
    return "click " + std::to_string(game.posX + (index % 5) * (W + TFindBall::GAP) + W / 2) + " " +
           std::to_string(game.posY + (index / 5) * (H + TFindBall::GAP) + H / 2);
}

// Runs the game: clicks on the cards at frames, shots at frames; Enter
// closes the result's pop-up.
template <typename Game>
void run(Game& game, const std::vector<std::pair<int, int>>& clicks,
         const std::vector<std::pair<int, std::string>>& shots, int enterFrame, TEkran& behind) {
    game.setup();
    game.prepare();
    std::vector<std::pair<int, std::string>> lines = shots;
    for (const auto& [frame, index] : clicks) lines.emplace_back(frame, clickCard(game, index));
    lines.emplace_back(enterFrame, "key 13");
    playShotScript(outDir, lines);
    game.mainLoop(&behind);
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

void findTheBall(TMainGame& game) {
    const int F = TFindCard::FIREWORK, B = TFindCard::BALL;
    TLaidOut<TFindBall> won({0, F, 0, 0, 0, 0, F, 0, B, 0});
    run(won, {{40, 0}, {75, 6}, {110, 3}, {160, 8}},
        {{8, "shot find-ball-fading-in"},
         {35, "move 560 370"},
         {38, "shot find-ball-start"},
         {50, "shot find-ball-turning"},
         {114, "shot find-ball-firework"},
         {124, "shot find-ball-firework-2"},
         {150, "move 600 470"},
         {152, "shot find-ball-choosing"},
         {200, "shot find-ball-won"}},
        210, game);
    TLaidOut<TFindBall> lost({F, 0, 0, F, 0, 0, 0, F, 0, B});
    run(lost, {{30, 0}, {36, 2}, {42, 4}, {48, 6}, {54, 7}}, {{130, "shot find-ball-lost"}}, 140, game);
}

void findThreeCards(TMainGame& game) {
    const int B = TFindCard::BALL, P1 = TFindCard2::PLAYER_1, P2 = TFindCard2::PLAYER_2;
    TLaidOut<TFind3Cards> won({0, 0, P1, 0, B, 0, 0, P2, 0, 0});
    run(won, {{30, 0}, {60, 2}, {90, 5}, {120, 7}, {160, 4}},
        {{35, "shot find-three-start"},
         {150, "move 470 470"},
         {152, "shot find-three-choosing"},
         {200, "shot find-three-won"}},
        210, game);
    TLaidOut<TFind3Cards> lost({B, P1, 0, 0, 0, 0, 0, 0, 0, P2});
    run(lost, {{30, 0}, {36, 1}, {42, 2}, {48, 3}, {54, 5}, {60, 6}, {66, 8}},
        {{140, "shot find-three-lost"}}, 150, game);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> opened = openShotProgram(argc, argv, 7);
    if (!opened) return 1;
    outDir = *opened;
    loadMatchPictures();
    loadParticleImages();
    loadTeams();
    popUp().setup();

    TProfile& profile = profileManager().activeProfile();
    setCupProfile(&profile);
    profile.team = findTeamById(1);
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = profile.team;
    mecz->sideB = findTeamById(2);
    profile.mecz = mecz;

    TMainGame game;
    game.setup();
    dealMatch(game);
    installFindGames(game);
    findTheBall(game);
    findThreeCards(game);
    svc::shutdownPlatform();
    return 0;
}
