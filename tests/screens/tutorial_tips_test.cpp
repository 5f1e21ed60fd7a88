// The tutorial tips: when a tip starts, its script (waits, fades, arrows,
// the results panel), how a click sends it away, the tips a profile has
// already seen, and tips whose data cannot be used. The tips run over a
// real match screen with a small table; time is set by hand, one 60 Hz
// frame per step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MatchScreenTestSupport.h"
#include "cardgame/CardData.h"
#include "datafiles/RCMFile.h"
#include "datafiles/TextDraw.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "effects/Captions.h"
#include "gui/Mouse.h"
#include "player/Managers.h"
#include "player/ProfileManager.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/TutorialObj.h"
#include "services/Clock.h"
#include "services/DeltaTime.h"

namespace fs = std::filesystem;

namespace {

// One tip as these tests write it into a tip file. By default it sits on the match screen, has no
// conditions, runs a single SHOW-ME, is sent away by a mouse press, and is centred at (512, 384),
// the spot where the click tests later point the mouse. title and txt pick lines of the two-line
// texts that useTips supplies. A number the texts lack, such as 9, gets the tip left out.
struct TTipSpec {
    std::string id;
    std::string screen = "MAIN-GAME";
    std::vector<std::string> conditions;
    std::vector<std::string> actions = {"SHOW-ME"};
    std::vector<std::string> erase = {"MOUSE"};
    std::string pos = "POSITION 512 384";
    int title = 1, txt = 2;
};

// Lays tips out under the keys the tip loader reads: "tutorial::i" holds the count, and each tip
// goes under "tutorial::tutN::" with N counted from 1. For example, a second tip with two actions
// gets "tutorial::tut2::actions" = 2 and its second action under "tutorial::tut2::action2".
TRCMFile tipFile(const std::vector<TTipSpec>& tips) {
    TRCMFile file = newRCMFile();
    // The count is stored as a number, the same way the "conds", "actions" and "eraseConds" counts
    // are below.
    file.setFloat("tutorial::i", float(tips.size()));
    int n = 1;
    for (const TTipSpec& tip : tips) {
        const std::string key = "tutorial::tut" + std::to_string(n++) + "::";
        file.setString(key + "id", tip.id);
        file.setString(key + "screen", tip.screen);
        file.setString(key + "pos", tip.pos);
        file.setFloat(key + "title", float(tip.title));
        file.setFloat(key + "txt", float(tip.txt));
        // Writes a count key and then one numbered line per entry, starting at 1. An empty list
        // writes a count of 0 and no lines, which is how a tip with no conditions or no erase
        // condition is expressed.
        auto lines = [&](const char* count, const char* line, const std::vector<std::string>& words) {
            file.setFloat(key + count, float(words.size()));
            for (std::size_t k = 0; k < words.size(); ++k)
                file.setString(key + line + std::to_string(k + 1), words[k]);
        };
        lines("conds", "condition", tip.conditions);
        lines("actions", "action", tip.actions);
        lines("eraseConds", "eraseCondition", tip.erase);
    }
    return file;
}

// A screen that is only its id: the tables screen, as far as tips go.
class TNamedScreen : public TEkran {
public:
    // Only the id is set; a tip compares its screen name against this id, so an empty TEkran with
    // the right name is enough to host it.
    explicit TNamedScreen(std::string name) { id = std::move(name); }
};

// Every test starts from a fresh profile and a faded-in match screen in state GAME over three
// face-up cards. The clock is manual, so time moves only through frame(), and no tips are loaded
// until a test calls useTips.
class TutorialTipsTest : public MatchScreenTest {
protected:
    void SetUp() override {
        svc::changeDir(BRODLIN_CONTENT_DIR);
        svc::setClockMode(svc::ClockMode::Manual);
        svc::setManualTime(100000);
        delta = 1;
        resetStandIns();
        resetLinks();
        captionList.clear();
        profileManager().activateProfile(std::make_unique<TProfile>());
        game = std::make_unique<TMainGame>();
        // Cards 1, 14 and 5 end up at x 200, 400 and 600, all at y 300.
        game->setLevel(row({1, 14, 5}), std::make_shared<TMecz>());
        game->state = "GAME";
        game->fade = 0;
        // Clears any tips left by the previous test so nothing starts before a test loads its own.
        tutorial().setTips({});
    }
    // Tips and links are cleared and the real clock restored, so no later test inherits manual
    // time or a running tip.
    void TearDown() override {
        tutorial().setTips({});
        resetLinks();
        resetStandIns();
        svc::setClockMode(svc::ClockMode::Real);
    }

