// A thousand cups with random results for the player, checking the cup's
// invariants after every step.
#include <map>

#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

class CupModelTest : public CupTest {
protected:
    void SetUp() override {
        cuptest::TCupFolderSpec spec;
        // Templates 2 and 5 get two levels each, and the others one.
        spec.levelsPerTemplate = {1, 2, 1, 1, 2, 1, 1};
        startIn(spec);
    }

    // How many fixtures of the other groups have been played at this point.
    int otherGroupsPlayed() const {
        // Counts fixtures in table order. For example, when the player is on match 2, fixtures 1
        // and 2 of each other group are decided; in the knockout phase the first five are.
        if (cupRef().faza == 1) return 5;
        return profile->meczID == 1 ? 0 : profile->meczID == 2 ? 2 : 5;
    }
    // How many fixtures of the player's group come before the player's match.
    int playerGroupPlayed() const {
        // In the knockout phase all six fixtures of the player's group have been played.
        if (cupRef().faza == 1) return 6;
        return profile->meczID == 1 ? 0 : profile->meczID == 2 ? 2 : 5;
    }
    const TWorldCup& cupRef() const { return *profile->worldCup; }

    void checkGroups() {
        const TWorldCup& wc = cupRef();
        // Team ids across all groups go into a set, so 32 entries prove no team is repeated.
        std::set<int> ids;
        int playerSlots = 0;
        for (const TGrupaPtr& group : wc.grupa) {
            for (const TTeamPtr& team : group->team) {
                ASSERT_TRUE(team);
                ids.insert(team->id);
                if (team == profile->team) {
                    playerSlots++;
                    // The one group holding the player's team must be the cup's grupaGracza.
                    EXPECT_EQ(group, wc.grupaGracza);
                }
            }
            checkFixtures(*group);
            checkStatistics(*group);
        }
        EXPECT_EQ(ids.size(), 32u);
        EXPECT_EQ(playerSlots, 1);
        // Starting a cup removes the player's team id from the loaded team list.
        EXPECT_FALSE(findTeamById(profile->team->id)) << "the player's number left the loaded teams";
    }

    // Six fixtures, each pair of the four teams once; simulated ones have at
    // most four goals and only the due ones are played.
    void checkFixtures(const TGrupa& group) {
        ASSERT_EQ(group.mecze.size(), 6u);
        std::set<std::pair<int, int>> pairs;
        std::vector<int> playerIds;
        // The player's group is recognised by address, not by name.
        bool mine = &group == cupRef().grupaGracza.get();
        int due = mine ? playerGroupPlayed() : otherGroupsPlayed();
        for (int m = 0; m < 6; ++m) {
            const TMecz& match = *group.mecze[std::size_t(m)];
            int a = match.sideA->id, b = match.sideB->id;
            pairs.insert({std::min(a, b), std::max(a, b)});
            if (match.fake) {
                EXPECT_LE(match.wynik1 + match.wynik2, 4);
            } else {
                // A match that is not fake belongs to the player; its template id is collected to
                // check that the order is 1, 2, 3.
                playerIds.push_back(match.id);
                EXPECT_TRUE(isPlayerTeam(match.sideA) || isPlayerTeam(match.sideB));
            }
            // Exactly the first due fixtures are decided; the others are open.
            EXPECT_EQ(match.roztrzygniety, m < due ? 1 : 0) << group.nazwa << " fixture " << m + 1;
            if (!match.roztrzygniety && match.fake) {
                EXPECT_EQ(match.wynik1 + match.wynik2, 0);
            }
        }
        EXPECT_EQ(pairs.size(), 6u) << group.nazwa;
        const std::vector<int> expected = mine ? std::vector<int>{1, 2, 3} : std::vector<int>{};
        EXPECT_EQ(playerIds, expected) << group.nazwa;
    }

    // Every team's statistics are the sum of its decided matches.
    void checkStatistics(const TGrupa& group) {
        for (const TTeamPtr& team : group.team) {
            // The expected counters are built up from a default-constructed TTeam.
            TTeam sum;
            for (const TMeczPtr& match : group.mecze) {
                if (!match->roztrzygniety || (match->sideA != team && match->sideB != team)) continue;
                int own = match->sideA == team ? match->wynik1 : match->wynik2;
                int other = match->sideA == team ? match->wynik2 : match->wynik1;
                sum.mecze++;
                sum.bramki1 += own;
                sum.bramki2 += other;
                (own > other ? sum.zwyciestwa : own < other ? sum.porazki : sum.remisy)++;
            }
            EXPECT_EQ(team->mecze, sum.mecze) << team->name;
            EXPECT_EQ(team->zwyciestwa, sum.zwyciestwa) << team->name;
            EXPECT_EQ(team->porazki, sum.porazki) << team->name;
            EXPECT_EQ(team->remisy, sum.remisy) << team->name;
            EXPECT_EQ(team->bramki1, sum.bramki1) << team->name;
            EXPECT_EQ(team->bramki2, sum.bramki2) << team->name;
            // Three points per win and one per draw. For example, 2 wins and 1 draw give 7.0.
            EXPECT_EQ(team->punkty, float(3 * sum.zwyciestwa + sum.remisy)) << team->name;
        }
    }

