// The cup's own content: the teams with their names and flags, the match
// list with its match files and levels, and the group names. Every file
// they name exists and loads, and a cup plays through on them.
#include <algorithm>
#include <map>

#include "datafiles/RCMFile.h"
#include "datafiles/TxtFile.h"
#include "tournament/CupTestSupport.h"

namespace {

using cardtest::CardTest;

// A directory or a missing path both count as absent; only a regular file passes.
bool fileExists(const std::string& path) {
    return svc::fileType(path) == svc::FILE_REGULAR;
}

// A name equal to this text is treated as missing, just like an empty name.
const std::string kBeyond = "(BEYOND TEXT ARRAY LENGTH!)";

// This fixture builds on `CardTest`, not `CupTest`, so it works on the game's own content rather
// than a generated folder. Teams and the level manager are reset on both sides of each test, and
// TearDown also clears the cup profile and level hand-over a test may have set.
class ContentCupTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        resetTeams();
        resetLevelManager();
    }
    void TearDown() override {
        setCupProfile(nullptr);
        setLevelHandOver({});
        resetTeams();
        resetLevelManager();
        CardTest::TearDown();
    }
};

TEST_F(ContentCupTest, TeamsHaveNamesFlagsAndAStrengthLadder) {
    // The team file is read directly to get the name-text path and each team's flag stem, which
    // are checked against the loaded teams.
    TRCMFile file = openRCMFile("data/teams.dat");
    TTxtFile names = loadTxtFile(file.getString("teams::txt"));
    EXPECT_GT(names.lines(), 0);
    loadTeams();
    ASSERT_GE(allTeams.size(), 32u);
    // At least 32 teams are needed for the draw, and at most 64 fit the country choice.
    EXPECT_LE(allTeams.size(), 64u) << "the country choice shows two pages of 32";
    EXPECT_GT(maxGoalScore, 0);
    EXPECT_GE(minGoalScore, 0);

    std::set<int> ids;
    std::set<std::string> fullNames;
    for (std::size_t n = 0; n < allTeams.size(); ++n) {
        const TTeam& team = *allTeams[n];
        // Loaded team n is paired with key `team<n+1>`, so this check relies on `allTeams` keeping
        // the file's order.
        std::string flag = file.getString("teams::team" + std::to_string(n + 1) + "::flag");
        ids.insert(team.id);
        fullNames.insert(team.name);
        EXPECT_FALSE(team.name.empty() || team.name == kBeyond) << "team " << team.id;
        EXPECT_FALSE(team.nameShort.empty() || team.nameShort == kBeyond) << team.name;
        // The short name may not be longer than the full name.
        EXPECT_LE(team.nameShort.size(), team.name.size()) << team.name;
        // The flag entry is a stem: both `stem.png` and `stem_small.png` must exist as regular
        // files.
        EXPECT_TRUE(fileExists(flag + ".png") && fileExists(flag + "_small.png"))
            << team.name << ": " << flag;
        ASSERT_TRUE(team.img && team.flag) << team.name << " flags do not load";
        EXPECT_GT(team.img->width(), team.flag->width()) << team.name << ": the large flag is the larger";
        // The large flag's handle sits at its horizontal centre. For example, a 64-pixel-wide
        // image needs a `handleX` of 32.
        EXPECT_EQ(team.img->handleX, float(team.img->width()) / 2);
        EXPECT_GT(team.goalScore, 0) << team.name;
        EXPECT_TRUE(team.procent > 0 && team.procent <= 100) << team.name;
    }
    // Sets drop duplicates, so matching sizes mean no id and no full name appears twice.
    EXPECT_EQ(ids.size(), allTeams.size()) << "team numbers repeat";
    EXPECT_EQ(fullNames.size(), allTeams.size()) << "team names repeat";
    // Ids 1 to 32 must all be present, whatever else the file holds.
    for (int id = 1; id <= 32; ++id) EXPECT_TRUE(findTeamById(id)) << "no team " << id << " for the draw";

    // Stronger teams need more points per goal and score goal cards more often.
    TTeamList ladder = allTeams;
    // The ladder is ordered by `goalScore`, with `procent` breaking ties. `procent` must then
    // never fall along it: (1040, 42) followed by (1080, 44) passes, while (1040, 42) followed by
    // (1080, 40) fails.
    std::sort(ladder.begin(), ladder.end(), [](const TTeamPtr& a, const TTeamPtr& b) {
        return a->goalScore < b->goalScore || (a->goalScore == b->goalScore && a->procent < b->procent);
    });
    for (std::size_t n = 1; n < ladder.size(); ++n) {
        EXPECT_LE(ladder[n - 1]->procent, ladder[n]->procent)
            << ladder[n - 1]->name << " is weaker than " << ladder[n]->name << " but scores more often";
    }
    // The strict comparison rules out a ladder where every team has the same `goalScore`.
    EXPECT_LT(ladder.front()->goalScore, ladder.back()->goalScore);
}

