// The options as data: the settings file on first start and across runs,
// the volume steps and clamps, dragging past the bars' ends, mute on every
// screen, and the command line's one-run screen mode.
#include "player/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "datafiles/RCMFile.h"
#include "player/Managers.h"
#include "player/Paths.h"
#include "services/Files.h"
#include "services/Graphics.h"
#include "sound/sound_test_support.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with a fresh sound state and Paths pointing at a folder named after the process
// id, so that settings land in Data/settings.dat and profiles in Profiles/.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGlobalSnd();
        folder = fs::temp_directory_path() / ("brodlin_options_" + std::to_string(::getpid()));
        // The folder is removed before use, so a settings file left over from an earlier run
        // cannot pass for one saved by this test.
        fs::remove_all(folder);
        Paths::getPaths(folder.string());
    }
    void TearDown() override {
        Paths::getPaths("");
        resetGlobalSnd();
        fs::remove_all(folder);
    }
    void writeSettings(const std::string& text) {
        fs::create_directories(folder / "Data");
        // Paths::settingsFile lies in the Data folder, which writeSettings creates first.
        std::ofstream(Paths::settingsFile, std::ios::binary) << text;
    }

    fs::path folder;
    TOptions options;
};

TEST_F(OptionsTest, TheFirstStartWritesTheDefaults) {
    EXPECT_EQ(Paths::settingsFile, folder.string() + "/Data/settings.dat");
    EXPECT_EQ(Paths::profilesFolder, folder.string() + "/Profiles/");
    EXPECT_EQ(Paths::profilesFile, folder.string() + "/Profiles/profiles.dat");

    // With no settings file, loadOptions sets the defaults and also writes them, and a first start
    // does not count as a problem.
    options.loadOptions();
    EXPECT_EQ(options.fullScreen, 1);
    EXPECT_EQ(options.mute, 0);
    EXPECT_FLOAT_EQ(options.musicVol, 0.3f);
    EXPECT_FLOAT_EQ(options.soundVol, 0.4f);
    EXPECT_FLOAT_EQ(options.commentVol, 1.0f);
    EXPECT_EQ(options.debugMode, 1);
    EXPECT_EQ(options.last, VOLUME_NONE);

    TRCMFile file = openRCMFile(Paths::settingsFile);
    EXPECT_EQ(file.getFloat("settings::fullScreen"), 1.0f);
    EXPECT_FLOAT_EQ(file.getFloat("settings::musicVolume"), 0.3f);
    EXPECT_FLOAT_EQ(file.getFloat("settings::soundVolume"), 0.4f);
    EXPECT_FLOAT_EQ(file.getFloat("settings::commentVolume"), 1.0f);
    EXPECT_EQ(file.getFloat("settings::mute"), 0.0f);
    std::vector<std::string> keys;
    // The five keys must be written in this order under the group settings.
    for (const auto& entry : file._grupa.getGroup("settings")->_listaWpisow) keys.push_back(entry->_id);
    EXPECT_EQ(keys, (std::vector<std::string>{"fullScreen", "musicVolume", "soundVolume", "commentVolume",
                                              "mute"}));
    EXPECT_TRUE(options.problems().empty());
}

TEST_F(OptionsTest, SavedSettingsComeBackAndReachTheSoundManager) {
    options.fullScreen = 0;
    options.mute = 1;
    options.musicVol = 0.55f;
    options.soundVol = 0.1f;
    options.commentVol = 0.65f;
    ASSERT_EQ(options.saveOptions(), 1);

    TOptions next;
    next.loadOptions();
    EXPECT_EQ(next.fullScreen, 0);
    EXPECT_EQ(next.mute, 1);
    EXPECT_FLOAT_EQ(next.musicVol, 0.55f);
    EXPECT_FLOAT_EQ(next.soundVol, 0.1f);
    EXPECT_FLOAT_EQ(next.commentVol, 0.65f);
    EXPECT_FLOAT_EQ(soundSettings().musicVol, 0.55f);
    EXPECT_FLOAT_EQ(soundSettings().soundVol, 0.1f);
    EXPECT_FLOAT_EQ(soundSettings().commentVol, 0.65f);
    EXPECT_EQ(soundSettings().mute, 1);
    EXPECT_FLOAT_EQ(globalSnd().musicVol, 0.55f);
}

