// The cup's screens through their real loops: the result screens' opening,
// texts and commands, the country choice's pages and pick, and the no-moves
// decision's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "cardgame/Card.h"
#include "datafiles/TxtFile.h"
#include "effects/Konfetti.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/Decision.h"
#include "screens/MainGame.h"
#include "screens/ResultScreens.h"
#include "screens/WinCup.h"
#include "screens/WyborKraju.h"
#include "services/KeyCodes.h"
#include "tournament/CupProgress.h"
#include "tournament/Team.h"

namespace {

// A team made only for these tests; the score lines show nameShort, for example "POL 1:1 BRA".
TTeamPtr team(const std::string& shortName, int id = 0) {
    auto t = std::make_shared<TTeam>();
    t->id = id;
    t->name = "Team " + shortName;
    t->nameShort = shortName;
    return t;
}

// A screen that records what it showed each frame and gives up after a while.
template <typename Screen>
class TWatched : public Screen {
public:
    // Counts update calls. The limit of 900 frames is 15 seconds on the 60-frame clock.
    int frame = 0;
    int frameLimit = 900;
    std::vector<float> pers, alphas;
    int update() override {
        ++frame;
        int result = Screen::update();
        // The values are taken after each update, so entry i is the state after frame i + 1.
        pers.push_back(this->per);
        alphas.push_back(this->alpha);
        return result;
    }

protected:
    bool finished() const override { return Screen::finished() || frame >= frameLimit; }
};

// The active profile becomes the cup profile and plays Poland. questLevel is set so the test can
// see which screens clear it when they close.
class CupScreensTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        TProfile& profile = profileManager().activeProfile();
        setCupProfile(&profile);
        profile.team = poland;
        profile.questLevel = std::make_shared<TLevel>();
    }
    TTeamPtr poland = team("POL"), brazil = team("BRA");
};

// --- the content ----------------------------------------------------------------------

TEST_F(CupScreensTest, EveryFileAndButtonTheScreensNameIsThere) {
    // A gui file, the buttons it must define, and the files that must sit in the gui's own folder.
    struct Case {
        std::string gui;
        std::vector<std::string> buttons, files;
    };
    const std::vector<std::string> result{"back.jpg", "panel.png"};
    const Case cases[] = {
        {"gfx/gui/matchEndInfo/matchEndInfo.gui", {"ok"}, result},
        {"gfx/gui/fazaPucharowa/fazaPucharowa.gui", {"ok"}, result},
        {"gfx/gui/loseGame/loseGame.gui", {"ok"}, result},
        {"gfx/gui/pucharowaLose/pucharowaLose.gui", {"ok"}, result},
        {"gfx/gui/winCup/wincup.gui",
         {"ok"},
         {"back.jpg", "panel.png", "karty.png", "cup.png", "light-left.png", "light-right.png", "flash.png"}},
        {"gfx/gui/wyborKraju/wyborKraju.gui", {"next", "prev", "exit"}, {"back.png", "obwodka.png"}},
        {"gfx/gui/check/check.gui", {"end", "shuffle", "retry"}, {"panel.png", "font.ttf"}},
    };
    for (const Case& c : cases) {
        auto gui = loadGui(c.gui);
        ASSERT_TRUE(gui) << c.gui;
        for (const std::string& id : c.buttons)
            EXPECT_TRUE(gui->getItemAs<TButton>(id)) << c.gui << " " << id;
        // The listed files are looked up next to the .gui file, not from the content root.
        const std::filesystem::path dir = std::filesystem::path(c.gui).parent_path();
        for (const std::string& file : c.files)
            EXPECT_TRUE(std::filesystem::exists(dir / file)) << dir / file;
    }
    for (const char* table :
         {"matchEndInfo", "fazaPucharowa", "loseGame", "pucharowaLose", "winCup", "wyborKraju"}) {
        TTxtFile texts = loadTxtFile(std::string("txt/") + table + ".txt");
        ASSERT_GT(texts.lines(), 0) << table;
        // Text lines are counted from 1 up to lines(), and none may be empty.
        for (int n = 1; n <= texts.lines(); ++n) EXPECT_FALSE(txtLine(texts, n).empty()) << table << " " << n;
    }
}

// --- the result screens ----------------------------------------------------------------