TEST_F(ContentCupTest, TheMatchListNamesSevenTemplatesWithLevelsThatLoad) {
    TRCMFile list = openRCMFile("data/mecze.dat");
    // The count is stored as a number and read as a float, then truncated to int.
    int count = int(list.getFloat("mecze::i"));
    ASSERT_EQ(count, 7);
    for (int k = 1; k <= count; ++k) {
        std::string path = list.getString("mecze::m" + std::to_string(k));
        EXPECT_TRUE(fileExists(path)) << "match file " << path;
    }
    levelManager().setup();
    ASSERT_EQ(levelManager().mecze.size(), 7u);
    // The first three templates in list order must be ids 1, 2 and 3, in that order.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(levelManager().mecze[std::size_t(k)]->id, k + 1) << "1, 2, 3 come first";

    std::set<std::string> layouts;
    for (int id = 1; id <= 7; ++id) {
        TMeczPtr templ = levelManager().getMecz(id);
        ASSERT_TRUE(templ) << "no template " << id;
        // Templates 1 to 3 may hold up to 6 levels; all later ones may hold up to 9.
        int limit = id <= 3 ? 6 : 9;  // what the match clock can show
        EXPECT_GE(int(templ->levels.size()), 1) << "template " << id;
        EXPECT_LE(int(templ->levels.size()), limit) << "template " << id;
        for (std::size_t j = 0; j < templ->levels.size(); ++j) {
            const TLevelData& ref = templ->levels[j];
            // Level ids must run 1, 2, 3, … in the same order as the list.
            EXPECT_EQ(ref.id, int(j + 1)) << "template " << id << " plays its levels 1, 2, ... in turn";
            ASSERT_TRUE(fileExists(ref.url)) << "template " << id << " names " << ref.url;
            layouts.insert(ref.url);
            // Each level is loaded through its template by id. Every card on the layout and every
            // deck entry must resolve to card data from the catalogue.
            TLevelPtr level = templ->loadActLevel(ref.id);
            EXPECT_FALSE(level->cards.empty()) << ref.url;
            for (const TCardPtr& card : level->cards)
                EXPECT_TRUE(card->cd) << ref.url << " names an unknown card";
            for (const TCardDataPtr& data : level->deck)
                EXPECT_TRUE(data) << ref.url << ": unknown deck card";
        }
    }
    // Across all seven templates there must be at least 20 different level files.
    EXPECT_GE(layouts.size(), 20u) << "distinct levels over the cup";
}

TEST_F(ContentCupTest, TheGroupsHaveEightNames) {
    // Group names are read by `txtLine` from 1 to 8. The group index used further down is
    // therefore 0-based and gets +1 to reach its line.
    TTxtFile groups = loadTxtFile("txt/grupy.txt");
    ASSERT_GE(groups.lines(), 8);
    std::set<std::string> distinct;
    for (int g = 1; g <= 8; ++g) {
        EXPECT_FALSE(txtLine(groups, g).empty()) << "group " << g;
        distinct.insert(txtLine(groups, g));
    }
    EXPECT_EQ(distinct.size(), 8u);
}

TEST_F(ContentCupTest, ACupPlaysThroughOnTheGameContent) {
    loadTeams();
    levelManager().setup();
    TProfile profile;
    setCupProfile(&profile);
    int started = 0;
    // Every level handed to the match screen is counted, and each must arrive with a level and a
    // match that has cards.
    setLevelHandOver([&](const TLevelPtr& level, const TMeczPtr& match) {
        ASSERT_TRUE(level && match);
        EXPECT_FALSE(level->cards.empty());
        started++;
    });
    profile.team = findTeamById(1);
    profile.QUEST_startNew();
    std::string command = profile.setNextLevel();
    int matches = 0;
    // Only these three commands keep the cup going. Any other command ends the loop and is checked
    // below.
    while (command == "MAIN-GAME" || command == "TABELE" || command == "FAZA-PUCHAROWA-START") {
        ASSERT_TRUE(profile.mecz);
        // Only on the last level of a match (`levelId` equal to the level count) does the player's
        // side get one goal. Matches start at 0–0, so that one goal decides the match.
        if (profile.levelId == int(profile.mecz->levels.size())) {
            // The player wins every match by a goal.
            (isPlayerTeam(profile.mecz->sideA) ? profile.mecz->wynik1 : profile.mecz->wynik2)++;
            matches++;
        }
        command = profile.setNextLevel();
    }
    EXPECT_EQ(command, "WIN-ALL");
    // Seven matches means three group matches plus four knockout rounds.
    EXPECT_EQ(matches, 7);
    int levels = 0;
    for (const TMeczPtr& templ : levelManager().mecze) levels += int(templ->levels.size());
    // The total is the sum of the levels of all seven templates, so each template is played once
    // and each of its levels once.
    EXPECT_EQ(started, levels) << "every level of every match was started once";
    EXPECT_EQ(profile.worldCup->grupaGracza->nazwa,
              txtLine(loadTxtFile("txt/grupy.txt"), profile.worldCup->getProfileGroupI() + 1));
}

}  // namespace
