// Runs the level preview headless with a script: a sample level is dealt,
// two cards are matched and two drawn, and screenshots are written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "CommandRun.h"

namespace fs = std::filesystem;

namespace {

testsupport::TCommandRun runPreview(const std::string& args) {
    return testsupport::runCommand(std::string(LEVEL_PREVIEW_EXE) + " " + args);
}

TEST(LevelPreviewRun, DealsALevelAndPlaysWithThePointer) {
    fs::path dir = fs::temp_directory_path() / ("brodlin_preview_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Two cards side by side, the left one lying on a third; a pile of four
    // whose top card lies at (672, 690).
    std::ofstream(dir / "run.txt") << "60 screenshot " << (dir / "dealt.png").string() << "\n"
                                   << "100 click 340 310\n"
                                   << "130 click 600 300\n"
                                   << "170 click 672 690\n"
                                   << "200 click 672 690\n"
                                   << "260 screenshot " << (dir / "played.png").string() << "\n";
    std::string level = std::string(BRODLIN_FIXTURES_DIR) + "/levels/preview.lvl";
    auto run = runPreview(level + " --seed 7 --script " + (dir / "run.txt").string() + " --frames 270");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch found;
    std::regex line("LEVEL : (\\d+) cards, (\\d+) face up, (\\d+) in the deck, (\\d+) erased");
    ASSERT_TRUE(std::regex_search(run.output, found, line)) << run.output;
    EXPECT_EQ(std::stoi(found[1]), 3) << "one table card left and two drawn";
    EXPECT_EQ(std::stoi(found[2]), 3) << "the freed card turned up, the drawn ones landed face up";
    EXPECT_EQ(std::stoi(found[3]), 2);
    EXPECT_EQ(std::stoi(found[4]), 2);
    EXPECT_TRUE(fs::exists(dir / "dealt.png"));
    EXPECT_TRUE(fs::exists(dir / "played.png"));
    fs::remove_all(dir);
}

TEST(LevelPreviewRun, RefusesAMissingArgument) {
    EXPECT_EQ(runPreview("").exitCode, 2);
}

}  // namespace
