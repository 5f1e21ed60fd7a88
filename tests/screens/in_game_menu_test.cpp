// The in-game menu: the panel's bounce, the restart button's caption and
// question by the retries in hand, the ways out (fly-out or plain fade),
// and the options and help screens opened over it. It runs headless
// through its real loop, without a match screen behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "screens/InGameMenu.h"
#include "screens/LaterScreens.h"

namespace {

// The menu with a frame limit and the state after each frame.
class TTestMenu : public TInGameMenu {
public:
    // Counts update calls since the last reset. The fixture keeps one menu for the whole test, so
    // tests that run it more than once zero this and states themselves.
    int frame = 0;
    int frameLimit = 600;
    // Holds the menu's state after each update, in order. A test can then ask whether a state such
    // as END was ever reached, even after the menu has left it.
    std::vector<std::string> states;
    // Counts the frame before calling the base update, so frame equals the number of updates so
    // far. It then records the state the base update left and passes its result on unchanged.
    int update() override {
        ++frame;
        int result = TInGameMenu::update();
        states.push_back(state);
        return result;
    }
    // A linear scan of the recorded states; it is false when no frame has run.
    bool wasIn(const std::string& s) const {
        for (const std::string& each : states)
            if (each == s) return true;
        return false;
    }

protected:
    // Adds the frame limit to the base finish check, so a menu that never closes stops after
    // frameLimit frames instead of hanging. Tests tell a real exit from this cutoff by checking
    // frame < frameLimit.
    bool finished() const override { return TInGameMenu::finished() || frame >= frameLimit; }
};

// Replaces the options overlay's loop with a counter that returns at once. It keeps the screen it
// was opened over, so a test can check that the screen was the menu.
class TCountingOptions : public TOptionsOverlay {
public:
    int opened = 0;
    TEkran* behind = nullptr;
    int mainLoop(TEkran* screen) override {
        ++opened;
        behind = screen;
        return 1;
    }
};
// Returns the count after raising it, so the first opening returns 1.
class TCountingHelp : public THelpOverlay {
public:
    int opened = 0;
    int mainLoop() override { return ++opened; }
};

// The buttons are fully shown about 98 frames after the menu opens.
constexpr int SHOWN = 110;

class InGameMenuTest : public DialogTest {
protected:
    // The menu's own setup runs after the base fixture's, once per test, so its Gui exists before
    // any test looks up an item.
    void SetUp() override {
        DialogTest::SetUp();
        menu.setup();
    }
    // The overlays that tests install are locals of the test body. Resetting them here keeps the
    // shared links from pointing at objects that no longer exist.
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }
    // Queues the scripted (frame, action) lines, then runs the menu's real loop and returns the
    // string it ends with.
    std::string run(const std::vector<std::pair<int, std::string>>& lines) {
        playScript(lines);
        return menu.mainLoop();
    }
    // getItem's result is dereferenced without a check, so the id must name an existing item.
    std::string clickOnItem(const char* id) { return clickOn(*menu.Gui->getItem(id)); }

    TTestMenu menu;
};

// Each _updateState call is one frame here. jump changes only on a landing, so each change is one
// bounce. Each height is 0.4 of the one before: 400 to 160 to 64 to 25.6, down to 0.
TEST_F(InGameMenuTest, ThePanelLandsSevenTimesThenTheButtonsFadeIn) {
    menu.prepare();
    EXPECT_FLOAT_EQ(menu.jump, 400) << "the first fall";
    EXPECT_FLOAT_EQ(menu.jSpeed, 0.06f);
    delta = 1;
    const float bounces[] = {160, 64, 25.6f, 10.24f, 4.096f, 1.6384f, 0};
    std::vector<float> landings;
    int frames = 0;
    float jumpBefore = menu.jump;
    // The 500-frame cap stops the loop if BEGIN never ends.
    while (menu.state == "BEGIN" && frames < 500) {
        menu._updateState();
        ++frames;
        if (menu.jump != jumpBefore) landings.push_back(menu.jump);
        jumpBefore = menu.jump;
        // jumpH must stay between the ground (0) and the first fall's height (400) on every frame.
        EXPECT_GE(menu.jumpH, 0);
        EXPECT_LE(menu.jumpH, 400);
    }
    ASSERT_EQ(landings.size(), std::size(bounces));
    for (std::size_t i = 0; i < landings.size(); ++i) EXPECT_NEAR(landings[i], bounces[i], 1e-3) << i;
    EXPECT_NEAR(frames, 98, 3) << "the buttons are fully shown";
    EXPECT_EQ(menu.gAlpha, 1);
    EXPECT_EQ(menu.jumpH, 0);
}