template <typename Screen>
std::string runToEnter(bool& questKept, int& framesShown, bool& textsAfterPanel) {
    // Runs the screen with Enter at frame 120. It reports the command, whether questLevel
    // survived, how many frames ran, and whether any text showed before the panel had fully turned
    // in during those first 120 frames.
    TWatched<Screen> screen;
    screen.setup();
    playScriptFromNextFrame({{120, "key 13"}});
    std::string result = screen.mainLoop();
    questKept = profileManager().activeProfile().questLevel != nullptr;
    framesShown = screen.frame;
    textsAfterPanel = true;
    for (std::size_t i = 0; i < screen.alphas.size(); ++i)
        if (screen.alphas[i] > 0 && screen.pers[i] < 1 && i < 120) textsAfterPanel = false;
    return result;
}

TEST_F(CupScreensTest, EachResultScreenOpensThenReturnsItsCommandAfterEnter) {
    struct Case {
        std::string name;
        std::string (*run)(bool&, int&, bool&);
        std::string result;
        bool questKept;
    };
    // The two losses and the cup won clear questLevel. The match end and knockout phase keep it,
    // so play can go on.
    const Case cases[] = {
        {"match end", runToEnter<TMatchEndInfo>, "TABELE", true},
        {"knockout phase", runToEnter<TFazaPucharowa>, "TABELE", true},
        {"out in the group", runToEnter<TLoseGame>, "TABELE", false},
        {"knocked out", runToEnter<TPucharowaLose>, "TABELE", false},
        {"cup won", runToEnter<TWinCup>, "MAIN-MENU", false},
    };
    for (const Case& c : cases) {
        // The previous case may have cleared questLevel, so each case sets a new one and a new
        // match.
        profileManager().activeProfile().questLevel = std::make_shared<TLevel>();
        auto mecz = std::make_shared<TMecz>();
        mecz->sideA = poland;
        mecz->sideB = brazil;
        profileManager().activeProfile().mecz = mecz;
        bool questKept = false, textsAfterPanel = false;
        int frames = 0;
        EXPECT_EQ(c.run(questKept, frames, textsAfterPanel), c.result) << c.name;
        EXPECT_EQ(questKept, c.questKept) << c.name;
        EXPECT_TRUE(textsAfterPanel) << c.name << ": the texts wait for the panel";
        EXPECT_GT(frames, 120) << c.name << ": it stays until the player answers";
        EXPECT_LT(frames, 900) << c.name << ": Enter closes it";
    }
}

TEST_F(CupScreensTest, TheCupWonShownFromTheMenuKeepsThePlayersCup) {
    TWinCup screen;
    screen.setup();
    // Shows the won-cup screen through the showcase, as the menu does.
    TWinCupShowcase showcase(screen);
    profileManager().activeProfile().questLevel = std::make_shared<TLevel>();
    playScriptFromNextFrame({{120, "key 13"}});
    showcase.mainLoop(nullptr);
    EXPECT_NE(profileManager().activeProfile().questLevel, nullptr);
    // The showcase leaves the screen's own keepsQuest false.
    EXPECT_FALSE(screen.keepsQuest) << "a cup really won still ends the quest";
}

// No input comes, so the loop ends at the 100-frame limit.
TEST_F(CupScreensTest, ResultScreenWaitsInBlackUntilItIsShownAndSpinsThePanelIn) {
    TWatched<TFazaPucharowa> screen;
    screen.setup();
    screen.frameLimit = 100;
    screen.mainLoop();
    // 20 frames out of black, 50 frames of panel, 20 frames of texts.
    EXPECT_FLOAT_EQ(screen.pers[10], 0.0f);
    EXPECT_GT(screen.pers[40], 0.0f);
    EXPECT_LT(screen.pers[40], 1.0f);
    EXPECT_FLOAT_EQ(screen.alphas[60], 0.0f);
    EXPECT_FLOAT_EQ(screen.alphas[99], 1.0f);
    // in is 1 once the screen has fully opened.
    EXPECT_EQ(screen.in, 1);
}

