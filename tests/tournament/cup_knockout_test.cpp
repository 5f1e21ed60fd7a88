// The knockout phase: pairings stage by stage, simulated results, the
// penalty shoot-out and the ends of the cup.
#include "services/Random.h"
#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

// The group's winner and runner-up worked out afresh: most points first,
// the earlier in the table on equal points.
std::pair<TTeamPtr, TTeamPtr> topTwo(const TGrupa& group) {
    // Copies the group's team list so that sorting leaves the group's own table order alone.
    // stable_sort keeps table order among teams on equal points, so the earlier team in the table
    // ranks higher.
    TTeamList order(group.team.begin(), group.team.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const TTeamPtr& a, const TTeamPtr& b) { return a->punkty > b->punkty; });
    // Requires at least two teams in the group. For example, with points 0, 9, 0, 6 in table order
    // the result is the teams in slots 1 and 3.
    return {order[0], order[1]};
}

// Mirrors the rule the tests expect from the cup. A non-zero karne decides the match: 1 sends side
// A through and any other non-zero value sends side B. Otherwise side A needs strictly more goals,
// so a level score sends side B through.
TTeamPtr winnerOf(const TMecz& match) {
    if (match.karne) return match.karne == 1 ? match.sideA : match.sideB;
    return match.wynik1 > match.wynik2 ? match.sideA : match.sideB;
}

// The fixture's helpers all assume the player has already won the group.
class KnockoutTest : public CupTest {
protected:
    // The player wins the group with nine points.
    TWorldCup& reachKnockout() {
        TWorldCup& wc = startCup();
        // Three 3:0 wins give the player nine points, which is enough to win the group, and
        // finishing the third match must start the knockout phase.
        EXPECT_EQ(playGroup({{3, 0}, {3, 0}, {3, 0}}), "FAZA-PUCHAROWA-START");
        return wc;
    }
    // Stages are fetched by number from 1 and dereferenced without a check, so r must name an
    // existing stage.
    const TPoziom& stage(int r) { return *cup().getPoziom(r); }
    // Checks the player's fresh match of stage r.
    void expectPlayersFreshMatch(int r) {
        ASSERT_TRUE(profile->mecz);
        const TMecz& match = *profile->mecz;
        // The player's stage-r match uses level template 3 + r. For example, the last sixteen (r =
        // 1) uses template 4 and the final (r = 4) uses template 7; templates 1-3 are the group
        // matches.
        EXPECT_EQ(match.id, 3 + r);
        EXPECT_EQ(profile->meczID, 3 + r);
        // Each fresh match starts again at its first level.
        EXPECT_EQ(profile->levelId, 1);
        EXPECT_EQ(match.fake, 0);
        EXPECT_EQ(match.wynik1 + match.wynik2 + match.punkty + match.allScore, 0);
        EXPECT_TRUE(isPlayerTeam(match.sideA) || isPlayerTeam(match.sideB));
        // The fresh match carries as many levels as the level manager's template with the same id.
        EXPECT_EQ(match.levels.size(), levelManager().getMecz(3 + r)->levels.size());
        // The cup and the profile must point at the same match object, not at copies.
        EXPECT_EQ(cup().meczGracza, profile->mecz);
        EXPECT_EQ(cup().poziom, r);
    }
};

// Reaches the knockout phase through normal play, so this checks the pairings that the cup itself
// builds from the final group tables.
TEST_F(KnockoutTest, TheLastSixteenPairsEachGroupWinnerWithANeighbouringGroupsRunnerUp) {
    TWorldCup& wc = reachKnockout();
    EXPECT_EQ(wc.faza, 1);
    const TPoziom& first = stage(1);
    ASSERT_EQ(first.mecze.size(), 8u);
    // Groups 1-8 as A-H: 1A-2B, 1C-2D, 1E-2F, 1G-2H, then 1B-2A, 1D-2C, 1F-2E, 1H-2G.
    const std::pair<int, int> groups[] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {1, 0}, {3, 2}, {5, 4}, {7, 6}};
    for (int k = 0; k < 8; ++k) {
        const TMecz& match = *first.mecze[std::size_t(k)];
        auto [winnerGroup, runnerUpGroup] = groups[k];
        // lastSixteenGroups takes the match number counted from 1.
        EXPECT_EQ(TWorldCup::lastSixteenGroups(k + 1), groups[k]) << "match " << k + 1;
        EXPECT_EQ(match.sideA, topTwo(*wc.grupa[std::size_t(winnerGroup)]).first) << "match " << k + 1;
        EXPECT_EQ(match.sideB, topTwo(*wc.grupa[std::size_t(runnerUpGroup)]).second) << "match " << k + 1;
        // Every last-sixteen match, simulated or not, carries template id 4.
        EXPECT_EQ(match.id, 4);
        EXPECT_EQ(match.levels.size(), levelManager().getMecz(4)->levels.size());
        // Only the player's own match is played; the other seven are simulated and flagged fake =
        // 1.
        EXPECT_EQ(match.fake, &match == profile->mecz.get() ? 0 : 1);
    }
    expectPlayersFreshMatch(1);
    std::vector<std::size_t> sizes;
    for (const TPoziomPtr& s : wc.poziomy) sizes.push_back(s->mecze.size());
    // The four stages hold 8, 4, 2 and 1 matches, halving each time.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 4, 2, 1}));
}

