// The level-won summary: its seven rows filled from a small match, their
// places, the rows revealed one every half second, and OK ending it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "screens/MainGame.h"
#include "screens/WinScreen.h"
#include "services/ImageFont.h"
#include "tournament/CupProgress.h"
#include "tournament/Team.h"

namespace {

// The match screen behind, drawn as nothing: only its numbers count here.
class TQuietGame : public TMainGame {
public:
    // Returns 0 without drawing. The summary then runs over a game screen that only supplies the
    // match, level and rules values.
    int draw() override { return 0; }
};

// Wraps the real screen to count frames and to log the revealed-row counter after every update, so
// tests can measure when each row first shows.
class TTestWinScreen : public TWinScreen {
public:
    int frame = 0;
    int frameLimit = 900;
    std::vector<float> rowsShown;  // aktN after each frame
    int update() override {
        ++frame;
        int result = TWinScreen::update();
        rowsShown.push_back(aktN);
        return result;
    }
    // Returns the 1-based frame on which aktN first reached row, or 0 if that row never showed.
    // For example, a log of -1 on frames 1 to 49 and 0 on frame 50 gives 50 for row 0.
    int firstFrameShowing(int row) const {
        for (std::size_t i = 0; i < rowsShown.size(); ++i)
            if (rowsShown[i] >= float(row)) return int(i) + 1;
        return 0;
    }

protected:
    // Also ends the loop after frameLimit frames, so a screen that never closes fails the frame
    // checks instead of hanging the test.
    bool finished() const override { return TWinScreen::finished() || frame >= frameLimit; }
};

class WinScreenTest : public DialogTest {
protected:
    // Builds a match POL 2:1 BRA worth 300 points against an opponent asking 1000, a level scored
    // 1:0, and a best pass of 4 with multiplier 1.5. The first test shows where each of these
    // lands.
    void SetUp() override {
        DialogTest::SetUp();
        screen.setup();
        screen.game = &game;
        // POL's goalScore of 0 appears on no row; BRA's 1000 becomes the right side of "300 /
        // 1000".
        TTeamPtr poland = team("POL", 0), brazil = team("BRA", 1000);
        TProfile& profile = profileManager().activeProfile();
        setCupProfile(&profile);
        profile.team = poland;
        mecz->sideA = poland;
        mecz->sideB = brazil;
        mecz->wynik1 = 2;
        mecz->wynik2 = 1;
        mecz->punkty = 300;
        mecz->allScore = 1850;
        profile.mecz = mecz;
        level->wynik1 = 1;
        level->wynik2 = 0;
        game.setLevel(level, mecz);
        game.rules.bestPass = 4;
        game.rules.bestMultiplier = 1.5f;
    }
    static TTeamPtr team(const std::string& shortName, int goalScore) {
        auto t = std::make_shared<TTeam>();
        t->nameShort = shortName;
        t->goalScore = goalScore;
        return t;
    }