    // A face-up card (side 1) of the given card number, centred at (x, y), with the first card
    // back as its reverse.
    static TCardPtr card(int number, float x, float y) {
        auto c = std::make_shared<TCard>();
        c->cd = findCardData(number);
        c->dim.x = x;
        c->dim.y = y;
        c->side = 1;
        c->revers = cardBacks[0];
        return c;
    }
    // Cards laid apart on one row, face up, none covering another.
    static TLevelPtr row(const std::vector<int>& numbers) {
        auto level = std::make_shared<TLevel>();
        level->countSpots();
        float x = 200;
        for (int number : numbers) {
            TCardPtr c = card(number, x, 300);
            // The level keeps its cards in shared pointers, and each card points back to the level
            // through this plain pointer.
            c->level = level.get();
            level->cards.push_back(c);
            x += 200;
        }
        return level;
    }
    // Replaces the whole tip list with these tips, using one title line and one text line for
    // every tip.
    static void useTips(const std::vector<TTipSpec>& tips) {
        TTxtFile texts = txtFileFromText("Title\nSome text of a tip.\n");
        tutorial().setTips(loadTutorialTips(tipFile(tips), texts, tutorial().looks));
    }
    // One 60 Hz frame of the tips over `screen`, with a left press or not.
    static void frame(TEkran& screen, bool press = false) {
        mouse().leftPressed = press ? 1 : 0;
        svc::advanceManualTime(1000 / 60);
        tutorial().updateOver(screen);
        mouse().leftPressed = 0;
    }
    // An empty string means no tip is running.
    static std::string running() { return tutorial().actTip ? tutorial().actTip->id : ""; }
    // The ids this profile has recorded; a tip is added as soon as it starts, not when it ends.
    static const std::vector<std::string>& shown() {
        return profileManager().activeProfile().lekcjeTutoriala;
    }

