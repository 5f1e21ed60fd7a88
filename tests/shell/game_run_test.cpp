// Runs the real game headless with a script: through the loading screen and
// the navigation loop to "END", with screenshots along the way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CommandRun.h"
#include "services/Graphics.h"
#include "services/Image.h"
#include "services/Platform.h"
#include "shell/LoadingScreen.h"

namespace fs = std::filesystem;

namespace {

// env, when given, changes the game's environment ("env -u NAME NAME=value").
testsupport::TCommandRun runGame(const std::string& args, const std::string& env = "") {
    return testsupport::runCommand(env + " " + std::string(BRODLIN_EXE) + " " + args);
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
    auto run = runGame(common() + " --script " + script + " --frames 400");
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
    auto run = runGame(common() + " --script " + script + " --frames 400");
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
    auto run = runGame(common() + " --frames 30");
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
        auto run = runGame(common() + " --script " + script + " --frames 60");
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
        auto run = runGame("--fixed-step --data-dir " + (dir / "data").string() + " --frames 20", c.env);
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
        auto run = runGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: brodlin"), std::string::npos) << run.output;
    }
}

TEST_F(GameRunTest, LevelPathsAreFoundInTheContentTreeToo) {
    // The test runs in the build folder, where no data/ folder lies.
    ASSERT_FALSE(fs::exists("data/levels/level03.lvl"));
    auto run = runGame(common() + " --level data/levels/level03.lvl --frames 20");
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
    auto run = runGame(common() + " --level " + level + " --frames 1200");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("KONIEC LEVELU"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("WYNIK : "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("WHERE : MAIN-MENU"), std::string::npos) << "no menu in a level run";
}

TEST_F(GameRunTest, TheEditorTestPlaysItsLevelAndComesBack) {
    // One card marked as a wild card: in the test match a click picks it up
    // and the table is cleared. The editor then asks before its
    // unsaved level is dropped, and the game leaves without any menu.
    std::string script = write("editor.txt",
                               "20 click 400 300\n"
                               "30 key 75\n"
                               "40 key 84\n"
                               "300 click 400 300\n"
                               "600 key 27\n"
                               "640 key 13\n");
    auto run = runGame(common() + " --no-intro --editor --script " + script + " --frames 1200");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("KONIEC LEVELU"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "data" / "test-level.lvl")) << "the test level lies in the data folder";
    EXPECT_EQ(run.output.find("WHERE : MAIN-MENU"), std::string::npos) << "no menu in an editor run";
}