// The group (0-based) a team played in.
int groupOf(const TWorldCup& wc, const TTeamPtr& team) {
    // Returns the first group holding the same team object, or -1 when no group holds it.
    for (int g = 0; g < GROUP_COUNT; ++g) {
        const auto& teams = wc.grupa[std::size_t(g)]->team;
        if (std::find(teams.begin(), teams.end(), team) != teams.end()) return g;
    }
    return -1;
}

TEST_F(KnockoutTest, TeamsOfOneGroupMeetAgainOnlyInTheFinal) {
    // Group g's winner is its slot (g + shift) mod 4 on 9 points and its
    // runner-up the slot gap further on 6; "level" leaves every team on 0 so
    // the table order decides. Knockout results come from the seed.
    struct Case {
        const char* name;
        int shift, gap;
        bool level;
        unsigned seed;
    };
    const Case cases[] = {
        {"first slots", 0, 1, false, 1},      {"second and fourth", 1, 2, false, 2},
        {"third and second", 2, 3, false, 3}, {"last and first", 3, 1, false, 4},
        {"all level", 0, 1, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding before startCup makes both the cup's draw and the random scores below repeat for
        // each case.
        svc::seedRnd(c.seed);
        TWorldCup& wc = startCup();
        for (int g = 0; g < GROUP_COUNT; ++g) {
            // reset clears every team's points, so only the 9 and 6 assigned below can rank a
            // team.
            for (const TTeamPtr& team : wc.grupa[std::size_t(g)]->team) team->reset();
            if (c.level) continue;
            auto& slots = wc.grupa[std::size_t(g)]->team;
            slots[std::size_t((g + c.shift) % 4)]->punkty = 9;
            slots[std::size_t((g + c.shift + c.gap) % 4)]->punkty = 6;
        }
        // Sets the knockout phase and stage by hand, then builds the stages from the tables. This
        // skips group play so that the tables are exactly those set above.
        wc.faza = 1;
        wc.poziom = 1;
        wc.stworzPoziomy();
        wc.updatePoziom1();
        std::set<TTeamPtr> lastSixteen;
        for (int r = 1; r <= STAGE_COUNT; ++r) {
            for (const TMeczPtr& match : stage(r).mecze) {
                ASSERT_TRUE(match->sideA && match->sideB) << "stage " << r;
                // Collects both sides of every last-sixteen match; a team appearing twice would
                // leave the set below 16.
                if (r == 1) lastSixteen.insert({match->sideA, match->sideB});
                const bool sameGroup = groupOf(wc, match->sideA) == groupOf(wc, match->sideB);
                // Teams from the same group must be kept apart until the final, which is stage
                // STAGE_COUNT.
                EXPECT_TRUE(!sameGroup || r == STAGE_COUNT)
                    << "stage " << r << ": " << match->sideA->name << " v " << match->sideB->name;
                // Each side scores 0 to 3 goals. Level scores also occur, and those send side B
                // through.
                match->wynik1 = svc::rand(0, 3);
                match->wynik2 = svc::rand(0, 3);
            }
            // poziom must move to the next stage before updateMeczeFazyPucharowej fills that stage
            // from the winners. After the final, poziom reaches STAGE_COUNT + 1.
            wc.poziom = r + 1;
            wc.updateMeczeFazyPucharowej();
        }
        EXPECT_EQ(lastSixteen.size(), 16u) << "every group's first two, each once";
        for (const TMeczPtr& match : stage(1).mecze) {
            // Side A's own group is looked up, and side A must be that group's top team.
            const TGrupa& winners = *wc.grupa[std::size_t(groupOf(wc, match->sideA))];
            EXPECT_EQ(match->sideA, topTwo(winners).first) << "side A is a group winner";
        }
    }
}

TEST_F(KnockoutTest, EachLaterStagePairsTheWinnersOfTwoNeighbouringMatches) {
    TWorldCup& wc = reachKnockout();
    for (int r = 2; r <= 4; ++r) {
        // Each 2:1 win finishes the player's match and moves the cup to the next stage.
        EXPECT_EQ(finishMatch(2, 1), "TABELE");
        expectPlayersFreshMatch(r);
        const TPoziom& before = stage(r - 1);
        const TPoziom& now = stage(r);
        for (std::size_t k = 0; k < now.mecze.size(); ++k) {
            // Match k of stage r takes the winners of matches 2k and 2k+1 of stage r-1. For
            // example, quarter-final 2 (k = 1) takes the winners of last-sixteen matches 3 and 4
            // (indices 2 and 3).
            EXPECT_EQ(now.mecze[k]->sideA, winnerOf(*before.mecze[2 * k]))
                << "stage " << r << " match " << k + 1;
            EXPECT_EQ(now.mecze[k]->sideB, winnerOf(*before.mecze[2 * k + 1])) << "stage " << r;
        }
        for (const TMeczPtr& match : before.mecze) {
            if (!match->fake) continue;
            // Simulated knockout scores lie between 1 and 4 goals for each side.
            EXPECT_TRUE(match->wynik1 >= 1 && match->wynik1 <= 4 && match->wynik2 >= 1 && match->wynik2 <= 4);
        }
    }
    // Winning the final ends the cup on template 7 and builds no fifth stage.
    EXPECT_EQ(finishMatch(1, 0), "WIN-ALL");
    EXPECT_EQ(profile->meczID, 7);
    EXPECT_EQ(wc.poziomy.size(), 4u) << "no stage after the final";
}

TEST_F(KnockoutTest, ALevelSimulatedMatchSendsSideBThrough) {
    TWorldCup& wc = reachKnockout();
    const TMeczList& matches = stage(1).mecze;
    // n is the 1-based position of the first simulated match, because getZwyciezcaPoziomu counts
    // matches from 1. Seven of the eight matches are simulated, so the search finds one.
    int n = int(std::find_if(matches.begin(), matches.end(), [](const TMeczPtr& m) { return m->fake; }) -
                matches.begin()) +
            1;
    TMecz& simulated = *matches[std::size_t(n - 1)];
    struct Case {
        int wynik1, wynik2;
        bool sideA;
    };
    // For example, 3:1 sends side A through, 1:3 sends side B, and the level scores 2:2 and 4:4
    // also send side B, since no shoot-out is set.
    for (Case c : {Case{3, 1, true}, Case{1, 3, false}, Case{2, 2, false}, Case{4, 4, false}}) {
        simulated.wynik1 = c.wynik1;
        simulated.wynik2 = c.wynik2;
        EXPECT_EQ(wc.getZwyciezcaPoziomu(1, n), c.sideA ? simulated.sideA : simulated.sideB)
            << c.wynik1 << ":" << c.wynik2;
    }
    // Match numbers 9 and 0 of stage 1, and a stage 5, lie outside the cup and give no team.
    EXPECT_FALSE(wc.getZwyciezcaPoziomu(1, 9));
    EXPECT_FALSE(wc.getZwyciezcaPoziomu(1, 0));
    EXPECT_FALSE(wc.getZwyciezcaPoziomu(5, 1));
}

TEST_F(KnockoutTest, ADrawnMatchOfThePlayerGoesToThePenaltyShootOut) {
    struct Case {
        int stagesWonFirst;  // 3 puts the draw in the final
        bool playerSideB;
        std::string shootOut, command;
    };
    // The last case has an empty shoot-out result and expects finishMatch to return an empty
    // command.
    const Case cases[] = {
        {3, false, "WIN", "WIN-ALL"}, {3, true, "WIN", "WIN-ALL"}, {3, false, "LOSE", "FAZA-PUCHAROWA-LOSE"},
        {0, false, "WIN", "TABELE"},  {0, true, "WIN", "TABELE"},  {1, false, "LOSE", "FAZA-PUCHAROWA-LOSE"},
        {0, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stagesWonFirst) + " " + c.shootOut +
                     (c.playerSideB ? " as side B" : ""));
        reachKnockout();
        // Wins the earlier stages 3:0 so that the draw falls in the intended stage.
        for (int r = 0; r < c.stagesWonFirst; ++r) ASSERT_EQ(finishMatch(3, 0), "TABELE");
        // Swapping the sides puts the player's team on side B without changing who the opponent
        // is.
        if (c.playerSideB) std::swap(profile->mecz->sideA, profile->mecz->sideB);
        // remis drives the shoot-out: result sets its outcome and runs counts how often it is
        // played. Resetting runs here makes the count apply to this draw alone.
        remis.result = c.shootOut;
        remis.runs = 0;
        // Keeps the drawn match, because finishMatch moves profile->mecz on to the next match.
        TMeczPtr drawn = profile->mecz;
        // Records the stage before finishMatch advances poziom.
        int stageOfDraw = cup().poziom;
        EXPECT_EQ(finishMatch(1, 1), c.command);
        EXPECT_EQ(remis.runs, 1);
        EXPECT_EQ(drawn->wynik1, drawn->wynik2) << "the shoot-out leaves the score level";
        // The shoot-out's winner goes through, whichever side it was.
        const TMeczList& matches = stage(stageOfDraw).mecze;
        int n = int(std::find(matches.begin(), matches.end(), drawn) - matches.begin()) + 1;
        // With an empty shoot-out result no winner is asserted.
        if (!c.shootOut.empty()) {
            TTeamPtr through = c.shootOut == "WIN" ? profile->team : opponentOf(*drawn);
            EXPECT_EQ(cup().getZwyciezcaPoziomu(stageOfDraw, n), through);
        }
        // A level is handed over only when the cup goes on to a further match.
        if (c.command == "TABELE") {
            expectPlayersFreshMatch(stageOfDraw + 1);
            EXPECT_EQ(handOvers, handOversBeforeLastStep + 1);
        } else {
            EXPECT_EQ(handOvers, handOversBeforeLastStep) << "no level after the cup ended";
        }
    }
}

