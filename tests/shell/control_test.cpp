#include "shell/Control.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "player/Managers.h"
#include "player/Paths.h"
#include "services/Clock.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "services/Input.h"
#include "services/InputScript.h"
#include "services/KeyCodes.h"
#include "services/Platform.h"
#include "services/ScriptPlayer.h"
#include "shell/Game.h"
#include "shell/Screens.h"

namespace {
// The navigation runs real screens, headless, on the fixed-step clock.
class ControlTest : public ::testing::Test {
protected:
    // Platform and graphics open once per suite. The fixed-step clock makes frame counts, and so
    // script timings, the same on every run.
    static void SetUpTestSuite() {
        svc::TPlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(svc::initPlatform(config));
        ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
        svc::setClockMode(svc::ClockMode::FixedStep);
    }
    // Back to the real clock so later suites don't inherit fixed steps.
    static void TearDownTestSuite() {
        svc::setClockMode(svc::ClockMode::Real);
        svc::shutdownPlatform();
    }
    // Screens keep results and fades between runs, so each test starts with fresh ones and an
    // empty location.
    void SetUp() override {
        resetScreens();
        resetStandIns();
        where = "";
    }
    void TearDown() override {
        svc::clearInputScript();
        if (!dataFolder.empty()) std::filesystem::remove_all(dataFolder);
    }
    // The cup's result screens wait for the player: Enter, once they are shown.
    static void pressEnterSoon() {
        // Enter is timed 120 frames after the current one, which gives the result screen time to
        // show before the key arrives.
        std::string error;
        auto script =
            svc::TInputScript::parse(std::to_string(svc::presentedFrames() + 120) + " key 13\n", error);
        ASSERT_TRUE(script) << error;
        svc::setInputScript(std::move(*script));
    }
    // A match of three levels at its first: the tables then lead on to it.
    static void aLevelToPlay() {
        // A three-level match at level 1 on the active profile is what lets the tables screen go
        // on to MAIN-GAME.
        TProfile& profile = profileManager().activeProfile();
        profile.mecz = std::make_shared<TMecz>();
        profile.mecz->levels.resize(3);
        profile.levelId = 1;
    }
    // Escape a few frames from now, for the screens that wait for the player.
    // The more-games screen reads its files from the content folder.
    struct TInContentFolder {
        // The member initialiser reads the old folder before the constructor body changes it, and
        // the destructor goes back there even when a check fails.
        std::string before = svc::currentDir();
        TInContentFolder() { svc::changeDir(BRODLIN_CONTENT_DIR); }
        ~TInContentFolder() { svc::changeDir(before); }
    };
    // Escape three frames after the current one.
    static void escapeSoon() {
        std::string error;
        auto script =
            svc::TInputScript::parse(std::to_string(svc::presentedFrames() + 3) + " key 27\n", error);
        ASSERT_TRUE(script) << error;
        svc::setInputScript(std::move(*script));
    }
    // The main menu waits for its player: a profile in a data folder of the
    // test's own, and Escape pressed every few frames; the screens before
    // the menu only leave a little earlier for it.
    void leaveTheMainMenuWithEscape() {
        // The folder name carries the process id so separate runs don't share it; TearDown removes
        // it.
        dataFolder =
            std::filesystem::temp_directory_path() / ("brodlin-control-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder / "Profiles");
        Paths::getPaths(dataFolder.string());
        ASSERT_NE(profileManager().createProfile("Ann"), nullptr);
        // The save counter starts at zero so the loop test counts only the saves made by the run.
        profileManager().saves = 0;
        std::string lines, error;
        // Escape at 1, 8, 15 … 596 frames on: 86 presses, so whichever screen is waiting gets one
        // within seven frames.
        for (int frame = 1; frame < 600; frame += 7)
            lines += std::to_string(svc::presentedFrames() + frame) + " key 27\n";
        auto script = svc::TInputScript::parse(lines, error);
        ASSERT_TRUE(script) << error;
        svc::setInputScript(std::move(*script));
    }
    std::filesystem::path dataFolder;
};
}  // namespace

// Commands in any case are accepted. The script is cleared after a step so a leftover Escape
// cannot reach the next screen.
TEST_F(ControlTest, CommandsMatchWithoutRegardToCase) {
    TScreens& s = screens();
    aLevelToPlay();
    escapeSoon();
    EXPECT_EQ(Control::step("tabele"), "MAIN-GAME") << "the tables screen goes on to the match";
    svc::clearInputScript();
    EXPECT_EQ(s.tabele.wynik, "MAIN-GAME");
    escapeSoon();
    EXPECT_EQ(Control::step("Editor"), "MAIN-MENU");
    svc::clearInputScript();
    pressEnterSoon();
    EXPECT_EQ(Control::step("faza-pucharowa-start"), "TABELE");
    EXPECT_EQ(s.fazaPucharowa.wynik, "TABELE");
    EXPECT_EQ(Control::step("main-game"), "MAIN-MENU") << "a match screen without a level goes back";
    pressEnterSoon();
    EXPECT_EQ(Control::step("WIN-ALL"), "MAIN-MENU");
    EXPECT_EQ(s.winCup.wynik, "MAIN-MENU");
}

TEST_F(ControlTest, CupCommandsRunTheirResultScreens) {
    TScreens& s = screens();
    struct Case {
        const char* command;
        TResultScreen* screen;
        const char* result;
    };
    // Each cup result screen waits for the scheduled Enter, then returns its command, records it
    // in wynik and ends with fade at 1.
    const Case cases[] = {{"FAZA-PUCHAROWA-START", &s.fazaPucharowa, "TABELE"},
                          {"LOSE-THE-WHOLE-GAME", &s.loseGame, "TABELE"},
                          {"FAZA-PUCHAROWA-LOSE", &s.pucharowaLose, "TABELE"},
                          {"WIN-ALL", &s.winCup, "MAIN-MENU"}};
    for (const Case& c : cases) {
        pressEnterSoon();
        EXPECT_EQ(Control::step(c.command), c.result) << c.command;
        EXPECT_EQ(c.screen->wynik, c.result) << c.command;
        EXPECT_FLOAT_EQ(c.screen->fade, 1.0f) << c.command << " leaves through black";
    }
}

TEST_F(ControlTest, MoreAlwaysLeadsBackToTheMainMenu) {
    TInContentFolder content;
    escapeSoon();
    // step also records its result in the global where.
    EXPECT_EQ(Control::step("more"), "MAIN-MENU");
    EXPECT_EQ(where, "MAIN-MENU");
    EXPECT_FLOAT_EQ(screens().moreGames.fade, 1.0f) << "it left through black";
}

TEST_F(ControlTest, LoopRunsUntilEndAndSavesAfterEveryCommand) {
    TInContentFolder content;
    where = "more";
    leaveTheMainMenuWithEscape();
    // mainLoop steps from where until a screen returns END, so it returns only after the menu's
    // Escape.
    Control::mainLoop();
    EXPECT_EQ(where, "END");
    EXPECT_FLOAT_EQ(screens().moreGames.fade, 1.0f) << "more games ran and left";
    EXPECT_EQ(screens().mainMenu.wynik, "END") << "the menu's Escape ended the run";
    // MORE and MAIN-MENU ran; END saves nothing. The menu's own way out
    // saves once more.
    EXPECT_EQ(profileManager().saves, 3);
}

TEST_F(ControlTest, AScreenLeavesThroughBlack) {
    // Shown for five frames, then it returns the target it was built with, with fade and dFade
    // both at 1.
    TPlaceholderScreen editor{"Level Editor", "MAIN-MENU"};
    editor.showFrames = 5;
    editor.mainLoop();
    EXPECT_FLOAT_EQ(editor.fade, 1.0f);
    EXPECT_FLOAT_EQ(editor.dFade, 1.0f);
    EXPECT_EQ(editor.wynik, "MAIN-MENU");
}

TEST_F(ControlTest, TheTablesScreenEndsBlackAndGoesOnToTheMatch) {
    aLevelToPlay();
    escapeSoon();
    int before = svc::presentedFrames();
    EXPECT_EQ(Control::step("TABELE"), "MAIN-GAME");
    svc::clearInputScript();
    // At most five frames pass: the tables screen is black at once rather than fading out over
    // many frames.
    EXPECT_LE(svc::presentedFrames() - before, 5) << "no fade-out";
    EXPECT_FLOAT_EQ(screens().tabele.fade, 1.0f);
    EXPECT_FLOAT_EQ(screens().tabele.dFade, 1.0f);
}

TEST_F(ControlTest, AKeyThatOpensAnOverlayLeavesNoCharacterForIt) {
    TPlaceholderScreen menu{"Menu", "MAIN-MENU"};
    menu.showFrames = 5;
    int runs = 0, charactersLeft = -1;
    // Inside the action, getChar is read, then read again after one more poll. Their sum must be
    // 0, so the p typed with the P key never reaches the overlay as a character.
    menu.actions = {{KEY_P, "P: Profiles", [&](TEkran&) {
                         runs++;
                         charactersLeft = svc::getChar();
                         svc::pollSystem();
                         charactersLeft += svc::getChar();
                     }}};
    // The key and the character it types arrive in one frame, as from a keyboard.
    std::string error;
    // Key and typed p fall on the same frame, 25 frames on; Escape at 40 frames ends the menu
    // after the action has run.
    int next = svc::presentedFrames() + 1;
    auto script =
        svc::TInputScript::parse(std::to_string(next + 25) + " key 80\n" + std::to_string(next + 25) +
                                     " type p\n" + std::to_string(next + 40) + " key 27\n",
                                 error);
    ASSERT_TRUE(script) << error;
    svc::setInputScript(std::move(*script));
    menu.mainLoop();
    svc::clearInputScript();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(charactersLeft, 0) << "the p typed with the key was left for the overlay";
}

TEST_F(ControlTest, NextLevelShowsTheMatchEndOnlyAfterTheLastLevel) {
    TProfile& profile = profileManager().activeProfile();
    struct Case {
        int levels, levelId, matchEndVisits;
    };
    // Level 2 of 3 skips the match-end screen, so its result stays empty; level 3 of 3 shows it,
    // so only that row schedules Enter. Both rows must zero the pass and combo counters set just
    // below.
    for (Case c : {Case{3, 2, 0}, Case{3, 3, 1}}) {
        resetScreens();
        TMainGame& game = screens().mainGame;
        if (c.matchEndVisits) pressEnterSoon();
        profile.mecz = std::make_shared<TMecz>();
        profile.mecz->levels.resize(std::size_t(c.levels));
        profile.levelId = c.levelId;
        game.rules.pass = game.rules.dPass = 2;
        game.rules.seqCombo = 4;
        EXPECT_EQ(Control::step("get-next-level"), "MAIN-MENU");
        // The match-end screen sets its result only when it runs.
        EXPECT_EQ(screens().matchEndInfo.wynik, c.matchEndVisits ? "TABELE" : "")
            << c.levelId << " of " << c.levels;
        EXPECT_EQ(screens().mainGame.rules.pass, 0);
        EXPECT_EQ(screens().mainGame.rules.dPass, 0);
        EXPECT_EQ(screens().mainGame.rules.seqCombo, 0);
    }
}

TEST_F(ControlTest, ResumeKeepsTheLevelTheMatchScreenAlreadyHolds) {
    TProfile& profile = profileManager().activeProfile();
    auto first = std::make_shared<TLevel>(), second = std::make_shared<TLevel>();
    auto match = std::make_shared<TMecz>();
    // When the match screen already holds the quest level, resume leaves it and its match
    // untouched. After a different quest level is set, resume loads it with the profile's match
    // and sets gameType to QUEST.
    profile.questLevel = first;
    profile.mecz = match;
    screens().mainGame.level = first;
    EXPECT_EQ(Control::RESUME_Quest(), "MAIN-GAME");
    EXPECT_EQ(screens().mainGame.level, first);
    EXPECT_EQ(screens().mainGame.mecz, nullptr) << "the held level stays as it is";
    profile.questLevel = second;
    Control::RESUME_Quest();
    EXPECT_EQ(screens().mainGame.level, second);
    EXPECT_EQ(screens().mainGame.mecz, match);
    EXPECT_EQ(gameType, "QUEST");
}

TEST_F(ControlTest, QuestActionsGiveTheirCommands) {
    EXPECT_EQ(Control::step("new-quest"), "TABELE");
    EXPECT_EQ(Control::step("restart-level"), "MAIN-GAME");
    EXPECT_EQ(Control::step("start-new-world-cup"), "TABELE");
    EXPECT_EQ(Control::step("end"), "END");
}

// The location is compared without regard to case; the result is an int, 1 or 0.
TEST_F(ControlTest, PlayerIsPlayingOnlyOnTheMatchScreen) {
    where = "main-game";
    EXPECT_EQ(Control::isPlayerPlayingLevel(), 1);
    where = "TABELE";
    EXPECT_EQ(Control::isPlayerPlayingLevel(), 0);
}