TEST_F(GameRunTest, TheEditorOpensAGivenLevelAndRefusesAMissingOne) {
    auto opened = runGame(common() + " --no-intro --editor data/levels/level03.lvl --frames 20");
    EXPECT_EQ(opened.exitCode, 0) << opened.output;
    auto missing = runGame(common() + " --editor " + (dir / "none.lvl").string() + " --frames 20");
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot read the level"), std::string::npos) << missing.output;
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

namespace {
// From a first start to the first level of a new cup: the name, PLAY CUP, a
// flag, "exit" of the country choice and PLAY on the tables.
const std::string START_A_CUP =
    "140 type Ann\n170 key 13\n265 click 893 397\n335 click 435 320\n350 click 710 566\n460 click 512 720\n";

// Every 600 frames from frame 700, one level: the events of `cycle` at
// their offsets.
std::string everyLevel(const std::vector<std::pair<int, std::string>>& cycle, int lastFrame) {
    std::string script;
    for (int start = 700; start < lastFrame; start += 600)
        for (const auto& [offset, event] : cycle)
            script += std::to_string(start + offset) + " " + event + "\n";
    return script;
}

// After the level's win (W): OK on the summary, Enter on the match end, PLAY
// on the tables, and Escape twice (the in-game menu opens and closes; on the
// menu at the end the first one ends the game).
const std::vector<std::pair<int, std::string>> AFTER_THE_WIN = {
    {400, "click 512 578"}, {470, "key 13"}, {540, "click 512 720"}, {570, "key 27"}, {585, "key 27"}};
}  // namespace

class GameCupRunTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        // The developer keys need a "cheats.txt" in the content folder: a copy of it.
        content = dir / "content";
        fs::copy(BRODLIN_CONTENT_DIR, content, fs::copy_options::recursive);
        std::ofstream(content / "cheats.txt") << "on\n";
    }
    testsupport::TCommandRun play(const std::string& name, const std::string& script, int frames,
                                  int seed = 2) {
        return runGame("--headless --fixed-step --seed " + std::to_string(seed) +
                       " --debug-log - --content " + content.string() + " --data-dir " +
                       (dir / "data").string() + " --script " + write(name, script) + " --frames " +
                       std::to_string(frames));
    }
    // Like play, but sends SIGTERM once `timeToStop` says so of a line of the
    // game's output.
    testsupport::TCommandRun playThenTerminate(const std::string& name, const std::string& script,
                                               const std::function<bool(const std::string&)>& timeToStop) {
        // The shell prints its own id, then becomes the game.
        std::string command = "echo $$; exec " + std::string(BRODLIN_EXE) +
                              " --headless --fixed-step --seed 2 --debug-log - --content " +
                              content.string() + " --data-dir " + (dir / "data").string() + " --script " +
                              write(name, script) + " --frames 20000 2>&1";
        testsupport::TCommandRun result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char line[4096];
        pid_t game = std::fgets(line, sizeof line, pipe) ? pid_t(std::atoi(line)) : 0;
        bool sent = false;
        while (std::fgets(line, sizeof line, pipe)) {
            result.output += line;
            if (!sent && game > 0 && timeToStop(line)) sent = ::kill(game, SIGTERM) == 0;
        }
        int status = pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    std::string savedProfile() {
        std::ifstream profile(dir / "data" / "Profiles" / "65-78-78-" / "profile.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(profile), {});
    }
    // The profile without its list of tutorial tips shown, which grows as the
    // player meets new tips in any run.
    static std::string withoutTips(std::string text) {
        std::size_t from = text.find("\ttutorial {");
        if (from == std::string::npos) return text;
        std::size_t to = text.find("\t}", from);
        return text.erase(from, to == std::string::npos ? std::string::npos : to + 2 - from);
    }
    fs::path content;
};

TEST_F(GameCupRunTest, AWholeCupIsWonFromTheMenuWithTheDeveloperKeys) {
    // Three goals (G) and the win (W) in every level.
    std::vector<std::pair<int, std::string>> cycle = {
        {0, "key 71"}, {40, "key 71"}, {80, "key 71"}, {120, "key 87"}};
    cycle.insert(cycle.end(), AFTER_THE_WIN.begin(), AFTER_THE_WIN.end());
    auto run = play("cup.txt", START_A_CUP + everyLevel(cycle, 40000), 40000);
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
    std::string profile = savedProfile();
    EXPECT_NE(profile.find("questLevel = 0"), std::string::npos) << profile.substr(0, 400);
}

TEST_F(GameCupRunTest, AGroupWithoutGoalsIsLostAndTheCupEnds) {
    // Every level won without a goal: three goalless draws are not enough with
    // this seed's other results (with some, three points do take a team on).
    std::vector<std::pair<int, std::string>> cycle = {{120, "key 87"}};
    cycle.insert(cycle.end(), AFTER_THE_WIN.begin(), AFTER_THE_WIN.end());
    auto run = play("lose.txt", START_A_CUP + everyLevel(cycle, 12000), 12000, 3);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    const std::vector<std::string> expected = {"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE", "TABELE",
                                               "TABELE",    "LOSE-THE-WHOLE-GAME", "TABELE", "MAIN-MENU",
                                               "END"};
    EXPECT_EQ(cupCommands(run.output), expected);
    EXPECT_NE(run.output.find("NIE WYSZEDLES Z GRUPY"), std::string::npos);
    std::string profile = savedProfile();
    EXPECT_NE(profile.find("questLevel = 0"), std::string::npos) << profile.substr(0, 400);
}

TEST_F(GameCupRunTest, ACupLeftInTheMiddleOfAMatchGoesOnWhereItWas) {
    // A goal and the first level won, then the window closed during the second.
    auto first =
        play("leave.txt",
             START_A_CUP + "700 key 71\n820 key 87\n1100 click 512 578\n1170 key 13\n1500 close\n", 3000);
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    const std::string left = savedProfile();
    EXPECT_NE(left.find("levelID = 2"), std::string::npos) << left.substr(0, 400);
    EXPECT_NE(left.find("questLevel = 1"), std::string::npos) << left.substr(0, 400);
    EXPECT_NE(left.find("wynik = 1, 0"), std::string::npos) << "the goal is kept";

    // The next start: PLAY CUP asks, "Play on" resumes the same match.
    auto second = play("resume.txt", "265 click 893 397\n340 click 400 395\n700 close\n", 3000, 3);
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 2000);
    const std::vector<std::string> expected = {"MAIN-MENU", "RESUME-QUEST"};
    EXPECT_EQ(cupCommands(second.output), expected);
    EXPECT_NE(second.output.find("WHERE : MAIN-GAME"), std::string::npos);
    // Nothing was lost by leaving twice: the same level, score and helps.
    EXPECT_EQ(withoutTips(savedProfile()), withoutTips(left));
}