TEST_F(CupScreensTest, MatchEndShowsTheTextsOfThePlayersResultAndTheScore) {
    TMatchEndInfo screen;
    screen.setup();
    struct Case {
        bool playerIsSideA;
        int wynik1, wynik2;
        std::string title, info, score;
    };
    // The outcome is judged from the player's side: as side B, 2:1 is a loss and 0:3 a win. The
    // score line is always side A's short name, wynik1:wynik2, then side B's.
    const Case cases[] = {
        {true, 1, 1, screen.txtDraw, screen.txtInfo3, "POL 1:1 BRA"},
        {true, 2, 1, screen.txtGratulacje, screen.txtInfo, "POL 2:1 BRA"},
        {true, 0, 2, screen.txtUpss, screen.txtInfo2, "POL 0:2 BRA"},
        {false, 2, 1, screen.txtUpss, screen.txtInfo2, "BRA 2:1 POL"},
        {false, 0, 3, screen.txtGratulacje, screen.txtInfo, "BRA 0:3 POL"},
    };
    for (const Case& c : cases) {
        auto mecz = std::make_shared<TMecz>();
        mecz->sideA = c.playerIsSideA ? poland : brazil;
        mecz->sideB = c.playerIsSideA ? brazil : poland;
        mecz->wynik1 = c.wynik1;
        mecz->wynik2 = c.wynik2;
        profileManager().activeProfile().mecz = mecz;
        EXPECT_EQ(screen.shownTitle(), c.title) << c.score;
        EXPECT_EQ(screen.shownInfo(), c.info) << c.score;
        EXPECT_EQ(screen.scoreLine(), c.score);
    }
    // Checks that the texts came from the loaded table, so the two compared strings really differ.
    EXPECT_NE(screen.txtDraw, screen.txtGratulacje) << "the text table was read";
}

TEST_F(CupScreensTest, EveryRoundHasItsOwnWordsAfterAMatch) {
    TMatchEndInfo screen;
    screen.setup();
    TPucharowaLose knockedOut;
    knockedOut.setup();
    struct Case {
        int meczID;  // 1 to 3 the group, 4 the last sixteen ... 7 the final
        int mine, theirs;
        std::string words;         // what the text under the title speaks of
        std::string knockedOutIn;  // the knocked-out screen's words after a loss
    };
    // Each outcome of a round has its own words. A knockout draw speaks of moving on, and the
    // knocked-out screen names the round that was lost.
    const Case cases[] = {
        {1, 2, 0, "group table", ""},
        {2, 1, 1, "in the group", ""},
        {3, 0, 1, "group table", ""},
        {4, 2, 1, "quarter-finals", "last sixteen"},
        {4, 0, 1, "last sixteen", "last sixteen"},
        {4, 1, 1, "shoot-out", "last sixteen"},
        {5, 3, 0, "semi-finals", "quarter-finals"},
        {5, 1, 2, "quarter-finals", "quarter-finals"},
        {5, 0, 0, "on to the semi-finals", "quarter-finals"},
        {6, 1, 0, "Into the final", "semi-finals"},
        {6, 0, 2, "semi-finals", "semi-finals"},
        {6, 2, 2, "plays the final", "semi-finals"},
        {7, 1, 0, "cup is yours", "final"},
        {7, 0, 1, "final is lost", "final"},
        {7, 1, 1, "lifts the cup", "final"},
    };
    std::set<std::string> texts;
    for (const Case& c : cases) {
        const std::string where = "match " + std::to_string(c.meczID) + " " + std::to_string(c.mine) + ":" +
                                  std::to_string(c.theirs);
        TProfile& profile = profileManager().activeProfile();
        profile.meczID = c.meczID;
        auto mecz = std::make_shared<TMecz>();
        mecz->sideA = poland;
        mecz->sideB = brazil;
        mecz->wynik1 = c.mine;
        mecz->wynik2 = c.theirs;
        profile.mecz = mecz;
        const std::string info = screen.shownInfo();
        EXPECT_NE(info.find(c.words), std::string::npos) << where << ": " << info;
        if (c.meczID >= 4) {
            // From match 4 on, the text must not mention the group.
            EXPECT_EQ(info.find("group"), std::string::npos) << where << ": the knockout is no group";
            EXPECT_NE(knockedOut.shownInfo().find(c.knockedOutIn), std::string::npos)
                << where << ": " << knockedOut.shownInfo();
        }
        texts.insert(info);
    }
    // All 15 texts differ, so the set holds as many entries as there are cases.
    EXPECT_EQ(texts.size(), std::size(cases)) << "no two rounds or outcomes share their words";
}

