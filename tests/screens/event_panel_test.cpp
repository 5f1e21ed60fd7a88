// The wild shot's event panel and the opponent's shot, through their real
// frame loops over a small match on the fixed-step clock: the effect of each
// of the fifteen events, the early-match rule, the bounce before the cards
// show, the buttons, Escape, the shoot-out's undarkened goal, the developer
// keys E and F, and a seeded run of a whole wild shot that picks the same
// event twice. Mini-games answer through recording stand-ins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "ScriptTestSupport.h"
#include "cardgame/CardData.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextDraw.h"
#include "effects/Bows.h"
#include "effects/Captions.h"
#include "effects/EffectHooks.h"
#include "effects/Particles.h"
#include "gui/Gui.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/Profile.h"
#include "screens/EnemyGoal.h"
#include "screens/EventPanel.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/ShootOut.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"
#include "services/Files.h"
#include "services/Image.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/KeyCodes.h"
#include "services/Random.h"
#include "services/ScriptPlayer.h"

namespace fs = std::filesystem;

namespace {

// A mini-game that answers as told and remembers how it was run.
class TRecordingMiniGame : public TMiniGame {
public:
    // The value mainLoop hands back; the tests set it to steer an event that depends on a
    // mini-game, for example 1 or 0 for events 4, 5 and 9.
    int answer = 0;
    // runs counts calls to mainLoop, and behind keeps the last screen passed in. The event tests
    // expect behind to stay null because the effects are applied from the match screen.
    int runs = 0;
    TEkran* behind = nullptr;
    // Returns answer at once, with no frames and no drawing, after recording the call.
    int mainLoop(TEkran* screen) override {
        runs++;
        behind = screen;
        return answer;
    }
};

// The opponent's shot as a test answers it.
class TRecordingEnemyGoal : public TEnemyGoalOverlay {
public:
    // Installed in laterScreens() as the opponent's shot so a test can fix its outcome and see
    // which screen it was run over.
    int answer = 0;
    int runs = 0;
    TEkran* behind = nullptr;
    // Records the call and returns answer; with answer 1 the callers treat the shot as a goal.
    int mainLoop(TEkran* screen) override {
        runs++;
        behind = screen;
        return answer;
    }
};

// Stands in for the event panel opened from the match screen. It only counts how often its loop is
// entered.
class TCountedEventPanel : public TEventPanelOverlay {
public:
    int runs = 0;
    // The comma operator increments runs and then returns 0.
    int mainLoop() override { return ++runs, 0; }
};

// The match screen with a frame limit, its input handling in reach.
class TTestGame : public TMainGame {
public:
    // frame counts calls to update. frameLimit ends the loop through finished(). at maps a frame
    // number to an action that runs before the match's own update in that frame.
    int frame = 0;
    int frameLimit = 400;
    bool drawFrames = false;
    std::map<int, std::function<void()>> at;
    // Drawing is skipped unless drawFrames is set, so a long loop only runs the logic.
    int draw() override { return drawFrames ? TMainGame::draw() : 0; }
    int update() override {
        // frame is incremented before the lookup, so an action stored at key 1 runs in the first
        // update.
        ++frame;
        if (auto action = at.find(frame); action != at.end()) action->second();
        return TMainGame::update();
    }
    using TMainGame::handleInput;

protected:
    // Ends the loop once frame reaches frameLimit (400 by default), even if the match itself never
    // finishes.
    bool finished() const override { return TMainGame::finished() || frame >= frameLimit; }
};

// A panel with a frame limit, its input handling in reach.
template <typename Panel>
class TLimited : public Panel {
public:
    // frames is counted in update, and limit caps a panel's loop through finished(), so a stuck
    // panel stops after 3000 frames and the tests can check frames < limit.
    int frames = 0;
    int limit = 3000;
    bool drawFrames = false;  // on where the drawing itself is under test
    int update() override {
        ++frames;
        return Panel::update();
    }
    // Skips drawing unless drawFrames is set.
    int draw() override { return drawFrames ? Panel::draw() : 0; }
    using Panel::handleInput;

protected:
    // Lets the panel end on its own terms or at the frame cap, whichever comes first.
    bool finished() const override { return Panel::finished() || frames >= limit; }
};

// One frame of a panel as its loop runs it.
template <typename Panel>
void panelFrame(TLimited<Panel>& panel) {
    // Steps the panel in the same order its loop uses: update, draw, present, then input. The
    // tests use this to inspect state between frames without entering mainLoop.
    panel.update();
    panel.draw();
    svc::presentFrame();
    panel.handleInput();
}

class EventPanelTest : public MatchScreenTest {
public:
    // The shoot-out is set up once for the whole suite because several tests pass remisShootOut()
    // as the screen behind the shot.
    static void SetUpTestSuite() {
        MatchScreenTest::SetUpTestSuite();
        remisShootOut().setup();
    }

    // Puts the shared services back to a known state before each test. It is also called by hand
    // between the cases of a table-driven test, and paired there with TearDown. Seed 5 and the
    // fixed-step clock make card orders and frame counts repeat.
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::FixedStep);
        svc::seedRnd(5);
        svc::resetInput();
        svc::clearInputScript();
        mouse().clear();
        // The time base is restarted here, so the first frame measures time from this point.
        deltaTime.OldTime = svc::milliSecs();
        delta = 1;
        resetStandIns();
        resetLinks();
        resetEffectHooks();
        captionList.clear();
        emitterList.clear();
        particleList.clear();

