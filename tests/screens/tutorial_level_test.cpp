// The whole tutorial of the first table: a new profile plays the cup's first
// level with the game's own tip file. A player who clicks each tip away
// and otherwise pairs whatever pairs (drawing from the deck when nothing
// does) sees every tip of the first table start, show and leave, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "cardgame/TableLinks.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/ProfileManager.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/TutorialObj.h"
#include "services/Clock.h"
#include "services/Input.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"

namespace {

// What happened to one tip on screen.
struct TTipSeen {
    std::string id;
    bool fullyShown = false;
    bool clickedAway = false;
    bool over = false;
};

// The match screen played by a simple player: a click on every tip once it
// is fully shown, otherwise a pair (two clicks) or a draw from the deck.
class TTutorialPlayer : public TMainGame {
public:
    int frame = 0;
    int frameLimit = 9000;
    std::vector<TTipSeen> seen;
    int cardsPickedByTipClicks = 0;

    int update() override {
        ++frame;
        _release();
        _watchTips();
        bool tipClick = frame % 6 == 0 && _act();
        int result = TMainGame::update();
        if (tipClick && rules.picked) ++cardsPickedByTipClicks;
        return result;
    }
    int draw() override { return 0; }

protected:
    bool finished() const override { return TMainGame::finished() || frame >= frameLimit; }

private:
    TCardPtr second_;
    bool pressed_ = false;

    void _press(float x, float y) {
        svc::input().mouseMoved(x, y);
        svc::input().buttonPressed(1);
        pressed_ = true;
    }
    void _release() {
        if (pressed_) svc::input().buttonReleased(1);
        pressed_ = false;
    }
    void _watchTips() {
        const TTutorialTipPtr& tip = tutorial().actTip;
        if (!seen.empty() && !seen.back().over && (!tip || tip->id != seen.back().id))
            seen.back().over = true;
        if (tip && (seen.empty() || seen.back().id != tip->id)) seen.push_back({tip->id});
        if (tip && tip->a == 1) seen.back().fullyShown = true;
        if (tip && tip->erase && seen.back().fullyShown) seen.back().clickedAway = true;
    }
    // True when it clicked a tip away.
    bool _act() {
        const TTutorialTipPtr& tip = tutorial().actTip;
        if (tip && tip->a == 1 && !tip->erase) {
            // A pair half made is dropped: the click on the tip comes first.
            second_ = nullptr;
            rules.picked = nullptr;
            // A click anywhere sends the tip away: on a free card, which it must not play.
            if (TCardPairPtr pair = getRandomPair())
                _press(pair->card1->dim.x, pair->card1->dim.y);
            else
                _press(tip->dim.x, tip->dim.y);
            return true;
        }
        if (tip && !tip->erase) return false;  // wait for it to fade in
        if (state != "GAME" || !level) return false;
        if (second_) {
            _press(second_->dim.x, second_->dim.y);
            second_ = nullptr;
            return false;
        }
        // Like a person, the player looks at the points of a pair before the next.
        if (!captionList.empty() || !nothingIsHappening()) return false;
        rules.picked = nullptr;
        if (TCardPairPtr pair = getRandomPair()) {
            _press(pair->card1->dim.x, pair->card1->dim.y);
            second_ = pair->card2;
            return false;
        }
        const TDim deck = level->getDeckDim();
        _press(deck.x, deck.y);
        return false;
    }
};

class TutorialLevelTest : public MatchScreenTest {
protected:
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::seedRnd(11);
        svc::resetInput();
        svc::clearInputScript();
        resetStandIns();
        resetLinks();
        resetEffectHooks();
        captionList.clear();
        emitterList.clear();
        particleList.clear();
        tutorial().setup();
    }
    void TearDown() override {
        tutorial().setTips({});
        resetOverlays();
        resetLinks();
        resetEffectHooks();
        resetStandIns();
        svc::resetInput();
        svc::setClockMode(svc::ClockMode::Real);
    }
};

TEST_F(TutorialLevelTest, ANewPlayerSeesEveryTipOfTheFirstTableInOrder) {
    auto player = std::make_shared<TTeam>();
    auto opponent = std::make_shared<TTeam>();
    opponent->goalScore = 5000;  // no goal on this table: the goal tip waits for one
    auto mecz = std::make_shared<TMecz>();
    mecz->sideA = player;
    mecz->sideB = opponent;
    auto profile = std::make_unique<TProfile>();
    profile->team = player;
    profile->meczID = 1;
    profile->levelId = 1;
    profileManager().activateProfile(std::move(profile));

    TLevelPtr level = loadLevel("data/levels/level01.lvl");
    ASSERT_TRUE(level);
    level->prepareAtStart(50);
    TTutorialPlayer game;
    game.setup();
    game.setLevel(level, mecz);

    game.mainLoop(0);

    const std::vector<std::string> firstTable = {"WELCOME", "PAIRS",   "POINTS", "CLOCK",  "PASS",
                                                 "DECK",    "RESTORE", "HELPS",  "RESERVE"};
    std::vector<std::string> chain;
    for (const TTipSeen& tip : game.seen) {
        EXPECT_TRUE(tip.fullyShown) << tip.id;
        EXPECT_TRUE(tip.clickedAway) << tip.id;
        EXPECT_TRUE(tip.over) << tip.id;
        if (tip.id != "WILD-CARD") chain.push_back(tip.id);
    }
    EXPECT_EQ(chain, firstTable) << "besides the wild card's tip, which comes with a wild card";
    EXPECT_LT(game.frame, game.frameLimit) << "the table was played to its end";
    EXPECT_EQ(game.cardsPickedByTipClicks, 0) << "a click on a tip plays no card under it";
    EXPECT_EQ(profileManager().activeProfile().lekcjeTutoriala.size(), game.seen.size());
}

}  // namespace