TEST_F(GameCupRunTest, ACupEndedBySigtermIsKept) {
    // A goal and the first level won; in the second level (from about frame
    // 1200) another goal at 1400, and the signal some 400 frames of play
    // into it. Only the save on the way out can keep that second goal.
    int levelsStarted = 0, framesOfPlay = 0;
    auto run = playThenTerminate(
        "term.txt", START_A_CUP + "700 key 71\n820 key 87\n1100 click 512 578\n1170 key 13\n1400 key 71\n",
        [&](const std::string& line) {
            if (line.starts_with("WHERE : MAIN-GAME")) ++levelsStarted;
            if (levelsStarted == 2 && line == "GAME\n") ++framesOfPlay;
            return framesOfPlay == 400;
        });
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    EXPECT_EQ(run.output.find("WHERE : END"), std::string::npos) << "ended by the signal, not by the script";
    const std::string kept = savedProfile();
    EXPECT_NE(kept.find("levelID = 2"), std::string::npos) << kept.substr(0, 400);
    EXPECT_NE(kept.find("questLevel = 1"), std::string::npos) << kept.substr(0, 400);
    EXPECT_NE(kept.find("wynik = 2, 0"), std::string::npos) << "both goals are kept";
}

namespace {
// What follows `prefix` on the first line of the log that starts with it ("" when none).
std::string logValue(const std::string& output, const std::string& prefix) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return "";
}

// Whether every card content in `wanted` lies among the first `turned` cards of a deal
// (one digit per card, row by row), so that turning those cards finds them all.
bool foundAmongFirst(const std::string& deal, int turned, const std::string& wanted) {
    for (char content : wanted)
        if (deal.find(content) >= std::size_t(turned)) return false;
    return true;
}
}  // namespace

TEST_F(GameRunTest, TheMenuKeysBAndCPlayTheCardGamesTheSameWayForTheSameSeed) {
    // The developer keys need a "Cheats.txt" in the folder the game runs in: a copy of the content.
    fs::path content = dir / "content";
    fs::copy(BRODLIN_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Cheats.txt") << "on\n";
    // A name; B and five cards of the top row, 40 frames apart so that each has
    // turned before the next; Enter on the result; C and the top row with two
    // cards of the bottom row; Enter; Escape ends the game. Card centres: the
    // grid of 66 x 92 cards, 10 px apart, centred on (512, 424).
    std::string script = "140 type Ann\n170 key 13\n240 key 66\n";
    const int xs[] = {355, 431, 507, 583, 659};
    for (int k = 0; k < 5; ++k)
        script += std::to_string(280 + 40 * k) + " click " + std::to_string(xs[k]) + " 368\n";
    script += "500 key 13\n520 key 13\n580 key 67\n";
    for (int k = 0; k < 7; ++k)
        script += std::to_string(620 + 40 * k) + " click " + std::to_string(xs[k % 5]) +
                  (k < 5 ? " 368\n" : " 470\n");
    script += "920 key 13\n940 key 13\n1020 key 27\n";
    const std::string scriptFile = write("cards.txt", script);
    auto play = [&] {
        fs::remove_all(dir / "data");
        return runGame("--headless --fixed-step --seed 4 --debug-log - --content " + content.string() +
                       " --data-dir " + (dir / "data").string() + " --script " + scriptFile +
                       " --frames 1300");
    };
    auto first = play();
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    EXPECT_NE(first.output.find("WHERE : END"), std::string::npos) << first.output;
    const std::string ballDeal = logValue(first.output, "FIND-BALL KARTY : ");
    const std::string threeDeal = logValue(first.output, "FIND-3-CARDS KARTY : ");
    ASSERT_EQ(ballDeal.size(), 10u) << first.output;
    ASSERT_EQ(threeDeal.size(), 10u) << first.output;
    // With this seed the ball lies among the first five cards, and the ball and
    // both players among the first seven: both games are won.
    EXPECT_TRUE(foundAmongFirst(ballDeal, 5, "1")) << ballDeal;
    EXPECT_TRUE(foundAmongFirst(threeDeal, 7, "123")) << threeDeal;
    EXPECT_EQ(logValue(first.output, "FIND-BALL WYNIK : "), "1");
    EXPECT_EQ(logValue(first.output, "FIND-3-CARDS WYNIK : "), "1");

    auto second = play();
    ASSERT_EQ(second.exitCode, 0) << second.output.substr(0, 2000);
    for (const char* line :
         {"FIND-BALL KARTY : ", "FIND-BALL WYNIK : ", "FIND-3-CARDS KARTY : ", "FIND-3-CARDS WYNIK : "})
        EXPECT_EQ(logValue(second.output, line), logValue(first.output, line)) << line;
}

namespace {
// The penalty kick's lines of a run's trace: the kick and its result.
std::vector<std::string> kickLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("PENALTY-KICK : ")) lines.push_back(line);
    return lines;
}
}  // namespace