    TQuietGame game;
    TMeczPtr mecz = std::make_shared<TMecz>();
    TLevelPtr level = std::make_shared<TLevel>();
    TTestWinScreen screen;
};

TEST_F(WinScreenTest, TheSevenRowsComeFromTheMatchTheLevelAndThePlay) {
    screen.prepare();
    struct Row {
        std::string line, value, left, right;
    };
    // Only rows 0 and 1 use the side texts; the other rows are a label in line with a value.
    const Row rows[] = {
        {"2:1", "", "POL", "BRA"},
        {"1:0", "", screen.txtGoalsS, screen.txtGoalsL},
        {screen.txtPass, "2.5", "", ""},
        {screen.txtCzas, "700" + screen.txtPnkt, "", ""},
        {screen.txtDrive, "4", "", ""},
        {screen.txtPoints, "300 / 1000" + screen.txtPnkt, "", ""},
        {screen.txtTotal, "1850" + screen.txtPnkt, "", ""},
    };
    for (int r = 0; r < TWinScreen::ROWS; ++r) {
        EXPECT_EQ(screen.txtLine[r], rows[r].line) << r;
        EXPECT_EQ(screen.txtV[r], rows[r].value) << r;
        EXPECT_EQ(screen.txtLeft[r], rows[r].left) << r;
        EXPECT_EQ(screen.txtRight[r], rows[r].right) << r;
    }
    // After prepare, aktN is -1, meaning no row is revealed yet; the first reveal brings it to 0.
    EXPECT_EQ(screen.aktN, -1);
}

// Row 0 has the score centred on x 512, POL left-aligned at 350 and BRA right-aligned to 650; a
// 60-pixel-wide "2:1" would start at 482.
TEST_F(WinScreenTest, RowZeroIsCentredBetweenTheShortNamesAndTheOthersAreLabelAndValue) {
    screen.prepare();
    // Widths are measured with the screen's own font, so it must be set before any textWidth call.
    svc::setImageFont(screen.font);
    auto row0 = screen._rowTexts(0);
    ASSERT_EQ(row0.size(), 3u);
    EXPECT_EQ(row0[0].text, "2:1");
    EXPECT_EQ(row0[0].x, 512 - svc::textWidth("2:1") / 2);
    EXPECT_EQ(row0[1].text, "POL");
    EXPECT_EQ(row0[1].x, 350);
    EXPECT_EQ(row0[2].text, "BRA");
    EXPECT_EQ(row0[2].x + svc::textWidth("BRA"), 650);
    auto row6 = screen._rowTexts(6);
    ASSERT_EQ(row6.size(), 2u);
    EXPECT_EQ(row6[0].x, 350);
    const std::string total = "1850" + screen.txtPnkt;
    EXPECT_EQ(row6[1].text, total);
    EXPECT_EQ(row6[1].x + svc::textWidth(total), 650);
}

TEST_F(WinScreenTest, EveryLabelEndsWellBeforeItsValueEvenWithLargeNumbers) {
    // The hardest opponent asks 3500 points a goal.
    mecz->punkty = 3499;
    mecz->allScore = 1234567;
    game.rules.bestPass = 23;
    mecz->sideB->goalScore = 3500;
    screen.prepare();
    svc::setImageFont(screen.font);
    // Rows 2 to 6 each hold a label and a value. The label's right edge plus a 12-pixel gap must
    // not pass the value's start, even for "3499 / 3500" and 1234567 points.
    for (int r = 2; r < TWinScreen::ROWS; ++r) {
        auto row = screen._rowTexts(r);
        ASSERT_EQ(row.size(), 2u) << r;
        EXPECT_LE(row[0].x + svc::textWidth(row[0].text) + 12, row[1].x)
            << row[0].text << " | " << row[1].text;
    }
}

TEST_F(WinScreenTest, RowsAppearEveryHalfSecondAndOkEndsTheScreen) {
    // OK is clicked on frame 400 of the script. mainLoop then returns an empty string, and the
    // screen closes within 45 frames.
    std::string clickOk = clickOn(*screen.Gui->getItem("OK"));
    playScript({{400, clickOk}});
    EXPECT_EQ(screen.mainLoop(), "");
    EXPECT_LT(screen.frame, screen.frameLimit);
    EXPECT_GT(screen.frame, 400);
    EXPECT_LE(screen.frame, 445) << "texts fade out, then the panel zooms out";
    EXPECT_EQ(screen.aktN, 6);
    int first = screen.firstFrameShowing(0);
    // At 60 frames a second, half a second is 30 frames, so row 0 first shows around frame 50,
    // give or take 4.
    EXPECT_NEAR(first, 20 + 30, 4) << "the panel is in after 20 frames, row 0 half a second later";
    // Each later row appears 30 frames after the one before, give or take a frame, so row 6
    // arrives near frame 230, well before the click.
    for (int r = 1; r < TWinScreen::ROWS; ++r)
        EXPECT_NEAR(screen.firstFrameShowing(r) - screen.firstFrameShowing(r - 1), 30, 1) << r;
    // fade and alpha both back at 0 show the closing animation ran to its end.
    EXPECT_EQ(screen.fade, 0);
    EXPECT_EQ(screen.alpha, 0);
}

}  // namespace
