// Runs the real game headless with a script: through the loading screen and
// the navigation loop to "END", with screenshots along the way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Platform.h"
#include "shell/LoadingScreen.h"

namespace fs = std::filesystem;

namespace {
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// env, when given, changes the game's environment ("env -u NAME NAME=value").
RunResult runGame(const std::string& args, const std::string& env = "") {
    std::string command = env + " " + std::string(BRODLIN_EXE) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Pixels of a PNG or JPEG as ARGB, through the game's own image loading.
svc::TPixmap pixelsOf(const std::string& path) {
    svc::TImagePtr image = svc::loadImage(path, 0);
    if (!image) return {};
    svc::TPixmap* pixels = svc::lockImage(image, 0);
    svc::TPixmap copy = pixels ? *pixels : svc::TPixmap{};
    svc::unlockImage(image, 0);
    return copy;
}

int channel(uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}

// The dot image composited over the backdrop with alpha blending.
uint32_t over(uint32_t src, uint32_t dst) {
    float a = float(channel(src, 24)) / 255.0f;
    uint32_t out = 0xFF000000;
    for (int shift : {16, 8, 0}) {
        float c = float(channel(src, shift)) * a + float(channel(dst, shift)) * (1 - a);
        out |= uint32_t(c + 0.5f) << shift;
    }
    return out;
}

// Sum of absolute differences between the shot and the dot drawn centred at (cx, cy).
long difference(const svc::TPixmap& shot, const svc::TPixmap& back, const svc::TPixmap& dot, int cx, int cy) {
    long sum = 0;
    for (int y = 0; y < dot.height; y++) {
        for (int x = 0; x < dot.width; x++) {
            int sx = cx - dot.width / 2 + x, sy = cy - dot.height / 2 + y;
            if (!shot.inside(sx, sy)) continue;
            uint32_t expected = over(dot.at(x, y), back.at(sx, sy));
            for (int shift : {16, 8, 0})
                sum += std::abs(channel(shot.at(sx, sy), shift) - channel(expected, shift));
        }
    }
    return sum;
}

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brodlin-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::string common() {
        return "--headless --fixed-step --seed 7 --debug-log - --content " +
               std::string(BRODLIN_CONTENT_DIR) + " --data-dir " + (dir / "data").string();
    }
    fs::path dir;
};
}  // namespace