TEST_F(OptionsTest, VolumesOutOfRangeInTheFileAreClamped) {
    writeSettings(
        "settings {\n\tfullScreen = 7\n\tmusicVolume = 3.5\n\tsoundVolume = -2\n\tcommentVolume = 0.25\n"
        "\tmute = 1\n}\n\n");
    options.loadOptions();
    // fullScreen = 7 reads as 1, and the volumes are clamped to 0 to 1: 3.5 becomes 1 and -2
    // becomes 0, while 0.25 stays. Clamping is not reported as a problem.
    EXPECT_EQ(options.fullScreen, 1);
    EXPECT_EQ(options.musicVol, 1.0f);
    EXPECT_EQ(options.soundVol, 0.0f);
    EXPECT_EQ(options.commentVol, 0.25f);
    EXPECT_EQ(options.mute, 1);
    EXPECT_TRUE(options.problems().empty());
}

TEST_F(OptionsTest, ADamagedSettingsFileReadsWhatItCanAndIsKeptAside) {
    // The text ends partway through the third key, so only fullScreen and musicVolume can be read.
    const std::string cut = "settings {\n\tfullScreen = 0\n\tmusicVolume = 0.8\n\tsoundVol";
    writeSettings(cut);
    options.loadOptions();
    EXPECT_EQ(options.fullScreen, 0);
    EXPECT_FLOAT_EQ(options.musicVol, 0.8f);
    EXPECT_EQ(options.soundVol, 0.0f) << "a missing key reads as 0";
    // The damaged bytes are kept unchanged next to the settings file under the suffix ".damaged",
    // and the one problem reported names the path.
    EXPECT_EQ(svc::loadBytes(Paths::settingsFile + ".damaged"), cut);
    ASSERT_EQ(options.problems().size(), 1u);
    EXPECT_NE(options.problems()[0].find(Paths::settingsFile), std::string::npos);
}

TEST_F(OptionsTest, PlusAndMinusStepByAHundredthExactAndStopAtTheEnds) {
    struct Case {
        int bar;
        float from, step, to;
    };
    // Each case sets a volume and takes one step. 0.98 + step gives 1.03, which stops at 1, and
    // 0.02 - step stops at 0; from 0.3 one step up gives 0.35, so one step is 0.05. EXPECT_EQ
    // needs exact results.
    for (Case c :
         {Case{VOLUME_MUSIC, 0.98f, VOLUME_STEP, 1.0f}, Case{VOLUME_SOUND, 0.02f, -VOLUME_STEP, 0.0f},
          Case{VOLUME_MUSIC, 0.3f, VOLUME_STEP, 0.35f}, Case{VOLUME_SOUND, 0.4f, -VOLUME_STEP, 0.35f},
          Case{VOLUME_COMMENT, 1.0f, VOLUME_STEP, 1.0f}}) {
        options.setVolume(c.bar, c.from);
        options.changeVolume(c.bar, c.step);
        EXPECT_EQ(options.volume(c.bar), c.to) << c.bar << " from " << c.from;
    }
    // Fourteen steps up from 0.3 land exactly on 1, and twenty down on 0.
    options.musicVol = 0.3f;
    // 0.3 plus fourteen steps of 0.05 is exactly 1, and twenty steps down from 1 reach 0; exact
    // equality shows that no rounding error builds up over the steps.
    for (int n = 0; n < 14; ++n) options.changeVolume(VOLUME_MUSIC, VOLUME_STEP);
    EXPECT_EQ(options.musicVol, 1.0f);
    for (int n = 0; n < 20; ++n) options.changeVolume(VOLUME_MUSIC, -VOLUME_STEP);
    EXPECT_EQ(options.musicVol, 0.0f);
    // changeVolume also hands the new value to the sound settings.
    EXPECT_EQ(soundSettings().musicVol, 0.0f);
}

TEST_F(OptionsTest, CheckSoundStuffClampsTheVolumesAndHandsThemOn) {
    options.musicVol = 1.7f;
    options.soundVol = -0.3f;
    options.checkSoundStuff();
    EXPECT_EQ(options.musicVol, 1.0f);
    EXPECT_EQ(options.soundVol, 0.0f);
    EXPECT_EQ(soundSettings().musicVol, 1.0f);
    EXPECT_EQ(soundSettings().soundVol, 0.0f);
}

TEST(VolumeBar, DraggingPastEitherEndGivesZeroOrOne) {
    struct Case {
        int mouseX;
        float volume;
    };
    const int width = 200;
    // The cases place the zero end at x 380 and the full end at x 580 for a bar 200 wide: x 430
    // gives 50 / 200 = 0.25. Anything outside that span stops at 0 or 1.
    for (Case c : {Case{-50, 0.0f}, Case{379, 0.0f}, Case{380, 0.0f}, Case{430, 0.25f}, Case{480, 0.5f},
                   Case{580, 1.0f}, Case{581, 1.0f}, Case{2000, 1.0f}}) {
        EXPECT_EQ(volumeForPointer(c.mouseX, VOLUME_BAR_LEFT, width), c.volume) << c.mouseX;
    }
    // A width of 0 gives 0 and no division by the width.
    EXPECT_EQ(volumeForPointer(500, VOLUME_BAR_LEFT, 0), 0.0f) << "a bar without an image";
}

