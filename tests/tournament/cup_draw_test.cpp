// A new cup: the draw of the eight groups, the fixtures and the templates
// of the player's matches.
#include <map>

#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

// Slots of side A and side B of the six fixtures.
const int kFixtures[6][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {1, 2}, {0, 3}};

// Each of 160 seeds draws a fresh cup for team 7. `startCup` reloads the teams, so every draw
// starts from the same full list.
TEST_F(CupTest, TheDrawPutsThePlayerFirstInARandomGroupAndFillsTheRestFromThePool) {
    std::map<int, int> playerGroups;
    for (unsigned seed = 1; seed <= 160; ++seed) {
        svc::seedRnd(seed);
        TWorldCup& wc = startCup(7);
        ASSERT_TRUE(wc.grupaGracza);
        // The player always takes slot 0 of their group.
        EXPECT_EQ(wc.grupaGracza->team[0], profile->team) << "seed " << seed;
        // `grupaGracza` must be the very same object as the group at the player's index.
        EXPECT_EQ(wc.grupa[std::size_t(wc.getProfileGroupI())], wc.grupaGracza);
        playerGroups[wc.getProfileGroupI()]++;

        std::set<int> others;
        for (std::size_t g = 0; g < wc.grupa.size(); ++g) {
            // Groups are named in order from the generated text: `"Group A"` for index 0 through
            // `"Group H"` for index 7.
            EXPECT_EQ(wc.grupa[g]->nazwa, std::string("Group ") + char('A' + g));
            for (const TTeamPtr& team : wc.grupa[g]->team) {
                ASSERT_TRUE(team);
                if (team == profile->team) continue;
                EXPECT_NE(team->id, 7) << "the player's number is drawn again";
                EXPECT_LE(team->id, CUP_TEAM_MAX_ID);
                others.insert(team->id);
            }
        }
        // 31 distinct ids besides the player means 32 teams less the player, with no repeats
        // across groups.
        EXPECT_EQ(others.size(), 31u) << "seed " << seed;
        EXPECT_TRUE(wc.teams.empty()) << "32 teams less the player's leave nothing in the pool";
    }
    // Every group is drawn for the player, none much more often than the rest.
    ASSERT_EQ(playerGroups.size(), 8u);
    // 160 draws over 8 groups average 20 per group. A floor of 8 allows for chance while catching
    // a group that is rarely or never drawn.
    for (auto [group, count] : playerGroups) EXPECT_GE(count, 8) << "group " << group;
}

// With 48 teams and the player on 40, only ids 1 to 32 enter the pool. Filling the other 31 slots
// leaves exactly one of those 32 behind, and teams 33 to 48 never show up there.
TEST_F(CupTest, TeamsNumberedAbove32AreNeverDrawn) {
    cuptest::TCupFolderSpec spec;
    spec.teams = 48;
    startIn(spec);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        svc::seedRnd(seed);
        TWorldCup& wc = startCup(40);
        for (const TGrupaPtr& group : wc.grupa) {
            for (const TTeamPtr& team : group->team) {
                if (team != profile->team) {
                    EXPECT_LE(team->id, 32);
                }
            }
        }
        EXPECT_EQ(wc.grupaGracza->team[0]->id, 40) << "the player may pick any team";
        EXPECT_EQ(wc.teams.size(), 1u) << "the pool keeps the one team not needed";
    }
}

