// The level list: match templates read from the match list and its match
// files, looked up by template number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services/Files.h"
#include "tournament/LevelManager.h"

namespace {

namespace fs = std::filesystem;

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = svc::currentDir();
        // The process id in the directory name keeps runs that happen at the same time apart, and
        // remove_all first clears anything left from an earlier run that had the same id.
        dir = fs::temp_directory_path() / ("brodlin_level_list_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data/matches");
        // The working directory moves into the temporary tree so that relative paths such as
        // "data/mecze.dat" in the code under test resolve there.
        svc::changeDir(dir.string());
        // The global level manager is cleared so that templates loaded by an earlier test cannot
        // leak into this one.
        resetLevelManager();
    }
    void TearDown() override {
        resetLevelManager();
        svc::changeDir(previous);
        fs::remove_all(dir);
    }
    void write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
    // A match file with the given template number and `levels` levels.
    void writeMatch(int id, int levels) {
        // "i" holds the level count, and each levelN block gets id N, a url built from both
        // numbers, and dogrywka N % 2. For example, writeMatch(2, 3) gives the urls m2_1 to m2_3
        // with dogrywka 1, 0, 1.
        std::string text =
            "mecz {\n\tid = " + std::to_string(id) + "\n\ti = " + std::to_string(levels) + "\n";
        for (int j = 1; j <= levels; ++j) {
            text += "\tlevel" + std::to_string(j) + " {\n\t\tid = " + std::to_string(j) + "\n";
            text += "\t\turl = \"data/levels/m" + std::to_string(id) + "_" + std::to_string(j) + ".lvl\"\n";
            text += "\t\tdogrywka = " + std::to_string(j % 2) + "\n\t}\n";
        }
        write("data/matches/m" + std::to_string(id) + ".dat", text + "}\n");
    }
    // The match list naming the match files of these numbers, in this order.
    void writeList(const std::vector<int>& order) {
        // Entry k names the file of order[k-1]; for example, order {4} writes m1 =
        // "data/matches/m4.dat".
        std::string text = "mecze {\n\ti = " + std::to_string(order.size()) + "\n";
        for (std::size_t k = 0; k < order.size(); ++k) {
            text +=
                "\tm" + std::to_string(k + 1) + " = \"data/matches/m" + std::to_string(order[k]) + ".dat\"\n";
        }
        write("data/mecze.dat", text + "}\n");
    }

    std::string previous;
    fs::path dir;
};

TEST_F(LevelManagerTest, TemplatesAreFoundByNumberInAnyListOrder) {
    // Template id gets id + 1 levels, so template 4 has the 5 levels checked below.
    for (int id = 1; id <= 7; ++id) writeMatch(id, id + 1);
    // The second order moves template 4 to index 5, so getMecz must search by id rather than by
    // position.
    for (const std::vector<int>& order : {std::vector<int>{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 7, 6, 4, 5}}) {
        writeList(order);
        levelManager().setup();
        // Seven entries on the second pass, not fourteen, show that setup replaces the templates
        // already held instead of appending to them.
        ASSERT_EQ(levelManager().mecze.size(), 7u);
        for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(levelManager().mecze[k]->id, order[k]);
        TMeczPtr fourth = levelManager().getMecz(4);
        ASSERT_TRUE(fourth);
        EXPECT_EQ(fourth->id, 4);
        EXPECT_EQ(fourth->levels.size(), 5u);
        EXPECT_FALSE(levelManager().getMecz(8));
        EXPECT_TRUE(levelManager().zestawy.empty());
    }
}

TEST_F(LevelManagerTest, AMatchFileGivesItsLevelsInOrder) {
    writeMatch(2, 3);
    TMeczPtr match = loadMatchFile("data/matches/m2.dat");
    EXPECT_EQ(match->id, 2);
    ASSERT_EQ(match->levels.size(), 3u);
    for (int j = 1; j <= 3; ++j) {
        const TLevelData& level = match->levels[std::size_t(j - 1)];
        EXPECT_EQ(level.id, j);
        EXPECT_EQ(level.url, "data/levels/m2_" + std::to_string(j) + ".lvl");
        EXPECT_EQ(level.dogrywka, j % 2);
        // getLevel is 1-based on the level number and returns the address of the element in
        // levels, so 0 and 4 give null.
        EXPECT_EQ(match->getLevel(j), &level);
    }
    EXPECT_FALSE(match->getLevel(4));
    EXPECT_FALSE(match->getLevel(0));
    // Fields that the match file does not mention are expected to stay zero.
    EXPECT_EQ(match->fake + match->wynik1 + match->wynik2, 0);
}

TEST_F(LevelManagerTest, MissingFilesGiveNoTemplatesOrEmptyOnes) {
    // With no match list written yet, setup is expected to leave an empty list without failing.
    levelManager().setup();
    EXPECT_TRUE(levelManager().mecze.empty());

    writeMatch(1, 2);
    write("data/mecze.dat",
          "mecze {\n\ti = 2\n\tm1 = \"data/matches/m1.dat\"\n\tm2 = \"data/matches/gone.dat\"\n}\n");
    levelManager().setup();
    ASSERT_EQ(levelManager().mecze.size(), 2u);
    // An unreadable match file still takes its place in the list, with id 0 and no levels, so
    // getMecz(2) finds nothing.
    EXPECT_EQ(levelManager().mecze[1]->id, 0);
    EXPECT_TRUE(levelManager().mecze[1]->levels.empty());
    EXPECT_EQ(levelManager().getMecz(1), levelManager().mecze[0]);
    EXPECT_FALSE(levelManager().getMecz(2));
}

TEST_F(LevelManagerTest, RestoredMatchesTakeTheLevelsOfTheirTemplate) {
    writeMatch(4, 3);
    writeList({4});
    levelManager().setup();
    // A match with id 0 has no template, so its two placeholder levels are cleared instead of
    // being filled.
    TMecz knockout, simulated;
    knockout.id = 4;
    simulated.id = 0;
    simulated.levels.resize(2);
    copyTemplateLevels(knockout);
    copyTemplateLevels(simulated);
    EXPECT_EQ(knockout.levels.size(), 3u);
    EXPECT_EQ(knockout.levels[2].url, "data/levels/m4_3.lvl");
    EXPECT_TRUE(simulated.levels.empty());
}

}  // namespace
