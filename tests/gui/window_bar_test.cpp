// Themes, windows and the menu bar.
#include <gtest/gtest.h>

#include "gui/Belka.h"
#include "gui/Window.h"
#include "gui_test_support.h"

namespace guitest {
namespace {

// Each test gets a theme written into its own temporary folder. Objects are read with that folder
// as the current one, so the theme's relative image names resolve.
class WindowBarTest : public GuiTest {
protected:
    // A theme of 20x20 corners and edges, a 10x10 middle, a 30 px bar.
    void SetUp() override {
        GuiTest::SetUp();
        // The eight frame pieces are all 20x20. The bar's end pieces are 12 wide and its pieces 30
        // tall, which sets the bar height.
        const char* pieces[] = {"lu", "u", "ru", "r", "rd", "d", "ld", "l"};
        for (const char* piece : pieces)
            dir.image(std::string("theme/") + piece + ".png", 20, 20, 0xFF102040);
        dir.image("theme/mid.png", 10, 10, 0xFF203060);
        dir.image("theme/bar_l.png", 12, 30, 0xFF203060);
        dir.image("theme/bar_m.png", 4, 30, 0xFF203060);
        dir.image("theme/bar_r.png", 12, 30, 0xFF203060);
        dir.write("theme/t.txt", R"(TEMAT {
	OKNO {
		leftUp = "lu.png"
		Up = "u.png"
		rightUp = "ru.png"
		right = "r.png"
		rightdown = "rd.png"
		down = "d.png"
		leftdown = "ld.png"
		left = "l.png"
		srodek = "mid.png"
	}
	BELKA {
		lewo = "bar_l.png"
		srodek = "bar_m.png"
		prawo = "bar_r.png"
		textRGB = 255, 240, 200
		outLineRGB = 0, 0, 0
		backRGB = 250, 200, 60
		LU = "lu.png"
		Middle = "mid.png"
	}
}
)");
    }

    // Every load puts theme t in front of the objects and fails the test if reading it reported a
    // fatal error, showing the first message.
    std::unique_ptr<TGui> load(const std::string& text) {
        auto gui = guiFrom("THEME t { URL = theme/t.txt } " + text, dir.path());
        EXPECT_TRUE(fatals.empty()) << (fatals.empty() ? "" : fatals.front());
        return gui;
    }

    TempDir dir;
};

// The handles pin each piece to its corner: right-up at (20, 0), right-down at y 20, down at (0,
// 20), left at x 0. A BELKA box image the theme never names leaves its rect entry empty.
TEST_F(WindowBarTest, ThemeImagesColoursAndHandles) {
    auto gui = load("");
    TThemePtr theme = findTheme("T", gui.get());
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->barHeight, 30);
    EXPECT_EQ(theme->textRGB.g, 240);
    EXPECT_EQ(theme->backRGB.r, 250);
    EXPECT_EQ(theme->oknoImg[FRAME_RIGHT_UP]->handleX, 20);
    EXPECT_EQ(theme->oknoImg[FRAME_RIGHT_UP]->handleY, 0);
    EXPECT_EQ(theme->oknoImg[FRAME_RIGHT_DOWN]->handleY, 20);
    EXPECT_EQ(theme->oknoImg[FRAME_DOWN]->handleX, 0);
    EXPECT_EQ(theme->oknoImg[FRAME_DOWN]->handleY, 20);
    EXPECT_EQ(theme->oknoImg[FRAME_LEFT]->handleX, 0);
    EXPECT_TRUE(theme->rect[FRAME_LEFT_UP]);
    EXPECT_FALSE(theme->rect[FRAME_UP]) << "a missing box image is simply absent";
}