    std::unique_ptr<TMainGame> game;
};

// Checks each condition directly against the game through checkCondition, without running any
// tips.
TEST_F(TutorialTipsTest, EveryConditionHoldsExactlyWhenTheGameIsInItsState) {
    using TArrange = std::function<void(TMainGame&, TProfile&)>;
    struct Case {
        std::string condition;
        TArrange arrange;
        bool holds;
    };
    // Leaves the fresh game and profile as they are: fade 0, state GAME, no pairs, no goals and no
    // captions.
    const TArrange nothing = [](TMainGame&, TProfile&) {};
    const std::vector<Case> cases = {
        {"", nothing, true},
        {"FADE 0", nothing, true},
        {"FADE 0", [](TMainGame& g, TProfile&) { g.fade = 0.5f; }, false},
        {"FADE 1", [](TMainGame& g, TProfile&) { g.fade = 1; }, true},
        {"STATE GAME", nothing, true},
        {"STATE game", nothing, true},
        {"STATE GAME", [](TMainGame& g, TProfile&) { g.state = "BEGIN"; }, false},
        {"MATCH", [](TMainGame& g, TProfile&) { g.countedPaires = 1; }, true},
        {"MATCH", nothing, false},
        {"MATCHED", [](TMainGame& g, TProfile&) { g.erasedCards.push_back(card(1, 0, 0)); }, true},
        {"MATCHED", nothing, false},
        {"MATCHES 3", [](TMainGame& g, TProfile&) { g.rules.matchesCounter = 3; }, true},
        {"MATCHES 3", [](TMainGame& g, TProfile&) { g.rules.matchesCounter = 2; }, false},
        {"MATCHID 2", [](TMainGame&, TProfile& p) { p.meczID = 2; }, true},
        {"MATCHID 2", [](TMainGame&, TProfile& p) { p.meczID = 1; }, false},
        {"LEVELID 1", [](TMainGame&, TProfile& p) { p.levelId = 1; }, true},
        {"LEVELID 1", [](TMainGame&, TProfile& p) { p.levelId = 3; }, false},
        {"HAVE-WILD-CARD", [](TMainGame&, TProfile& p) { p.specCards.push_back(card(1, 0, 0)); }, true},
        {"HAVE-WILD-CARD", nothing, false},
        {"KLODKA", [](TMainGame& g, TProfile&) { g.level->cards.push_back(card(CARD_PADLOCK, 0, 0)); }, true},
        {"KLODKA", [](TMainGame& g, TProfile&) { g.level->cards.push_back(card(CARD_KEY, 0, 0)); }, false},
        {"KLUCZ", [](TMainGame& g, TProfile&) { g.level->cards.push_back(card(CARD_KEY, 0, 0)); }, true},
        {"KLUCZ",
         [](TMainGame& g, TProfile&) {
             // A key is put on the table for this case.
             g.level->cards.push_back(card(CARD_KEY, 0, 0));
             // A face-down key does not satisfy KLUCZ.
             g.level->cards.back()->side = 0;  // face down
         },
         false},
        {"REZERWOWI",
         [](TMainGame& g, TProfile&) {
             // The reserve list holding one reserve-slot card is enough for REZERWOWI.
             g.level->listaRezerwowych.push_back(card(CARD_RESERVE_SLOT, 80, 585));
         },
         true},
        {"REZERWOWI", nothing, false},
        {"GOAL", [](TMainGame& g, TProfile&) { g.level->wynik1 = 1; }, true},
        {"GOAL", nothing, false},
        {"OPPONENT-GOAL", [](TMainGame& g, TProfile&) { g.level->wynik2 = 1; }, true},
        {"OPPONENT-GOAL", nothing, false},
        {"NO-CAPTIONS", nothing, true},
        {"NO-CAPTIONS", [](TMainGame&, TProfile&) { createTextCaption(0, 50, 100, 100, 0); }, false},
        {"TIP-EXECUTED OTHER", nothing, false},
        {"TIP-EXECUTED OTHER", [](TMainGame&, TProfile& p) { p.lekcjeTutoriala.push_back("other"); }, true},
        {"TIP-EXECUTED NO-SUCH-TIP", nothing, true},
        {"SOMETHING-ELSE", nothing, false},
    };
    // Each case gets a fresh profile, tip list and game, so nothing arranged in one case carries
    // over to the next.
    for (const Case& c : cases) {
        profileManager().activateProfile(std::make_unique<TProfile>());
        // OTHER exists so that TIP-EXECUTED can name a tip that is known. The NO-SUCH-TIP case
        // shows that naming an unknown tip makes the condition hold, and the "other" case shows
        // the seen-id comparison ignores case.
        useTips({{.id = "OTHER", .conditions = {"FADE 5"}}});
        game = std::make_unique<TMainGame>();
        game->setLevel(row({1, 5}), std::make_shared<TMecz>());
        game->state = "GAME";
        game->fade = 0;
        // Goals are counted for the player on side A.
        TProfile& profile = profileManager().activeProfile();
        profile.team = std::make_shared<TTeam>();
        game->mecz->sideA = profile.team;
        // Each case's arrange runs only after sideA is linked to the profile's team.
        c.arrange(*game, profile);
        TTipWords words = splitTokens(c.condition, " ");
        // Only the keyword is uppercased, the way the loader would give it. "STATE game" still
        // holding shows that the argument is compared without regard to case.
        if (!words.empty()) words[0] = upperCase(words[0]);
        EXPECT_EQ(tutorial().checkCondition(words, *game), c.holds) << "\"" << c.condition << "\"";
        // Removes the caption made for the NO-CAPTIONS case so it does not affect later cases.
        captionList.clear();
    }
}

TEST_F(TutorialTipsTest, ATipOfTheTablesScreenNeverStartsOverTheMatchScreen) {
    useTips({{.id = "GROUP", .screen = "TABELE"}});
    // 30 frames, 480 ms, over the match screen: a TABELE tip is neither started nor recorded.
    for (int i = 0; i < 30; ++i) frame(*game);
    EXPECT_EQ(running(), "");
    EXPECT_TRUE(shown().empty());

    TNamedScreen tables("TABELE");
    // One frame over a screen named TABELE starts it.
    frame(tables);
    EXPECT_EQ(running(), "GROUP") << "over its own screen it starts at once";
}

TEST_F(TutorialTipsTest, AMatchTipWaitsUnderAScreenOverTheMatchAndGoesOnAfterIt) {
    useTips({{.id = "FIRST"}});
    frame(*game);
    ASSERT_EQ(running(), "FIRST");
    // Five more frames, so the tip is partly faded in when the panel comes up.
    for (int i = 0; i < 5; ++i) frame(*game);
    TTutorialTip& tip = *tutorial().actTip;
    const float shownSoFar = tip.a;
    // The event panel over the match: the match's tip neither fades on nor
    // takes the panel's clicks.
    TNamedScreen panel("EVENT-PANEL");
    // A press on every frame while the panel is on top.
    for (int i = 0; i < 10; ++i) frame(panel, true);
    EXPECT_EQ(running(), "FIRST");
    EXPECT_EQ(tip.a, shownSoFar);
    // The panel's presses do not mark the tip for erasing.
    EXPECT_EQ(tip.erase, 0);
    frame(*game);
    EXPECT_GT(tip.a, shownSoFar) << "back on the match it goes on";
}

TEST_F(TutorialTipsTest, FadeZeroAndStateGameStartATipOnlyOnceThePlayIsOnAndFadedIn) {
    useTips({{.id = "FIRST", .conditions = {"FADE 0", "STATE GAME"}}});
    struct Step {
        float fade;
        std::string state;
        bool starts;
    };
    // Only the last step has both fade 0 and state GAME. Fade 0.4, or fade 0 in CHECK-MATCH, is
    // not enough.
    for (const Step& step : {Step{1, "BEGIN", false}, Step{0.4f, "GAME", false},
                             Step{0, "CHECK-MATCH", false}, Step{0, "GAME", true}}) {
        game->fade = step.fade;
        game->state = step.state;
        frame(*game);
        EXPECT_EQ(running() == "FIRST", step.starts) << "fade " << step.fade << ", state " << step.state;
    }
    EXPECT_EQ(shown(), std::vector<std::string>{"FIRST"}) << "a started tip counts as shown at once";
}

TEST_F(TutorialTipsTest, ATipFadesInOnlyInAQuietMomentAndTakesOnlyClicksMeantForIt) {
    tutorial().setup();  // the frame a press can land on
    useTips({{.id = "SLOW", .actions = {"WAIT 1000", "SHOW-ME"}}});
    frame(*game);  // starts
    ASSERT_EQ(running(), "SLOW");
    TTutorialTip& tip = *tutorial().actTip;
    // Clicks every 300 ms for two seconds: past its WAIT, the tip waits on.
    int lastClick = 0;
    // A press every 18th frame means one every 288 ms. lastClick is the time after this frame's 16
    // ms step, because frame() moves the clock before the tips update.
    for (int i = 0; i < 120; ++i) {
        bool press = i % 18 == 0;
        if (press) lastClick = svc::milliSecs() + 1000 / 60;
        frame(*game, press);
        // A tip still waiting to fade in never takes a click.
        EXPECT_FALSE(tutorial().takesClicks());
    }
    EXPECT_EQ(tip.dA, 0) << "no fade-in while the player clicks";
    EXPECT_EQ(tip.erase, 0) << "clicks before it shows do not send it away";
    while (tip.dA == 0 && svc::milliSecs() - lastClick < 3000) frame(*game);
    // A second without a click, then SHOW-ME is taken and run.
    const int frameMs = 1000 / 60;
    // The fade-in begins no sooner than QUIET_MS after the last click and no more than three
    // frames after that.
    EXPECT_GE(svc::milliSecs() - lastClick, TTutorialObj::QUIET_MS);
    EXPECT_LE(svc::milliSecs() - lastClick, TTutorialObj::QUIET_MS + 3 * frameMs);

    // Fading in, and for a moment once wholly shown, a click goes through
    // to the table and leaves the tip.
    for (int i = 0; i < 30 && tip.a < 1; ++i) {
        // A press on the eleventh frame of the fade-in goes to the table; the tip stays and is not
        // marked for erasing.
        frame(*game, i == 10);
        EXPECT_FALSE(tutorial().takesClicks()) << "fading in, frame " << i;
    }
    ASSERT_EQ(tip.a, 1);
    // The click grace is measured from the first frame at which the tip is fully shown.
    const int wholeAt = svc::milliSecs();
    frame(*game, true);
    EXPECT_FALSE(tutorial().takesClicks()) << "just shown";
    while (!tutorial().takesClicks() && svc::milliSecs() - wholeAt < 2000) frame(*game);
    EXPECT_EQ(tip.erase, 0) << "the clicks went through";
    EXPECT_GE(svc::milliSecs() - wholeAt, TTutorialObj::CLICK_GRACE_MS) << "shown long enough to be seen";
    EXPECT_LE(svc::milliSecs() - wholeAt, TTutorialObj::CLICK_GRACE_MS + 2 * frameMs);
    // A press on its frame is the tip's; one beside it is the table's.
    mouse().x = 512, mouse().y = 384;
    // (512, 384) is the default tip position from TTipSpec, so it lies inside the tip's frame.
    EXPECT_TRUE(tutorial().holdsMouse());
    mouse().x = 20, mouse().y = 20;
    EXPECT_FALSE(tutorial().holdsMouse());
    // The mouse is still at (20, 20), outside the frame, yet once the tip takes clicks this press
    // sets erase for the MOUSE condition.
    frame(*game, true);
    EXPECT_EQ(tip.erase, 1);
    EXPECT_FALSE(tutorial().takesClicks()) << "the table takes clicks again while the tip fades";
    // 25 frames, 400 ms, are enough for the fade-out to end the tip.
    for (int i = 0; i < 25; ++i) frame(*game);
    EXPECT_EQ(running(), "") << "it has faded out and is over";
    for (int i = 0; i < 25; ++i) frame(*game);
    EXPECT_EQ(running(), "") << "a shown tip does not come back";
}

TEST_F(TutorialTipsTest, ATipStartsOnlyWhenNoCardMovesAndNoClickCameForASecond) {
    useTips({{.id = "T"}});
    // A click just now: the tip waits a second.
    frame(*game, true);
    // 56 frames have passed since the press, 896 ms, which is under the quiet second.
    for (int i = 0; i < 55; ++i) frame(*game);
    EXPECT_EQ(running(), "") << "under a second after the click";
    // After 66 frames, 1056 ms, the tip starts.
    for (int i = 0; i < 10; ++i) frame(*game);
    EXPECT_EQ(running(), "T");

    // A card on its way: the tip waits until it has landed.
    useTips({{.id = "U"}});
    TCardPtr moving = game->level->cards[0];
    // moveP of 0.5 puts the card part way along its move; 90 frames are 1440 ms, well past the
    // quiet second, and the tip still waits.
    moving->moveP = 0.5f;
    for (int i = 0; i < 90; ++i) frame(*game);
    EXPECT_EQ(running(), "") << "a card is moving";
    // Once the card has landed, the tip starts on the very next frame; the quiet second has
    // already passed.
    moving->moveP = 1;
    frame(*game);
    EXPECT_EQ(running(), "U");
}

TEST_F(TutorialTipsTest, TheEraseConditionChoosesTheButtonAndAWaitKeepsTheTip) {
    struct Case {
        std::vector<std::string> erase;
        std::vector<std::string> actions;
        int left, right;
        bool goes;
    };
    // The pairs worth reading: MOUSE goes on a right press alone, MOUSE LEFT ignores the right
    // button, KEYBOARD ignores both mouse buttons, and a WAIT after SHOW-ME keeps the tip even
    // against a left press. A tip with no erase condition is gone without any press.
    const std::vector<Case> cases = {
        {{"MOUSE"}, {"SHOW-ME"}, 0, 1, true},
        {{"MOUSE LEFT"}, {"SHOW-ME"}, 0, 1, false},
        {{"MOUSE LEFT"}, {"SHOW-ME"}, 1, 0, true},
        {{"MOUSE RIGHT"}, {"SHOW-ME"}, 1, 0, false},
        {{"KEYBOARD"}, {"SHOW-ME"}, 1, 1, false},
        {{"MOUSE"}, {"SHOW-ME", "WAIT 100000"}, 1, 0, false},
        {{}, {"SHOW-ME"}, 0, 0, true},
    };
    for (const Case& c : cases) {
        useTips({{.id = "T", .actions = c.actions, .erase = c.erase}});
        // The previous case recorded T; clearing the record lets T start again.
        profileManager().activeProfile().lekcjeTutoriala.clear();
        frame(*game);
        ASSERT_EQ(running(), "T");
        TTutorialTip& tip = *tutorial().actTip;
        // Waits at most 90 frames for the tip to take clicks. A tip with no erase condition may
        // already be erasing, and that also ends the wait.
        for (int i = 0; i < 90 && !tutorial().takesClicks() && !tip.erase; ++i) frame(*game);
        for (int i = 0; i < 3; ++i) frame(*game);  // the WAIT, if any, is under way
        // frame() sets only the left button, so the right button is set and cleared here.
        mouse().rightPressed = c.right;
        frame(*game, c.left != 0);
        mouse().rightPressed = 0;
        EXPECT_EQ(tip.erase == 1, c.goes) << (c.erase.empty() ? "none" : c.erase[0]) << " with "
                                          << c.actions.back() << ", left " << c.left << ", right " << c.right;
    }
}

TEST_F(TutorialTipsTest, ArrowsPointAtAPairAPadlockOrAPlaceAndArrowMatchWithoutAPairAddsNone) {
    struct Case {
        std::vector<int> cards;
        std::string action;
        std::vector<TDim> points;  // x, y and (in w) rotation of each arrow
    };
    // Cards sit at x 200, 400 and 600 with y 300, and each arrow is placed 40 px above its card's
    // centre, pointing down at rotation 180. {1, 5, 9} has no pair, so ARROW MATCH adds none,
    // while in {1, 5, 14} the pair is the cards at 200 and 600.
    const std::vector<Case> cases = {
        {{1, 5, 9}, "ARROW MATCH", {}},
        {{1, 5, 14}, "ARROW MATCH", {createDim(200, 260, 180, 0), createDim(600, 260, 180, 0)}},
        {{1, CARD_PADLOCK}, "ARROW KLODKA", {createDim(400, 260, 180, 0)}},
        {{CARD_KEY, 1}, "ARROW KLUCZ", {createDim(200, 260, 180, 0)}},
        {{1, 5}, "ARROW 84 698 90", {createDim(84, 698, 90, 0)}},
    };
    for (const Case& c : cases) {
        // The new level replaces the fixture's row before the tip is loaded.
        game->setLevel(row(c.cards), std::make_shared<TMecz>());
        useTips({{.id = "ARROWS", .actions = {"SHOW-ME", c.action}}});
        // Lets ARROWS start again after the previous case recorded it.
        profileManager().activeProfile().lekcjeTutoriala.clear();
        // Six frames, 96 ms, are enough for the tip to start and run its actions.
        for (int i = 0; i < 6; ++i) frame(*game);
        ASSERT_EQ(running(), "ARROWS") << c.action;
        const std::vector<TArrow>& arrows = tutorial().actTip->arrows;
        ASSERT_EQ(arrows.size(), c.points.size()) << c.action;
        for (std::size_t i = 0; i < arrows.size(); ++i) {
            // The two arrows of a pair may come in either order.
            bool found = false;
            for (const TDim& p : c.points)
                found = found || (arrows[i].x == p.x && arrows[i].y == p.y && arrows[i].rot == p.w);
            EXPECT_TRUE(found) << c.action << ": arrow at " << arrows[i].x << ", " << arrows[i].y;
        }
    }
}

TEST_F(TutorialTipsTest, ShowWynikiKeepsTheResultsPanelOpenAndHideMeFadesTheTipOut) {
    useTips({{.id = "SCORE", .actions = {"SHOW-ME", "SHOW-WYNIKI", "HIDE-ME"}}});
    // 40 frames, 640 ms.
    for (int i = 0; i < 40; ++i) frame(*game);
    ASSERT_EQ(running(), "SCORE");
    EXPECT_EQ(game->dWP, 1) << "the results panel is open";
    // The tip stays on SHOW-WYNIKI, so the HIDE-ME after it is not reached while the panel is
    // open.
    EXPECT_EQ(tutorial().actTip->actAction, TTipWords{"SHOW-WYNIKI"}) << "and stays the current action";
    EXPECT_EQ(tutorial().actTip->a, 1);

    // Here HIDE-ME follows a 500 ms WAIT. Within 80 frames (1280 ms) the tip is fully hidden but
    // is still the running tip.
    useTips({{.id = "BLINK", .actions = {"SHOW-ME", "WAIT 500", "HIDE-ME"}, .erase = {"MOUSE"}}});
    for (int i = 0; i < 80; ++i) frame(*game);
    ASSERT_EQ(running(), "BLINK") << "hidden, not over";
    EXPECT_EQ(tutorial().actTip->a, 0);
}

TEST_F(TutorialTipsTest, AShownTipNeverComesBackAfterTheProfileIsSavedAndLoadedAgain) {
    // The folder name includes the process id, so separate runs write separate profiles.
    const fs::path folder = fs::temp_directory_path() / ("brodlin-tips-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string url = (folder / "profile.dat").string();
    useTips({{.id = "FIRST"}, {.id = "SECOND"}});
    {
        TProfile& profile = profileManager().activeProfile();
        profile.name = "Ann";
        profile.url = url;
        frame(*game);
        ASSERT_EQ(running(), "FIRST");
        // Saved while FIRST is running and already recorded as shown.
        ASSERT_TRUE(profile.save());
    }
    profileManager().activateProfile(loadProfile(TProfileData{"Ann", url}));
    ASSERT_TRUE(profileManager().hasActiveProfile());
    EXPECT_EQ(shown(), std::vector<std::string>{"FIRST"});
    // This single frame stops the previous profile's tip and starts SECOND in its place.
    frame(*game);
    EXPECT_EQ(running(), "SECOND") << "the tip of the profile that is gone stops, and FIRST was seen already";
    EXPECT_EQ(shown(), (std::vector<std::string>{"FIRST", "SECOND"}));
    // bylTutorial finds the seen id written in lowercase, while getTipById returns null for it.
    EXPECT_EQ(tutorial().bylTutorial("first"), 1);
    EXPECT_EQ(tutorial().getTipById("first"), nullptr);

    // A profile written before tips existed has none of their keys and sees every tip.
    {
        // A profile file with no key for seen tips.
        TRCMFile old = newRCMFile();
        old.setString("profile::name", "Old");
        old.setFloat("Profile::levelID", 1);
        ASSERT_TRUE(old.save(url));
    }
    profileManager().activateProfile(loadProfile(TProfileData{"Old", url}));
    EXPECT_TRUE(shown().empty());
    // As with the reload above, the first frame stops SECOND and the second frame starts FIRST.
    frame(*game);
    frame(*game);
    EXPECT_EQ(running(), "FIRST");
    // Removes the temporary profile folder and its files.
    fs::remove_all(folder);
}

TEST_F(TutorialTipsTest, ATipWithDataThatIsNotThereIsLeftOutWithALogLineNamingIt) {
    testing::internal::CaptureStderr();
    // Each bad tip has one problem: an unknown position keyword, a position with only one number,
    // a missing count, a TIP-EXECUTED with no name, a WAIT or an ARROW with a word where a number
    // belongs, or a title line past the texts. An empty position is not one of them.
    useTips({
        {.id = "GOOD"},
        {.id = "BAD-POS", .pos = "SPOT 10 20"},
        {.id = "HALF-POS", .pos = "POSITION 10"},
        {.id = "NO-NUMBER", .conditions = {"MATCHES"}},
        {.id = "NO-TIP", .conditions = {"TIP-EXECUTED"}},
        {.id = "BAD-WAIT", .actions = {"WAIT soon", "SHOW-ME"}},
        {.id = "BAD-ARROW", .actions = {"SHOW-ME", "ARROW 10 x 0"}},
        {.id = "NO-TITLE", .title = 9},
        {.id = "NO-POS", .pos = ""},
    });
    const std::string log = testing::internal::GetCapturedStderr();
    std::vector<std::string> ids;
    for (const TTutorialTipPtr& tip : tutorial().tutorialTips) ids.push_back(tip->id);
    // The two usable tips keep their order, and every rejected one is dropped.
    EXPECT_EQ(ids, (std::vector<std::string>{"GOOD", "NO-POS"}));
    for (const char* bad :
         {"BAD-POS", "HALF-POS", "NO-NUMBER", "NO-TIP", "BAD-WAIT", "BAD-ARROW", "NO-TITLE"})
        EXPECT_NE(log.find(bad), std::string::npos) << bad << " in:\n" << log;
    // Index 1 is NO-POS, loaded with the default position.
    EXPECT_EQ(tutorial().tutorialTips[1]->dim.x, 400) << "no position means (400, 300)";
    EXPECT_EQ(tutorial().tutorialTips[1]->dim.y, 300);

    // At run time: a tip that points at a padlock on a table without one is
    // skipped, and the game goes on with the next tip.
    useTips({{.id = "LOCK", .actions = {"SHOW-ME", "ARROW KLODKA"}}, {.id = "NEXT"}});
    testing::internal::CaptureStderr();
    // On its first frame LOCK is logged and dropped, and nothing runs.
    frame(*game);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("LOCK"), std::string::npos);
    EXPECT_EQ(running(), "");
    frame(*game);
    EXPECT_EQ(running(), "NEXT");
    // LOCK counts as shown even though it never appeared, so it is not tried again.
    EXPECT_EQ(shown(), (std::vector<std::string>{"LOCK", "NEXT"}));
}

TEST_F(TutorialTipsTest, ANewQuestStopsTheRunningTipAndOffersEveryTipAgain) {
    useTips({{.id = "FIRST"}});
    // 30 frames, 480 ms, bring FIRST fully in (a = 1).
    for (int i = 0; i < 30; ++i) frame(*game);
    ASSERT_EQ(running(), "FIRST");
    ASSERT_EQ(tutorial().actTip->a, 1);
    profileManager().activeProfile().lekcjeTutoriala.clear();  // as a new quest does
    // Once the record no longer contains the running tip, FIRST begins again on the next frame
    // with its alpha back at 0 and is recorded again.
    frame(*game);
    EXPECT_EQ(running(), "FIRST") << "offered again at once";
    EXPECT_EQ(tutorial().actTip->a, 0) << "from the start of its script";
    EXPECT_EQ(shown(), std::vector<std::string>{"FIRST"});
}

TEST_F(TutorialTipsTest, TheHooksDoNothingWithoutAnActiveProfileOrWithTipsSwitchedOff) {
    useTips({{.id = "FIRST"}});
    profileManager().activeProfile().tutorialOn = 0;
    // With tips switched off, the hook starts nothing.
    updateTutorial(*game);
    EXPECT_EQ(running(), "");
    profileManager().activateProfile(nullptr);
    // With no active profile, the hook also starts nothing.
    updateTutorial(*game);
    EXPECT_EQ(running(), "");
    // A fresh profile has tips on, and the first call starts FIRST.
    profileManager().activateProfile(std::make_unique<TProfile>());
    updateTutorial(*game);
    EXPECT_EQ(running(), "FIRST");
}

}  // namespace

