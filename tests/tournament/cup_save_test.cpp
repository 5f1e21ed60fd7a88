// Saving the cup into a profile file and restoring it, in the group phase
// and in the knockout phase.
#include <fstream>
#include <sstream>

#include "datafiles/RCMFile.h"
#include "tournament/CupTestSupport.h"

namespace {

using cuptest::CupTest;

// A missing team maps to 0, so unpaired sides can be compared by id.
int idOf(const TTeamPtr& team) {
    return team ? team->id : 0;
}

class CupSaveTest : public CupTest {
protected:
    // Writes the profile's cup section, reads the written text back into a
    // new profile that becomes the active one.
    std::unique_ptr<TProfile> saveAndRestore(int punktyMeczu = 0) {
        TRCMFile out = newRCMFile();
        // The text written out is stored in saved, so tests can read its keys afterwards.
        profile->_saveProfileWorldCup(out);
        saved.loadFromText(out.saveTxt());
        auto restored = std::make_unique<TProfile>();
        // punktyMeczu is set before loading, because the restored match takes its points from the
        // profile.
        restored->punktyMeczu = punktyMeczu;
        // Registers the new profile before loading, so the load fills that profile rather than the
        // old one.
        setCupProfile(restored.get());
        restored->_loadProfileWorldCup(saved);
        return restored;
    }

    // Compares teams by id, because the restored match holds different team objects.
    static void expectSameMatch(const TMecz& a, const TMecz& b, const std::string& where) {
        EXPECT_EQ(a.id, b.id) << where;
        EXPECT_EQ(idOf(a.sideA), idOf(b.sideA)) << where;
        EXPECT_EQ(idOf(a.sideB), idOf(b.sideB)) << where;
        EXPECT_EQ(a.wynik1, b.wynik1) << where;
        EXPECT_EQ(a.wynik2, b.wynik2) << where;
        EXPECT_EQ(a.roztrzygniety, b.roztrzygniety) << where;
        EXPECT_EQ(a.fake, b.fake) << where;
        EXPECT_EQ(a.allScore, b.allScore) << where;
        EXPECT_EQ(a.karne, b.karne) << where;
        EXPECT_EQ(a.levels.size(), b.levels.size()) << where;
    }

    static void expectSameGroups(const TWorldCup& a, const TWorldCup& b) {
        EXPECT_EQ(a.getProfileGroupI(), b.getProfileGroupI());
        for (std::size_t g = 0; g < a.grupa.size(); ++g) {
            const TGrupa& ga = *a.grupa[g];
            const TGrupa& gb = *b.grupa[g];
            EXPECT_EQ(ga.nazwa, gb.nazwa);
            for (std::size_t t = 0; t < 4; ++t) {
                const TTeam& ta = *ga.team[t];
                const TTeam& tb = *gb.team[t];
                EXPECT_EQ(ta.id, tb.id) << ga.nazwa;
                EXPECT_EQ(ta.zwyciestwa, tb.zwyciestwa);
                EXPECT_EQ(ta.porazki, tb.porazki);
                EXPECT_EQ(ta.remisy, tb.remisy);
                EXPECT_EQ(ta.bramki1, tb.bramki1);
                EXPECT_EQ(ta.bramki2, tb.bramki2);
                EXPECT_EQ(ta.punkty, tb.punkty);
                EXPECT_EQ(ta.mecze, tb.mecze);
            }
            ASSERT_EQ(gb.mecze.size(), 6u);
            for (std::size_t m = 0; m < 6; ++m) {
                expectSameMatch(*ga.mecze[m], *gb.mecze[m], ga.nazwa + " match " + std::to_string(m + 1));
                // Restored matches share the team objects of their group.
                EXPECT_TRUE(std::find(gb.team.begin(), gb.team.end(), gb.mecze[m]->sideA) != gb.team.end());
            }
        }
    }

