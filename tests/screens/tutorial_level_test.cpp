// The whole tutorial of the first table: a new profile plays the cup's first
// level with the game's own tip file. A player who clicks each tip away
// and otherwise pairs whatever pairs (drawing from the deck when nothing
// does) sees every tip of the first table start, show and leave, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "cardgame/Covering.h"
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
        // The tip is read a moment before it is clicked away.
        if (tip && tutorial().takesClicks()) {
            // A pair half made is dropped: the click on the tip comes first.
            second_ = nullptr;
            rules.picked = nullptr;
            // A click on the tip sends it away and plays no card under it.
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

// The match screen played at a steady pace that never waits for a tip:
// the two cards of a pair a few frames apart, then a pause, then the next
// pair. Each click on a card is checked in the frame it comes: the first
// card of a pair must be picked, the second must make the pair.
class TRhythmPlayer : public TMainGame {
public:
    int frame = 0;
    int frameLimit = 6000;
    int pairGap = 12;  // frames between the two clicks of a pair
    int pause = 60;    // frames between a pair and the next
    int pairsWanted = 10;
    int clicks = 0, landed = 0;
    int clicksWhileATipCame = 0;  // a tip was on its way or just shown
    int tipClicks = 0;            // clicks on a tip that had been up a while
    std::vector<std::string> lost;

    int update() override {
        ++frame;
        _release();
        const bool tipComing = tutorial().actTip && !tutorial().actTip->erase && !tutorial().takesClicks();
        const TCardPtr aimed = _act();
        const int pairsBefore = rules.matchesCounter;
        int result = TMainGame::update();
        if (aimed) {
            ++clicks;
            if (tipComing) ++clicksWhileATipCame;
            const bool ok = aimed == first_ ? rules.picked == aimed : rules.matchesCounter == pairsBefore + 1;
            if (ok) {
                ++landed;
            } else {
                // Start again from a clean hand, so one lost click is told once.
                second_ = nullptr;
                const std::string what = aimed == first_ ? "first" : "second";
                const TTutorialTipPtr& tip = tutorial().actTip;
                lost.push_back(what + " card of pair " + std::to_string(pairsBefore + 1) + " at frame " +
                               std::to_string(frame) + (tipComing ? ", a tip coming" : "") + " state " +
                               state + " tip " + (tip ? tip->id + " a " + std::to_string(tip->a) : "-") +
                               " holds " + std::to_string(tutorial().holdsMouse()) + " over " +
                               std::to_string(over != nullptr) + " aimed " + std::to_string(aimed->dim.x) +
                               "," + std::to_string(aimed->dim.y) + " st " + aimed->state + " side " +
                               std::to_string(aimed->side) + " picked " +
                               std::to_string(rules.picked != nullptr));
                rules.picked = nullptr;
            }
        }
        return result;
    }
    int draw() override { return 0; }

protected:
    bool finished() const override {
        return TMainGame::finished() || frame >= frameLimit || rules.matchesCounter >= pairsWanted;
    }

private:
    TCardPtr first_, second_;
    int nextClick_ = 60;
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
    // The card clicked in this frame, if any.
    TCardPtr _act() {
        if (frame < nextClick_ || state != "GAME" || !level) return nullptr;
        TCardPairPtr pair;
        if (!second_) pair = ::getRandomPair({}, getOnlyGameCards(level->cards), level->cards);
        const TCardPtr card = second_ ? second_ : pair ? pair->card1 : nullptr;
        // A tip that has been up a while over the card is clicked away
        // first, as a player does; under a tip still appearing the card is
        // clicked at once.
        const TTutorialTipPtr& tip = tutorial().actTip;
        if (card && tip && tutorial().takesClicks() && tip->covers(int(card->dim.x), int(card->dim.y))) {
            _press(tip->dim.x, tip->dim.y);
            ++tipClicks;
            nextClick_ = frame + pairGap;
            return nullptr;
        }
        if (second_) {
            _press(card->dim.x, card->dim.y);
            second_ = nullptr;
            nextClick_ = frame + pause;
            return card;
        }
        if (!pair) {
            const TDim deck = level->getDeckDim();
            _press(deck.x, deck.y);
            nextClick_ = frame + pause;
            return nullptr;
        }
        first_ = pair->card1;
        second_ = pair->card2;
        _press(first_->dim.x, first_->dim.y);
        nextClick_ = frame + pairGap;
        return first_;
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

TEST_F(TutorialLevelTest, EveryClickOnACardLandsWhileTipsComeAndGo) {
    // Pauses after a pair from well under the tips' quiet second to past
    // the moment a tip is up; the first table has a tip for nearly every pair.
    const int pauses[] = {20, 45, 70, 95, 120, 150};
    int whileATipCame = 0;
    for (int pause : pauses) {
        SetUp();
        auto player = std::make_shared<TTeam>();
        auto opponent = std::make_shared<TTeam>();
        opponent->goalScore = 5000;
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
        TRhythmPlayer game;
        game.pause = pause;
        game.setLevel(level, mecz);

        game.mainLoop(0);

        EXPECT_GE(game.rules.matchesCounter, game.pairsWanted) << "pause " << pause;
        EXPECT_EQ(game.landed, game.clicks) << "pause " << pause;
        for (const std::string& click : game.lost) ADD_FAILURE() << "pause " << pause << ": lost " << click;
        whileATipCame += game.clicksWhileATipCame;
        TearDown();
    }
    EXPECT_GT(whileATipCame, 5) << "clicks did come while tips were on their way";
}

}  // namespace