namespace {

// The game's own tip file: every tip loads, names a screen that shows tips
// and tips that exist before it, stands on the screen, and its text fits
// between its title and its "continue" line.
TEST_F(TutorialTipsTest, EveryTipOfTheGamesTipFileLoadsAndFitsItsFrame) {
    // Loads the game's own tips, texts, images and font.
    tutorial().setup();
    const TRCMFile file = openRCMFile(TTutorialObj::TIP_FILE);
    const std::vector<TTutorialTipPtr>& tips = tutorial().tutorialTips;
    // The loader drops bad tips, so a count that differs from "tutorial::i" means one was dropped.
    ASSERT_EQ(int(tips.size()), int(file.getFloat("tutorial::i"))) << "no tip is left out";
    ASSERT_TRUE(tutorial().arrowImage);
    EXPECT_EQ(tutorial().tipContinueText, "Click to continue");
    std::vector<std::string> before;
    for (const TTutorialTipPtr& tip : tips) {
        EXPECT_TRUE(tip->screen == "MAIN-GAME" || tip->screen == "TABELE" || tip->screen == "EVENT-PANEL" ||
                    tip->screen == "OPPONENT-GOAL")
            << tip->id << " on " << tip->screen;
        // A TIP-EXECUTED condition must name a tip listed earlier; the name is compared in upper
        // case.
        for (const TTipWords& words : tip->conditions) {
            if (words[0] != "TIP-EXECUTED") continue;
            EXPECT_NE(std::find(before.begin(), before.end(), upperCase(words[1])), before.end())
                << tip->id << " waits for " << words[1] << ", which must come before it";
        }
        before.push_back(tip->id);
        ASSERT_TRUE(tip->back && tip->font) << tip->id;
        // The frame is centred on dim and must fit the 1024 x 768 screen. For example, a back 400
        // px wide at x 512 spans 312 to 712.
        const int w = svc::imageWidth(tip->back), h = svc::imageHeight(tip->back);
        EXPECT_GE(tip->dim.x - w / 2, 0) << tip->id;
        EXPECT_LE(tip->dim.x + w / 2, 1024) << tip->id;
        EXPECT_GE(tip->dim.y - h / 2, 0) << tip->id;
        EXPECT_LE(tip->dim.y + h / 2, 768) << tip->id;
        // Alpha 0 lets the block be measured without showing it; the call returns the height the
        // text takes.
        svc::setAlpha(0);
        const int textHeight = drawTextBlock(tip->txt, 0, 0, tip->tw, "CENTER", tip->font, 1);
        svc::setAlpha(1);
        // The "continue" line starts 35 px above the frame's bottom, and the text must end 4 px
        // above it. For example, with y 384 and a back 300 px tall, the bottom is 534, the line
        // starts at 499 and the text must end by 495.
        const int continueTop = int(tip->dim.y) + h / 2 - 35;
        EXPECT_LE(tip->ty + textHeight, continueTop - 4)
            << tip->id << ": the text runs into the continue line";
        // The title must start at least 12 px below the frame's top edge.
        EXPECT_GE(tip->titleY, int(tip->dim.y) - h / 2 + 12)
            << tip->id << ": the title runs over the frame's top";
    }
}

}  // namespace