TEST_F(CupScreensTest, ConfettiFallOnlyAfterAWonMatch) {
    struct Case {
        int wynik1, wynik2;  // the player is side A
        bool confetti;
    };
    const Case cases[] = {{2, 1, true}, {1, 1, false}, {0, 0, false}, {0, 2, false}};
    for (const Case& c : cases) {
        auto mecz = std::make_shared<TMecz>();
        mecz->sideA = poland;
        mecz->sideB = brazil;
        mecz->wynik1 = c.wynik1;
        mecz->wynik2 = c.wynik2;
        profileManager().activeProfile().mecz = mecz;
        TWatched<TMatchEndInfo> screen;
        screen.setup();
        // Only the won match may leave more than 20 pieces in the shared list; every other result
        // must leave none.
        screen.frameLimit = 120;  // two seconds: about forty pieces when it rains
        screen.mainLoop();
        const std::string score = std::to_string(c.wynik1) + ":" + std::to_string(c.wynik2);
        if (c.confetti)
            EXPECT_GT(TKonfetti::all().size(), 20u) << score;
        else
            EXPECT_EQ(TKonfetti::all().size(), 0u) << score;
    }
}

// --- the country choice ----------------------------------------------------------------

class TWatchedChoice : public TWyborKraju {
public:
    // Records, for each frame, exit's active flag, the page button shown, the page's first index
    // and the page's size.
    int frame = 0;
    int frameLimit = 400;
    std::vector<int> exitActive, startIs, pageSizes;
    std::vector<std::string> pageButtons;  // the page button shown: "next" or "prev"
    int update() override {
        ++frame;
        int result = TWyborKraju::update();
        exitActive.push_back(Gui->getItem("exit")->_a);
        // The joined names give "next", "prev", both or neither, so the test can also catch both
        // showing at once.
        pageButtons.push_back(std::string(Gui->getItem("next")->_v ? "next" : "") +
                              (Gui->getItem("prev")->_v ? "prev" : ""));
        startIs.push_back(startI);
        pageSizes.push_back(int(listaDruzyn.size()));
        return result;
    }

protected:
    bool finished() const override { return TWyborKraju::finished() || frame >= frameLimit; }
};

// Replaces the team list with 40 teams, T1 to T40 with ids 1 to 40, and resets it again at the
// end.
class CountryChoiceTest : public CupScreensTest {
protected:
    void SetUp() override {
        CupScreensTest::SetUp();
        resetTeams();
        for (int i = 1; i <= 40; ++i) allTeams.push_back(team("T" + std::to_string(i), i));
        screen.setup();
    }
    void TearDown() override {
        resetTeams();
        CupScreensTest::TearDown();
    }
    // The middle of the k-th cell of a page.
    static std::string clickCell(int k) {
        return "click " + std::to_string(int(TWyborKraju::cellCentreX(k))) + " " +
               std::to_string(int(TWyborKraju::cellCentreY(k)));
    }
    std::string clickButton(const char* id) { return clickOn(*screen.Gui->getItem(id)); }

    TWatchedChoice screen;
};

// The click on exit at frame 30 does nothing. The click on cell 7 at 40 picks the eighth team, and
// exit at 60 returns it and removes it from the list: 40 becomes 39.
TEST_F(CountryChoiceTest, ExitStaysInactiveUntilAFlagIsPickedAndThenTakesThePick) {
    TTeamPtr eighth = allTeams[7];
    playScript({{30, clickButton("exit")}, {40, clickCell(7)}, {60, clickButton("exit")}});
    TTeamPtr picked = screen.mainLoop();
    ASSERT_EQ(picked, eighth);
    EXPECT_EQ(screen.exitActive[30], 0) << "no pick yet";
    EXPECT_EQ(screen.exitActive[50], 1);
    EXPECT_GT(screen.frame, 60) << "the first click on exit did nothing";
    EXPECT_LT(screen.frame, 100) << "exit fades the screen out";
    EXPECT_EQ(allTeams.size(), 39u);
    EXPECT_EQ(std::count(allTeams.begin(), allTeams.end(), eighth), 0);
}