        // Match 2, level 1 lies outside the early-match rule tested below, so all fifteen events
        // can be dealt.
        TProfile& profile = matchProfile();
        profile.team = player;
        profile.meczID = 2;
        profile.levelId = 1;
        profile.specCards.clear();
        opponent->goalScore = 5000;
        mecz->sideA = player;
        mecz->sideB = opponent;
        // A fresh match over the small table. rules.show is null so the rules show nothing on
        // screen; one test sets it back to the game to see the particles.
        game = std::make_unique<TTestGame>();
        game->setLevel(smallTable(), mecz);
        game->rules.show = nullptr;
        game->state = "GAME";
        setMatchLink(game.get());
        setWildCardLink(&profile);
        // Two wild cards in hand.
        game->giveNewRandomSpecCard();
        game->giveNewRandomSpecCard();

        TLaterScreens& later = laterScreens();
        later.findBall = &findBall;
        later.penaltyKick = &penaltyKick;
        later.findThreeCards = &findThreeCards;
        eventPanel.game = game.get();
        enemyGoal.game = game.get();
        // The catalogues are only loaded when empty. A manual SetUp between cases therefore keeps
        // the cards already loaded, including a catalogue a test has narrowed.
        if (eventPanel.listaEventow.empty()) eventPanel.setup();
        if (enemyGoal.listaEventow.empty()) enemyGoal.setup();
    }
    // Clears the overlays, input script, held wild cards, links and hooks that SetUp set, and
    // returns to the content directory.
    void TearDown() override {
        resetOverlays();
        svc::clearInputScript();
        svc::resetInput();
        matchProfile().specCards.clear();
        resetLinks();
        resetEffectHooks();
        svc::changeDir(BRODLIN_CONTENT_DIR);
    }

    // Six ordinary cards apart on one row and a deck of six.
    TLevelPtr smallTable() {
        // Six cards 130 px apart in one row at y 300, their x running 120, 250, …, 770, all face
        // up. The deck holds six card data entries. countSpots is called before any card is added.
        auto level = std::make_shared<TLevel>();
        level->deckX = 800;
        level->deckY = 690;
        level->countSpots();
        float x = 120;
        for (int number : {1, 15, 3, 17, 5, 19}) {
            auto c = std::make_shared<TCard>();
            c->cd = findCardData(number);
            c->dim.x = x;
            c->dim.y = 300;
            c->side = 1;
            c->revers = cardBacks[0];
            c->level = level.get();
            level->cards.push_back(c);
            x += 130;
        }
        for (int number : {2, 4, 6, 8, 10, 12}) level->deck.push_back(findCardData(number));
        return level;
    }

    // What an event can change, as the player sees it.
    struct TMatchView {
        // Only the values that an event can change. The defaulted == compares them field by field.
        int ours = 0, theirs = 0, punkty = 0;
        float dPass = 0;
        int deck = 0, tableLeaving = 0, deckComing = 0, wildCards = 0;
        bool operator==(const TMatchView&) const = default;
    };
    TMatchView view() const {
        // tableLeaving counts table cards in state "ERASE-4" that are not helpDeck. wildCards
        // skips held cards in state "DESTROY", so a card on its way out no longer counts while it
        // is still in the list.
        TMatchView v;
        v.ours = mecz->wynik1;
        v.theirs = mecz->wynik2;
        v.punkty = mecz->punkty;
        v.dPass = game->rules.dPass;
        v.deck = int(game->level->deck.size());
        for (const TCardPtr& card : game->level->cards)
            if (card->state == "ERASE-4" && !card->helpDeck) v.tableLeaving++;
        v.deckComing = int(game->additionalCards.size());
        for (const TCardPtr& card : matchProfile().specCards)
            if (card->state != "DESTROY") v.wildCards++;
        return v;
    }

    // Frames of the panel until done() holds; how many, or -1 at the limit.
    template <typename Panel>
    int framesUntil(TLimited<Panel>& panel, const std::function<bool()>& done, int limit = 600) {
        // done is checked before each frame, so the result is the number of frames run. If done
        // already holds, it returns 0. If done first holds after the last frame, it returns limit;
        // otherwise it returns -1.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            panelFrame(panel);
        }
        return done() ? limit : -1;
    }
    template <typename Panel>
    void untilCardsCycle(TLimited<Panel>& panel) {
        // Fails the test if the cards have not begun cycling within 600 frames.
        ASSERT_GE(framesUntil(panel, [&] { return panel.state == "RANDOM"; }), 0);
    }
    static std::string clickOnButton(TEventCardPanel& panel, const char* id) {
        // Builds a script click at the centre of the item's rectangle, truncated to whole pixels.
        // For example, x1 100 and x2 201 give x 150.
        TGuiObjectPtr item = panel.Gui->getItem(id);
        return "click " + std::to_string(int((item->dim.x1 + item->dim.x2) / 2)) + " " +
               std::to_string(int((item->dim.y1 + item->dim.y2) / 2));
    }

    // The teams and the match outlive the manual SetUp calls; SetUp only rewires them.
    TTeamPtr player = std::make_shared<TTeam>();
    TTeamPtr opponent = std::make_shared<TTeam>();
    TMeczPtr mecz = std::make_shared<TMecz>();
    std::unique_ptr<TTestGame> game;
    // The recording mini-games keep their answer and counts across manual SetUp calls, so the
    // event test resets them itself.
    TRecordingMiniGame findBall, penaltyKick, findThreeCards;
    TLimited<TEventPanel> eventPanel;
    TLimited<TEnemyGoal> enemyGoal;
};

