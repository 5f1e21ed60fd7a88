// The real dialogs as the match screen's overlays: installDialogs puts the
// in-game menu and the win screen in place over the given match screen,
// the match screen acts on the real menu's answers, and resetOverlays puts
// the stand-ins back.
#include <gtest/gtest.h>

#include <string>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "screens/Dialogs.h"
#include "screens/InGameMenu.h"
#include "screens/LaterScreens.h"
#include "screens/MainGame.h"
#include "screens/WinScreen.h"

namespace {

class TQuietGame : public TMainGame {
public:
    int draw() override { return 0; }
};

class DialogsInstallTest : public DialogTest {
protected:
    void TearDown() override {
        resetOverlays();
        DialogTest::TearDown();
    }
    TQuietGame game;
};

TEST_F(DialogsInstallTest, TheMenuAndTheWinScreenRunOverTheMatchScreenUntilReset) {
    installDialogs(game);
    EXPECT_EQ(laterScreens().inGameMenu, &inGameMenu());
    EXPECT_EQ(laterScreens().winScreen, &winScreen());
    EXPECT_EQ(inGameMenu().game, &game);
    EXPECT_EQ(winScreen().game, &game);
    resetOverlays();
    EXPECT_NE(laterScreens().inGameMenu, &inGameMenu());
    EXPECT_NE(laterScreens().winScreen, &winScreen());
}

TEST_F(DialogsInstallTest, TheMatchScreenActsOnTheRealMenusAnswer) {
    installDialogs(game);
    struct Case {
        std::string event;
        std::string stateAfter;
    };
    const Case cases[] = {{"key 27", "GAME"}, {clickOn(*inGameMenu().Gui->getItem("mainmenu")), "MAIN-MENU"}};
    for (const Case& c : cases) {
        game.setState("GAME");
        playScript({{110, c.event}});
        game.goMENU();
        EXPECT_EQ(game.state, c.stateAfter) << c.event;
    }
}

}  // namespace
