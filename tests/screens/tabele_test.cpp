// The tables screen through its real loop, over a cup drawn from the game's
// own teams and match list: the fixtures before and after the player's first
// match, switching groups with the tabs, the bracket of the knockout phase,
// and the two ways out.
#include "screens/Tabele.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CupTestSupport.h"
#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"

namespace {

// The team index every set-up and every restarted case hands to startTestCup.
constexpr int PLAYER_TEAM = 5;

// Compares the three channels one by one, so the tab colours are matched on r, g and b alone.
bool sameColour(TRGB a, TRGB b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
// RED is what the player's own group tab is drawn in, BLACK any other group's.
constexpr TRGB RED{200, 0, 0};
constexpr TRGB BLACK{0, 0, 0};

class TabeleTest : public DialogTest {
protected:
    static void SetUpTestSuite() {
        DialogTest::SetUpTestSuite();
        // One screen serves the whole suite and is set up once here; each test only runs its
        // mainLoop again over that test's cup.
        screen().setup();
    }
    static TTabele& screen() {
        // A function-local static, built on the first call, which comes after
        // DialogTest::SetUpTestSuite has run.
        static TTabele made;
        return made;
    }

    void SetUp() override {
        DialogTest::SetUp();
        // Each test starts a fresh cup for the same team and ends it in TearDown, so no results
        // leak from one test into the next.
        startTestCup(PLAYER_TEAM);
    }
    void TearDown() override {
        endTestCup();
        DialogTest::TearDown();
    }

    static TProfile& profile() { return cupTestProfile(); }
    static TWorldCup& cup() { return *profile().worldCup; }

    // Plays the rest of the player's current match to this score (player
    // first) and returns the command that follows it.
    static std::string finishMatch(int mine, int theirs) {
        TMecz& match = *profile().mecz;
        // The player may stand on either side, so the goals go to wynik1 or wynik2 by side: 2:1
        // with the player as side B adds 1 to wynik1 and 2 to wynik2.
        bool playerIsA = isPlayerTeam(match.sideA);
        (playerIsA ? match.wynik1 : match.wynik2) += mine;
        (playerIsA ? match.wynik2 : match.wynik1) += theirs;
        std::string next;
        // MAIN-GAME answers are stepped over, so the command returned is the first other one, such
        // as TABELE or FAZA-PUCHAROWA-START.
        do next = cup().nextMecz(profile());
        while (next == "MAIN-GAME");
        return next;
    }

    // Runs the screen with these script lines; Escape ends it if they do not.
    static std::string run(std::vector<std::pair<int, std::string>> lines) {
        // Added after the caller's lines at frame 30, so a script that only clicks a tab still
        // ends the loop.
        lines.emplace_back(30, "key 27");
        playScript(lines);
        return screen().mainLoop();
    }

    // A click on the middle of group tab g as the screen draws it.
    static std::string clickTab(int g) {
        // Uses the screen's own hit rectangle, so the click lands in the tab's middle: x 100 and w
        // 40 give a click at x 120.
        TDim hit = screen().tabHitRect(g);
        return "click " + std::to_string(int(hit.x + hit.w / 2)) + " " +
               std::to_string(int(hit.y + hit.h / 2));
    }
};

TEST_F(TabeleTest, BeforeTheFirstMatchEveryFixtureIsUndecided) {
    // With no match played yet, all six fixtures of the player's group read -:-.
    EXPECT_EQ(run({}), "MAIN-GAME");
    EXPECT_EQ(screen().grupa, cup().grupaGracza);
    EXPECT_EQ(screen().shownFixtureScores(), std::vector<std::string>(6, "-:-"));
}

TEST_F(TabeleTest, AfterTheFirstMatchTwoFixturesShowTheirScores) {
    ASSERT_EQ(finishMatch(2, 1), "TABELE");
    run({});
    ASSERT_EQ(screen().grupa, cup().grupaGracza) << "the screen opens on the player's group";
    std::vector<std::string> scores = screen().shownFixtureScores();
    ASSERT_EQ(scores.size(), 6u);
    EXPECT_EQ(scores[0], "2:1") << "the player's first match";
    // The group's second fixture is not chosen by the test, so its expected score is read back
    // from the cup.
    const TMecz& second = *cup().grupaGracza->mecze[1];
    EXPECT_EQ(scores[1], std::to_string(second.wynik1) + ":" + std::to_string(second.wynik2));
    EXPECT_EQ(std::count(scores.begin(), scores.end(), "-:-"), 4);
}

TEST_F(TabeleTest, OpeningTheScreenOrdersEveryTableByPoints) {
    ASSERT_EQ(finishMatch(0, 3), "TABELE");
    run({});
    // Four rows per group, so rows 0 to 2 are each compared with the row below.
    for (const TGrupaPtr& group : cup().grupa) {
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(group->team[i]->punkty, group->team[i + 1]->punkty) << group->nazwa << " row " << i;
    }
    EXPECT_FALSE(isPlayerTeam(cup().grupaGracza->team[0])) << "a 0:3 loss leaves the player below the winner";
}

TEST_F(TabeleTest, AnotherTabShowsThatGroupAndThePlayersLabelStaysRed) {
    ASSERT_EQ(finishMatch(1, 1), "TABELE");
    int own = cup().getProfileGroupI();
    // One group and five groups along from the player's, wrapping round modulo GROUPS.
    for (int other : {(own + 1) % TTabele::GROUPS, (own + 5) % TTabele::GROUPS}) {
        run({{3, clickTab(other)}});
        EXPECT_EQ(screen().grupa, cup().grupa[other]) << "tab " << other;
        EXPECT_TRUE(sameColour(screen().tabLabelColour(own), RED));
        EXPECT_TRUE(sameColour(screen().tabLabelColour(other), BLACK));
        EXPECT_EQ(screen().tabLabel(other), cup().grupa[other]->nazwa);
        // Another group has played its first two fixtures as well.
        std::vector<std::string> scores = screen().shownFixtureScores();
        EXPECT_NE(scores[0], "-:-");
        EXPECT_NE(scores[1], "-:-");
        EXPECT_EQ(std::count(scores.begin(), scores.end(), "-:-"), 4);
    }
    // A run with no clicks afterwards shows that the picked tab is not kept between openings.
    run({});
    EXPECT_EQ(screen().grupa, cup().grupaGracza) << "every opening starts on the player's group";
}

TEST_F(TabeleTest, TheKnockoutPhaseShowsTheStagesSoFarWithoutTabs) {
    // Three 3:0 wins end the group phase; the third answers FAZA-PUCHAROWA-START instead of
    // TABELE.
    for (int m = 0; m < 2; ++m) ASSERT_EQ(finishMatch(3, 0), "TABELE");
    ASSERT_EQ(finishMatch(3, 0), "FAZA-PUCHAROWA-START");
    struct Case {
        int stagesWonBefore;
        int shown;
    };
    int won = 0;
    // won carries over between cases, so the second case wins one stage and the third two more;
    // stages shown is always one more than stages won.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{3, 4}}) {
        for (; won < c.stagesWonBefore; ++won) ASSERT_EQ(finishMatch(2, 0), "TABELE");
        TGrupaPtr before = cup().grupaGracza;
        // A click where another group's tab would be; in the knockout phase grupa and overGrupa
        // must stay as they were.
        run({{3, clickTab((cup().getProfileGroupI() + 1) % TTabele::GROUPS)}});
        EXPECT_EQ(screen().stagesShown(), c.shown) << "after " << c.stagesWonBefore << " stages won";
        EXPECT_EQ(screen().grupa, before) << "no tabs to click in the knockout phase";
        EXPECT_EQ(screen().overGrupa, nullptr);
    }
}

TEST_F(TabeleTest, PlayAndEscapeGoStraightToTheMatch) {
    // A PLAY click and Escape must both lead to MAIN-GAME.
    const std::string events[] = {clickOn(*screen().Gui->getItem("PLAY")), "key 27"};
    for (const std::string& event : events) {
        playScript({{3, event}});
        int before = svc::presentedFrames();
        EXPECT_EQ(screen().mainLoop(), "MAIN-GAME") << event;
        // At most 5 frames after an event at frame 3 leaves no fade-out, and fade and dFade stay
        // at 1.
        EXPECT_LE(svc::presentedFrames() - before, 5) << event << ": no fade-out";
        EXPECT_FLOAT_EQ(screen().fade, 1.0f);
        EXPECT_FLOAT_EQ(screen().dFade, 1.0f);
    }
}

TEST_F(TabeleTest, AFinishedCupShowsMenuInsteadOfPlay) {
    // Each case plays the cup to a point, then opens the tables.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> results;  // the player's matches in turn
        std::string lastCommand;
        bool playing, groups;  // PLAY rather than MENU; the groups rather than the bracket
    };
    const Case cases[] = {
        {"before the first match", {}, "", true, true},
        {"after a group match", {{1, 0}}, "TABELE", true, true},
        {"out in the group", {{0, 3}, {0, 3}, {0, 3}}, "LOSE-THE-WHOLE-GAME", false, true},
        {"into the knockout", {{3, 0}, {3, 0}, {3, 0}}, "FAZA-PUCHAROWA-START", true, false},
        {"knocked out", {{3, 0}, {3, 0}, {3, 0}, {0, 1}}, "FAZA-PUCHAROWA-LOSE", false, false},
        {"won a knockout match", {{3, 0}, {3, 0}, {3, 0}, {2, 0}}, "TABELE", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cup is restarted for each case, since the cases play to different points and must
        // not build on one another.
        endTestCup();
        startTestCup(PLAYER_TEAM);
        std::string next;
        for (auto [mine, theirs] : c.results) next = finishMatch(mine, theirs);
        ASSERT_EQ(next, c.lastCommand);
        // prepare is called on its own, so the buttons and the layout can be checked before any
        // loop runs.
        screen().prepare();
        const TGuiObjectPtr play = screen().Gui->getItem("PLAY"), menu = screen().Gui->getItem("MENU");
        ASSERT_TRUE(play && menu);
        // PLAY and MENU are checked for opposite values, as c.playing chooses.
        EXPECT_EQ(play->_v, c.playing ? 1 : 0);
        EXPECT_EQ(menu->_v, c.playing ? 0 : 1);
        EXPECT_EQ(screen().showsGroups(), c.groups);
        // No bracket stages are shown exactly when the groups are.
        EXPECT_EQ(screen().stagesShown() == 0, c.groups);
        playScript({{3, clickOn(*(c.playing ? play : menu))}});
        EXPECT_EQ(screen().mainLoop(), c.playing ? "MAIN-GAME" : "MAIN-MENU");
    }
}

TEST_F(TabeleTest, TheColumnsReadPlayedWonDrawnLostUnderTheirHeads) {
    const std::vector<std::string> heads = screen().columnHeads();
    // Seven heads; heads 1 to 4 must be the played, won, drawn and lost texts.
    ASSERT_EQ(heads.size(), 7u);
    EXPECT_EQ(heads[1], screen().txtMecze);
    EXPECT_EQ(heads[2], screen().txtWin);
    EXPECT_EQ(heads[3], screen().txtRemis);
    EXPECT_EQ(heads[4], screen().txtLose);
    TTeam team;
    team.mecze = 6;
    team.zwyciestwa = 3;
    team.remisy = 2;
    team.porazki = 1;
    team.bramki1 = 9;
    team.bramki2 = 4;
    team.punkty = 11;
    // Six values: played, won, drawn, lost, goals as for:against (9:4), then points.
    EXPECT_EQ(TTabele::rowValues(team), (std::vector<std::string>{"6", "3", "2", "1", "9:4", "11"}));
}

TEST_F(TabeleTest, EveryNameFitsItsSlotOfTheBracket) {
    struct Case {
        std::string name, nameShort;
    };
    const Case cases[] = {
        {"Brazil", "BRA"},
        {"United States", "USA"},
        {"Czech Republic", "CZE"},
        {"Bosnia and Herzegovina", "BIH"},
        {"Trinidad and Tobago Football Team", "TRI"},
    };
    // The screen's own font, so textWidth measures names as the bracket draws them.
    svc::setImageFont(screen().font);
    for (const Case& c : cases) {
        TTeam team;
        team.name = c.name;
        team.nameShort = c.nameShort;
        for (int stage = 1; stage <= 4; ++stage) {
            const TTabele::TBracketLabel label = screen().bracketLabel(team, stage);
            // The scaled width may pass the room by at most half a pixel, for float rounding.
            EXPECT_LE(float(svc::textWidth(label.text)) * label.scale,
                      float(TTabele::bracketRoom(stage)) + 0.5f)
                << c.name << " in stage " << stage;
            EXPECT_GE(label.scale, 0.5f) << c.name << " in stage " << stage;
            // Only a name that fits at full size must come back whole and unscaled; a longer one
            // may be shortened or shrunk, but never below half size.
            if (float(svc::textWidth(c.name)) <= float(TTabele::bracketRoom(stage))) {
                EXPECT_EQ(label.text, c.name) << "a name that fits is shown whole";
                EXPECT_FLOAT_EQ(label.scale, 1) << "and unshrunk";
            }
        }
    }
}

TEST_F(TabeleTest, TheKnockoutShortcutIsADeveloperKeyOnly) {
    // Key code 78 is N, sent at frame 3, well before run's Escape at frame 30.
    run({{3, "key 78"}});
    EXPECT_EQ(cup().faza, 0) << "without cheats.txt the key N changes nothing";
}

}  // namespace