TEST_F(KnockoutTest, LosingAKnockoutMatchEndsTheCup) {
    reachKnockout();
    // Wins the last sixteen first, so the loss comes in the quarter-final.
    ASSERT_EQ(finishMatch(2, 0), "TABELE");
    EXPECT_EQ(finishMatch(1, 2), "FAZA-PUCHAROWA-LOSE");
    EXPECT_EQ(handOvers, handOversBeforeLastStep) << "no level after the cup ended";
    // A lost match with unequal scores never calls the shoot-out.
    EXPECT_EQ(remis.runs, 0);
}

TEST_F(KnockoutTest, ASecondCupStartsEveryKnockoutMatchOfThePlayerAtNil) {
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("cup " + std::to_string(round));
        reachKnockout();
        for (int r = 1; r <= 4; ++r) {
            expectPlayersFreshMatch(r);
            // The fourth win is the final, so only that one ends the cup.
            EXPECT_EQ(finishMatch(2, 0), r < 4 ? "TABELE" : "WIN-ALL");
        }
    }
    // After two full cups, the level manager's seven templates still hold no score and no side.
    // This shows that each cup plays on its own match objects.
    for (int id = 1; id <= 7; ++id) {
        const TMecz& templ = *levelManager().getMecz(id);
        EXPECT_EQ(templ.wynik1 + templ.wynik2, 0) << "template " << id << " is never played";
        EXPECT_FALSE(templ.sideA);
    }
}

