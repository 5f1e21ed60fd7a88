// Loading the teams, looking them up and drawing them.
#include <map>

#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;
using cuptest::TCupFolder;

TEST_F(CupTest, TeamsLoadWithNamesStrengthsAndTheGoalBounds) {
    ASSERT_EQ(allTeams.size(), 32u);
    EXPECT_EQ(maxGoalScore, 300);
    EXPECT_EQ(minGoalScore, 100);
    // The first, a middle and the last team are checked against the values the folder helper
    // generates.
    for (int n : {1, 17, 32}) {
        const TTeam& team = *allTeams[std::size_t(n - 1)];
        EXPECT_EQ(team.id, n);
        EXPECT_EQ(team.name, "Team " + std::to_string(n));
        EXPECT_EQ(team.nameShort, "T " + std::to_string(n));
        EXPECT_EQ(team.goalScore, TCupFolder::goalOf(n));
        EXPECT_EQ(team.procent, TCupFolder::procentOf(n));
        EXPECT_FALSE(team.img) << "the file names no flag";
        EXPECT_FALSE(team.flag);
    }
}

TEST_F(CupTest, MissingFlagsAndNameLinesLeaveGapsNotFailures) {
    // The name index points into the text file, with name at N and short name at N+1. Team 32 uses
    // 63 and 64, so team2's index 64 yields "T 32" and its short name falls past the last line.
    cuptest::writeFile(
        folder->root / "data/odd.dat",
        "teams {\n\ttxt = \"txt/teams.txt\"\n\ti = 2\n"
        "\tteam1 {\n\t\tid = 4\n\t\tname = 63\n\t\tflag = \"gfx/flags/none\"\n\t\tgoal = 12.9\n\t}\n"
        "\tteam2 {\n\t\tid = 5\n\t\tname = 64\n\t}\n}\n");
    loadTeams("data/odd.dat");
    ASSERT_EQ(allTeams.size(), 2u);
    EXPECT_EQ(allTeams[0]->name, "Team 32");
    EXPECT_EQ(allTeams[0]->nameShort, "T 32");
    EXPECT_EQ(allTeams[0]->goalScore, 12) << "numbers are truncated";
    EXPECT_FALSE(allTeams[0]->img);
    EXPECT_FALSE(allTeams[0]->flag);
    EXPECT_EQ(allTeams[1]->name, "T 32");
    EXPECT_EQ(allTeams[1]->nameShort, "(BEYOND TEXT ARRAY LENGTH!)");
    EXPECT_EQ(maxGoalScore, 0);

    // Loading a missing file still empties the list that the previous load left behind.
    loadTeams("data/none.dat");
    EXPECT_TRUE(allTeams.empty());
}

TEST_F(CupTest, ResettingATeamClearsOnlyItsStatistics) {
    // reset is expected to zero only the match statistics, while id, name and goalScore survive.
    TTeam team;
    team.id = 3;
    team.name = "Team 3";
    team.goalScore = 900;
    team.zwyciestwa = team.porazki = team.remisy = team.bramki1 = team.bramki2 = team.mecze = 2;
    team.punkty = 7;
    team.reset();
    EXPECT_EQ(team.zwyciestwa + team.porazki + team.remisy + team.bramki1 + team.bramki2 + team.mecze, 0);
    EXPECT_EQ(team.punkty, 0);
    EXPECT_EQ(team.id, 3);
    EXPECT_EQ(team.name, "Team 3");
    EXPECT_EQ(team.goalScore, 900);
}

TEST_F(CupTest, LookupsAndThePoolGoByTeamNumber) {
    // Ids run from 1 to 32 and map to index id - 1; numbers outside that range give null.
    EXPECT_EQ(findTeamById(12), allTeams[11]);
    EXPECT_FALSE(findTeamById(0));
    EXPECT_FALSE(findTeamById(33));

    // The pool keeps only loaded team numbers in their given order and leaves the input list
    // unchanged, so id 33 is dropped.
    auto beyond = std::make_shared<TTeam>();
    beyond->id = 33;
    TTeamList list = {findTeamById(32), beyond, findTeamById(3)};
    TTeamList pool = cupTeamPool(list);
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0]->id, 32);
    EXPECT_EQ(pool[1]->id, 3);
    EXPECT_EQ(list.size(), 3u) << "the given list stays as it was";
}

TEST_F(CupTest, DrawingATeamTakesItOutOfTheListUniformly) {
    std::map<int, int> drawn;
    // Each draw starts from a fresh four-team list, so each team expects 1000 of the 4000 draws.
    // The standard deviation is sqrt(4000 × 0.25 × 0.75) ≈ 27, so a tolerance of 120 is about 4.4
    // deviations.
    for (int n = 0; n < 4000; ++n) {
        TTeamList list(allTeams.begin(), allTeams.begin() + 4);
        TTeamPtr team = drawRandomTeam(list);
        ASSERT_TRUE(team);
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(std::count(list.begin(), list.end(), team), 0);
        drawn[team->id]++;
    }
    ASSERT_EQ(drawn.size(), 4u);
    for (auto [id, count] : drawn) EXPECT_NEAR(count, 1000, 120) << "team " << id;

    TTeamList empty;
    // Drawing from an empty list is expected to return null instead of failing.
    EXPECT_FALSE(drawRandomTeam(empty));
}

}  // namespace
