// The main menu through its real loop on the null backend: the entry
// timeline (fade, bar cascade, buttons after the bars), the hover slide and
// tint, the play button with and without a saved quest, the buttons that
// run overlays over the menu, forced profile creation, Escape, and the
// developer keys that only a "Cheats.txt" switches on.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "datafiles/TxtFile.h"
#include "effects/Effects.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "levels/Level.h"
#include "player/Managers.h"
#include "screens/EnterText.h"
#include "screens/FlashEffect.h"
#include "screens/LaterScreens.h"
#include "screens/MainMenu.h"
#include "services/KeyCodes.h"
#include "tournament/Team.h"

namespace {

// What the menu showed after each frame's update.
struct TFrameState {
    float fade = 0, guiA = 0;
    std::array<float, TMainMenu::BARS> perP{}, overA{};
};

class TRecordingMenu : public TMainMenu {
public:
    std::vector<TFrameState> frames;
    std::vector<float> logoTops;  // the logo's top on each frame an overlay ran over the menu
    int update() override {
        int result = TMainMenu::update();
        frames.push_back({fade, guiA, perP, overA});
        return result;
    }
    int updateBackground() override {
        int result = TMainMenu::updateBackground();
        logoTops.push_back(logoPosition().y);
        return result;
    }
    // The first frame (from 0) at which test holds, -1 for none.
    template <typename Test>
    int firstFrame(Test test, int from = 0) const {
        for (int i = from; i < int(frames.size()); i++)
            if (test(frames[std::size_t(i)])) return i;
        return -1;
    }
};

// Overlays that answer at once and remember who asked.
class TAnsweringQuestion : public TQuestContinueOverlay {
public:
    std::string answer;
    int runs = 0;
    std::string mainLoop(TEkran*) override {
        runs++;
        return answer;
    }
};
class TPickingChoice : public TCountryChoiceOverlay {
public:
    TTeamPtr team;
    int runs = 0;
    TTeamPtr mainLoop() override {
        runs++;
        return team;
    }
};
class TCountingOptions : public TOptionsOverlay {
public:
    int runs = 0;
    TEkran* behind = nullptr;
    int mainLoop(TEkran* screen) override {
        runs++;
        behind = screen;
        return 1;
    }
};
class TCountingCredits : public TCreditsOverlay {
public:
    int runs = 0;
    TEkran* behind = nullptr;
    int mainLoop(TEkran* screen) override {
        runs++;
        behind = screen;
        return 1;
    }
};
// Makes the player "Bob" active, as picking him in the manager would.
class TSwitchingManager : public TProfileManagerOverlay {
public:
    int runs = 0;
    TEkran* behind = nullptr;
    std::string mainLoop(TEkran* screen) override {
        runs++;
        behind = screen;
        profileManager().createProfile("Bob");
        return "";
    }
};

class MainMenuTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        resetStandIns();
        resetOverlays();
        resetEffects();
        flashList.clear();
        enterText().setup();
        menu.setup();
        laterScreens().questContinue = &question;
        laterScreens().countryChoice = &choice;
        laterScreens().options = &optionsStandIn;
        laterScreens().credits = &creditsStandIn;
        laterScreens().profileManager = &managerStandIn;
    }
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }
    static void makeAnn() { ASSERT_NE(profileManager().createProfile("Ann"), nullptr); }
    std::string clickOnItem(const char* id) { return clickOn(*menu.Gui->getItem(id)); }
    std::string moveOnto(const char* id) { return "move" + clickOnItem(id).substr(5); }
    std::string managerText() { return menu.Gui->getItemAs<TButton>("manager")->_txt; }

    TTempDataFolder data{"mainmenu"};
    TRecordingMenu menu;
    TAnsweringQuestion question;
    TPickingChoice choice;
    TCountingOptions optionsStandIn;
    TCountingCredits creditsStandIn;
    TSwitchingManager managerStandIn;
};