TEST_F(InGameMenuTest, TheDarkeningDimsEvenAWhiteCardToAFaintGrey) {
    menu.prepare();
    delta = 1;
    for (int frame = 0; frame < 60; ++frame) menu._updateFade();
    EXPECT_EQ(menu.fade, menu.dFade) << "settled";
    // At most 40 of white's 255 left means fade has settled at about 0.843 or more (215/255).
    EXPECT_LE((1 - menu.fade) * 255, 40) << "what is left of white under the darkening";
}

TEST_F(InGameMenuTest, TheRestartCaptionCarriesTheRetriesInHand) {
    auto restart = menu.Gui->getItemAs<TButton>("restart");
    ASSERT_TRUE(restart);
    ASSERT_FALSE(menu.txtBut.empty());
    // 0 and 11 cover a zero count and a two-digit count. prepare rebuilds the caption from the
    // active profile each time.
    for (int retries : {2, 0, 11}) {
        profileManager().activeProfile().CRetry = retries;
        menu.prepare();
        EXPECT_EQ(restart->_txt, menu.txtBut + " (" + std::to_string(retries) + ")")
            << "a blank before the count";
    }
}

TEST_F(InGameMenuTest, RestartAsksByTheRetriesInHand) {
    struct Case {
        int retries;
        std::string answer;  // the key that closes the pop-up
        std::string asked;
        std::string result;
    };
    // With no retries, Enter on the question still resumes. One retry asks txtRetry. Several
    // retries put the count between txtRetry1 and txtRetry2. Escape on the pop-up resumes.
    const Case cases[] = {
        {0, "key 13", menu.txtNoRetry, "RESUME"},
        {1, "key 13", menu.txtRetry, "RESTART"},
        {3, "key 13", menu.txtRetry1 + "3" + menu.txtRetry2, "RESTART"},
        {1, "key 27", menu.txtRetry, "RESUME"},
    };
    for (const Case& c : cases) {
        profileManager().activeProfile().CRetry = c.retries;
        // Cleared so that a case showing no pop-up cannot pass on the previous case's text.
        popUp().txt.clear();
        menu.frame = 0;
        menu.states.clear();
        // Escape at SHOWN + 60 ends a menu still open after the pop-up.
        std::string result =
            run({{SHOWN, clickOnItem("restart")}, {SHOWN + 20, c.answer}, {SHOWN + 60, "key 27"}});
        EXPECT_EQ(popUp().txt, c.asked) << c.retries;
        EXPECT_EQ(result, c.result) << c.retries << " " << c.answer;
        EXPECT_FALSE(menu.wasIn("END")) << c.retries << ": restart only fades";
        // Confirms the menu ended by itself, not at the frame limit.
        EXPECT_LT(menu.frame, menu.frameLimit);
    }
}

TEST_F(InGameMenuTest, EscapeResumesWithAPlainFade) {
    std::string result = run({{SHOWN, "key 27"}});
    EXPECT_EQ(result, "RESUME");
    EXPECT_FALSE(menu.wasIn("END"));
    EXPECT_EQ(menu.jumpH, 0) << "the panel stayed where it was";
    // The Escape arrives at SHOWN, so the menu must be gone within the 20-frame fade and two spare
    // frames.
    EXPECT_LE(menu.frame, SHOWN + 22) << "a 20-frame fade";
    EXPECT_EQ(menu.fade, 0) << "the darkening went with it";
}

TEST_F(InGameMenuTest, ResumeAndMainMenuSendThePanelFlyingOut) {
    struct Case {
        const char* button;
        std::string result;
    };
    for (const Case& c : {Case{"resume", "RESUME"}, Case{"mainmenu", "MAIN-MENU"}}) {
        menu.frame = 0;
        menu.states.clear();
        EXPECT_EQ(run({{SHOWN, clickOnItem(c.button)}}), c.result) << c.button;
        EXPECT_TRUE(menu.wasIn("END")) << c.button;
        EXPECT_GT(menu.jumpH, 100) << c.button << ": the panel is high up as the menu ends";
        EXPECT_LE(menu.frame, SHOWN + 22) << c.button;
    }
}

// The counting overlays return at once. The menu therefore stays open after each click until the
// Escape at SHOWN + 80.
TEST_F(InGameMenuTest, OptionsAndHelpOpenOverTheMenu) {
    TCountingOptions options;
    TCountingHelp help;
    laterScreens().options = &options;
    laterScreens().help = &help;
    std::string result =
        run({{SHOWN, clickOnItem("options")}, {SHOWN + 5, clickOnItem("help")}, {SHOWN + 80, "key 27"}});
    EXPECT_EQ(result, "RESUME");
    EXPECT_EQ(options.opened, 1);
    EXPECT_EQ(options.behind, &menu);
    EXPECT_EQ(help.opened, 1);
}

}  // namespace