TEST_F(GameRunTest, LoadsThenLeavesTheMainMenuThroughEnd) {
    // Frame 1 draws the empty row; each of the five loading parts adds a
    // finished dot, so frame 6 shows all five.
    std::string script = write("run.txt",
                               "# loading finished\n"
                               "6 screenshot " +
                                   (dir / "loading.png").string() +
                                   "\n"
                                   "# the menu comes out of black in 100 frames, then\n"
                                   "# a first start asks for the player's name\n"
                                   "120 type Ann\n"
                                   "150 key 13\n"
                                   "200 screenshot " +
                                   (dir / "menu.png").string() +
                                   "\n"
                                   "210 key 27\n");
    RunResult run = runGame(common() + " --script " + script + " --frames 400");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("WHERE : MAIN-MENU"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("WHERE : END"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_directory(dir / "data" / "Profiles"));
    // The name typed at the first start is the active profile, with its own folder.
    std::ifstream list(dir / "data" / "Profiles" / "profiles.dat", std::ios::binary);
    std::string listText(std::istreambuf_iterator<char>(list), {});
    EXPECT_NE(listText.find("ActProfile = \"65-78-78-\""), std::string::npos) << listText;
    EXPECT_TRUE(fs::exists(dir / "data" / "Profiles" / "65-78-78-" / "profile.dat"));
    ASSERT_TRUE(fs::exists(dir / "loading.png"));
    ASSERT_TRUE(fs::exists(dir / "menu.png"));

    svc::TPlatformConfig config;
    config.headless = true;
    ASSERT_TRUE(svc::initPlatform(config));
    ASSERT_TRUE(svc::openGraphics(1024, 768, 0, 60));
    const std::string content = BRODLIN_CONTENT_DIR;
    svc::TPixmap shot = pixelsOf((dir / "loading.png").string());
    svc::TPixmap back = pixelsOf(content + "/gfx/gui/loading/back.jpg");
    svc::TPixmap finished = pixelsOf(content + "/gfx/gui/loading/true.png");
    svc::TPixmap unfinished = pixelsOf(content + "/gfx/gui/loading/false.png");
    ASSERT_EQ(shot.width, 1024);
    ASSERT_EQ(shot.height, 768);
    ASSERT_GT(finished.width, 0);
    for (int i = 1; i <= 5; i++) {
        int x = 0, y = 0;
        TLoadingScreen::dotPosition(i, unfinished.width, 5, x, y);
        long toFinished = difference(shot, back, finished, x, y);
        long toUnfinished = difference(shot, back, unfinished, x, y);
        EXPECT_LT(toFinished, toUnfinished) << "dot " << i << " at " << x << "," << y;
    }
    svc::shutdownPlatform();
}

TEST_F(GameRunTest, TheDataFolderKeepsSettingsAndProfilesAndReportsADamagedFile) {
    fs::create_directories(dir / "data" / "Data");
    const std::string damaged = "settings {\n\tfullScreen = 0\n\tmusicVol";
    std::ofstream(dir / "data" / "Data" / "settings.dat", std::ios::binary) << damaged;
    // Once the menu has come out of black, Enter closes the pop-up that
    // names the damaged file; a name for the first profile follows, and
    // Escape then leaves the menu.
    std::string script = write("run.txt", "130 key 13\n145 type Ann\n175 key 13\n220 key 27\n");
    RunResult run = runGame(common() + " --script " + script + " --frames 400");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("settings.dat was damaged"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("WHERE : END"), std::string::npos) << run.output;
    std::ifstream copy(dir / "data" / "Data" / "settings.dat.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), damaged);
    EXPECT_TRUE(fs::exists(dir / "data" / "Profiles" / "profiles.dat"));

    // The settings were written whole at the end, so the next run is quiet.
    run = runGame(common() + " --script " + write("quiet.txt", "60 key 27\n") + " --frames 400");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("was damaged"), std::string::npos) << run.output;
}

TEST_F(GameRunTest, CloseRequestEndsTheRun) {
    RunResult run = runGame(common() + " --frames 30");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("WHERE : END"), std::string::npos) << "closed before the menu ended";
}

TEST_F(GameRunTest, LeftAltWithF4EndsAtOnceButF4AloneDoesNot) {
    struct Case {
        std::string keys;
        bool endsEarly;
    };
    const Case cases[] = {
        {"30 keydown 164\n31 key 115\n", true},
        {"31 key 115\n", false},
        {"30 keydown 18\n31 key 115\n", false},  // Alt alone does not count as the left one
    };
    for (const Case& c : cases) {
        fs::path later = dir / "later.png";
        fs::remove(later);
        std::string script = write("keys.txt", c.keys + "50 screenshot " + later.string() + "\n");
        RunResult run = runGame(common() + " --script " + script + " --frames 60");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(fs::exists(later), !c.endsEarly) << c.keys;
    }
}

TEST_F(GameRunTest, WithoutSoundOrScreenOnlyTheGamesOwnLinesAreWritten) {
    struct Case {
        const char* what;
        std::string env;
        std::string gameLine;
    };
    const Case cases[] = {
        // In a window, OpenAL tries the real outputs: ALSA, with no card to open.
        {"no sound card", "env -u ALSOFT_DRIVERS SDL_VIDEODRIVER=offscreen", "Audio unavailable"},
        {"no display at all",
         "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ALSOFT_DRIVERS=null",
         "the window system could not be started"},
    };
    for (const Case& c : cases) {
        RunResult run = runGame("--fixed-step --data-dir " + (dir / "data").string() + " --frames 20", c.env);
        for (const char* noise : {"ALSA lib", "AL lib:", "XDG_RUNTIME_DIR"})
            EXPECT_EQ(run.output.find(noise), std::string::npos) << c.what << ":\n" << run.output;
        // Where a sound card is present, the game plays with sound and says nothing.
        bool soundCard = fs::exists("/proc/asound/card0");
        if (c.gameLine != "Audio unavailable" || !soundCard) {
            EXPECT_NE(run.output.find(c.gameLine), std::string::npos) << c.what << ":\n" << run.output;
        }
    }
}

