#pragma once
// Shared set-up of the cup tests: a content folder of the test's own (a
// team file with a strength ladder and no flags, the group names, the match
// list with seven templates whose levels all use the fixture level), the
// card catalogue of the game, a fresh level list and team list, and a real
// profile as the active one. Helpers play the player's matches as the match
// screen would: goals go onto the current match, then the profile asks for
// the next level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cardgame/CardTestSupport.h"
#include "player/Profile.h"
#include "services/Files.h"
#include "tournament/LevelManager.h"
#include "tournament/QuestLevel.h"
#include "tournament/Remis.h"
#include "tournament/WorldCup.h"

namespace cuptest {

namespace fs = std::filesystem;

inline void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct TCupFolderSpec {
    int teams = 32;
    std::vector<int> levelsPerTemplate = {2, 2, 2, 3, 3, 3, 3};  // templates 1 to 7
    int maxGoalScore = 300, minGoalScore = 100;
};

// The test's content folder, made afresh and removed at the end.
class TCupFolder {
public:
    explicit TCupFolder(const TCupFolderSpec& spec = {}) {
        static int made = 0;
        root = fs::temp_directory_path() /
               ("brodlin_cup_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        fs::remove_all(root);
        writeTeams(spec);
        writeMatches(spec);
        std::string groups;
        for (char g = 'A'; g <= 'H'; ++g) groups += std::string("Group ") + g + "\n";
        writeFile(root / "txt/grupy.txt", groups);
    }
    ~TCupFolder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    TCupFolder(const TCupFolder&) = delete;
    TCupFolder& operator=(const TCupFolder&) = delete;

    // Team n: goal 1000 + 40 n and procent 40 + 2 n, so higher numbers are
    // stronger; names "Team n" and "T n".
    static int goalOf(int n) { return 1000 + 40 * n; }
    static int procentOf(int n) { return 40 + 2 * n; }

    fs::path root;

private:
    void writeTeams(const TCupFolderSpec& spec) {
        std::string names, text = "teams {\n\ttxt = \"txt/teams.txt\"\n";
        text += "\tmaxGoalScore = " + std::to_string(spec.maxGoalScore) + "\n";
        text += "\tminGoalScore = " + std::to_string(spec.minGoalScore) + "\n";
        text += "\ti = " + std::to_string(spec.teams) + "\n";
        for (int n = 1; n <= spec.teams; ++n) {
            text += "\tteam" + std::to_string(n) + " {\n";
            text += "\t\tgoal = " + std::to_string(goalOf(n)) + "\n";
            text += "\t\tid = " + std::to_string(n) + "\n";
            text += "\t\tname = " + std::to_string(2 * n - 1) + "\n";
            text += "\t\tprocent = " + std::to_string(procentOf(n)) + "\n\t}\n";
            names += "Team " + std::to_string(n) + "\nT " + std::to_string(n) + "\n";
        }
        writeFile(root / "data/teams.dat", text + "}\n");
        writeFile(root / "txt/teams.txt", names);
    }
    void writeMatches(const TCupFolderSpec& spec) {
        std::string list = "mecze {\n\ti = " + std::to_string(spec.levelsPerTemplate.size()) + "\n";
        for (std::size_t k = 1; k <= spec.levelsPerTemplate.size(); ++k) {
            std::string path = "data/matches/m" + std::to_string(k) + ".dat";
            list += "\tm" + std::to_string(k) + " = \"" + path + "\"\n";
            std::string match = "mecz {\n\tid = " + std::to_string(k) + "\n";
            int levels = spec.levelsPerTemplate[k - 1];
            match += "\ti = " + std::to_string(levels) + "\n";
            for (int j = 1; j <= levels; ++j) {
                match += "\tlevel" + std::to_string(j) + " {\n\t\tid = " + std::to_string(j) + "\n";
                match += "\t\turl = \"" BRODLIN_FIXTURES_DIR "/levels/preview.lvl\"\n";
                match += "\t\tdogrywka = " + std::to_string(j == levels ? 1 : 0) + "\n\t}\n";
            }
            writeFile(root / path, match + "}\n");
        }
        writeFile(root / "data/mecze.dat", list + "}\n");
    }
};

// A penalty shoot-out with a result chosen by the test.
class TScriptedRemis : public TRemis {
public:
    std::string mainLoop() override {
        runs++;
        return result;
    }
    int runs = 0;
};

class CupTest : public cardtest::CardTest {
protected:
    void SetUp() override { startIn(TCupFolderSpec{}); }
    void TearDown() override {
        setCupProfile(nullptr);
        setRemisScreen(nullptr);
        setLevelHandOver({});
        resetLevelManager();
        resetTeams();
        svc::changeDir(BRODLIN_CONTENT_DIR);
        folder.reset();
        cardtest::CardTest::TearDown();
    }

    // A fresh folder made from the spec, with its teams and templates loaded.
    void startIn(const TCupFolderSpec& spec) {
        cardtest::CardTest::SetUp();
        folder.reset();
        folder = std::make_unique<TCupFolder>(spec);
        svc::changeDir(folder->root.string());
        resetTeams();
        resetLevelManager();
        loadTeams();
        levelManager().setup();
        profile = std::make_unique<TProfile>();
        setCupProfile(profile.get());
        setRemisScreen(&remis);
        handOvers = 0;
        setLevelHandOver([this](const TLevelPtr&, const TMeczPtr&) { handOvers++; });
    }

    // The player picks team id (leaving allTeams, as the country choice
    // does) and starts a cup; the first level is under way.
    TWorldCup& startCup(int id = 5) {
        loadTeams();
        profile->team = findTeamById(id);
        std::erase(allTeams, profile->team);
        profile->QUEST_startNew();
        EXPECT_EQ(profile->setNextLevel(), "MAIN-GAME");
        return *profile->worldCup;
    }

    // Plays the rest of the player's current match to the given score and
    // returns the command that follows its last level.
    std::string finishMatch(int playerGoals, int opponentGoals) {
        TMecz& match = *profile->mecz;
        bool playerIsA = isPlayerTeam(match.sideA);
        (playerIsA ? match.wynik1 : match.wynik2) += playerGoals;
        (playerIsA ? match.wynik2 : match.wynik1) += opponentGoals;
        std::string next;
        do {
            handOversBeforeLastStep = handOvers;
            next = profile->setNextLevel();
        } while (next == "MAIN-GAME");
        return next;
    }

    // The player's three group matches with these scores (player first).
    std::string playGroup(const std::vector<std::pair<int, int>>& scores) {
        std::string next;
        for (auto [mine, theirs] : scores) next = finishMatch(mine, theirs);
        return next;
    }

    TWorldCup& cup() { return *profile->worldCup; }

    std::unique_ptr<TCupFolder> folder;
    std::unique_ptr<TProfile> profile;
    TScriptedRemis remis;
    int handOvers = 0;                // levels handed to the match screen
    int handOversBeforeLastStep = 0;  // before the step that ended the last match
};

}  // namespace cuptest