TEST_F(GameRunTest, ThePenaltyKickOfTheMenuKeyPFollowsTheSeedAndTheInput) {
    // The developer keys need a "cheats.txt" in the content folder: a copy of it.
    fs::path content = dir / "content";
    fs::copy(BRODLIN_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "cheats.txt") << "on\n";
    // A name, then P on the menu; the button held for 60 frames kicks, Enter
    // closes the pop-up of a miss, Escape leaves the menu. Screenshots while
    // the power fills and while the ball flies.
    auto run = [&](const std::string& name) {
        fs::remove_all(dir / "data");
        const std::string shots = (dir / name).string();
        std::string script = write(name + ".txt",
                                   "140 type Ann\n170 key 13\n260 key 80\n"
                                   "300 press 1\n330 screenshot " +
                                       shots +
                                       "-power.png\n"
                                       "360 release 1\n375 screenshot " +
                                       shots +
                                       "-flight.png\n"
                                       "520 key 13\n600 key 27\n");
        return runGame("--headless --fixed-step --seed 4 --debug-log - --content " + content.string() +
                       " --data-dir " + (dir / "data").string() + " --script " + script + " --frames 800");
    };
    auto first = run("first");
    ASSERT_EQ(first.exitCode, 0) << first.output.substr(0, 2000);
    const std::vector<std::string> lines = kickLines(first.output);
    ASSERT_EQ(lines.size(), 2u) << first.output.substr(0, 2000);
    EXPECT_TRUE(lines[0].starts_with("PENALTY-KICK : SHOT k = ")) << lines[0];
    EXPECT_EQ(lines[1], "PENALTY-KICK : GOAL");
    EXPECT_NE(first.output.find("WHERE : END"), std::string::npos) << "back on the menu, then out";

    auto second = run("second");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(kickLines(second.output), lines);
    // The same seed and input draw the same frames.
    auto bytes = [&](const std::string& file) {
        std::ifstream in(dir / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (const char* moment : {"-power.png", "-flight.png"}) {
        const std::string shot = bytes(std::string("first") + moment);
        EXPECT_FALSE(shot.empty()) << moment;
        EXPECT_TRUE(shot == bytes(std::string("second") + moment)) << moment;
    }
}

TEST_F(GameRunTest, ASeededRunThatStopsTheEventPanelPicksTheSameEventTwice) {
    // The developer key E opens the wild shot's panel on a level; the player
    // stops the cards and confirms. The developer keys need a "cheats.txt"
    // in the content folder: a tree of links to it beside one.
    fs::path content = dir / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::recursive_directory_iterator(BRODLIN_CONTENT_DIR)) {
        fs::path copy = content / fs::relative(entry.path(), BRODLIN_CONTENT_DIR);
        if (entry.is_directory())
            fs::create_directories(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    std::ofstream(content / "cheats.txt") << "on\n";
    std::string script = write("event.txt", "100 key 69\n260 click 512 620\n320 click 512 620\n");
    auto pick = [&](const std::string& data) {
        auto run = runGame("--headless --fixed-step --seed 7 --debug-log - --content " + content.string() +
                           " --data-dir " + (dir / data).string() + " --level data/levels/level01.lvl" +
                           " --script " + script + " --frames 400");
        EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
        std::size_t at = run.output.find("EVENT : ");
        return at == std::string::npos ? std::string("no event")
                                       : run.output.substr(at, run.output.find('\n', at) - at);
    };
    std::string first = pick("data1");
    EXPECT_NE(first, "no event");
    EXPECT_EQ(pick("data2"), first);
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
        auto run = runGame(common() + " --script " + script + " --frames 90");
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
        auto run = runGame(common() + " --script " + write("name.txt", "120 type Ann\n" + c.enter) +
                           " --frames 200");
        ASSERT_EQ(run.exitCode, 0) << c.what << "\n" << run.output;
        EXPECT_EQ(fs::exists(dir / "data" / "Profiles" / "65-78-78-" / "profile.dat"), c.named) << c.what;
        EXPECT_EQ(run.output.find("fullScreen : 0") != std::string::npos, !c.named) << c.what;
    }
}

TEST_F(GameRunTest, VersionAndContentFromTheEnvironment) {
    auto version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Brodlin " + std::string(BRODLIN_VERSION) + "\n");

    std::string args =
        "--headless --fixed-step --debug-log - --data-dir " + (dir / "data").string() + " --frames 5";
    auto fromEnvironment = runGame(args, "env BRODLIN_CONTENT=" + std::string(BRODLIN_CONTENT_DIR));
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.output;
    EXPECT_NE(fromEnvironment.output.find("content : " + std::string(BRODLIN_CONTENT_DIR)), std::string::npos)
        << fromEnvironment.output;

    fs::create_directories(dir / "empty");
    auto empty = runGame(args, "env BRODLIN_CONTENT=" + (dir / "empty").string());
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_NE(empty.output.find("no game content in " + (dir / "empty").string()), std::string::npos)
        << empty.output;
}

namespace {
// The one replay file a run left in the data folder `data`.
fs::path onlyReplay(const fs::path& data) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data / "Replays")) found.push_back(entry.path());
    return found.size() == 1 ? found[0] : fs::path();
}

