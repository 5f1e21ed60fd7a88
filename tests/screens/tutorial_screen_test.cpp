// The help pages: Escape (or a click) turns the first page through black,
// the same on the second page closes the help; HELP of the in-game menu
// reaches them once the tutorial is installed; the headings stand clear of
// the boards under them.
#include <gtest/gtest.h>

#include <map>

#include "DialogTestSupport.h"
#include "screens/LaterScreens.h"
#include "screens/Tutorial.h"
#include "screens/TutorialScreen.h"
#include "services/ImageFont.h"

namespace {

// The help screen with a frame limit, and the page shown after each frame.
class TTestHelp : public TTutorialScreen {
public:
    int frame = 0;
    int frameLimit = 400;
    std::map<int, int> pageAt;
    int update() override {
        ++frame;
        int result = TTutorialScreen::update();
        pageAt[frame] = page;
        return result;
    }

protected:
    bool finished() const override { return TTutorialScreen::finished() || frame >= frameLimit; }
};

class TutorialScreenTest : public DialogTest {};

TEST_F(TutorialScreenTest, EscapeTurnsToTheSecondPageAndASecondEscapeClosesTheHelp) {
    struct Case {
        std::vector<std::pair<int, std::string>> script;
        bool closes;
    };
    // Frames counted from the first frame of the loop; a page fades in or
    // out in 20 frames.
    const std::vector<Case> cases = {
        {{{40, "key 27"}, {120, "key 27"}}, true},
        {{{40, "key 32"}, {120, "key 13"}}, true},
        {{{40, "click 500 400"}, {120, "click 500 400"}}, true},
        {{{40, "key 27"}}, false},
    };
    for (const Case& c : cases) {
        TTestHelp help;
        help.setup();
        playScript(c.script);
        EXPECT_EQ(help.mainLoop(), 1);
        const std::string what = c.script.front().second;
        EXPECT_EQ(help.pageAt[39], 0) << what;
        EXPECT_EQ(help.pageAt[70], 1) << what << ": the first press turned the page";
        EXPECT_EQ(help.pageAt[119], 1) << what;
        if (c.closes) {
            EXPECT_LT(help.frame, 150) << what << ": the second press closed the help";
            EXPECT_EQ(help.fade, 1) << "it leaves through black";
        } else {
            EXPECT_EQ(help.frame, help.frameLimit) << "one press leaves the second page open";
            EXPECT_EQ(help.fade, 0);
        }
        svc::clearInputScript();
    }
}

TEST_F(TutorialScreenTest, EveryHeadingEndsAboveTheBoardUnderItAndInsideThePage) {
    TTutorialScreen help;
    help.setup();
    ASSERT_TRUE(help.titleFont);
    svc::setImageFont(help.titleFont);
    for (int page : {0, 1}) {
        auto headings = help.headings(page);
        ASSERT_EQ(headings.size(), page == 0 ? 2u : 3u);
        for (const auto& [text, at] : headings) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(text.empty());
            int width = svc::textWidth(text), height = svc::textHeight(text);
            EXPECT_LE(at.y + height, at.boardTop) << "the heading's line ends above its board";
            EXPECT_GE(at.y, 0);
            int left = at.alignRight ? at.x - width : at.x;
            EXPECT_GE(left, 0);
            EXPECT_LE(left + width, 1024);
        }
    }
}

TEST_F(TutorialScreenTest, TheInGameMenusHelpRunsTheHelpPagesOnceInstalled) {
    resetOverlays();
    THelpOverlay* standIn = laterScreens().help;
    installTutorial();
    EXPECT_NE(laterScreens().help, standIn);
    EXPECT_EQ(laterScreens().help, static_cast<THelpOverlay*>(&tutorialScreen()));
    EXPECT_FALSE(tutorialScreen().txtContinue.empty());
    EXPECT_EQ(tutorialScreen().txtPage1Info2.size(), 5u) << "every line of a page text is read";
    resetOverlays();
}

}  // namespace