TEST_F(KnockoutTest, StageLookupsCountMatchesFromZeroAndStagesByNumber) {
    TWorldCup& wc = reachKnockout();
    // getMeczFromPoziom counts matches from 0, so index 8 of the eight-match stage 1 is past the
    // end. Stage 9 does not exist.
    EXPECT_EQ(wc.getMeczFromPoziom(1, 0), stage(1).mecze[0]);
    EXPECT_EQ(wc.getMeczFromPoziom(2, 3), stage(2).mecze[3]);
    EXPECT_FALSE(wc.getMeczFromPoziom(1, 8));
    EXPECT_FALSE(wc.getMeczFromPoziom(9, 0));
    EXPECT_EQ(wc.getPoziom(3)->id, 3);
    EXPECT_FALSE(wc.getPoziom(5));
    // getPlayerMecz takes the template id: 4 is the last sixteen, and 5, the quarter-final, is
    // still unpaired.
    EXPECT_EQ(wc.getPlayerMecz(4), profile->mecz);
    EXPECT_FALSE(wc.getPlayerMecz(5)) << "the quarter-final is not paired yet";
}

TEST_F(KnockoutTest, TheDeveloperShortcutFillsEveryStage) {
    TWorldCup& wc = startCup();
    // goToPucharowa decides every group fixture as 4:2, fills all four stages and leaves the cup
    // at stage 4 with the profile on template 4.
    wc.goToPucharowa();
    EXPECT_EQ(wc.faza, 1);
    EXPECT_EQ(wc.poziom, 4);
    EXPECT_EQ(profile->meczID, 4);
    for (const TGrupaPtr& group : wc.grupa) {
        for (const TMeczPtr& match : group->mecze) {
            EXPECT_EQ(match->wynik1, 4);
            EXPECT_EQ(match->wynik2, 2);
            EXPECT_EQ(match->roztrzygniety, 1);
        }
    }
    for (const TPoziomPtr& s : wc.poziomy) {
        for (const TMeczPtr& match : s->mecze) EXPECT_TRUE(match->sideA && match->sideB) << "stage " << s->id;
    }
}

}  // namespace