TEST_F(GameRunTest, BadCommandLinesExitWithUsage) {
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--no-such-option", "unknown option: --no-such-option"},
        {"--script " + (dir / "missing.txt").string(), "cannot read the script"},
        {"--script " + write("bad.txt", "5 jump 3\n"), "script line 1"},
        {"--level " + (dir / "missing.lvl").string(), "cannot read the level"},
    };
    for (const Case& c : cases) {
        RunResult run = runGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: brodlin"), std::string::npos) << run.output;
    }
}

TEST_F(GameRunTest, LevelPathsAreFoundInTheContentTreeToo) {
    // The test runs in the build folder, where no data/ folder lies.
    ASSERT_FALSE(fs::exists("data/levels/level03.lvl"));
    RunResult run = runGame(common() + " --level data/levels/level03.lvl --frames 20");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(GameRunTest, LevelOptionPlaysOneLevelAndExitsWhenItEnds) {
    // A table without cards ends in the first frame of play; the test match
    // then tells the level is over and the game leaves without any menu.
    std::string level = write("empty.lvl",
                              "Level {\n"
                              "\tid = 1\n"
                              "\tsettings {\n"
                              "\t\tdeckX = 512\n"
                              "\t\tdeckY = 700\n"
                              "\t}\n"
                              "}\n");
    RunResult run = runGame(common() + " --level " + level + " --frames 1200");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("KONIEC LEVELU"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("WYNIK : "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("WHERE : MAIN-MENU"), std::string::npos) << "no menu in a level run";
}

namespace {
// The navigation commands of a run, in order, without the levels' own
// MAIN-GAME and GET-NEXT-LEVEL.
std::vector<std::string> cupCommands(const std::string& output) {
    std::vector<std::string> commands;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("WHERE : ")) continue;
        std::string command = line.substr(8);
        if (command != "MAIN-GAME" && command != "GET-NEXT-LEVEL") commands.push_back(command);
    }
    return commands;
}
}  // namespace

TEST_F(GameRunTest, AWholeCupIsWonFromTheMenuWithTheDeveloperKeys) {
    // The developer keys need a "cheats.txt" in the content folder: a copy of it.
    fs::path content = dir / "content";
    fs::copy(BRODLIN_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "cheats.txt") << "on\n";
    // A name, PLAY CUP, a flag, "exit" of the country choice, PLAY on the
    // tables; then, every 600 frames, three goals (G) and the win (W), OK on
    // the summary, Enter on the match end, PLAY on the tables, and Escape
    // twice (the in-game menu opens and closes; on the menu at the end the
    // first one ends the game).
    std::string script =
        "140 type Ann\n170 key 13\n265 click 893 397\n335 click 435 320\n350 click 710 566\n"
        "460 click 512 720\n";
    const std::pair<int, const char*> cycle[] = {
        {0, "key 71"},   {40, "key 71"},         {80, "key 71"},  {120, "key 87"}, {400, "click 512 578"},
        {470, "key 13"}, {540, "click 512 720"}, {570, "key 27"}, {585, "key 27"}};
    for (int start = 700; start < 40000; start += 600)
        for (const auto& [offset, event] : cycle)
            script += std::to_string(start + offset) + " " + event + "\n";
    RunResult run = runGame("--headless --fixed-step --seed 2 --debug-log - --content " + content.string() +
                            " --data-dir " + (dir / "data").string() + " --script " +
                            write("cup.txt", script) + " --frames 40000");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    const std::vector<std::string> expected = {"MAIN-MENU", "START-NEW-WORLD-CUP",
                                               "TABELE",    "TABELE",
                                               "TABELE",    "FAZA-PUCHAROWA-START",
                                               "TABELE",    "TABELE",
                                               "TABELE",    "TABELE",
                                               "WIN-ALL",   "MAIN-MENU",
                                               "END"};
    EXPECT_EQ(cupCommands(run.output), expected);
    // The cup is won and over: nothing to resume.
    std::ifstream profile(dir / "data" / "Profiles" / "65-78-78-" / "profile.dat", std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(profile), {});
    EXPECT_NE(text.find("questLevel = 0"), std::string::npos) << text.substr(0, 400);
}

