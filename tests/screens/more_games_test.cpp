// More games: the places of the carousel, its moves by key and button, the
// click that opens a game's address, and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "gui/GuiObject.h"
#include "player/Managers.h"
#include "player/Options.h"
#include "screens/MoreGames.h"
#include "services/Image.h"

namespace {

// Runs the real screen with its address opener replaced by a recorder, so a click that would open
// a browser only appends the address to opened and reports that opening started.
class MoreGamesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        screen.setup();
        screen.openAddress = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        // Keeps only the games that have a picture; keepGames later rebuilds screen.games from
        // this copy, so the copy must be taken before any placeGames call.
        for (const TGameCom& game : screen.games)
            if (game.img) shipped.push_back(game);
    }
    // The first n games of the shipped file.
    void keepGames(int n) {
        // n must not exceed shipped.size(); nothing here checks it, and the iterator range would
        // run past the end.
        std::vector<TGameCom> list(shipped.begin(), shipped.begin() + n);
        screen.placeGames(list);
    }
    // Returns 0 when the centre place ind is one of the empty padding places rather than a game.
    int centreId() const {
        return screen.holdsGame(screen.ind) ? screen.games[std::size_t(screen.ind)].id : 0;
    }
    // The click lands on the integer middle of the item's rectangle; callers that want a move
    // instead strip the leading "click " with substr(6).
    std::string clickOnItem(const std::string& id) {
        TGuiObjectPtr item = screen.gui->getItem(id);
        return "click " + std::to_string(int((item->dim.x1 + item->dim.x2) / 2)) + " " +
               std::to_string(int((item->dim.y1 + item->dim.y2) / 2));
    }
    TMoreGames screen;
    std::vector<TGameCom> shipped;
    std::vector<std::string> opened;
};

// With 3 games the row has 10 places: the games fill indices 5 to 7, so the padding sits at 0 to 4
// and 8 to 9.
TEST_F(MoreGamesTest, GamesTakeTheMiddlePlacesWithTheFirstInTheCentre) {
    ASSERT_GE(shipped.size(), 3u) << "data/MORE_GAMES.dat";
    keepGames(3);
    ASSERT_EQ(screen.games.size(), 10u) << "2n + 4 places";
    EXPECT_EQ(screen.ind, 5);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(screen.holdsGame(i), i >= 5 && i <= 7) << i;
    struct Place {
        int index;
        float x, s, a;
    };
    // Symmetric about the middle of the screen: one neighbour shows on
    // each side, the places further out wait unseen.
    for (Place p : {Place{5, 512, 1, 1}, Place{6, 812, 0.8f, 1}, Place{7, 1112, 0.64f, 0},
                    Place{4, 212, 0.8f, 1}, Place{3, -88, 0.64f, 0}}) {
        // Neighbouring places stand 300 pixels apart and each step out scales by 0.8: 512 + 300 =
        // 812 at 0.8, then 1112 at 0.8 * 0.8 = 0.64, with alpha 0 there, as at -88 on the left.
        const TGameCom& game = screen.games[std::size_t(p.index)];
        EXPECT_FLOAT_EQ(game.x, p.x) << p.index;
        EXPECT_NEAR(game.s, p.s, 1e-5) << p.index;
        EXPECT_FLOAT_EQ(game.a, p.a) << p.index;
    }
}

// Moves the full row one game left per pass, shipped.size() times, so the last pass tries to move
// past the last game; every picture with alpha above 0 must lie within 0 to 1024.
TEST_F(MoreGamesTest, EveryShownPictureStaysOnTheScreenWhereverTheRowStands) {
    keepGames(int(shipped.size()));
    for (std::size_t moved = 0; moved < shipped.size(); ++moved) {
        for (int i = 0; i < int(screen.games.size()); ++i) {
            const TGameCom& game = screen.games[std::size_t(i)];
            if (!game.img || game.a <= 0) continue;
            const float half = float(svc::imageWidth(game.img)) * game.s / 2;
            EXPECT_GE(game.x - half, 0) << "place " << i << " after " << moved << " moves";
            EXPECT_LE(game.x + half, 1024) << "place " << i << " after " << moved << " moves";
        }
        // Escape ends mainLoop, so the next pass checks the row where this one move left it.
        playScript({{5, "key 37"}, {40, "key 27"}});
        screen.mainLoop();
    }
}

TEST_F(MoreGamesTest, TheArrowsAndButtonsBringTheNextGameToTheCentreAndBack) {
    keepGames(3);
    const int first = centreId();
    // Left arrow: the second game; NEXT held: the third.
    playScript({{10, "key 37"},
                {40, "move " + clickOnItem("NEXT").substr(6)},
                {41, "press 1"},
                {43, "release 1"},
                {80, "key 27"}});
    // Escape from the carousel returns the main menu's name.
    EXPECT_EQ(screen.mainLoop(), "MAIN-MENU");
    // Two forward moves from the first game put the third in the centre.
    EXPECT_EQ(centreId(), shipped[2].id);
    EXPECT_NE(first, centreId());
    // Nothing after the last; the right arrow goes back to the second.
    playScript({{10, "key 37"}, {40, "key 39"}, {80, "key 27"}});
    screen.mainLoop();
    EXPECT_EQ(centreId(), shipped[1].id);
}