// A page holds 32 teams. next at frame 30 shows teams 32 to 39 and puts prev in its place; prev at
// 70 goes back to the first page.
TEST_F(CountryChoiceTest, MoreAndBackAlternatePagesOnceThePreviousPageHasFaded) {
    screen.frameLimit = 120;
    // The second click comes while the first page is still fading: ignored.
    // "prev" stands where "next" stood, so the third click is on Back.
    playScript({{30, clickButton("next")}, {40, clickButton("next")}, {70, clickButton("next")}});
    EXPECT_EQ(screen.mainLoop(), nullptr) << "no pick";
    struct Case {
        int frame, startI, pageSize;
        std::string pageButton;
    };
    for (const Case& c : {Case{20, 0, 32, "next"}, Case{45, 32, 8, "prev"}, Case{65, 32, 8, "prev"},
                          Case{90, 0, 32, "next"}}) {
        // Entries are read by frame number, after each update.
        EXPECT_EQ(screen.startIs[std::size_t(c.frame)], c.startI) << "frame " << c.frame;
        EXPECT_EQ(screen.pageSizes[std::size_t(c.frame)], c.pageSize) << "frame " << c.frame;
        EXPECT_EQ(screen.pageButtons[std::size_t(c.frame)], c.pageButton) << "frame " << c.frame;
    }
    // Nothing was picked, so no team was removed.
    EXPECT_EQ(allTeams.size(), 40u);
}

// A page has up to 32 teams from its start index. With exactly 32 teams, the page starting at 32
// is empty.
TEST_F(CountryChoiceTest, PagesHoldThirtyTwoTeamsAndTheRest) {
    EXPECT_EQ(TWyborKraju::pageOf(0).size(), 32u);
    EXPECT_EQ(TWyborKraju::pageOf(32).size(), 8u);
    EXPECT_EQ(TWyborKraju::pageOf(32).front(), allTeams[32]);
    allTeams.resize(32);
    EXPECT_TRUE(TWyborKraju::pageOf(32).empty());
}

// The grid starts at (353, 260) with cells 55 wide and 40 tall. 353 + 5·55 + 54 = 682 is still
// cell 5, and y 300 begins row 1. Row 5, column 2 would be entry 32, past the page's 32 entries,
// so it gives −1, as does x 352, left of the grid.
TEST_F(CountryChoiceTest, CellsAreSixToARow) {
    screen.prepare();
    EXPECT_EQ(screen.entryAt(353, 260), 0);
    EXPECT_EQ(screen.entryAt(353 + 5 * 55 + 54, 260), 5);
    EXPECT_EQ(screen.entryAt(353, 300), 6);
    EXPECT_EQ(screen.entryAt(353 + 55, 260 + 5 * 40), 31);
    EXPECT_EQ(screen.entryAt(353 + 2 * 55, 260 + 5 * 40), -1) << "past the last entry";
    EXPECT_EQ(screen.entryAt(352, 260), -1);
}

TEST_F(CountryChoiceTest, EscapeEndsTheProgram) {
    // The player's paths point at a temporary folder during this test.
    TTempDataFolder folder("country-escape");
    // The death test runs the loop in a child process; Escape must end that process with code 0.
    EXPECT_EXIT(
        {
            playScript({{5, "key 27"}});
            screen.mainLoop();
        },
        ::testing::ExitedWithCode(0), "");
}

// --- the decision ----------------------------------------------------------------------

class TQuietGame : public TMainGame {
public:
    // Draws nothing; the decision screen uses it only as its game.
    int draw() override { return 0; }
};

TCardDataPtr cardData(const std::string& nazwa, int id = 1) {
    auto data = std::make_shared<TCardData>();
    data->id = id;
    data->nazwa = nazwa;
    return data;
}

TCardPtr cardOf(const TCardDataPtr& data) {
    auto card = std::make_shared<TCard>();
    card->cd = data;
    return card;
}

// The profile is shared between tests, so its wild cards are cleared before and after each test.
class DecisionTest : public CupScreensTest {
protected:
    void SetUp() override {
        CupScreensTest::SetUp();
        screen.setup();
        screen.game = &game;
        game.level = level;
        profile().specCards.clear();
    }
    void TearDown() override {
        profile().specCards.clear();
        CupScreensTest::TearDown();
    }
    static TProfile& profile() { return profileManager().activeProfile(); }
    // Fills the table, the deck and the wild cards with plain cards named by rank.
    void table(const std::vector<std::string>& onTable, const std::vector<std::string>& inDeck,
               const std::vector<std::string>& wild) {
        level->cards.clear();
        level->deck.clear();
        profile().specCards.clear();
        for (const std::string& n : onTable) level->cards.push_back(cardOf(cardData(n)));
        for (const std::string& n : inDeck) level->deck.push_back(cardData(n));
        for (const std::string& n : wild) profile().specCards.push_back(cardOf(cardData(n)));
    }

    TQuietGame game;
    TLevelPtr level = std::make_shared<TLevel>();
    TDecision screen;
};