// This uses the default player team 5. `kFixtures[m]` gives the slots of side A and side B for
// fixture m of every group.
TEST_F(CupTest, FixturesFollowTheSlotsAndThePlayerTakesTemplatesOneToThree) {
    TWorldCup& wc = startCup();
    for (const TGrupaPtr& group : wc.grupa) {
        ASSERT_EQ(group->mecze.size(), 6u);
        for (std::size_t m = 0; m < 6; ++m) {
            const TMecz& match = *group->mecze[m];
            EXPECT_EQ(match.sideA, group->team[std::size_t(kFixtures[m][0])]) << group->nazwa << " " << m;
            EXPECT_EQ(match.sideB, group->team[std::size_t(kFixtures[m][1])]) << group->nazwa << " " << m;
            EXPECT_EQ(match.wynik1 + match.wynik2, 0);
            // Fixtures of other groups, and the player's group fixtures without the player, are
            // `fake`: they have id 0 and no levels.
            if (group != wc.grupaGracza) {
                EXPECT_EQ(match.fake, 1);
                EXPECT_EQ(match.id, 0);
                EXPECT_TRUE(match.levels.empty());
            }
        }
    }
    // The player's matches are fixtures 1, 3 and 6.
    const TMeczList& mine = wc.grupaGracza->mecze;
    std::vector<int> ids, fakes;
    for (const TMeczPtr& match : mine) {
        ids.push_back(match->id);
        fakes.push_back(match->fake);
    }
    // The player in slot 0 appears in fixtures 0, 2 and 5 ({0,1}, {0,2}, {0,3}), and those take
    // templates 1, 2 and 3 in turn.
    EXPECT_EQ(ids, (std::vector<int>{1, 0, 2, 0, 0, 3}));
    EXPECT_EQ(fakes, (std::vector<int>{0, 1, 0, 1, 1, 0}));
    for (int id : {1, 2, 3}) {
        TMeczPtr match = wc.getMecz(id);
        ASSERT_TRUE(match);
        // Each of the player's matches carries as many levels as its template, starting with the
        // same level file.
        ASSERT_EQ(match->levels.size(), levelManager().getMecz(id)->levels.size());
        EXPECT_EQ(match->levels[0].url, levelManager().getMecz(id)->levels[0].url);
    }
    EXPECT_EQ(wc.liczbaMeczyGrupowych(), 3);
    // With templates 1 to 3 taken, the cup's own list keeps the remaining four.
    EXPECT_EQ(wc.mecze.size(), 4u) << "templates 1 to 3 are used up by the player's fixtures";
}

// Stale values are set first so the test can show that `QUEST_startNew` resets each of them.
TEST_F(CupTest, ANewCupStartsAtTheFirstLevelOfTheFirstMatch) {
    profile->team = findTeamById(5);
    profile->levelId = 4;
    profile->meczID = 3;
    profile->CUndo = 0;
    profile->lekcjeTutoriala = {"tip1"};
    // Points are set on the shared team object, so the reset is seen through `profile->team`.
    profile->team->punkty = 6;
    profile->QUEST_startNew();
    EXPECT_EQ(profile->levelId, 0);
    EXPECT_EQ(profile->meczID, 1);
    EXPECT_EQ(profile->CUndo, 1);
    EXPECT_TRUE(profile->lekcjeTutoriala.empty());
    EXPECT_EQ(profile->team->punkty, 0) << "the player's team starts without points";
    // Unlike `startCup`, the test does not erase the team itself here, so its removal must come
    // from `QUEST_startNew`.
    EXPECT_FALSE(findTeamById(5)) << "the player's number leaves the loaded teams";
    EXPECT_EQ(profile->meczLM, levelManager().getMecz(1));
    ASSERT_TRUE(profile->mecz);
    EXPECT_EQ(profile->mecz->sideA, profile->team);
    // Starting a cup hands no level over; the first hand-over comes from `setNextLevel`.
    EXPECT_EQ(handOvers, 0);

    // The first `setNextLevel` moves `levelId` from 0 to 1 and hands over exactly one level.
    EXPECT_EQ(profile->setNextLevel(), "MAIN-GAME");
    EXPECT_EQ(profile->levelId, 1);
    EXPECT_EQ(handOvers, 1);
    ASSERT_TRUE(profile->questLevel);
}

TEST_F(CupTest, TheSameSeedDrawsTheSameCup) {
    // Each call reseeds with 42 and starts a new cup, so two calls must produce the same ids in
    // the same group and slot order.
    auto drawIds = [this] {
        svc::seedRnd(42);
        TWorldCup& wc = startCup();
        std::vector<int> ids;
        for (const TGrupaPtr& group : wc.grupa) {
            for (const TTeamPtr& team : group->team) ids.push_back(team->id);
        }
        return ids;
    };
    EXPECT_EQ(drawIds(), drawIds());
}

}  // namespace