namespace {
// "settings::fullScreen" of a settings file, -1 when it has none.
int savedFullScreen(const fs::path& settings) {
    std::ifstream file(settings, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(file), {});
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(R"(fullScreen = ([0-9.]+))"))) return -1;
    return int(std::stof(match[1]));
}
}  // namespace

TEST_F(GameRunTest, F11AndAltEnterSwitchFullScreenAndSaveTheChoiceAtOnce) {
    struct Case {
        const char* what;
        std::string keys;
        int fullScreen;  // saved afterwards; a first start saves 1
    };
    const Case cases[] = {
        {"F11 on the loading screen", "3 key 122\n", 0},
        {"F11 on the menu", "60 key 122\n", 0},
        {"left Alt + Enter", "58 keydown 164\n60 key 13\n62 keyup 164\n", 0},
        {"F11 there and Alt + Enter back", "60 key 122\n70 keydown 164\n72 key 13\n74 keyup 164\n", 1},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "data");
        fs::path later = dir / "later.png";
        fs::remove(later);
        std::string script = write("switch.txt", c.keys + "85 screenshot " + later.string() + "\n");
        // The run ends by a close request, which never writes the settings:
        // what is saved there was saved by the switch itself.
        RunResult run = runGame(common() + " --script " + script + " --frames 90");
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        EXPECT_EQ(savedFullScreen(dir / "data" / "Data" / "settings.dat"), c.fullScreen) << c.what;
        EXPECT_NE(run.output.find("fullScreen : " + std::to_string(c.fullScreen)), std::string::npos)
            << c.what << "\n"
            << run.output;
        EXPECT_TRUE(fs::exists(later)) << c.what << ": the game draws on after the switch";
    }
}

TEST_F(GameRunTest, AltEnterDoesNotConfirmTheNameBeingTyped) {
    // The first start's name dialog: Enter confirms the name, Alt + Enter
    // only switches the screen and leaves the dialog open.
    struct Case {
        const char* what;
        std::string enter;
        bool named;
    };
    const Case cases[] = {
        {"Enter", "150 key 13\n", true},
        {"Alt + Enter", "140 keydown 164\n150 key 13\n152 keyup 164\n", false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "data");
        RunResult run = runGame(common() + " --script " + write("name.txt", "120 type Ann\n" + c.enter) +
                                " --frames 200");
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        EXPECT_EQ(fs::exists(dir / "data" / "Profiles" / "65-78-78-" / "profile.dat"), c.named) << c.what;
        EXPECT_EQ(run.output.find("fullScreen : 0") != std::string::npos, !c.named) << c.what;
    }
}

TEST_F(GameRunTest, VersionAndContentFromTheEnvironment) {
    RunResult version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Brodlin " + std::string(BRODLIN_VERSION) + "\n");

    std::string args =
        "--headless --fixed-step --debug-log - --data-dir " + (dir / "data").string() + " --frames 5";
    RunResult fromEnvironment = runGame(args, "env BRODLIN_CONTENT=" + std::string(BRODLIN_CONTENT_DIR));
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.output;
    EXPECT_NE(fromEnvironment.output.find("content : " + std::string(BRODLIN_CONTENT_DIR)), std::string::npos)
        << fromEnvironment.output;

    fs::create_directories(dir / "empty");
    RunResult empty = runGame(args, "env BRODLIN_CONTENT=" + (dir / "empty").string());
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_NE(empty.output.find("no game content in " + (dir / "empty").string()), std::string::npos)
        << empty.output;
}