    // The parsed save file, kept so that tests can query single keys.
    TRCMFile saved;
};

TEST_F(CupSaveTest, AProfileWithoutACupWritesZerosAndRestoresNone) {
    TRCMFile out = newRCMFile();
    profile->_saveProfileWorldCup(out);
    // Without a cup, the cup, team and match id are all written as 0, and loading them back
    // creates no cup or match.
    EXPECT_EQ(out.getFloat("Profile::worldCup"), 0);
    EXPECT_EQ(out.getFloat("Profile::team"), 0);
    EXPECT_EQ(out.getFloat("Profile::meczID"), 0);
    TProfile restored;
    restored._loadProfileWorldCup(out);
    EXPECT_FALSE(restored.worldCup);
    EXPECT_FALSE(restored.mecz);
}

TEST_F(CupSaveTest, TheGroupPhaseComesBackWithTablesFixturesAndTheCurrentMatch) {
    startCup();
    // After one group match, a score and level are set on the next match and the tables are
    // sorted, so the restore must keep all three.
    finishMatch(2, 1);
    profile->mecz->allScore = 1234;
    profile->levelId = 2;
    cup().sortujGrupy();

    std::unique_ptr<TProfile> restored = saveAndRestore(77);
    // No per-match points are written; the restored value comes from punktyMeczu.
    EXPECT_TRUE(saved.getString("profile::worldCup::grupy::grupa1::mecz1::punkty").empty())
        << "the match points are the profile's";
    EXPECT_TRUE(saved.getString("Profile::worldCup::cup::lvls").empty())
        << "no stages before the knockout phase";
    ASSERT_TRUE(restored->worldCup);
    const TWorldCup& wc = *restored->worldCup;
    EXPECT_EQ(wc.faza, 0);
    EXPECT_EQ(wc.poziom, 0);
    expectSameGroups(cup(), wc);

    EXPECT_EQ(restored->meczID, 2);
    // meczLM points back at the level manager's template 2, not at a copy.
    EXPECT_EQ(restored->meczLM, levelManager().getMecz(2));
    ASSERT_TRUE(restored->mecz);
    EXPECT_EQ(restored->mecz->id, 2);
    EXPECT_EQ(restored->mecz->allScore, 1234);
    EXPECT_EQ(restored->mecz->punkty, 77);
    ASSERT_TRUE(restored->team);
    EXPECT_EQ(restored->team->id, profile->team->id);
    const auto& slots = wc.grupaGracza->team;
    // The profile's team and its group slot must be the same object after loading.
    EXPECT_NE(std::find(slots.begin(), slots.end(), restored->team), slots.end())
        << "one object for the team";
    EXPECT_TRUE(restored->mecz->sideA == restored->team || restored->mecz->sideB == restored->team);
}

TEST_F(CupSaveTest, TheKnockoutPhaseComesBackWithEveryStageAndGoesOnToTheEnd) {
    startCup();
    ASSERT_EQ(playGroup({{3, 0}, {3, 0}, {3, 0}}), "FAZA-PUCHAROWA-START");
    ASSERT_EQ(finishMatch(2, 0), "TABELE");
    remis.result = "WIN";
    // The 1:1 draw is won on penalties, so the cup stands at the semi-final, stage 3.
    ASSERT_EQ(finishMatch(1, 1), "TABELE");  // quarter-final through the shoot-out

    std::unique_ptr<TProfile> restored = saveAndRestore();
    // All four stages are written, including the ones not yet paired.
    EXPECT_EQ(saved.getFloat("Profile::worldCup::cup::lvls"), 4);
    const TWorldCup& wc = *restored->worldCup;
    EXPECT_EQ(wc.faza, 1);
    EXPECT_EQ(wc.poziom, 3);
    expectSameGroups(cup(), wc);
    ASSERT_EQ(wc.poziomy.size(), 4u);
    for (int r = 1; r <= 4; ++r) {
        const TPoziom& before = *cup().poziomy[std::size_t(r - 1)];
        const TPoziom& after = *wc.poziomy[std::size_t(r - 1)];
        EXPECT_EQ(after.id, r);
        ASSERT_EQ(after.mecze.size(), before.mecze.size()) << "stage " << r;
        for (std::size_t m = 0; m < after.mecze.size(); ++m) {
            const std::string where = "stage " + std::to_string(r) + " match " + std::to_string(m + 1);
            // Unpaired matches are checked only by id and an empty side B.
            if (before.mecze[m]->sideA) {
                expectSameMatch(*before.mecze[m], *after.mecze[m], where);
            } else {
                EXPECT_EQ(after.mecze[m]->id, before.mecze[m]->id) << where;
                EXPECT_FALSE(after.mecze[m]->sideB) << where;
            }
        }
    }
    // The semi-final uses template 6.
    EXPECT_EQ(restored->meczID, 6);
    ASSERT_TRUE(restored->mecz);
    EXPECT_EQ(restored->mecz, wc.getPlayerMecz(6));
    EXPECT_FALSE(wc.meczGracza) << "the latest stage match is not restored";

    // The restored cup plays on to the end.
    profile = std::move(restored);
    EXPECT_EQ(finishMatch(1, 0), "TABELE");
    // The semi-final and then the final are won.
    EXPECT_EQ(finishMatch(1, 0), "WIN-ALL");
}

TEST_F(CupSaveTest, ACupSavedAfterThePlayersTeamLeftTheTeamListStillFindsIt) {
    // A new cup takes the player's number out of allTeams; restoring in the
    // same run reads the teams again so that no slot is left empty.
    startCup(9);
    // A 1:0 win gives team 9 one win, which the restored team must still show.
    finishMatch(1, 0);
    ASSERT_FALSE(findTeamById(9));
    std::unique_ptr<TProfile> restored = saveAndRestore();
    ASSERT_TRUE(restored->team);
    EXPECT_EQ(restored->team->id, 9);
    for (const TGrupaPtr& group : restored->worldCup->grupa) {
        for (const TTeamPtr& team : group->team) EXPECT_TRUE(team);
    }
    expectSameGroups(cup(), *restored->worldCup);
    EXPECT_EQ(restored->team->zwyciestwa, 1);
}

TEST_F(CupSaveTest, ACupSavedWithTheEarlierLastSixteenLoadsAsSavedAndPlaysOn) {
    // Earlier versions paired each group's winner with its own runner-up; a
    // cup saved then keeps its pairings and goes on to the end.
    std::ifstream in(std::string(BRODLIN_FIXTURES_DIR) + "/tournament/saved_cup_last_sixteen.dat",
                     std::ios::binary);
    ASSERT_TRUE(in) << "the fixture";
    std::stringstream text;
    text << in.rdbuf();
    saved.loadFromText(text.str());
    // The team list is loaded before the cup is restored from the file.
    loadTeams();
    auto restored = std::make_unique<TProfile>();
    setCupProfile(restored.get());
    restored->_loadProfileWorldCup(saved);
    ASSERT_TRUE(restored->worldCup);
    const TWorldCup& wc = *restored->worldCup;
    EXPECT_EQ(wc.faza, 1);
    EXPECT_EQ(wc.poziom, 1);
    ASSERT_TRUE(restored->team);
    EXPECT_EQ(restored->team->id, 5);
    EXPECT_EQ(restored->meczID, 4);
    const TPoziom& first = *wc.poziomy[0];
    ASSERT_EQ(first.mecze.size(), 8u);
    // Each match k still holds group k's own winner and runner-up, exactly as saved.
    for (std::size_t k = 0; k < 8; ++k) {
        const std::string where = "match " + std::to_string(k + 1);
        const TMecz& match = *first.mecze[k];
        ASSERT_TRUE(match.sideA && match.sideB) << where;
        const TTeamList top = wc.getDruzynyWyszlyZGrupy2(*wc.grupa[k]);
        EXPECT_EQ(match.sideA, top[0]) << where << ": as saved, not paired again";
        EXPECT_EQ(match.sideB, top[1]) << where;
    }
    ASSERT_TRUE(restored->mecz);
    EXPECT_EQ(restored->mecz, wc.getPlayerMecz(4));
    // The player's group was the eighth, so the player's match is the eighth in stage 1.
    EXPECT_EQ(restored->mecz, first.mecze[7]) << "the player's group was the eighth";
    EXPECT_EQ(restored->mecz->levels.size(), levelManager().getMecz(4)->levels.size());

    // Later stages pair the winners as ever, up to the cup won.
    profile = std::move(restored);
    // Puts the player back on the match's first level before playing on.
    profile->levelId = 1;
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(finishMatch(2, 0), "TABELE");
        // Each 2:0 win advances the player to template 3 + r.
        EXPECT_EQ(profile->meczID, 3 + r);
    }
    EXPECT_EQ(finishMatch(2, 0), "WIN-ALL");
}

}  // namespace