TEST_F(OptionsTest, DraggingTheCommentaryKnobSetsItsVolume) {
    // x 100 lies left of the bar and x 900 lies right of it, so the knob sets 0 and then 1.
    options.setVolume(VOLUME_COMMENT, volumeForPointer(100, VOLUME_BAR_LEFT, 200));
    EXPECT_EQ(options.commentVol, 0.0f);
    EXPECT_EQ(soundSettings().commentVol, 0.0f);
    options.setVolume(VOLUME_COMMENT, volumeForPointer(900, VOLUME_BAR_LEFT, 200));
    EXPECT_EQ(options.commentVol, 1.0f);
}

// Mute needs music that plays: the sound manager with one piece.
class OptionsMuteTest : public OptionsTest {
protected:
    // The sound table holds one piece, "menu"; checkSoundStuff hands the volumes on before it
    // plays, and the assert makes sure a music channel exists before any test pauses it.
    void SetUp() override {
        OptionsTest::SetUp();
        fs::create_directories(folder);
        std::string table = (folder / "globalSnd.dat").string();
        std::ofstream(table) << sound_test::soundTable({{"menu", SOUND_FIXTURE, "1"}}, {}, {});
        globalSnd().dataFile = table;
        globalSnd().setup();
        globalSnd()._setupExctMusic(1);
        options.checkSoundStuff();
        globalSnd().playMyMusic("menu");
        ASSERT_TRUE(globalSnd().newMusicCHN);
    }
    int musicPaused() { return svc::ChannelPaused(globalSnd().newMusicCHN); }
};

TEST_F(OptionsMuteTest, MutePausesTheMusicOnEveryScreenAndUnmuteBringsItBack) {
    options.switchMute();
    EXPECT_EQ(options.mute, 1);
    EXPECT_EQ(soundSettings().mute, 1);
    EXPECT_EQ(musicPaused(), 1) << "the menu's tune stops too";
    // While muted, playMyMusic returns 0 and starts nothing, even on a screen that asks for its
    // tune.
    EXPECT_EQ(globalSnd().playMyMusic("menu"), 0) << "and no tune starts while muted";
    options.switchMute();
    EXPECT_EQ(options.mute, 0);
    ASSERT_TRUE(svc::Playing(globalSnd().newMusicCHN));
    EXPECT_EQ(musicPaused(), 0);
}

TEST_F(OptionsTest, TheCommandLinesModeLastsOneRunAndIsNotSaved) {
    options.loadOptions();
    options.runFullScreen = 0;
    // runFullScreen = 0 asks for a window for this run only, while fullScreen stays 1 and is what
    // gets saved.
    EXPECT_EQ(options.wantsFullScreen(), 0);
    EXPECT_EQ(options.openScreen(), 1);
    options.saveOptions();
    EXPECT_EQ(openRCMFile(Paths::settingsFile).getFloat("settings::fullScreen"), 1.0f);

    // Switching during the run flips what is shown, and that is saved.
    options.fullScreen = 0;
    options.runFullScreen = 1;
    // The shown mode was full screen through runFullScreen; switching clears that and shows
    // fullScreen's window, and the next switch turns fullScreen itself to 1.
    options.switchScreen();
    EXPECT_FALSE(options.runFullScreen);
    EXPECT_EQ(options.fullScreen, 0);
    EXPECT_EQ(options.wantsFullScreen(), 0);
    options.switchScreen();
    EXPECT_EQ(options.fullScreen, 1);
    options.saveOptions();
    EXPECT_EQ(openRCMFile(Paths::settingsFile).getFloat("settings::fullScreen"), 1.0f);
}

TEST_F(OptionsTest, AWindowOpensAtTheVirtualSizeWhenTheDesktopHoldsIt) {
    options.fullScreen = 0;
    ASSERT_EQ(options.openScreen(), 1);
    int roomWidth = 0, roomHeight = 0;
    svc::TSize expected{1024, 768};
    // The window's expected size is 1024 by 768 unless the desktop reports its usable size; the
    // virtual size is 1024 by 768 either way.
    if (svc::usableDesktopSize(roomWidth, roomHeight)) expected = svc::windowSizeFor(roomWidth, roomHeight);
    EXPECT_EQ(svc::graphicsWidth(), expected.width);
    EXPECT_EQ(svc::graphicsHeight(), expected.height);
    EXPECT_EQ(svc::virtualWidth(), 1024.0f);
    EXPECT_EQ(svc::virtualHeight(), 768.0f);
}

}  // namespace
