/*
 * Builds, orders, saves and restores the cup's groups and plays simulated matches. makeGroup fills
 * the four slots, and prepareMetches turns the fixed fixture table into six matches. The player's
 * matches take templates from the front of the shared list, so later groups see only the rest.
 * Load rebuilds what save wrote under groupKey and restores each match's levels from the level
 * list, since the record holds none.
 */
#include "tournament/Grupa.h"

#include <algorithm>

#include "datafiles/RCMFile.h"
#include "datafiles/TextUtils.h"
#include "datafiles/TxtFile.h"
#include "services/Random.h"
#include "tournament/CupProgress.h"
#include "tournament/LevelManager.h"

namespace {

constexpr int GROUP_MATCHES = 6;
// Fixture order by table slot: side A, side B.
constexpr int FIXTURES[GROUP_MATCHES][2] = {{0, 1}, {2, 3}, {0, 2}, {3, 1}, {1, 2}, {0, 3}};
constexpr int MAX_SIMULATED_GOALS = 4;

// The two draws of one goal chance: a side's strength plus a random part
// whose lower bound rises with its percentage.
int goalChance(const TTeam& team, int firstDraw) {
    return team.goalScore + svc::rand(firstDraw, maxGoalScore);
}

}  // namespace

std::string groupKey(int g) {
    return "Profile::worldCup::grupy::grupa" + std::to_string(g);
}

int TGrupa::sortFunction(const TTeam& a, const TTeam& b) {
    return int(b.punkty - a.punkty);
}

int TGrupa::posortuj() {
    std::stable_sort(team.begin(), team.end(), [](const TTeamPtr& a, const TTeamPtr& b) {
        // Two present teams compare by points; a present team goes before an empty slot, and two
        // empty slots are equal.
        if (!a || !b) return a && !b;  // empty slots sink to the bottom
        return sortFunction(*a, *b) < 0;
    });
    return 0;
}

int TGrupa::playersGroup() const {
    return std::any_of(team.begin(), team.end(), isPlayerTeam) ? 1 : 0;
}

TMeczPtr TGrupa::createMecz(const TTeamPtr& a, const TTeamPtr& b, TMeczList& templates) {
    auto match = std::make_shared<TMecz>();
    match->sideA = a;
    match->sideB = b;
    // A match stays simulated unless one side is the player's; with the template list empty, the
    // player's match keeps number 0 and has no levels.
    match->fake = 1;
    if (isPlayerTeam(a) || isPlayerTeam(b)) {
        match->fake = 0;
        if (!templates.empty()) {
            match->id = templates.front()->id;
            match->levels = templates.front()->levels;
            templates.erase(templates.begin());
        }
    }
    return match;
}

int TGrupa::prepareMetches(TMeczList& templates) {
    mecze.clear();
    for (const auto& fixture : FIXTURES) {
        mecze.push_back(createMecz(team[std::size_t(fixture[0])], team[std::size_t(fixture[1])], templates));
    }
    return 0;
}

int TGrupa::save(TRCMFile& file, int g) const {
    std::string key = groupKey(g);
    file.setString(key + "::nazwa", std::string(trimBlanks(nazwa)));
    for (std::size_t t = 0; t < team.size(); ++t) {
        // Empty slots are skipped; each team writes under its slot number, counted from 1.
        if (team[t]) team[t]->save(file, key + "::team" + std::to_string(t + 1));
    }
    for (std::size_t m = 0; m < mecze.size(); ++m)
        mecze[m]->save(file, key + "::mecz" + std::to_string(m + 1));
    return 0;
}

int TGrupa::Load(const TRCMFile& file, int g) {
    std::string key = groupKey(g);
    nazwa = file.getString(key + "::nazwa");
    for (std::size_t t = 0; t < team.size(); ++t) {
        std::string teamKey = key + "::team" + std::to_string(t + 1);
        // The team is found by its saved number in the shared team list, and its saved table data
        // is then read into that shared object.
        team[t] = findTeamById(file.getInt(teamKey + "::id"));
        if (team[t]) team[t]->Load(file, teamKey);
    }
    mecze.clear();
    // Six matches are always rebuilt, whatever was saved, and each takes the levels of the
    // template with its number.
    for (int m = 1; m <= GROUP_MATCHES; ++m) {
        auto match = std::make_shared<TMecz>();
        match->Load(file, key + "::mecz" + std::to_string(m));
        copyTemplateLevels(*match);
        mecze.push_back(match);
    }
    return 0;
}

TGrupaPtr makeGroup(int g, int playerGroup, TTeamList& pool, TMeczList& templates) {
    auto group = std::make_shared<TGrupa>();
    group->nazwa = txtLine(loadTxtFile("txt/grupy.txt"), g);
    // The player's team goes in before the other slots are drawn; without a player team, slot 0 is
    // drawn from the pool too.
    if (g == playerGroup) group->team[0] = playerTeam();
    for (TTeamPtr& slot : group->team) {
        if (!slot) slot = drawRandomTeam(pool);
    }
    group->prepareMetches(templates);
    group->prepareTeamsData();
    return group;
}

int simulateMatch(TMecz& match) {
    // The number of goals is drawn first; each goal then goes to the side with the higher chance,
    // and both chances are redrawn on a tie.
    int goals = svc::rand(0, MAX_SIMULATED_GOALS);
    const TTeam none;
    // A missing side plays as a default team.
    const TTeam& a = match.sideA ? *match.sideA : none;
    const TTeam& b = match.sideB ? *match.sideB : none;
    int lowA = a.procent / 100 * minGoalScore;
    int lowB = b.procent / 100 * minGoalScore;
    // With both draws pinned to one value the sides could tie for ever.
    bool alwaysLevel = lowA == maxGoalScore && lowB == maxGoalScore && a.goalScore == b.goalScore;
    for (int k = 0; k < goals; ++k) {
        int chanceA = 0, chanceB = 0;
        if (alwaysLevel) {
            chanceA = svc::rand(0, 1);
            chanceB = 1 - chanceA;
        }
        while (chanceA == chanceB) {
            int r1 = svc::rand(lowA, maxGoalScore);
            int r2 = svc::rand(lowB, maxGoalScore);
            chanceA = goalChance(a, r1);
            chanceB = goalChance(b, r2);
        }
        if (chanceA > chanceB) {
            match.wynik1++;
        } else {
            match.wynik2++;
        }
    }
    match.roztrzygniety = 1;
    return 0;
}
