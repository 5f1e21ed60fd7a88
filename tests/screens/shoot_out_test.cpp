// The penalty shoot-out with kicks that go in as a test says: the first
// phase always takes all ten kicks, a tie goes to turns of one kick each,
// and a level turn is played again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "screens/LaterScreens.h"
#include "screens/ShootOut.h"
#include "services/Random.h"

namespace {

// Kicks that go in as listed, in the order they are taken (player first).
class TScriptedKicks : public TPenaltyKicks {
public:
    explicit TScriptedKicks(std::vector<int> goals) : goals_(std::move(goals)) {}
    int playerKick(TEkran*) override { return next(); }
    int opponentKick(TEkran*) override { return next(); }
    int taken = 0;

private:
    int next() { return taken < int(goals_.size()) ? goals_[std::size_t(taken++)] : 0; }
    std::vector<int> goals_;
};

class ShootOutTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        screen.setup();
    }
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }
    std::string run(TScriptedKicks& kicks) {
        laterScreens().penaltyKicks = &kicks;
        return screen.mainLoop();
    }
    TRemisScreen screen;
};

TEST_F(ShootOutTest, TheFirstPhaseTakesAllTenKicksEvenWhenSettled) {
    struct Case {
        std::vector<int> goals;  // player, opponent, player, ...
        std::string result;
    };
    const Case cases[] = {
        {{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, "WIN"},   // 3:0 after three each already
        {{0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, "LOSE"},  //
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}, "WIN"},   // 5:4 on the last kick
    };
    for (const Case& c : cases) {
        TScriptedKicks kicks(c.goals);
        EXPECT_EQ(run(kicks), c.result);
        EXPECT_EQ(kicks.taken, 10);
        EXPECT_EQ(screen.faza, 0);
    }
}

TEST_F(ShootOutTest, ATieGoesToSuddenDeathAndALevelTurnIsPlayedAgain) {
    // 2:2 after five each; then a level turn (1:1), then the opponent misses.
    TScriptedKicks kicks({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0});
    EXPECT_EQ(run(kicks), "WIN");
    EXPECT_EQ(kicks.taken, 14);
    EXPECT_EQ(screen.faza, 1);
    EXPECT_EQ(screen.wynik1, 1);
    EXPECT_EQ(screen.wynik2, 0);
}

// The shoot-out counted in frames, with the kicks as listed.
class TCountedShootOut : public TRemisScreen {
public:
    int frames = 0, firstFrameDecided = 0;
    int update() override {
        ++frames;
        int r = TRemisScreen::update();
        if (!result.empty() && firstFrameDecided == 0) firstFrameDecided = frames;
        return r;
    }
};

TEST_F(ShootOutTest, TheFinalScoreOfAllKicksStaysUpBeforeTheShootOutEnds) {
    struct Case {
        std::vector<int> goals;
        int total1, total2;
        std::string result;
    };
    const Case cases[] = {
        {{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}, 5, 0, "WIN"},
        // 2:2 after five each, a level turn, then the player misses: 3:4 in all.
        {{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1}, 3, 4, "LOSE"},
    };
    for (const Case& c : cases) {
        TCountedShootOut counted;
        counted.setup();
        TScriptedKicks kicks(c.goals);
        laterScreens().penaltyKicks = &kicks;
        EXPECT_EQ(counted.mainLoop(), c.result);
        EXPECT_EQ(counted.total1, c.total1);
        EXPECT_EQ(counted.total2, c.total2);
        EXPECT_GE(counted.frames - counted.firstFrameDecided, int(TRemisScreen::RESULT_PAUSE))
            << "the final score is shown for three seconds";
        EXPECT_FALSE(counted.txtResult[0].empty() || counted.txtResult[1].empty());
    }
}

TEST_F(ShootOutTest, TheStandInKicksFollowTheSeed) {
    auto play = [this] {
        svc::seedRnd(5);
        TPenaltyKicks standIn;
        laterScreens().penaltyKicks = &standIn;
        std::string result = screen.mainLoop();
        return result + " " + std::to_string(screen.wynik1) + ":" + std::to_string(screen.wynik2) + " " +
               std::to_string(screen.kicksTaken);
    };
    std::string first = play();
    EXPECT_EQ(play(), first);
    EXPECT_GE(screen.kicksTaken, 10);
}

}  // namespace

namespace {
// The penalty kick as a test plays it: each kick's result in turn, and the
// screen it was drawn over.
struct TScriptedPenalty : TMiniGame {
    std::vector<int> results;
    std::vector<TEkran*> over;
    int mainLoop(TEkran* behind) override {
        over.push_back(behind);
        int result = results.empty() ? 0 : results.front();
        if (!results.empty()) results.erase(results.begin());
        return result;
    }
};

TEST_F(ShootOutTest, ThePlayersKicksArePenaltyKicksOverTheShootOut) {
    TScriptedPenalty penalty;
    penalty.results = {1, 1, 0, 1, 1};
    laterScreens().penaltyKick = &penalty;
    // The opponent misses every kick here.
    struct TOpponentMisses : TShootOutKicks {
        int opponentKick(TEkran*) override { return 0; }
    } kicks;
    laterScreens().penaltyKicks = &kicks;
    EXPECT_EQ(screen.mainLoop(), "WIN");
    ASSERT_EQ(penalty.over.size(), 5u);
    for (TEkran* behind : penalty.over) EXPECT_EQ(behind, &screen);
    EXPECT_EQ(screen.wynik1, 4);
    EXPECT_EQ(screen.wynik2, 0);
}
}  // namespace