    static TTeamPtr winnerOf(const TMecz& match) {
        if (match.karne) return match.karne == 1 ? match.sideA : match.sideB;
        return match.wynik1 > match.wynik2 ? match.sideA : match.sideB;
    }

    // Stage 1 holds each group's top two; every later stage the winners of
    // the stage before; stages not reached have no sides.
    void checkStages(const std::string& command) {
        const TWorldCup& wc = cupRef();
        ASSERT_EQ(wc.poziomy.size(), 4u);
        for (int r = 1; r <= 4; ++r) {
            const TPoziom& stage = *wc.poziomy[std::size_t(r - 1)];
            // 16 >> r gives 8, 4, 2 and 1 matches for stages 1 to 4.
            ASSERT_EQ(stage.mecze.size(), std::size_t(16 >> r));
            for (std::size_t k = 0; k < stage.mecze.size(); ++k) {
                const TMecz& match = *stage.mecze[k];
                // Stages beyond the current one are not yet paired.
                if (r > wc.poziom) {
                    EXPECT_FALSE(match.sideA) << "stage " << r << " before it is reached";
                    continue;
                }
                TTeamPtr a, b;
                if (r == 1) {
                    // Neighbouring groups cross over: 1A-2B ... 1G-2H, then 1B-2A ... 1H-2G.
                    const std::size_t pair = k % 4, winnerGroup = 2 * pair + (k < 4 ? 0 : 1);
                    const std::size_t runnerUpGroup = 2 * pair + (k < 4 ? 1 : 0);
                    // getDruzynyWyszlyZGrupy2 returns the group's qualifiers, with the winner
                    // first and the runner-up second.
                    a = wc.getDruzynyWyszlyZGrupy2(*wc.grupa[winnerGroup])[0];
                    b = wc.getDruzynyWyszlyZGrupy2(*wc.grupa[runnerUpGroup])[1];
                } else {
                    const TPoziom& before = *wc.poziomy[std::size_t(r - 2)];
                    a = winnerOf(*before.mecze[2 * k]);
                    b = winnerOf(*before.mecze[2 * k + 1]);
                }
                EXPECT_EQ(match.sideA, a) << "stage " << r << " match " << k + 1;
                EXPECT_EQ(match.sideB, b) << "stage " << r << " match " << k + 1;
                // The player's match uses template 3 + r. Simulated matches use 4 in stage 1 and 5
                // in every later stage.
                EXPECT_EQ(match.id, match.fake ? (r == 1 ? 4 : 5) : 3 + r);
            }
        }
        // After a knockout loss the profile's match is not checked.
        if (wc.poziom >= 1 && command != "FAZA-PUCHAROWA-LOSE") {
            EXPECT_EQ(profile->meczID, 3 + wc.poziom);
            ASSERT_TRUE(profile->mecz);
            EXPECT_EQ(profile->mecz, wc.getPlayerMecz(profile->meczID));
        }
    }

    void checkInvariants(const std::string& command) {
        checkGroups();
        if (cupRef().faza == 1) checkStages(command);
        if (command == "WIN-ALL") {
            EXPECT_EQ(profile->meczID, 7);
            EXPECT_EQ(cupRef().poziom, 4);
        }
        // Going out in the group phase leaves no stage reached and the player not through.
        if (command == "LOSE-THE-WHOLE-GAME") {
            EXPECT_EQ(cupRef().poziom, 0);
            EXPECT_EQ(cupRef().graczWyszedlZgrupy(), 0);
        }
    }
};

// These commands lead to a further match; any other command ends the cup.
bool goesOn(const std::string& command) {
    return command == "MAIN-GAME" || command == "TABELE" || command == "FAZA-PUCHAROWA-START";
}

TEST_F(CupModelTest, AThousandCupsKeepTheirInvariantsAtEveryStep) {
    std::map<std::string, int> ends;
    for (unsigned n = 1; n <= 1000; ++n) {
        SCOPED_TRACE("cup " + std::to_string(n));
        svc::seedRnd(n);
        // Each cup starts with a random team id from 1 to 32.
        startCup(svc::rand(1, 32));
        std::string command = "MAIN-GAME";
        checkInvariants(command);
        while (goesOn(command)) {
            if (command == "TABELE") cup().sortujGrupy();  // as the tables screen does
            TMecz& match = *profile->mecz;
            // Adding 0 or 1 goals to each side makes draws common, so shoot-outs and group-phase
            // exits both occur.
            match.wynik1 += svc::rand(0, 1);
            match.wynik2 += svc::rand(0, 1);
            // Sets the shoot-out outcome for this step in case the match ends level.
            remis.result = svc::rand(0, 1) ? "WIN" : "LOSE";
            command = profile->setNextLevel();
            checkInvariants(command);
            // Stops at the first failure, so one broken cup does not repeat its errors a thousand
            // times.
            if (HasFailure()) return;
        }
        ends[command]++;
    }
    // Every cup ends in exactly one of the three endings, and each ending is reached at least
    // once.
    EXPECT_EQ(ends["WIN-ALL"] + ends["FAZA-PUCHAROWA-LOSE"] + ends["LOSE-THE-WHOLE-GAME"], 1000);
    EXPECT_GT(ends["WIN-ALL"], 0);
    EXPECT_GT(ends["FAZA-PUCHAROWA-LOSE"], 0);
    EXPECT_GT(ends["LOSE-THE-WHOLE-GAME"], 0);
}

}  // namespace