// Every navigation command of a run, the levels' own included.
std::vector<std::string> allCommands(const std::string& output) {
    std::vector<std::string> commands;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("WHERE : ")) commands.push_back(line.substr(8));
    return commands;
}
}  // namespace

TEST_F(GameCupRunTest, ARecordedRunReplayedEndsInTheSameState) {
    std::vector<std::pair<int, std::string>> cycle = {{0, "key 71"}, {40, "key 71"}, {120, "key 87"}};
    cycle.insert(cycle.end(), AFTER_THE_WIN.begin(), AFTER_THE_WIN.end());
    auto run = play("two.txt", START_A_CUP + everyLevel(cycle, 2000) + "1990 move 300 200\n", 2000);
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    std::string profile = savedProfile();
    fs::path replay = onlyReplay(dir / "data");
    ASSERT_FALSE(replay.empty());

    // From an empty data folder again, as the run started.
    fs::rename(dir / "data", dir / "first");
    replay = dir / "first" / "Replays" / replay.filename();
    auto again = runGame("--headless --debug-log - --content " + content.string() + " --data-dir " +
                         (dir / "data").string() + " --replay " + replay.string());
    ASSERT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
    EXPECT_GT(allCommands(run.output).size(), 4u);
    EXPECT_EQ(allCommands(again.output), allCommands(run.output));
    EXPECT_NE(profile.find("questLevel"), std::string::npos);
    EXPECT_EQ(savedProfile(), profile) << "the same points, goals and cup";
}

TEST_F(GameRunTest, AReplayWithABadLineIsRefusedWithItsLineNumber) {
    std::string replay = write("bad.txt", "# seed 3\n# intro 0\n10 key 13\n11 jump 4\n");
    auto run = runGame(common() + " --replay " + replay);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("script line 4: unknown verb \"jump\""), std::string::npos) << run.output;
    auto noSeed = runGame(common() + " --replay " + write("plain.txt", "10 key 13\n"));
    EXPECT_EQ(noSeed.exitCode, 2);
    EXPECT_NE(noSeed.output.find("not a replay"), std::string::npos) << noSeed.output;
}