TEST_F(MainMenuTest, EntryFadesFromBlackOverAHundredFramesAndTheBarsCascade) {
    makeAnn();
    playScript({{300, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    const auto& f = menu.frames;
    ASSERT_GT(f.size(), 200u);
    // The first frame follows the clock's warm-up and moves nothing; from
    // the next one the fade takes 100 frames (the last step may leave a
    // rounding crumb for one more).
    int moving = menu.firstFrame([](const TFrameState& s) { return s.fade < 1; });
    ASSERT_GE(moving, 0);
    EXPECT_LE(moving, 1);
    EXPECT_NEAR(f[std::size_t(moving + 49)].fade, 0.5f, 0.001f);
    int clear = menu.firstFrame([](const TFrameState& s) { return s.fade == 0; });
    EXPECT_GE(clear - moving, 99);
    EXPECT_LE(clear - moving, 100);

    // Bar 0 moves at once; every further bar starts in the frame in which
    // the one above passes 30 %, and not before.
    EXPECT_GT(f[std::size_t(moving)].perP[0], 0);
    for (int bar = 1; bar <= 3; bar++) {
        int starts = menu.firstFrame([bar](const TFrameState& s) { return s.perP[std::size_t(bar)] > 0; });
        int aboveAt30 =
            menu.firstFrame([bar](const TFrameState& s) { return s.perP[std::size_t(bar - 1)] > 0.3f; });
        EXPECT_EQ(starts, aboveAt30) << "bar " << bar;
    }
    // The bars rest at 0.7; bar 4 is never shown.
    for (int bar = 0; bar <= 3; bar++) EXPECT_FLOAT_EQ(f[200].perP[std::size_t(bar)], 0.7f) << "bar " << bar;
    EXPECT_FLOAT_EQ(f[200].perP[4], 0);

    // The buttons stay hidden until bar 3 rests at 0.7 (the next frame sees
    // it and sets their target), then fade in at 0.02 a frame.
    int rests = menu.firstFrame([](const TFrameState& s) { return s.perP[3] >= 0.7f; });
    int shows = menu.firstFrame([](const TFrameState& s) { return s.guiA > 0; });
    ASSERT_GT(rests, 0);
    EXPECT_EQ(shows, rests + 2);
    EXPECT_NEAR(f[std::size_t(shows + 9)].guiA, 0.2f, 0.001f);
    EXPECT_FLOAT_EQ(f[std::size_t(shows + 60)].guiA, 1);
}

TEST_F(MainMenuTest, HoverSlidesItsBarFullyInAndTintsItRedThenLetsGo) {
    makeAnn();
    playScript({{120, moveOnto("SETTINGS")}, {170, "move 300 400"}, {240, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    const auto& f = menu.frames;
    ASSERT_GT(f.size(), 230u);
    // Within 25 frames of the pointer arriving: bar 1 fully in and red.
    EXPECT_FLOAT_EQ(f[145].perP[1], 1);
    EXPECT_FLOAT_EQ(f[145].overA[1], 1);
    for (std::size_t bar : {0u, 2u, 3u}) {
        EXPECT_FLOAT_EQ(f[145].perP[bar], 0.7f) << "bar " << bar;
        EXPECT_FLOAT_EQ(f[145].overA[bar], 0) << "bar " << bar;
    }
    // And 25 frames after it left, back at rest without the tint.
    EXPECT_FLOAT_EQ(f[196].perP[1], 0.7f);
    EXPECT_FLOAT_EQ(f[196].overA[1], 0);
}

TEST_F(MainMenuTest, AButtonUsedBeforeComesBackAtRest) {
    makeAnn();
    // SETTINGS runs its screen over the menu; the pointer then leaves it.
    playScript({{80, clickOnItem("SETTINGS")}, {82, "move 300 400"}, {160, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    ASSERT_EQ(optionsStandIn.runs, 1);
    auto settings = menu.Gui->getItemAs<TButton>("SETTINGS");
    EXPECT_EQ(settings->currentCell(), 0) << "the normal cell";
    EXPECT_FLOAT_EQ(settings->_oldAlpha, 0) << "nothing of the red cell under it";
    EXPECT_FLOAT_EQ(menu.frames.back().overA[1], 0) << "its bar without the tint";

    // Left while hovered and pressed (PLAY leads away): the next visit starts at rest.
    settings->_over = settings->_holded = 1;
    settings->_new4StepB = 2;
    settings->_old4StepB = 1;
    settings->_oldAlpha = 1;
    menu.Gui->_over = "SETTINGS";
    menu.overA[1] = menu.doverA[1] = 1;
    menu.prepare();
    EXPECT_EQ(settings->currentCell(), 0);
    EXPECT_FLOAT_EQ(settings->_oldAlpha, 0);
    EXPECT_EQ(settings->_over, 0);
    EXPECT_FLOAT_EQ(menu.overA[1], 0);
}

TEST_F(MainMenuTest, PlayGoesOnWithASavedQuestOrStartsANewCupThroughTheCountryChoice) {
    struct Case {
        const char* what;
        bool savedQuest;
        std::string answer;
        bool teamPicked;
        std::string result;
        int choiceRuns;
    };
    const Case cases[] = {
        {"no saved quest", false, "", true, "START-NEW-WORLD-CUP", 1},
        {"no saved quest, choice left", false, "", false, "END", 1},
        {"resume", true, "resume", true, "RESUME-QUEST", 0},
        {"new", true, "NEW", true, "START-NEW-WORLD-CUP", 1},
        {"question cancelled", true, "", true, "END", 0},
    };
    for (const Case& c : cases) {
        resetStandIns();
        makeAnn();
        auto team = std::make_shared<TTeam>();
        team->id = 7;
        if (c.savedQuest) profileManager().activeProfile().questLevel = std::make_shared<TLevel>();
        question = {};
        question.answer = c.answer;
        choice = {};
        choice.team = c.teamPicked ? team : nullptr;
        // Escape later ends the menu when the play button left it standing.
        playScript({{80, clickOnItem("PLAYQUEST")}, {200, "key 27"}});
        EXPECT_EQ(menu.mainLoop(), c.result) << c.what;
        EXPECT_EQ(question.runs, c.savedQuest ? 1 : 0) << c.what;
        EXPECT_EQ(choice.runs, c.choiceRuns) << c.what;
        bool newCup = c.result == "START-NEW-WORLD-CUP";
        EXPECT_EQ(profileManager().activeProfile().team == team, newCup) << c.what;
        if (c.result == "END") {
            EXPECT_GT(menu.frames.size(), 200u) << c.what << ": the menu stayed";
        }
        svc::clearInputScript();
    }
}

TEST_F(MainMenuTest, TheCountryChoiceStandInHandsOverTheFirstTeamAndTakesItFromTheList) {
    resetTeams();
    for (int id : {3, 4}) {
        allTeams.push_back(std::make_shared<TTeam>());
        allTeams.back()->id = id;
    }
    TCountryChoiceOverlay standIn;
    TTeamPtr picked = standIn.mainLoop();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->id, 3);
    ASSERT_EQ(allTeams.size(), 1u);
    EXPECT_EQ(allTeams.front()->id, 4);
    allTeams.clear();
    EXPECT_EQ(standIn.mainLoop(), nullptr);
    resetTeams();
}

TEST_F(MainMenuTest, ButtonsRunTheirScreensOverTheMenu) {
    makeAnn();
    menu._prepareProfileManagerButton();
    EXPECT_NE(managerText().find("Ann"), std::string::npos);
    playScript({{80, clickOnItem("SETTINGS")},
                {90, clickOnItem("CREDITS")},
                {100, clickOnItem("manager")},
                {110, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    EXPECT_EQ(optionsStandIn.runs, 1);
    EXPECT_EQ(optionsStandIn.behind, &menu);
    EXPECT_EQ(creditsStandIn.runs, 1);
    EXPECT_EQ(creditsStandIn.behind, &menu);
    EXPECT_EQ(managerStandIn.runs, 1);
    EXPECT_EQ(managerStandIn.behind, &menu);
    EXPECT_NE(managerText().find("Bob"), std::string::npos) << "the button names the new active player";
}

TEST_F(MainMenuTest, EscapeEndsTheGameAndSavesTheProfiles) {
    makeAnn();
    int savesBefore = profileManager().saves;
    playScript({{10, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    EXPECT_EQ(profileManager().saves, savesBefore + 1);
    EXPECT_FLOAT_EQ(menu.fade, 1);
}

TEST_F(MainMenuTest, WithoutAProfileTheMenuAsksForOneFirstAndNoButtonReacts) {
    ASSERT_FALSE(profileManager().hasActiveProfile());
    // SETTINGS and Escape before the name are not taken; the prompt comes
    // once the menu is out of black.
    playScript(
        {{60, clickOnItem("SETTINGS")}, {70, "key 27"}, {130, "type Zed"}, {160, "key 13"}, {230, "key 27"}});
    menu._prepareProfileManagerButton();
    EXPECT_EQ(managerText(), txtLine(loadTxtFile("txt/mainMenu.txt"), 3));
    EXPECT_EQ(menu.mainLoop(), "END");
    EXPECT_EQ(optionsStandIn.runs, 0);
    ASSERT_TRUE(profileManager().hasActiveProfile());
    EXPECT_EQ(profileManager().profile->name, "Zed");
    EXPECT_NE(managerText().find("Zed"), std::string::npos);
    EXPECT_GT(menu.frames.size(), 200u) << "the early Escape did not end the menu";
    EXPECT_EQ(managerStandIn.runs, 0) << "no player to choose from";
    // The logo finishes its drop behind the question, whole on the screen.
    ASSERT_FALSE(menu.logoTops.empty());
    EXPECT_GE(menu.logoTops.back(), 0.0f);
}

TEST_F(MainMenuTest, WithPlayersOnDiskButNoneActiveTheMenuOffersThem) {
    makeAnn();
    profileManager().activateProfile(nullptr);
    // The stand-in manager makes Bob active, as choosing him would.
    playScript({{130, "type Zed"}, {160, "key 13"}, {230, "key 27"}});
    EXPECT_EQ(menu.mainLoop(), "END");
    EXPECT_EQ(managerStandIn.runs, 1);
    EXPECT_EQ(managerStandIn.behind, &menu);
    EXPECT_EQ(profileManager().profile->name, "Bob") << "no name was asked for";
    EXPECT_NE(managerText().find("Bob"), std::string::npos);
}

namespace {
struct TCountedMiniGame : TMiniGame {
    int runs = 0;
    int mainLoop(TEkran*) override { return ++runs, 0; }
};
struct TCountedShowcase : TShowcaseScreen {
    int runs = 0;
    void mainLoop(TEkran*) override { ++runs; }
};
}  // namespace

TEST_F(MainMenuTest, DeveloperKeysAndTheEditorNeedACheatsFile) {
    makeAnn();
    namespace fs = std::filesystem;
    // B, P, C, R and M each run their screen once, over the menu.
    TCountedMiniGame findBall, penaltyKick, findThreeCards;
    TCountedShowcase shootOut, cupWon;
    TLaterScreens& later = laterScreens();
    later.findBall = &findBall;
    later.penaltyKick = &penaltyKick;
    later.findThreeCards = &findThreeCards;
    later.showcase = {&shootOut, &cupWon};
    auto runsOfEach = [&] {
        return std::vector<int>{findBall.runs, penaltyKick.runs, findThreeCards.runs, shootOut.runs,
                                cupWon.runs};
    };
    struct Case {
        const char* file;  // the cheats file, if any
        bool cheats;
        int cx, cy;
    };
    for (Case c : {Case{nullptr, false, 33, 208}, Case{"Cheats.txt", true, 33 + 5, 208 - 5},
                   Case{"cheats.txt", true, 33 + 5, 208 - 5}}) {
        // The menu's files are loaded; only the check for the cheats file
        // looks at the current folder.
        fs::path folder = data.path() / (c.file ? c.file : "plain");
        fs::create_directories(folder);
        if (c.file) std::ofstream(folder / c.file) << "\n";
        svc::changeDir(folder.string());
        menu.cx = 33;
        menu.cy = 208;
        // Keys the plain menu left untaken do not carry over.
        svc::flushKeys();
        std::vector<std::pair<int, std::string>> lines = {
            {20, "keydown 39"}, {25, "keyup 39"}, {30, "keydown 38"}, {35, "keyup 38"}};
        for (int key : {KEY_B, KEY_P, KEY_C, KEY_R, KEY_M, KEY_E})
            lines.push_back({40, "key " + std::to_string(key)});
        lines.push_back({80, "key 27"});
        playScript(lines);
        EXPECT_EQ(menu.mainLoop(), "END") << c.cheats;
        EXPECT_EQ(menu.cx, c.cx) << c.cheats;
        EXPECT_EQ(menu.cy, c.cy) << c.cheats;
        EXPECT_EQ(menu.Gui->getItem("EDITOR")->_v, c.cheats ? 1 : 0);
        EXPECT_EQ(runsOfEach(), std::vector<int>(5, c.cheats ? 1 : 0)) << c.cheats;
        for (auto* counter : {&findBall.runs, &penaltyKick.runs, &findThreeCards.runs}) *counter = 0;
        shootOut.runs = cupWon.runs = 0;
        svc::changeDir(BRODLIN_CONTENT_DIR);
    }
}

TEST_F(MainMenuTest, FlashesFlareAtTheSpotsAndLeaveTheirList) {
    ASSERT_FALSE(flashSpots.empty()) << "data/spots.dat names the lamps";
    TFlashEffectPtr flash = TFlashEffect::CreateFlash(0);
    bool atASpot = false;
    for (const TDim& spot : flashSpots) atASpot |= int(spot.x) == flash->x && int(spot.y) == flash->y;
    EXPECT_TRUE(atASpot);
    // Up from 0.5 past 1 by 0.1 a frame, then down by 0.05: gone within 40 frames.
    int frames = 0;
    float highest = 0;
    while (!flashList.empty() && frames < 100) {
        flash->update();
        highest = std::max(highest, flash->a);
        frames++;
    }
    EXPECT_TRUE(flashList.empty());
    EXPECT_FLOAT_EQ(highest, 1.1f);
    EXPECT_LE(frames, 40);
    EXPECT_GE(frames, 25);
}

TEST_F(MainMenuTest, TheLogoFollowsItsCurve) {
    TDim start = TMainMenu::countBrDim(menu.d3, 0), end = TMainMenu::countBrDim(menu.d3, 1);
    EXPECT_EQ(start.x, 512);
    EXPECT_EQ(start.y, -200);
    EXPECT_EQ(end.y, 60);
    // The start and control point coincide, so the logo eases in: a quarter
    // of the way at t = 0.5.
    EXPECT_EQ(TMainMenu::countBrDim(menu.d3, 0.5f).y, -200 + 65);
}

}  // namespace

namespace {

// The menu's pictures fit the places the code draws them at.
TEST_F(MainMenuTest, TheMenusPicturesFitItsLayout) {
    // A bar reaches the right edge both at rest (left end at 730) and slid
    // fully in (705), hung 250 pixels left of its drawing point.
    EXPECT_GE(730 + svc::imageWidth(menu.pasek), 1024);
    EXPECT_EQ(svc::imageWidth(menu.light[1]), 253) << "the right flare hangs from the screen's corner";
    EXPECT_EQ(svc::imageWidth(flashImage), 170);
    EXPECT_EQ(svc::imageHeight(flashImage), 192);
    EXPECT_EQ(svc::imageWidth(menu.back), 1024);
    EXPECT_EQ(svc::imageHeight(menu.back), 768);
    // The flashes flare on the lamps of the two towers: bright pixels of
    // the background.
    ASSERT_GE(flashSpots.size(), 2u);
    svc::TImagePtr picture = svc::loadImage("gfx/gui/mainMenu/back.jpg", 0);
    svc::TPixmap* back = svc::lockImage(picture, 0);
    ASSERT_NE(back, nullptr);
    for (const TDim& spot : flashSpots) {
        uint32_t argb = svc::readPixel(*back, int(spot.x), int(spot.y));
        int light = int((argb >> 16) & 0xFF) + int((argb >> 8) & 0xFF) + int(argb & 0xFF);
        EXPECT_GT(light, 3 * 200) << "spot " << spot.x << ", " << spot.y;
    }
    svc::unlockImage(picture, 0);
}

}  // namespace
