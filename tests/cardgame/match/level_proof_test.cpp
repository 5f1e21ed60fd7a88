// Every level the game ships can be cleared: each is dealt as a match deals
// it, over a fixed set of seeds, with what a new profile brings (one
// restore, no wild cards), and played by the search and by the careful
// player. Each must clear at least the share of deals the cup's difficulty
// ladder promises. Prints per level the shares, the median points and the
// median number of moves of the line played.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/CardTestSupport.h"
#include "cardgame/match/Solver.h"
#include "levels/Level.h"

namespace {

using cardtest::CardTest;

constexpr int DEALS = 40;
constexpr int OPPONENT_PROCENT = 60;  // a middling opponent hides its goal card this often
constexpr int NEW_PROFILE_RESTORES = 1;
// The ladder's bars: the search clears nearly every deal, the careful player half.
constexpr double SEARCH_BAR = 0.95;
constexpr double CAREFUL_BAR = 0.50;

int median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct TLevelReport {
    std::string name;
    int searchCleared = 0, carefulCleared = 0;
    std::vector<int> points, moves;
};

TLevelReport proveLevel(const std::filesystem::path& path) {
    TLevelReport report;
    report.name = path.stem().string();
    for (int seed = 1; seed <= DEALS; ++seed) {
        svc::seedRnd(unsigned(seed));
        TLevelPtr level = loadLevel(path.string());
        level->prepareAtStart(OPPONENT_PROCENT);
        TTableModel model = TTableModel::fromLevel(*level, {}, NEW_PROFILE_RESTORES);
        TPlayLine careful = playCareful(model);
        TPlayLine best = careful.cleared ? careful : playBest(model);
        report.carefulCleared += careful.cleared;
        report.searchCleared += best.cleared;
        report.points.push_back(scoreLine(model, best));
        report.moves.push_back(int(best.moves.size()));
    }
    return report;
}

class LevelProofTest : public CardTest {};

TEST_F(LevelProofTest, EveryShippedLevelClearsAsOftenAsTheLadderPromises) {
    std::vector<std::filesystem::path> levels;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(BRODLIN_CONTENT_DIR) + "/data/levels"))
        if (entry.path().extension() == ".lvl") levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    ASSERT_FALSE(levels.empty());

    std::printf("%-10s %8s %8s %8s %7s\n", "level", "search", "careful", "points", "moves");
    for (const auto& path : levels) {
        TLevelReport r = proveLevel(path);
        double search = double(r.searchCleared) / DEALS, careful = double(r.carefulCleared) / DEALS;
        std::printf("%-10s %7.0f%% %7.0f%% %8d %7d\n", r.name.c_str(), 100 * search, 100 * careful,
                    median(r.points), median(r.moves));
        EXPECT_GE(search, SEARCH_BAR) << r.name;
        EXPECT_GE(careful, CAREFUL_BAR) << r.name;
    }
}

}  // namespace