namespace {
// The debug log of a run, frame by frame (the match screen's state, every
// pair, the commands, the level's score at its end), without the lines
// naming the run's own folders.
std::vector<std::string> runLog(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("replay : ") && !line.starts_with("myDocsFolder : ")) lines.push_back(line);
    return lines;
}
}  // namespace

TEST_F(GameRunTest, AnAutoplayedLevelReplayedEndsWithTheSameScoreAndLog) {
    auto run = runGame(common() + " --autoplay --level data/levels/level01.lvl --frames 6000");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    std::vector<std::string> log = runLog(run.output);
    auto score = std::find_if(log.begin(), log.end(),
                              [](const std::string& l) { return l.starts_with("LEVEL SCORE"); });
    ASSERT_NE(score, log.end()) << run.output.substr(0, 2000);
    EXPECT_NE(*score, "LEVEL SCORE : 0 GOALS : 0:0") << "the autoplay made pairs";
    fs::path replay = onlyReplay(dir / "data");
    ASSERT_FALSE(replay.empty());
    std::ifstream file(replay);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find(" press 1\n"), std::string::npos) << "the autoplay's clicks are recorded";

    fs::rename(dir / "data", dir / "first");
    auto again = runGame("--headless --debug-log - --content " + std::string(BRODLIN_CONTENT_DIR) +
                         " --data-dir " + (dir / "data").string() + " --replay " +
                         (dir / "first" / "Replays" / replay.filename()).string());
    ASSERT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
    EXPECT_EQ(runLog(again.output), log);
}

namespace {
// The debug log without the idling's own lines, which only the idling run
// writes, and without the name of the run's recording, which holds the
// time; and how many of the idling's lines said that tracing began.
std::string withoutIdleLines(const std::string& output, int& tracingStarts) {
    std::istringstream lines(output);
    std::string kept;
    tracingStarts = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("idle: ")) {
            tracingStarts += line.starts_with("idle: tracing") ? 1 : 0;
            continue;
        }
        if (line.starts_with("replay : ")) continue;
        kept += line + "\n";
    }
    return kept;
}

std::string fileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
}  // namespace

// In a window, frames at rest are traced instead of drawn; the game must
// not notice: the same run with every frame drawn writes the same trace
// (every frame of the match screen's state) and the same screenshots.
TEST_F(GameRunTest, IdlingInAWindowChangesNothingTheGameDoesOrShows) {
    const std::vector<int> shots = {150, 320, 345, 520, 700};
    std::string script;
    for (int frame : shots) {
        script += std::to_string(frame) + " screenshot " +
                  (dir / ("shot" + std::to_string(frame) + ".png")).string() + "\n";
    }
    script += "330 click 512 384\n500 click 300 300\n";
    std::string scriptPath = write("idle.txt", script);
    std::string args = "--window --fixed-step --seed 7 --debug-log - --content " +
                       std::string(BRODLIN_CONTENT_DIR) + " --data-dir " + (dir / "data").string() +
                       " --level data/levels/level03.lvl --script " + scriptPath + " --frames 720";

    struct TOneRun {
        testsupport::TCommandRun run;
        std::vector<std::string> shots;
    };
    auto play = [&](const std::string& extra) {
        fs::remove_all(dir / "data");
        TOneRun one{runGame(args + extra), {}};
        for (int frame : shots)
            one.shots.push_back(fileBytes(dir / ("shot" + std::to_string(frame) + ".png")));
        return one;
    };
    TOneRun drawn = play(" --no-idle");
    TOneRun idling = play("");
    ASSERT_EQ(drawn.run.exitCode, 0) << drawn.run.output.substr(0, 2000);
    ASSERT_EQ(idling.run.exitCode, 0) << idling.run.output.substr(0, 2000);

    int drawnStarts = 0, idlingStarts = 0;
    std::string drawnTrace = withoutIdleLines(drawn.run.output, drawnStarts);
    std::string idlingTrace = withoutIdleLines(idling.run.output, idlingStarts);
    EXPECT_EQ(drawnStarts, 0);
    EXPECT_GT(idlingStarts, 0) << "the run never came to rest";
    EXPECT_EQ(idlingTrace, drawnTrace);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_FALSE(drawn.shots[i].empty()) << "frame " << shots[i];
        EXPECT_TRUE(idling.shots[i] == drawn.shots[i])
            << "the screenshot of frame " << shots[i] << " differs";
    }
}