// The event panel must hold ids 1 to 15 and the opponent's shot ids 1 to 5. Each card needs an
// 80×112 image and a non-empty name and description with no "BEYOND" in them.
TEST_F(EventPanelTest, BothCataloguesHoldWholeCardsWithTheirTexts) {
    struct Case {
        TEventCardPanel* panel;
        std::set<int> ids;
    };
    for (const Case& c : {Case{&eventPanel, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
                          Case{&enemyGoal, {1, 2, 3, 4, 5}}}) {
        std::set<int> ids;
        for (const TEventCardPtr& card : c.panel->listaEventow) {
            ids.insert(card->id);
            const std::string what = c.panel->id + " card " + std::to_string(card->id);
            ASSERT_TRUE(card->img) << what;
            EXPECT_EQ(svc::imageWidth(card->img), 80) << what << ": a table card's size";
            EXPECT_EQ(svc::imageHeight(card->img), 112) << what;
            for (const std::string& text : {card->name, card->opis}) {
                EXPECT_FALSE(text.empty()) << what;
                EXPECT_EQ(text.find("BEYOND"), std::string::npos) << what;
            }
        }
        EXPECT_EQ(ids, c.ids) << c.panel->id;
        // The set comparison alone would hide a duplicated id; comparing sizes as well catches it.
        EXPECT_EQ(c.panel->listaEventow.size(), c.ids.size()) << c.panel->id << ": each card once";
        EXPECT_FALSE(c.panel->prompt.empty()) << c.panel->id;
        ASSERT_TRUE(c.panel->Gui) << c.panel->id;
        EXPECT_TRUE(c.panel->Gui->getItem("stop") && c.panel->Gui->getItem("ok")) << c.panel->id;
        EXPECT_TRUE(c.panel->img && c.panel->fontTitle && c.panel->fontOpis) << c.panel->id;
    }
}

TEST_F(EventPanelTest, EveryDescriptionStandsOnItsPlateInsideThePitch) {
    // Each description is measured and its plate is checked against the pitch field.
    const TDim field = TEventCardPanel::descriptionField();
    for (TEventCardPanel* panel :
         {static_cast<TEventCardPanel*>(&eventPanel), static_cast<TEventCardPanel*>(&enemyGoal)}) {
        for (const TEventCardPtr& card : panel->listaEventow) {
            SCOPED_TRACE(panel->id + " card " + std::to_string(card->id));
            // The text is drawn fully transparent only to learn its height; alpha is set back to 1
            // right after.
            svc::setAlpha(0);
            int height = drawTextBlock(card->opis, 0, 0, TEventCardPanel::OPIS_WIDTH,
                                       TEventCardPanel::OPIS_ALIGN, panel->fontOpis);
            svc::setAlpha(1);
            ASSERT_GT(height, 0);
            TDim plate = TEventCardPanel::descriptionPlate(height);
            // Clear of the pitch's rounded rim on every side.
            EXPECT_GE(plate.x, field.x + 8);
            EXPECT_GE(plate.y, field.y + 6);
            EXPECT_LE(plate.x + plate.w, field.x + field.w - 8);
            EXPECT_LE(plate.y + plate.h, field.y + field.h - 6);
        }
    }
}

// Both panels' ids must appear among the screens named by the tutorial entries. tipState must
// report the panel's state, so a tip tied to "RANDOM" waits for the cycling.
TEST_F(EventPanelTest, TheTutorialKnowsBothPanelsByNameAndWaitsForTheCyclingCards) {
    // Each panel has a tip of its own, shown while its cards cycle.
    TRCMFile file = openRCMFile("data/tutorial.dat");
    std::set<std::string> tipScreens;
    // The entry count comes from tutorial::i, and each entry n names its screen under
    // tutorial::tut<n>::screen.
    for (int n = 1; n <= int(file.getFloat("tutorial::i")); ++n)
        tipScreens.insert(file.getString("tutorial::tut" + std::to_string(n) + "::screen"));
    // Fresh panels are used here, not the fixture's, since only their ids and tipState are needed.
    TEventPanel panel;
    TEnemyGoal shot;
    for (TEventCardPanel* screen :
         {static_cast<TEventCardPanel*>(&panel), static_cast<TEventCardPanel*>(&shot)}) {
        EXPECT_TRUE(tipScreens.count(screen->id)) << screen->id;
        screen->state = "RANDOM";
        EXPECT_EQ(static_cast<TTipStateSource*>(screen)->tipState(), "RANDOM");
    }
}

TEST_F(EventPanelTest, EachEventChangesTheMatchAsItsCardSays) {
    // One case per event and mini-game answer. change edits the expected view, and miniGame points
    // at the fixture member that event must run. Events 4, 5 and 9 appear twice, once per answer.
    // Ids 0 and 16 lie outside the catalogue and must change nothing.
    struct Case {
        int id;
        int miniGameAnswer;  // for the events that run a mini-game
        std::function<void(TMatchView&)> change;
        TRecordingMiniGame EventPanelTest::*miniGame = nullptr;
    };
    using V = TMatchView;
    const std::vector<Case> cases = {
        {1, 0, [](V& v) { v.ours++; }},
        {2, 0, [](V& v) { v.deck -= 4; }},
        {3, 0, [](V& v) { v.deck -= 2; }},
        {4, 1, [](V& v) { v.ours++; }, &EventPanelTest::findThreeCards},
        {4, 0, [](V&) {}, &EventPanelTest::findThreeCards},
        {5, 1, [](V& v) { v.ours++; }, &EventPanelTest::penaltyKick},
        {5, 0, [](V&) {}, &EventPanelTest::penaltyKick},
        {6, 0, [](V& v) { v.dPass += 0.3f; }},
        {7, 0, [](V& v) { v.tableLeaving += 4; }},
        {8, 0, [](V& v) { v.tableLeaving += 2; }},
        {9, 1, [](V&) {}, &EventPanelTest::findBall},
        {9, 0, [](V& v) { v.punkty -= 500; }, &EventPanelTest::findBall},
        {10, 0, [](V& v) { v.dPass -= 0.3f; }},
        {11, 0, [](V& v) { v.punkty += 500; }},
        {12, 0, [](V& v) { v.wildCards--; }},
        {13, 0, [](V& v) { v.theirs++; }},
        {14, 0, [](V& v) { v.deckComing += 5; }},
        {15, 0, [](V& v) { v.wildCards++; }},
        {0, 0, [](V&) {}},
        {16, 0, [](V&) {}},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh match. On the first pass this repeats the SetUp the
        // framework already ran.
        SetUp();
        // Leaves room on both sides: event 9 answered 0 takes 1000 to 500, and event 10 takes the
        // pass from 0.6 to 0.3.
        mecz->punkty = 1000;
        game->rules.dPass = 0.6f;
        ASSERT_EQ(view().wildCards, 2);
        // Clears answer, runs and behind, which SetUp leaves alone.
        for (TRecordingMiniGame* mini : {&findBall, &penaltyKick, &findThreeCards}) *mini = {};
        if (c.miniGame) (this->*c.miniGame).answer = c.miniGameAnswer;
        TMatchView expected = view();
        c.change(expected);

        applyEventEffect(*game, c.id);

        const std::string what =
            "event " + std::to_string(c.id) + " answered " + std::to_string(c.miniGameAnswer);
        TMatchView seen = view();
        EXPECT_EQ(seen.ours, expected.ours) << what;
        EXPECT_EQ(seen.theirs, expected.theirs) << what;
        EXPECT_EQ(seen.punkty, expected.punkty) << what;
        // The pass value is a float, and 0.6 ± 0.3 need not come out exact.
        EXPECT_NEAR(seen.dPass, expected.dPass, 1e-5) << what;
        EXPECT_EQ(seen.deck, expected.deck) << what;
        EXPECT_EQ(seen.tableLeaving, expected.tableLeaving) << what;
        EXPECT_EQ(seen.deckComing, expected.deckComing) << what;
        EXPECT_EQ(seen.wildCards, expected.wildCards) << what;
        // Only its own mini-game runs, once, over the match screen (null).
        for (auto member :
             {&EventPanelTest::findBall, &EventPanelTest::penaltyKick, &EventPanelTest::findThreeCards}) {
            const TRecordingMiniGame& mini = this->*member;
            EXPECT_EQ(mini.runs, member == c.miniGame ? 1 : 0) << what;
            EXPECT_EQ(mini.behind, nullptr) << what;
        }
        // Undoes this case before the next SetUp; the framework's own TearDown still follows the
        // last case.
        TearDown();
    }
}

// Only a point loss bursts: event 9 answered 0 must leave exactly LOSS_BURST_PARTICLES red
// particles started within 10 px of (923, 65). No case may leave any other particle.
TEST_F(EventPanelTest, PointsLostToAnEventBurstRedAtTheScore) {
    struct Case {
        int id;
        int findBallAnswer;
        int burst;  // red falls that start within 10 pixels of the score
    };
    const Case cases[] = {
        {9, 0, LOSS_BURST_PARTICLES},  // the ball not found: 500 points lost
        {9, 1, 0},
        {11, 0, 0},  // points won
        {10, 0, 0},  // the pass lost, not points
    };
    for (const Case& c : cases) {
        SetUp();
        // Lets the rules reach the screen so their effects create particles.
        game->rules.show = game.get();  // the screen shows what the rules do
        mecz->punkty = 1000;
        findBall.answer = c.findBallAnswer;
        particleList.clear();
        applyEventEffect(*game, c.id);
        int burst = 0, elsewhere = 0;
        particleList.forEach([&](TEffect& effect) {
            // Other effects in the list are ignored; only particles are counted.
            auto* spark = dynamic_cast<TParticle*>(&effect);
            if (!spark) return;
            bool atScore = std::abs(spark->x1 - 923) <= 10 && std::abs(spark->y1 - 65) <= 10;
            // Red means r of at least 200 with green and blue both zero.
            bool red = spark->rgb.r >= 200 && spark->rgb.g == 0 && spark->rgb.b == 0;
            (atScore && red ? burst : elsewhere)++;
        });
        const std::string what =
            "event " + std::to_string(c.id) + " answered " + std::to_string(c.findBallAnswer);
        EXPECT_EQ(burst, c.burst) << what;
        EXPECT_EQ(elsewhere, 0) << what;
        TearDown();
    }
}

TEST_F(EventPanelTest, ALostWildCardFliesAwayAndLeavesTheHand) {
    // The lost card is only marked at first; the hand still has two cards until _updateSpecCards
    // removes it, within 300 clock frames here.
    applyEventEffect(*game, 12);
    TCardList& held = matchProfile().specCards;
    ASSERT_EQ(held.size(), 2u);
    for (int i = 0; i < 300 && held.size() == 2; ++i) {
        game->_updateSpecCards();
        svc::clockFramePresented();
    }
    EXPECT_EQ(held.size(), 1u);

    // With an empty hand, event 12 must leave the hand empty.
    held.clear();
    applyEventEffect(*game, 12);  // nothing to lose: nothing happens
    EXPECT_TRUE(held.empty());
}

TEST_F(EventPanelTest, TheFirstLevelsOfTheFirstMatchAreSparedTheHarshEvents) {
    // Events 2, 3, 12 and 13 are withheld in match 1 up to level 3, leaving 11 of the 15. From
    // level 4 on, and in any later match, all 15 can be dealt, each once.
    const std::set<int> harsh = {2, 3, 12, 13};
    struct Case {
        int meczID, levelId;
        bool harshCanCome;
    };
    for (const Case& c : {Case{1, 1, false}, Case{1, 3, false}, Case{1, 4, true}, Case{1, 5, true},
                          Case{2, 1, true}, Case{4, 1, true}, Case{7, 2, true}}) {
        matchProfile().meczID = c.meczID;
        matchProfile().levelId = c.levelId;
        auto& panel = eventPanel;
        // The dealt list events is built from the catalogue using the profile's meczID and levelId
        // set just above.
        panel._prepareCards();
        std::set<int> ids;
        for (const TEventCardPtr& card : panel.events) ids.insert(card->id);
        const std::string where = "match " + std::to_string(c.meczID) + " level " + std::to_string(c.levelId);
        EXPECT_EQ(panel.events.size(), c.harshCanCome ? 15u : 11u) << where;
        EXPECT_EQ(ids.size(), panel.events.size()) << where << ": every card once";
        for (int id : harsh) EXPECT_EQ(ids.count(id) == 1, c.harshCanCome) << where << " event " << id;
    }
}

TEST_F(EventPanelTest, TheCardOrderIsUniformlyRandom) {
    // Each card comes first about equally often.
    TEventCardList cards = eventPanel.listaEventow;
    ASSERT_EQ(cards.size(), 15u);
    std::map<int, int> first;
    const int runs = 3000;
    for (int i = 0; i < runs; ++i) first[shuffledEvents(cards).front()->id]++;
    ASSERT_EQ(first.size(), 15u);
    for (const auto& [id, count] : first) EXPECT_NEAR(count, runs / 15, 70) << "event " << id;
}

TEST_F(EventPanelTest, ThePanelBouncesSevenTimesBeforeTheCardsShow) {
    auto& panel = eventPanel;
    // A null screen means the panel is drawn over the match, with the darkening at DARKENING.
    panel.prepare(nullptr);
    EXPECT_EQ(panel.ekran, game.get()) << "drawn over the match screen";
    EXPECT_FLOAT_EQ(panel.dFade, TEventCardPanel::DARKENING);
    std::vector<float> drops;
    int frames = 0;
    // Records each new height while the panel bounces, capped at 400 frames. No card may be
    // visible meanwhile.
    while (panel.jump > 0 && frames++ < 400) {
        if (drops.empty() || drops.back() != panel.jump) drops.push_back(panel.jump);
        EXPECT_EQ(panel.gAlpha, 0) << "no card while the panel bounces";
        panelFrame(panel);
    }
    // Each bounce peaks at 0.4 of the last: 400, 160, 64, 25.6 and so on down to 1.6384, seven
    // peaks before the panel rests.
    const std::vector<float> expected = {400, 160, 64, 25.6f, 10.24f, 4.096f, 1.6384f};
    ASSERT_EQ(drops.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(drops[i], expected[i], 1e-3) << i;
    EXPECT_FLOAT_EQ(panel.jumpH, 0) << "at rest";
    // The card slot then needs 20 frames to reach full opacity.
    int fading = framesUntil(panel, [&] { return panel.state == "RANDOM"; });
    // The fade-in takes about 19 frames after landing, because its first step falls in the landing
    // frame.
    EXPECT_NEAR(fading, 19, 1) << "the first step comes in the frame it lands";
    EXPECT_FLOAT_EQ(panel.gAlpha, 1);
}

TEST_F(EventPanelTest, OkDoesNothingBeforeStopAndStopNothingAfterAPick) {
    auto& panel = eventPanel;
    // The match is set up and drawn as well, so the panel's buttons are laid out as in play.
    game->setup();
    game->drawFrames = panel.drawFrames = true;  // the whole picture, once
    panel.prepare(nullptr);
    TGuiObjectPtr ok = panel.Gui->getItem("ok"), stop = panel.Gui->getItem("stop");
    ASSERT_TRUE(ok && stop);
    // A click on the buttons' place while the panel bounces does nothing.
    playScriptFromNextFrame({{5, clickOnButton(panel, "stop")}});
    for (int i = 0; i < 10; ++i) panelFrame(panel);
    EXPECT_EQ(panel.state, "BEGIN");
    untilCardsCycle(panel);

    EXPECT_EQ(ok->_v, 0) << "ok is hidden until a pick";
    EXPECT_EQ(ok->_a, 0);
    // A click reported directly on the hidden ok button must not confirm anything either.
    panel.Gui->_clicked = "ok";  // even a click reported on it
    panel.handleInput();
    EXPECT_EQ(panel.state, "RANDOM");
    EXPECT_FALSE(panel.pickedEvent);

    // The click is scripted from the next frame, so two frames are run to have it played and
    // handled.
    playScriptFromNextFrame({{1, clickOnButton(panel, "stop")}});
    panelFrame(panel);
    panelFrame(panel);
    ASSERT_EQ(panel.state, "PICKED");
    ASSERT_TRUE(panel.pickedEvent);
    // The pick is the card shown at the index the cycle had reached.
    EXPECT_EQ(panel.pickedEvent, panel.events[std::size_t(panel.ind)]) << "the card shown when stopped";
    TEventCardPtr picked = panel.pickedEvent;

    // Thirty further stop clicks, each handled both directly and through a frame, must not change
    // the pick. By then the panel has moved on to "MOVE", with stop inactive and ok shown and
    // active.
    for (int i = 0; i < 30; ++i) {
        panel.Gui->_clicked = "stop";
        panel.handleInput();
        panelFrame(panel);
    }
    EXPECT_EQ(panel.pickedEvent, picked) << "stop picks only once";
    EXPECT_EQ(panel.state, "MOVE");
    EXPECT_EQ(stop->_a, 0);
    EXPECT_EQ(ok->_v, 1);
    EXPECT_EQ(ok->_a, 1);

    // The same place now holds "ok": the panel flies out and lifts the darkening.
    playScriptFromNextFrame({{1, clickOnButton(panel, "ok")}});
    panelFrame(panel);
    panelFrame(panel);
    EXPECT_EQ(panel.state, "END");
    // Confirming lifts the darkening at once; the flight out then takes 18 to 21 frames until
    // _exit is set.
    EXPECT_FLOAT_EQ(panel.dFade, 0);
    int flight = framesUntil(panel, [&] { return panel._exit != 0; });
    EXPECT_GE(flight, 18) << "up and out in 20 frames";
    EXPECT_LE(flight, 21);
    EXPECT_EQ(panel.pickedEvent, picked);
}

TEST_F(EventPanelTest, CardsCycleEveryTenthOfASecondOrEverySecondWithTheDevelopersSpace) {
    // The per-process folder keeps parallel runs apart. cheats.txt is looked for in the current
    // directory, so the directory is switched there only while the space key is handled.
    const fs::path folder = fs::temp_directory_path() / ("brodlin-events-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto& panel = eventPanel;
    // Without cheats.txt the space key leaves STEP_TIME. With it, space switches to
    // SLOW_STEP_TIME.
    for (bool cheats : {false, true}) {
        if (cheats) std::ofstream(folder / "cheats.txt") << "\n";
        panel.prepare(nullptr);
        untilCardsCycle(panel);
        // Counts index changes over 60 frames, which the test treats as one second.
        auto stepsInOneSecond = [&] {
            int steps = 0, last = panel.ind;
            for (int i = 0; i < 60; ++i) {
                panelFrame(panel);
                if (panel.ind != last) steps++;
                last = panel.ind;
            }
            return steps;
        };
        // About nine steps a second at the normal speed, give or take one.
        EXPECT_NEAR(stepsInOneSecond(), 9, 1);
        svc::changeDir(folder.string());
        playScriptFromNextFrame({{1, "key 32"}});
        panelFrame(panel);
        panelFrame(panel);
        svc::changeDir(BRODLIN_CONTENT_DIR);
        EXPECT_EQ(panel.stepTime, cheats ? TEventPanel::SLOW_STEP_TIME : TEventPanel::STEP_TIME);
        if (cheats) {
            EXPECT_NEAR(stepsInOneSecond(), 1, 1);
        }
    }
    fs::remove_all(folder);
}

TEST_F(EventPanelTest, TheWholePanelRunAppliesThePickedEvent) {
    auto& panel = eventPanel;
    // Narrows the catalogue to event 11 alone, so the pick is known, and restores it right after
    // the run.
    TEventCardList catalogue = panel.listaEventow;
    // Only the crowd's 500 points in the catalogue for this run.
    panel.listaEventow.erase(std::remove_if(panel.listaEventow.begin(), panel.listaEventow.end(),
                                            [](const TEventCardPtr& c) { return c->id != 11; }),
                             panel.listaEventow.end());
    ASSERT_EQ(panel.listaEventow.size(), 1u);
    mecz->punkty = 100;
    // Two clicks at one point, 50 frames apart. The expectations rely on them stopping the cards
    // and then confirming, so mainLoop returns 0.
    playScriptFromNextFrame({{150, "click 512 620"}, {200, "click 512 620"}});
    EXPECT_EQ(panel.mainLoop(), 0);
    panel.listaEventow = catalogue;
    EXPECT_EQ(panel.pickedEvent->id, 11);
    // Event 11 adds 500: 100 becomes 600.
    EXPECT_EQ(mecz->punkty, 600);
}

TEST_F(EventPanelTest, AGoalCardScoresForTheOpponentAndEveryOtherCardIsASave) {
    auto& shot = enemyGoal;
    ASSERT_FALSE(shot.listaEventow.empty());
    int goals = 0;
    // For each catalogue card, finds its place in the shuffled events, points ind at it and stops
    // there. goaljest must then be 1 only for GOAL_CARD.
    for (std::size_t i = 0; i < shot.listaEventow.size(); ++i) {
        shot.prepare(nullptr);
        shot.ind = int(std::find(shot.events.begin(), shot.events.end(), shot.listaEventow[i]) -
                       shot.events.begin());
        ASSERT_LT(std::size_t(shot.ind), shot.events.size());
        shot.stopEvent();
        const TEventCard& card = *shot.listaEventow[i];
        EXPECT_EQ(shot.goaljest, card.id == TEnemyGoal::GOAL_CARD ? 1 : 0) << card.name;
        goals += shot.goaljest;
    }
    EXPECT_EQ(goals, 1) << "one goal card";
    // One goal card among five gives odds of 0.2, inside the required range of 0.2 to 0.25.
    const float odds = float(goals) / float(shot.listaEventow.size());
    EXPECT_GE(odds, 0.2f);
    EXPECT_LE(odds, 0.25f);

    // A whole run stopped on a card: the result is that card's.
    playScriptFromNextFrame({{150, "click 512 620"}, {200, "click 512 620"}});
    // A full run returns 1 exactly when the card picked is the goal card.
    int scored = shot.mainLoop(nullptr);
    ASSERT_TRUE(shot.pickedEvent);
    EXPECT_EQ(scored, shot.pickedEvent->id == TEnemyGoal::GOAL_CARD ? 1 : 0);
}

TEST_F(EventPanelTest, EscapeStopsTheCardsAsStopDoesAndConfirmsAsOkDoes) {
    auto& shot = enemyGoal;
    const TEventCardList catalogue = shot.listaEventow;
    // Finds the first catalogue card that is, or is not, the goal card.
    auto cardOf = [&](bool goal) {
        return *std::find_if(catalogue.begin(), catalogue.end(), [goal](const TEventCardPtr& c) {
            return (c->id == TEnemyGoal::GOAL_CARD) == goal;
        });
    };
    // Key 27 is scripted for the next frame, so two frames are run to play and handle it.
    auto escape = [&] {
        playScriptFromNextFrame({{1, "key 27"}});
        panelFrame(shot);
        panelFrame(shot);
    };
    struct Case {
        const char* firstEscapeIn;   // "BEGIN" while the panel bounces, or "RANDOM"
        const char* secondEscapeIn;  // "PICKED" while the pick grows, or "MOVE"
        bool goalCard;               // the only card of the catalogue
    };
    // The first Escape stops the cards, whether the panel still bounces or the cards cycle, and a
    // stopped bounce lands the panel at once. The second Escape, while the pick grows or moves,
    // confirms it. A third does nothing more.
    const Case cases[] = {
        {"BEGIN", "PICKED", true},   {"BEGIN", "MOVE", false},  {"RANDOM", "MOVE", true},
        {"RANDOM", "PICKED", false}, {"RANDOM", "MOVE", false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.firstEscapeIn) + ", " + c.secondEscapeIn +
                                 (c.goalCard ? ", goal card" : ", save card");
        // A one-card catalogue makes the stopped card known in advance.
        shot.listaEventow = {cardOf(c.goalCard)};
        shot.prepare(nullptr);
        ASSERT_GE(framesUntil(shot, [&] { return shot.state == c.firstEscapeIn; }), 0) << what;
        // Five frames into the state before the Escape, and the assert checks the panel is still
        // in it.
        for (int i = 0; i < 5; ++i) panelFrame(shot);  // into the bounce, or the cycling
        ASSERT_EQ(shot.state, c.firstEscapeIn) << what;

        escape();
        EXPECT_EQ(shot.pickedEvent, shot.listaEventow[0]) << what << ": the card is stopped";
        EXPECT_EQ(shot.goaljest, c.goalCard ? 1 : 0) << what;
        EXPECT_FLOAT_EQ(shot.jumpH, 0) << what << ": the panel at rest";
        EXPECT_NE(shot.state, "END") << what << ": the pick is shown";

        ASSERT_GE(framesUntil(shot, [&] { return shot.state == c.secondEscapeIn; }), 0) << what;
        escape();
        EXPECT_EQ(shot.state, "END") << what << ": confirmed";
        escape();  // nothing more to do
        // Runs until the panel has flown out; goaljest must still be the stopped card's.
        ASSERT_GE(framesUntil(shot, [&] { return shot._exit != 0; }), 0) << what;
        EXPECT_EQ(shot.goaljest, c.goalCard ? 1 : 0) << what << ": the card decided";
    }

    // A whole run on Escape alone: the goal card still scores.
    shot.listaEventow = {cardOf(true)};
    // Resets the frame count so the limit check below counts this run alone.
    shot.frames = 0;
    // Escape in frames 20 and 90 must carry a whole run, and a goal card still returns 1.
    playScriptFromNextFrame({{20, "key 27"}, {90, "key 27"}});
    EXPECT_EQ(shot.mainLoop(nullptr), 1);
    EXPECT_LT(shot.frames, shot.limit) << "ended by the second Escape";
    shot.listaEventow = catalogue;
}

TEST_F(EventPanelTest, TheShotDarkensTheMatchButNotTheShootOut) {
    auto& shot = enemyGoal;
    // With no screen behind, the shot is drawn over the match and darkens it. Over the shoot-out
    // it keeps that screen and does not darken.
    for (TEkran* behind : {static_cast<TEkran*>(nullptr), static_cast<TEkran*>(&remisShootOut())}) {
        playScriptFromNextFrame({{20, "key 27"}, {90, "key 27"}});
        shot.mainLoop(behind);
        const bool overShootOut = behind != nullptr;
        EXPECT_EQ(shot.ekran, overShootOut ? behind : static_cast<TEkran*>(game.get()));
        EXPECT_EQ(shot.darken, !overShootOut);
    }
    // The shoot-out's opponent kicks are the opponent's shot over it.
    TRecordingEnemyGoal recording;
    recording.answer = 1;
    // opponentKick runs whatever shot laterScreens() holds, over the shoot-out, and returns its
    // answer.
    laterScreens().enemyGoal = &recording;
    TShootOutKicks kicks;
    EXPECT_EQ(kicks.opponentKick(&remisShootOut()), 1);
    EXPECT_EQ(recording.behind, &remisShootOut());
}

TEST_F(EventPanelTest, TheDevelopersEventAndShotKeysOpenTheirScreens) {
    // A separate per-process folder holds cheats.txt, which is looked for in the current
    // directory.
    const fs::path folder = fs::temp_directory_path() / ("brodlin-event-keys-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    TCountedEventPanel panel;
    TRecordingEnemyGoal shot;
    shot.answer = 1;
    laterScreens().eventPanel = &panel;
    laterScreens().enemyGoal = &shot;
    for (bool cheats : {false, true}) {
        if (cheats) std::ofstream(folder / "cheats.txt") << "\n";
        // Each pass starts from a plain "GAME" state with no fade.
        game->fade = game->dFade = 0;
        game->setState("GAME");
        svc::changeDir(folder.string());
        // Each key is pressed and released on clean input, then handled once by the match.
        for (int key : {KEY_E, KEY_F}) {
            svc::resetInput();
            svc::input().keyPressed(key);
            svc::input().keyReleased(key);
            game->handleInput();
        }
        svc::changeDir(BRODLIN_CONTENT_DIR);
        // Only with cheats.txt present do the keys act. The state becomes "EVENT" and the shot
        // runs once, adding the goal to wynik2.
        EXPECT_EQ(game->state, cheats ? "EVENT" : "GAME");
        EXPECT_EQ(shot.runs, cheats ? 1 : 0);
        EXPECT_EQ(mecz->wynik2, cheats ? 1 : 0) << "the shot went in";
    }
    // The "EVENT" state opens the panel in the next update, once, and returns the match to
    // "NORMAL".
    game->update();  // the state "EVENT" runs the panel once
    EXPECT_EQ(panel.runs, 1);
    EXPECT_EQ(game->state, "NORMAL");
    fs::remove_all(folder);
}

// The wild shot played on a table and the panel stopped by clicks, twice
// with the same seed: the same cards in the same order, the same pick.
TEST_F(EventPanelTest, ASeededRunPicksTheSameEventTwice) {
    // The match opens the fixture's panel when the wild shot is played.
    laterScreens().eventPanel = &eventPanel;
    auto play = [&] {
        // Both plays start from seed 11, a cleared score and an empty hand, so any difference must
        // come from the run itself.
        svc::seedRnd(11);
        mecz->wynik1 = mecz->wynik2 = mecz->punkty = 0;
        matchProfile().specCards.clear();
        auto level = smallTable();
        // A wild shot card placed face up at (512, 500) on a fresh small table.
        auto shot = std::make_shared<TCard>();
        shot->cd = findCardData(CARD_WILD_SHOT);
        shot->dim.x = 512;
        shot->dim.y = 500;
        shot->side = 1;
        shot->revers = cardBacks[0];
        shot->level = level.get();
        level->cards.push_back(shot);
        TTestGame run;
        run.setLevel(level, mecz);
        eventPanel.game = &run;
        // A frame cap of 390 bounds the run. The clicks come at frames 60, 230 and 300: one on the
        // wild shot card's position, then two at a single point later.
        run.frameLimit = 60 + 330;
        playScriptFromNextFrame(
            {{60, "click 512 500"}, {60 + 170, "click 512 620"}, {60 + 240, "click 512 620"}});
        run.mainLoop(0);
        // The fixture panel goes back to the fixture's match once the run ends.
        eventPanel.game = game.get();
        // The panel must have ended on its own, not at its frame cap. frames is then reset for the
        // second play.
        EXPECT_LT(eventPanel.frames, eventPanel.limit);
        eventPanel.frames = 0;
        // The result string lists the dealt order and the pick, for example "3 11 … picked 7". Two
        // plays must give the same string.
        std::string order;
        for (const TEventCardPtr& card : eventPanel.events) order += std::to_string(card->id) + " ";
        EXPECT_TRUE(eventPanel.pickedEvent);
        return order + "picked " +
               (eventPanel.pickedEvent ? std::to_string(eventPanel.pickedEvent->id) : "none");
    };
    std::string first = play();
    EXPECT_EQ(play(), first);
}

}  // namespace
