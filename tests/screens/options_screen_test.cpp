// The options screen driven by clicks and keys: the plus and minus buttons
// stop at the ends of a volume, a dragged knob follows the pointer beyond
// both ends of its bar, the switches show the current setting, and closing
// the screen writes the settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "datafiles/RCMFile.h"
#include "gui/Gui.h"
#include "player/Managers.h"
#include "player/Options.h"
#include "screens/OptionsScreen.h"

namespace fs = std::filesystem;

namespace {

// The screen with a frame limit, recording the commentary volume and the
// switches' visibility every frame.
class TRecordingOptions : public TOptionsScreen {
public:
    int frame = 0;
    std::vector<float> commentary;
    std::vector<int> onShown, offMuteShown;
    int update() override {
        ++frame;
        int result = TOptionsScreen::update();
        commentary.push_back(options().commentVol);
        onShown.push_back(Gui->getItem("on")->_v);
        offMuteShown.push_back(Gui->getItem("offMute")->_v);
        return result;
    }

protected:
    bool finished() const override { return TOptionsScreen::finished() || frame >= 600; }
};

class OptionsScreenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        resetStandIns();
        screen.setup();
    }
    std::string clickOnItem(const char* id) { return clickOn(*screen.Gui->getItem(id)); }
    // The middle of a volume bar (0 music, 1 effects, 2 commentary).
    std::string barPoint(int bar, int x) const {
        return std::to_string(x) + " " +
               std::to_string(TOptionsScreen::BAR_TOPS[bar] + TOptionsScreen::KNOB_DROP);
    }
    int barMiddle() const { return TOptionsScreen::BAR_LEFT + screen.barWidth() / 2; }

    TTempDataFolder data{"options"};
    TRecordingOptions screen;
};

TEST_F(OptionsScreenTest, PlusAndMinusStopAtTheEndsOfAVolume) {
    options().musicVol = 0.98f;
    options().soundVol = 0.02f;
    // The screen fades in for 20 frames; clicks come after that.
    playScript({{30, clickOnItem("plus1")}, {34, clickOnItem("minus2")}, {40, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_FLOAT_EQ(options().musicVol, 1.0f);
    EXPECT_FLOAT_EQ(options().soundVol, 0.0f);
}

TEST_F(OptionsScreenTest, ADraggedKnobFollowsThePointerBeyondBothEndsOfItsBar) {
    playScript({{30, "move " + barPoint(2, barMiddle())},
                {31, "press 1"},
                {35, "move " + barPoint(2, 100)},
                {40, "move " + barPoint(2, 1000)},
                {45, "release 1"},
                {46, "move " + barPoint(2, 100)},
                {50, "key 27"}});
    screen.mainLoop(nullptr);
    ASSERT_GE(screen.commentary.size(), 50u);
    EXPECT_NEAR(screen.commentary[32], 0.5f, 0.01f) << "the press sets the volume under the pointer";
    EXPECT_FLOAT_EQ(screen.commentary[37], 0.0f) << "left of the bar";
    EXPECT_FLOAT_EQ(screen.commentary[42], 1.0f) << "right of the bar";
    EXPECT_FLOAT_EQ(screen.commentary[48], 1.0f) << "after the release the knob stays";
}

TEST_F(OptionsScreenTest, TheSwitchesShowTheCurrentSettingAndFlipIt) {
    options().fullScreen = 1;
    options().mute = 0;
    playScript({{30, clickOnItem("offMute")}, {40, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(screen.onShown.back(), 1) << "full screen shows the full-screen button";
    EXPECT_EQ(screen.offMuteShown[25], 1) << "music on shows the music-on button";
    EXPECT_EQ(screen.offMuteShown.back(), 0);
    EXPECT_EQ(options().mute, 1);
}

TEST_F(OptionsScreenTest, TheScreenSwitchShowsTheModeOfThisRun) {
    // Full screen is saved, but this run was started in a window.
    options().fullScreen = 1;
    options().runFullScreen = 0;
    playScript({{30, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_EQ(screen.onShown.back(), 0) << "the window button shows, not the full-screen one";
}

TEST_F(OptionsScreenTest, EscapeClosesTheScreenAndWritesTheSettings) {
    fs::path settings = data.path() / "Data" / "settings.dat";
    fs::remove(settings);
    options().musicVol = 0.5f;
    playScript({{30, clickOnItem("minus1")}, {40, "key 27"}});
    screen.mainLoop(nullptr);
    EXPECT_LT(screen.frame, 600) << "Escape ended the screen";
    ASSERT_TRUE(fs::exists(settings));
    TRCMFile file = openRCMFile(settings.string());
    EXPECT_FLOAT_EQ(file.getFloat("settings::musicVolume"), 0.45f);
}

}  // namespace