// The edges stretch to fill the space between the 20 px corners: (300 - 40) / 20 = 13 across and
// (200 - 40) / 20 = 8 down. The 10x10 middle stretches 260 / 10 = 26 and 160 / 10 = 16.
TEST_F(WindowBarTest, WindowStretchesEdgesAndMiddle) {
    auto gui = load("WINDOW w { POSITION = \"100 100 300 200\" }");
    auto w = gui->getItemAs<TWindow>("w");
    ASSERT_TRUE(w);
    EXPECT_FLOAT_EQ(w->skala[0], 13.0f) << "(300 - 40) / 20";
    EXPECT_FLOAT_EQ(w->skala[1], 8.0f) << "(200 - 40) / 20";
    EXPECT_FLOAT_EQ(w->skala[2], 26.0f);
    EXPECT_FLOAT_EQ(w->skala[3], 16.0f);
    EXPECT_EQ(w->incX, 20);
    EXPECT_EQ(w->decY, 20);
    // Drawn, the frame covers exactly its rectangle.
    svc::setClearColour(0, 0, 0);
    svc::clearScreen();
    gui->draw();
    svc::TPixmap screen = svc::grabPixmap(0, 0, 512, 400);
    // lit means any colour other than black; the alpha byte is ignored.
    auto lit = [&](int x, int y) { return (screen.at(x, y) & 0xFFFFFF) != 0; };
    EXPECT_TRUE(lit(100, 100));
    EXPECT_TRUE(lit(399, 299));
    EXPECT_TRUE(lit(250, 200));
    EXPECT_FALSE(lit(99, 200));
    EXPECT_FALSE(lit(401, 200));
    EXPECT_FALSE(lit(250, 301));
    // A new size after obliczSkale.
    w->dim.w = 140;
    w->obliczSkale();
    EXPECT_FLOAT_EQ(w->skala[0], 5.0f);
}

TEST_F(WindowBarTest, ChildrenMoveWithTheirWindow) {
    dir.image("one.png", 20, 20);
    auto gui =
        load("WINDOW w { POSITION = \"100 100 300 200\" } BUTTON b { POSITION = \"30 30\" GFX = one.png }");
    auto w = gui->getItemAs<TWindow>("w");
    auto b = gui->getItem("b");
    // Moved from the GUI's list into the window.
    gui->_listaObiektow.pop_back();
    w->dodajObiekt(b);
    // The button sits at (30, 30) inside a window at (100, 100), so a press at (130, 130) hits it.
    pointerAt(130, 130);
    press();
    frame(*gui);
    EXPECT_EQ(b->_clicked, 1) << "the child's rectangle is offset by the window";
}