TEST_F(DecisionTest, PairsAreTakenInListOrderEachCardOnce) {
    TCardDataList list{cardData("2"), cardData("3"), cardData("2"),
                       cardData("2"), cardData("K"), cardData("3")};
    // From 2, 3, 2, 2, K, 3: the first 2 pairs with the second, and the 3s pair. The third 2 stays
    // single because each card is used once, and the K has no partner.
    auto pairs = getPairesList(list);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].first, list[0]);
    EXPECT_EQ(pairs[0].second, list[2]);
    EXPECT_EQ(pairs[1].first, list[1]);
    EXPECT_EQ(pairs[1].second, list[5]);
}

TEST_F(DecisionTest, ButtonsShowTheCountsAndHideShuffleWhenNothingCanPair) {
    struct Case {
        std::string name;
        std::vector<std::string> onTable, inDeck, wild;
        int reshuffles, retries;
        int shuffleVisible, shuffleActive, retryActive;
    };
    // shuffle shows only when some pair can form across the table, deck and wild cards, and is
    // active only with reshuffles left. retry always shows and is active only with retries left.
    const Case cases[] = {
        {"a pair on the table", {"2", "5", "2"}, {}, {}, 2, 1, 1, 1, 1},
        {"no shuffles left", {"2", "5", "2"}, {}, {}, 0, 1, 1, 0, 1},
        {"no retries left", {"2", "5", "2"}, {}, {}, 1, 0, 1, 1, 0},
        {"no pair anywhere", {"2", "5"}, {"7"}, {"K"}, 3, 1, 0, 0, 1},
        {"deck and wild card pair", {"2", "5"}, {"9"}, {"9"}, 3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        table(c.onTable, c.inDeck, c.wild);
        profile().CReshuffle = c.reshuffles;
        profile().CRetry = c.retries;
        screen.prepare();
        auto shuffle = screen.Gui->getItemAs<TButton>("shuffle");
        auto retry = screen.Gui->getItemAs<TButton>("retry");
        ASSERT_TRUE(shuffle && retry);
        EXPECT_EQ(shuffle->_v, c.shuffleVisible) << c.name;
        EXPECT_EQ(shuffle->_a, c.shuffleActive) << c.name;
        EXPECT_EQ(retry->_v, 1) << c.name;
        EXPECT_EQ(retry->_a, c.retryActive) << c.name;
        // Each button's caption puts the remaining count between its two text parts.
        EXPECT_EQ(retry->_txt, screen.txtRetry1 + std::to_string(c.retries) + screen.txtRetry2) << c.name;
        EXPECT_EQ(shuffle->_txt, screen.txtShuffle1 + std::to_string(c.reshuffles) + screen.txtShuffle2)
            << c.name;
    }
}

TEST_F(DecisionTest, SpecialCardsOfTheTableNeverPair) {
    table({"5"}, {}, {});
    for (int i = 0; i < 2; ++i) level->cards.push_back(cardOf(cardData("SHOT", CARD_WILD_SHOT)));
    // Two SHOT cards are not a pair, so shuffling is pointless (1). A second 5 makes a pair (0).
    EXPECT_EQ(screen.shuffleBezSensu(), 1);
    level->cards.push_back(cardOf(cardData("5")));
    EXPECT_EQ(screen.shuffleBezSensu(), 0);
}

TEST_F(DecisionTest, TheClickedChoiceIsTheResultAndAGreyedOneIsIgnored) {
    table({"2", "2"}, {}, {});
    profile().CReshuffle = 0;
    profile().CRetry = 1;
    screen.prepare();
    std::string shuffle = clickOn(*screen.Gui->getItem("shuffle"));
    std::string retry = clickOn(*screen.Gui->getItem("retry"));
    // With reshuffles at 0, shuffle is greyed, so the click at 30 is ignored and the click on
    // retry at 40 decides the result.
    playScript({{30, shuffle}, {40, retry}});
    EXPECT_EQ(screen.mainLoop(), "RETRY");
    // The screen has faded fully out before returning.
    EXPECT_FLOAT_EQ(screen.alpha, 0.0f);

    profile().CReshuffle = 2;
    // prepare runs again, so the new count makes shuffle active.
    screen.prepare();
    playScript({{30, clickOn(*screen.Gui->getItem("shuffle"))}});
    EXPECT_EQ(screen.mainLoop(), "SHUFFLE");
    playScript({{30, clickOn(*screen.Gui->getItem("end"))}});
    EXPECT_EQ(screen.mainLoop(), "END");
}

}  // namespace
