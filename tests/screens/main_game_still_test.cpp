// The match screen keeps its table at rest as one picture: along a played
// level (the deal, pairs by clicks, a shuffle, the end) every checked frame
// drawn that way has the pixels of the same frame drawn plainly.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "ScriptTestSupport.h"
#include "cardgame/CardData.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"
#include "tournament/Team.h"

namespace {

constexpr int CHECK_EVERY = 4;

// The screen drawing some of its frames twice: plainly, then as the game
// draws them; frames that differ are counted.
class TComparingGame : public TMainGame {
public:
    int frame = 0;
    int frameLimit = 900;
    int compared = 0;
    int differing = 0;
    std::map<int, std::function<void(TComparingGame&)>> at;

    int update() override {
        ++frame;
        if (auto action = at.find(frame); action != at.end()) action->second(*this);
        return TMainGame::update();
    }
    // The frame as the game draws it comes first: after frames drawn the
    // same way, the kept picture is copied back only where things moved.
    int draw() override {
        if (frame % CHECK_EVERY != 0) return TMainGame::draw();
        TMainGame::draw();
        svc::TPixmap composed = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::setStillLayers(false);
        svc::clearScreen();
        TMainGame::draw();
        svc::TPixmap plain = svc::grabPixmap(0, 0, svc::VIRTUAL_WIDTH, svc::VIRTUAL_HEIGHT);
        svc::setStillLayers(true);
        ++compared;
        if (plain.pixels != composed.pixels) ++differing;
        return 0;
    }

protected:
    bool finished() const override { return TMainGame::finished() || frame >= frameLimit; }
};

class MainGameStillTest : public MatchScreenTest {
protected:
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::seedRnd(5);
        svc::resetInput();
        svc::clearInputScript();
        svc::setStillLayers(true);
        resetStandIns();
        resetLinks();
        resetEffectHooks();
        captionList.clear();
        particleList.clear();
    }
    void TearDown() override {
        svc::clearInputScript();
        resetLinks();
        resetEffectHooks();
    }

    // Face-up cards laid apart on one row, none covering another; no deck.
    static TLevelPtr row(const std::vector<int>& numbers) {
        auto level = std::make_shared<TLevel>();
        level->countSpots();
        float x = 150;
        for (int number : numbers) {
            auto card = std::make_shared<TCard>();
            card->cd = findCardData(number);
            card->dim.x = x;
            card->dim.y = 300;
            card->side = 1;
            card->revers = cardBacks[0];
            card->level = level.get();
            level->cards.push_back(card);
            x += 150;
        }
        return level;
    }
};

TEST_F(MainGameStillTest, APlayedLevelLooksTheSameDrawnFromTheKeptPicture) {
    auto team = std::make_shared<TTeam>();
    auto opponent = std::make_shared<TTeam>();
    opponent->goalScore = 5000;
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = team;
    mecz->sideB = opponent;
    TProfile& profile = matchProfile();
    profile.team = team;
    profile.meczID = 1;
    profile.levelId = 2;
    profile.CReshuffle = 1;

    TComparingGame game;
    game.setup();
    // Two pairs (2 and 2, 3 and 3 of other colours): the first goes by
    // clicks, the table shuffles, the second is clicked where the shuffle
    // put it, and the level ends.
    game.setLevel(row({1, 14, 2, 15}), mecz);
    game.at[160] = [](TComparingGame& g) { g.shuffle(); };
    game.at[420] = [](TComparingGame& g) {
        std::vector<std::pair<int, std::string>> clicks;
        int when = 1;
        for (const TCardPtr& card : g.level->cards) {
            clicks.emplace_back(
                when, "click " + std::to_string(int(card->dim.x)) + " " + std::to_string(int(card->dim.y)));
            when += 10;
        }
        playScriptFromNextFrame(clicks);
    };
    playScriptFromNextFrame({{90, "click 150 300"}, {100, "click 300 300"}});
    int copiesBefore = svc::stillPictureCopies();
    EXPECT_EQ(game.mainLoop(0), "GET-NEXT-LEVEL");

    EXPECT_GT(game.compared, 100);
    EXPECT_EQ(game.differing, 0) << "of " << game.compared << " frames compared";
    EXPECT_GT(svc::stillPictureCopies() - copiesBefore, 50) << "the table rested for a good part of the run";
}

}  // namespace
