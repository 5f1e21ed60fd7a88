// A whole cup played by --autoplay, headless, from an empty data folder: the
// autoplay types the player's name, plays every match through the player's
// clicks and ends the game once the cup is over. Long (minutes): it runs the
// real game frame by frame.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CommandRun.h"

namespace fs = std::filesystem;

namespace {

testsupport::TCommandRun runGame(const std::string& args) {
    return testsupport::runCommand(std::string(BRODLIN_EXE) + " " + args);
}

// The navigation commands of a run without the levels' own.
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

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(AutoplayCup, AWholeCupIsPlayedFromAnEmptyDataFolderAndItsProfileLoadsBack) {
    fs::path dir = fs::temp_directory_path() / ("brodlin-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string common = "--headless --fixed-step --debug-log - --content " +
                         std::string(BRODLIN_CONTENT_DIR) + " --data-dir " + (dir / "data").string();
    // The frame limit is a safety net only: the autoplay ends the game itself.
    auto cup = runGame(common + " --seed 3 --no-intro --autoplay --frames 200000");
    ASSERT_EQ(cup.exitCode, 0) << cup.output.substr(0, 2000);

    std::vector<std::string> commands = cupCommands(cup.output);
    ASSERT_GE(commands.size(), 6u) << cup.output.substr(0, 2000);
    EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + 3),
              (std::vector<std::string>{"MAIN-MENU", "START-NEW-WORLD-CUP", "TABELE"}));
    EXPECT_EQ(std::vector<std::string>(commands.end() - 2, commands.end()),
              (std::vector<std::string>{"MAIN-MENU", "END"}));
    const std::set<std::string> ends = {"WIN-ALL", "LOSE-THE-WHOLE-GAME", "FAZA-PUCHAROWA-LOSE"};
    const std::set<std::string> known = {
        "MAIN-MENU",           "START-NEW-WORLD-CUP", "TABELE", "FAZA-PUCHAROWA-START", "WIN-ALL",
        "LOSE-THE-WHOLE-GAME", "FAZA-PUCHAROWA-LOSE", "END"};
    int ended = 0;
    for (std::size_t k = 0; k < commands.size(); ++k) {
        EXPECT_TRUE(known.count(commands[k])) << commands[k];
        ended += ends.count(commands[k]) ? 1 : 0;
    }
    EXPECT_EQ(ended, 1) << "the cup ends once, won or lost";
    auto win = std::find(commands.begin(), commands.end(), "WIN-ALL");
    if (win != commands.end()) {
        EXPECT_NE(std::find(commands.begin(), win, "FAZA-PUCHAROWA-START"), win)
            << "won through the knockouts";
    }

    // The profile the autoplay made by typing its name, saved with the cup over.
    EXPECT_NE(readFile(dir / "data" / "Profiles" / "profiles.dat").find("Autoplay"), std::string::npos);
    std::string profile;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "data" / "Profiles"))
        if (entry.path().filename() == "profile.dat") profile = readFile(entry.path());
    EXPECT_NE(profile.find("questLevel = 0"), std::string::npos) << profile.substr(0, 400);

    // It loads back: a new run finds the player and asks for no name.
    std::ofstream(dir / "quit.txt") << "60 key 27\n";
    auto again = runGame(common + " --seed 4 --script " + (dir / "quit.txt").string() + " --frames 600");
    EXPECT_EQ(again.exitCode, 0) << again.output.substr(0, 2000);
    EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output.substr(0, 2000);
    EXPECT_NE(again.output.find("WHERE : END"), std::string::npos) << again.output.substr(0, 2000);
    fs::remove_all(dir);
}

}  // namespace