TEST_F(MoreGamesTest, OneQuickClickAnywhereOnNextOrPrevMovesTheRowOneGame) {
    keepGames(3);
    // A point of the button's picture, inset from its edges by 4 pixels.
    enum Where { CENTRE, TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT, BOTTOM_LEFT };
    // The 4-pixel inset keeps each corner point inside the button's hit rectangle, whose integer
    // rounding could otherwise fall on the edge.
    auto pointOn = [this](const std::string& id, Where where) {
        const TDim& d = screen.gui->getItem(id)->dim;
        const float left = d.x1 + 4, right = d.x2 - 4, top = d.y1 + 4, bottom = d.y2 - 4;
        const float x = where == CENTRE                               ? (d.x1 + d.x2) / 2
                        : (where == TOP_LEFT || where == BOTTOM_LEFT) ? left
                                                                      : right;
        const float y = where == CENTRE                             ? (d.y1 + d.y2) / 2
                        : (where == TOP_LEFT || where == TOP_RIGHT) ? top
                                                                    : bottom;
        return "click " + std::to_string(int(x)) + " " + std::to_string(int(y));
    };
    struct Case {
        std::string button;
        Where where;
        int centreAfter;  // index into the shipped games
    };
    // The clicks follow one another; a NEXT after the last game does nothing.
    const Case cases[] = {{"NEXT", TOP_LEFT, 1},
                          {"NEXT", BOTTOM_RIGHT, 2},
                          {"NEXT", CENTRE, 2},
                          {"PREV", TOP_RIGHT, 1},
                          {"PREV", BOTTOM_LEFT, 0}};
    // The cases share one screen, so each expected centre follows from the one before: 0 to 1 to
    // 2, stays 2 at the last game, then back to 1 and 0.
    for (const Case& c : cases) {
        // Pressed and let go within one frame, as a quick click is.
        playScript({{10, pointOn(c.button, c.where)}, {60, "key 27"}});
        screen.mainLoop();
        // Streaming the Where value prints its enumerator number.
        EXPECT_EQ(centreId(), shipped[std::size_t(c.centreAfter)].id) << c.button << " at " << c.where;
    }
}

TEST_F(MoreGamesTest, WithOneGameTheCarouselStaysPut) {
    keepGames(1);
    // Neither neighbour place holds a game, so both arrows below have nothing to move to.
    EXPECT_FALSE(screen.holdsGame(screen.ind - 1));
    EXPECT_FALSE(screen.holdsGame(screen.ind + 1));
    playScript({{10, "key 37"}, {12, "key 39"}, {40, "key 27"}});
    screen.mainLoop();
    EXPECT_EQ(centreId(), shipped[0].id);
    EXPECT_FLOAT_EQ(screen.p, 0);
}

TEST_F(MoreGamesTest, AClickOnTheCentrePictureOpensItsAddressAndOnlyThere) {
    keepGames(3);
    // Full screen is set first so the last check can see that opening an address did not change
    // it.
    options().fullScreen = 1;
    // The centre picture is drawn around (512, 340); the next one around (812, 340).
    playScript({{20, "click 512 340"}, {30, "click 840 300"}, {40, "click 512 740"}, {60, "key 27"}});
    screen.mainLoop();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], shipped[0].url);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u) << "every game has a web address";
    EXPECT_EQ(options().fullScreen, 1) << "opening an address leaves the window as it is";
}

TEST_F(MoreGamesTest, AfterAClickALineSaysWhetherTheBrowserOpensTheSite) {
    keepGames(3);
    struct Case {
        const char* name;
        bool started;
        svc::TUrlOpening outcome;
        std::string line;
    };
    const Case cases[] = {
        {"opening", true, svc::TUrlOpening::Pending, screen.txtOpening},
        {"opened", true, svc::TUrlOpening::Opened, screen.txtOpening},
        {"no browser", true, svc::TUrlOpening::Failed, screen.txtNoBrowser},
        {"no xdg-open", false, svc::TUrlOpening::Failed, screen.txtNoBrowser},
    };
    for (const Case& c : cases) {
        // Capturing c by reference stays valid because each case lives in the cases array for the
        // whole loop.
        screen.openAddress = [&c](std::string_view) { return c.started; };
        screen.addressOutcome = [&c] { return c.outcome; };
        playScript({{20, "click 512 340"}, {40, "key 27"}});
        screen.mainLoop();
        // Pending and Opened both give the opening line; a start that failed, or a Failed outcome,
        // gives the no-browser line, each followed by a space and the address.
        EXPECT_EQ(screen.noticeText(), c.line + " " + shipped[0].url) << c.name;
        // Preparing the screen again clears the notice.
        screen.prepare();
        EXPECT_EQ(screen.noticeText(), "") << c.name << ": the line goes with the screen";
    }
    EXPECT_NE(screen.txtOpening, screen.txtNoBrowser) << "the text table was read";
}

TEST_F(MoreGamesTest, ExitLeadsBackThroughBlack) {
    playScript({{30, clickOnItem("EXIT")}});
    EXPECT_EQ(screen.mainLoop(), "MAIN-MENU");
    // Clicking EXIT leaves with the main menu's name only after fade has reached 1.
    EXPECT_FLOAT_EQ(screen.fade, 1.0f);
}

}  // namespace