TEST_F(WindowBarTest, MenuBarOpensReportsAndCloses) {
    dir.image("under.png", 300, 300);
    auto gui = load(R"(
        BAR bar { POSITION = "0 0" WIDTH = 500
            MENU game { TITLE = Game COMMAND = "new|New cup" COMMAND = "load|Load"
                SUB more { TITLE = More COMMAND = "deep|Deep item" } }
            MENU help { TITLE = Help COMMAND = "about|About" } }
        BUTTON under { POSITION = "150 150" GFX = under.png })");
    auto bar = gui->getItemAs<TBelka>("bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->dim.h, 30);
    // The middle piece stretches over the bar width less both 12 px ends: 500 - 24 = 476.
    EXPECT_FLOAT_EQ(bar->_widthScale, 476);
    ASSERT_EQ(bar->_menusList.size(), 2u);
    TMenu& game = *bar->_menusList[0];
    TMenu& help = *bar->_menusList[1];
    EXPECT_LT(game.dim.x + game.dim.w, help.dim.x) << "titles run left to right";
    ASSERT_EQ(game._barTitles.size(), 3u);
    // Command text is stored with two leading spaces; the part before the bar ("new") is the id
    // that clicks report.
    EXPECT_EQ(game._barTitles[0]->title, "  New cup");
    EXPECT_GT(game._comRect.y, game.dim.y + game.dim.h) << "the box opens below the title";
    EXPECT_GT(game._barTitles[1]->dim.y, game._barTitles[0]->dim.y);

    // A click on the title opens the menu and is the bar's alone.
    pointerAt(game.dim.x + 2, game.dim.y + 2);
    press();
    frame(*gui);
    release();
    EXPECT_EQ(game._rozwiniety, 1);
    EXPECT_EQ(gui->_clicked, "");
    // Twenty frames at 0.06 a frame come to 1.2, so the fade is capped at 1.
    for (int i = 0; i < 20; ++i) frame(*gui);
    EXPECT_FLOAT_EQ(game._boxA, 1.0f) << "faded in at 0.06 a frame";

    // Hovering a sub-menu's row opens it; its items report like the others.
    auto more = std::dynamic_pointer_cast<TMenu>(game._barTitles[2]);
    ASSERT_TRUE(more);
    pointerAt(more->dim.x + 4, more->dim.y + 4);
    frame(*gui);
    EXPECT_EQ(more->_rozwiniety, 1);
    EXPECT_GT(more->_comRect.x, game._comRect.x + game._comRect.w / 2) << "a sub-menu opens to the right";
    const TBarTitle& deep = *more->_barTitles[0];
    pointerAt(deep.dim.x + 4, deep.dim.y + 4);
    frame(*gui);
    EXPECT_EQ(bar->_overOp, "deep");
    EXPECT_EQ(gui->_over, "under") << "a later object wins the hover, as everywhere in a GUI";
    // Pressing a menu item reports its command id as the GUI's click and plays the click sound
    // once. The button under the menu gets nothing, and every open menu closes.
    press();
    frame(*gui);
    EXPECT_EQ(gui->clickedItem("deep"), 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(gui->getItem("under")->_clicked, 0) << "the press was the menu's";
    EXPECT_EQ(game._rozwiniety, 0) << "all menus close";
    EXPECT_EQ(more->_rozwiniety, 0);
    release();
    frame(*gui);
    EXPECT_EQ(gui->_clicked, "");

    // A press outside an open menu closes it and still reaches what is under it.
    pointerAt(help.dim.x + 2, help.dim.y + 2);
    press();
    frame(*gui);
    release();
    EXPECT_EQ(help._rozwiniety, 1);
    pointerAt(150, 150);
    press();
    frame(*gui);
    EXPECT_EQ(help._rozwiniety, 0);
    EXPECT_EQ(gui->_clicked, "under");
}

// A path is menu name, colon, item id. The menu name ignores case, and items inside sub-menus are
// found too. An unknown item just returns null, while an unknown menu returns null and reports
// exactly one fatal error.
TEST_F(WindowBarTest, ItemsByPathCheckedAndDisabled) {
    auto gui = load(R"(BAR bar { WIDTH = 500
            MENU game { TITLE = Game COMMAND = "new|New" SUB more { TITLE = More COMMAND = "deep|Deep" } } })");
    auto bar = gui->getItemAs<TBelka>("bar");
    TBarTitle* item = bar->getBarTitle("GAME:deep");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title, "  Deep");
    EXPECT_EQ(bar->getBarTitle("game:none"), nullptr);
    EXPECT_TRUE(fatals.empty());
    EXPECT_EQ(bar->getBarTitle("nomenu:new"), nullptr);
    ASSERT_EQ(fatals.size(), 1u);
    EXPECT_EQ(fatals[0], fatal("Nie znaleziono nomenu w belce :bar"));

    // A disabled item neither hovers nor clicks; a checked one still draws.
    TMenu& game = *bar->_menusList[0];
    TBarTitle* newItem = bar->getBarTitle("game:new");
    // With _active at 0 the item is skipped for both hover and click, even though the pointer is
    // on it.
    newItem->_active = 0;
    newItem->checked = 1;
    pointerAt(game.dim.x + 2, game.dim.y + 2);
    press();
    frame(*gui);
    release();
    pointerAt(newItem->dim.x + 4, newItem->dim.y + 4);
    press();
    frame(*gui);
    EXPECT_EQ(gui->_clicked, "");
    EXPECT_EQ(gui->_over, "");
    // Drawing with a disabled, checked item must still work.
    gui->draw();
}

}  // namespace
}  // namespace guitest
