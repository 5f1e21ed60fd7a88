// The group phase: simulated matches and when they are played, booking
// results, the table order and who leaves the group.
#include <array>
#include <map>

#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

// Fixture positions (from 1) whose result counts.
std::vector<int> decidedPositions(const TGrupa& group) {
    // Positions count from 1, so the first fixture reports as 1.
    std::vector<int> positions;
    for (std::size_t m = 0; m < group.mecze.size(); ++m) {
        if (group.mecze[m]->roztrzygniety) positions.push_back(int(m + 1));
    }
    return positions;
}

// This builds a fresh team with only id, points and goals scored set; every other field keeps its
// default.
TTeamPtr teamWithPoints(int id, float points, int goals = 0) {
    auto team = std::make_shared<TTeam>();
    team->id = id;
    team->punkty = points;
    team->bramki1 = goals;
    return team;
}

// Ids are listed in the group's current slot order, which after a sort is the table order.
std::vector<int> tableIds(const TGrupa& group) {
    std::vector<int> ids;
    for (const TTeamPtr& team : group.team) ids.push_back(team->id);
    return ids;
}

TEST_F(CupTest, OtherMatchesArePlayedRightAfterEachMatchOfThePlayer) {
    struct Step {
        int mine, theirs;
        std::string command;
        std::vector<int> playerGroup, otherGroups;
    };
    // The player plays positions 1, 3 and 6. After each of the player's matches, the fixtures
    // before the player's next one are settled in every group: after position 3, positions 4 and 5
    // follow. In the other groups, position 6 stays open.
    const Step steps[] = {
        {2, 0, "TABELE", {1, 2}, {1, 2}},
        {1, 1, "TABELE", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        // With 7 points nobody can pass the player; the sixth match of the
        // other groups is never played.
        {3, 0, "FAZA-PUCHAROWA-START", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
    };
    TWorldCup& wc = startCup();
    // A freshly drawn cup has no decided fixture in any group.
    for (const TGrupaPtr& group : wc.grupa) EXPECT_TRUE(decidedPositions(*group).empty());
    for (const Step& step : steps) {
        EXPECT_EQ(finishMatch(step.mine, step.theirs), step.command);
        EXPECT_EQ(decidedPositions(*wc.grupaGracza), step.playerGroup) << step.command;
        for (const TGrupaPtr& group : wc.grupa) {
            if (group == wc.grupaGracza) continue;
            EXPECT_EQ(decidedPositions(*group), step.otherGroups) << group->nazwa;
        }
    }
}

// Booking gives 3 points for a win, 1 for a draw and 0 for a loss. `bramki1` counts goals scored
// and `bramki2` goals against, so a 2–1 result gives side B 1 scored and 2 against.
TEST_F(CupTest, AFinishedMatchIsBookedIntoBothTeams) {
    struct Case {
        int wynik1, wynik2;
        std::array<int, 4> a, b;  // wins, losses, draws, points
    };
    const Case cases[] = {
        {2, 1, {1, 0, 0, 3}, {0, 1, 0, 0}},
        {0, 3, {0, 1, 0, 0}, {1, 0, 0, 3}},
        {1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},
    };
    // A bare cup object is enough here, because `updateMeczData` is called on hand-made matches.
    TWorldCup wc;
    for (const Case& c : cases) {
        auto match = std::make_shared<TMecz>();
        // Fresh teams for each case keep the counts from building up across cases.
        match->sideA = teamWithPoints(1, 0);
        match->sideB = teamWithPoints(2, 0);
        match->wynik1 = c.wynik1;
        match->wynik2 = c.wynik2;
        wc.updateMeczData(match);
        const TTeam& a = *match->sideA;
        const TTeam& b = *match->sideB;
        EXPECT_EQ((std::array<int, 4>{a.zwyciestwa, a.porazki, a.remisy, int(a.punkty)}), c.a);
        EXPECT_EQ((std::array<int, 4>{b.zwyciestwa, b.porazki, b.remisy, int(b.punkty)}), c.b);
        EXPECT_EQ(a.bramki1, c.wynik1);
        EXPECT_EQ(a.bramki2, c.wynik2);
        EXPECT_EQ(b.bramki1, c.wynik2);
        EXPECT_EQ(b.bramki2, c.wynik1);
        // Each side's match count goes up by exactly one.
        EXPECT_EQ(a.mecze + b.mecze, 2);
    }
}

// `posortuj` orders by points, most first, and keeps tied teams in their current slot order. For
// points {1, 4, 1, 4}, this gives teams 2 and 4 first, then 1 and 3.
TEST_F(CupTest, TheTableOrdersByPointsAloneAndKeepsTiesInTheirOrder) {
    struct Case {
        std::array<float, 4> points;
        std::array<int, 4> goals;
        std::vector<int> order;
    };
    const Case cases[] = {
        {{0, 3, 6, 9}, {0, 0, 0, 0}, {4, 3, 2, 1}},
        {{3, 3, 3, 3}, {0, 5, 9, 2}, {1, 2, 3, 4}},  // goals never break a tie
        {{1, 4, 1, 4}, {9, 0, 0, 9}, {2, 4, 1, 3}},
        {{7, 7, 0, 7}, {0, 0, 0, 0}, {1, 2, 4, 3}},
    };
    for (const Case& c : cases) {
        TGrupa group;
        for (int t = 0; t < 4; ++t)
            group.team[std::size_t(t)] = teamWithPoints(t + 1, c.points[t], c.goals[t]);
        // In the last case, points {7, 7, 0, 7} give 1, 2, 4, 3: team 3 with 0 points drops to the
        // end, and the three tied teams keep their order.
        group.posortuj();
        EXPECT_EQ(tableIds(group), c.order);
        // Sorting again changes nothing: equal points keep the last order.
        group.posortuj();
        EXPECT_EQ(tableIds(group), c.order);
    }
    // The comparison is negative when the first team has more points (6 against 3) and zero when
    // points are equal.
    EXPECT_LT(TGrupa::sortFunction(*teamWithPoints(1, 6), *teamWithPoints(2, 3)), 0);
    EXPECT_EQ(TGrupa::sortFunction(*teamWithPoints(1, 3), *teamWithPoints(2, 3)), 0);
}

// The two teams leaving are the two with the most points, with ties going to the earlier slot. For
// {1, 5, 5, 2}, teams 2 and 3 leave; for {4, 4, 4, 4}, teams 1 and 2.
TEST_F(CupTest, TheTwoTeamsThatLeaveAGroupAreTheFirstOnMostPoints) {
    struct Case {
        std::array<float, 4> points;
        std::vector<int> out;
    };
    const Case cases[] = {
        {{9, 6, 3, 0}, {1, 2}}, {{0, 3, 6, 9}, {4, 3}},
        {{4, 4, 4, 4}, {1, 2}},  // equal points: the earlier in the table
        {{1, 5, 5, 2}, {2, 3}}, {{0, 0, 0, 0}, {1, 2}},
    };
    TWorldCup wc;
    for (const Case& c : cases) {
        TGrupa group;
        // The group is never sorted here, so both functions must choose from the slot order on
        // their own.
        for (int t = 0; t < 4; ++t) group.team[std::size_t(t)] = teamWithPoints(t + 1, c.points[t]);
        std::vector<int> out;
        for (const TTeamPtr& team : wc.getDruzynyWyszlyZGrupy2(group)) out.push_back(team->id);
        EXPECT_EQ(out, c.out);
        // Both functions must return the same pair for the same group.
        EXPECT_EQ(wc.getDruzynyWyszlyZGrupy(group), wc.getDruzynyWyszlyZGrupy2(group));
    }
}

// 5000 simulations spread over five totals (0 to 4 goals) average 1000 each; a margin of 150
// either way is allowed.
TEST_F(CupTest, ASimulatedMatchHasZeroToFourGoalsEquallyOften) {
    TTeamPtr a = findTeamById(3), b = findTeamById(4);
    std::map<int, int> totals;
    for (int n = 0; n < 5000; ++n) {
        TMecz match;
        match.sideA = a;
        match.sideB = b;
        simulateMatch(match);
        // Every simulated match is marked decided.
        EXPECT_EQ(match.roztrzygniety, 1);
        ASSERT_LE(match.wynik1 + match.wynik2, 4);
        totals[match.wynik1 + match.wynik2]++;
    }
    ASSERT_EQ(totals.size(), 5u);
    for (auto [goals, count] : totals) EXPECT_NEAR(count, 1000, 150) << goals << " goals";
}

TEST_F(CupTest, TheStrongerSideScoresEveryGoalWhenTheGapExceedsTheDraws) {
    // Goals 1040 against 2000 with draws of at most 300: side B always wins
    // the chance, and a side of 100 percent or more draws from the bound.
    TTeamPtr weak = findTeamById(1);
    // This team is made by hand and is not in the team file; its 150 percent exceeds the usual 100
    // ceiling.
    auto strong = std::make_shared<TTeam>();
    strong->goalScore = 2000;
    strong->procent = 150;
    for (int n = 0; n < 200; ++n) {
        TMecz match;
        match.sideA = weak;
        match.sideB = strong;
        simulateMatch(match);
        // Side A ends with no goals on every one of the 200 runs.
        EXPECT_EQ(match.wynik1, 0);
    }
}

TEST_F(CupTest, TwoEqualSidesWithPinnedDrawsStillGetTheirGoals) {
    // Both lower bounds at the upper bound and equal strengths: the draws
    // can never differ, and the goal goes to either side at random.
    maxGoalScore = minGoalScore = 100;
    auto a = std::make_shared<TTeam>(), b = std::make_shared<TTeam>();
    a->procent = b->procent = 100;
    a->goalScore = b->goalScore = 500;
    int goalsA = 0, goalsB = 0;
    for (int n = 0; n < 400; ++n) {
        TMecz match;
        match.sideA = a;
        match.sideB = b;
        simulateMatch(match);
        EXPECT_LE(match.wynik1 + match.wynik2, 4);
        goalsA += match.wynik1;
        goalsB += match.wynik2;
    }
    // 400 matches averaging 2 goals give about 800 goals, or roughly 400 per side. More than 200
    // on each side shows that neither side takes them all.
    EXPECT_GT(goalsA, 200);
    EXPECT_GT(goalsB, 200);
}

// Three straight losses leave the player on 0 points and out in the group.
TEST_F(CupTest, APlayerOutInTheGroupEndsTheCupWithoutANewLevel) {
    TWorldCup& wc = startCup();
    EXPECT_EQ(finishMatch(0, 3), "TABELE");
    EXPECT_EQ(finishMatch(0, 2), "TABELE");
    EXPECT_EQ(finishMatch(0, 1), "LOSE-THE-WHOLE-GAME");
    // The hand-over count from before the final `setNextLevel` is unchanged, so the step that
    // ended the cup started no level.
    EXPECT_EQ(handOvers, handOversBeforeLastStep) << "no level after the cup ended";
    // `faza` 1 with `poziom` 0 means the group phase is over but no knockout stage was entered.
    EXPECT_EQ(wc.faza, 1);
    EXPECT_EQ(wc.poziom, 0);
    EXPECT_EQ(wc.graczWyszedlZgrupy(), 0);
    for (const TPoziomPtr& stage : wc.poziomy) {
        // No knockout match has a side set, since nobody went through to a stage.
        for (const TMeczPtr& match : stage->mecze) EXPECT_FALSE(match->sideA) << "no stage is filled";
    }
    EXPECT_EQ(profile->team->punkty, 0);
    EXPECT_EQ(profile->team->porazki, 3);
}

TEST_F(CupTest, TablesAreSortedUntilAKnockoutStageIsReached) {
    TWorldCup& wc = startCup();
    finishMatch(0, 2);
    // After a 0–2 loss, sorting places the winner above the player in slot 0.
    wc.sortujGrupy();
    EXPECT_NE(wc.grupaGracza->team[0], profile->team) << "a beaten player drops below the winner";
    // Out in the group the phase is over but no stage was reached: the
    // final tables are still what the tables screen shows.
    wc.faza = 1;
    // Points become 10 × id, so a correct sort puts the ids in falling order; `is_sorted` over the
    // reversed range checks exactly that.
    for (const TTeamPtr& team : wc.grupaGracza->team) team->punkty = float(10 * team->id);
    wc.sortujGrupy();
    auto sorted = tableIds(*wc.grupaGracza);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend())) << "most points first";
    // Once `poziom` is 1, sorting leaves the tables alone. The negated points would reverse the
    // order if a sort still ran.
    wc.poziom = 1;
    auto before = tableIds(*wc.grupaGracza);
    for (const TTeamPtr& team : wc.grupaGracza->team) team->punkty = float(-10 * team->id);
    wc.sortujGrupy();
    EXPECT_EQ(tableIds(*wc.grupaGracza), before) << "the knockout phase leaves the tables alone";
}

}  // namespace
